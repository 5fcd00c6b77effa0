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

// Whether the model's R² is that of a straight line in transformed coordinates, so that
// its R² in Y is shown beside it.
[[nodiscard]] bool Hat_R2_In_Y(int modus);

// The status line of a fit: its equation, R (and R² in Y for the transformed models),
// and a note where a least-squares fit has no band for want of a degree of freedom.
[[nodiscard]] std::string Statustext(const TRegression& regression, const Gebietsschema& format = Systemformat());

} // namespace fitwerk
