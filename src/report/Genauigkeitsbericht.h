#pragma once

#include "base/Gebietsschema.h"
#include "regression/Genauigkeitspruefung.h"
#include "report/TDatenAusgabe.h"

#include <string>
#include <vector>

namespace fitwerk {

// The accuracy check as plain text (fitwerk-cli selbsttest): one line per data set with
// the digits reached and the digits required, then the certified and computed
// coefficients of each set.
[[nodiscard]] std::string Genauigkeit_Text(const std::vector<Pruefergebnis>& ergebnisse,
                                           const Gebietsschema& format = Systemformat());

// The same as an HTML page for the report viewer (lines as the report writer makes them).
[[nodiscard]] Zeilenliste Genauigkeit_Html(const std::vector<Pruefergebnis>& ergebnisse,
                                           const Gebietsschema& format = Systemformat());

} // namespace fitwerk
