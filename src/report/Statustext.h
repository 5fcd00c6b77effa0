#pragma once

#include "base/Gebietsschema.h"

#include <string>

namespace fitwerk {

class TRegression;

// Why the command line and the window give no band for a fit that has one in principle.
inline constexpr const char* Meldung_Ohne_Freiheitsgrad =
    "Kein Vertrauensband: Die Anpassung hat so viele Koeffizienten wie Meßwerte, ihre Streuung ist "
    "unbestimmt.";

// A correlation or determination coefficient with `stellen` decimals; "undefiniert" where
// it is undefined (every Y equal).
[[nodiscard]] std::string Kennzahl_Text(double wert, int stellen, const Gebietsschema& format = Systemformat());

// The status line of a fit: its equation, R (and R² in Y for the transformed models),
// and a note where a least-squares fit has no band for want of a degree of freedom.
[[nodiscard]] std::string Statustext(const TRegression& regression, const Gebietsschema& format = Systemformat());

} // namespace fitwerk
