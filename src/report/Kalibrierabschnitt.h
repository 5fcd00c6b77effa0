#pragma once

#include "base/Gebietsschema.h"
#include "report/TDatenAusgabe.h"
#include "report/Zahlenstil.h"

namespace fitwerk {

// The report's section "Kalibrierung nach DIN 32645" for the fit in force: the settings,
// the figures in the statistics style, the working range and the two tests; for a model
// other than the straight line or a refused calibration, the reason instead.
void Kalibrierabschnitt(Berichtsziel& ziel, const TRegression& regression, const Ausgabeformate& formate,
                        const Gebietsschema& format);

} // namespace fitwerk
