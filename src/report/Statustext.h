#pragma once

#include "base/Gebietsschema.h"
#include "base/Uebersetzung.h"

#include <optional>
#include <string>

namespace fitwerk {

class TRegression;

// Why the command line and the window give no band for a fit that has one in principle.
// Shown through Uebersetzt("Statustext", …), as is Bandannahme_U2.
inline constexpr const char* Meldung_Ohne_Freiheitsgrad = Markiert(
    "Statustext",
    "Kein Vertrauensband: Die Anpassung hat so viele Koeffizienten wie Meßwerte, ihre Streuung ist "
    "unbestimmt.");

// A correlation or determination coefficient with `stellen` decimals; "undefiniert" where
// it is undefined (every Y equal).
[[nodiscard]] std::string Kennzahl_Text(double wert, int stellen, const Gebietsschema& format = Systemformat());

// The weighting of a fit as the report, the status line and the command line name it
// ("1/u²", "1/u², Unsicherheiten absolut", or the scheme with the note that spline and
// Newton polynomial fit unweighted); nothing without a weighting.
[[nodiscard]] std::optional<std::string> Gewichtungstext(const TRegression& regression);

// How the prediction band of a fit weighted by 1/u² finds the u at a new X.
inline constexpr const char* Bandannahme_U2 = Markiert(
    "Statustext",
    "Vorhersageband bei Gewichtung 1/u²: die Unsicherheit u an einem neuen X ist linear zwischen den "
    "benachbarten Meßwerten interpoliert, außerhalb der Meßwerte die des nächsten.");

// The status line of a fit: its equation, R (and R² in Y for the transformed models),
// and a note where a least-squares fit has no band for want of a degree of freedom.
[[nodiscard]] std::string Statustext(const TRegression& regression, const Gebietsschema& format = Systemformat());

} // namespace fitwerk
