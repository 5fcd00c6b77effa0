#pragma once

#include "data/Werttyp.h"

#include <optional>
#include <string>
#include <string_view>

namespace fitwerk {

// How the points of a least-squares fit are weighted: not at all, by the measurement's own
// uncertainty (w = 1/u²), or by a power of X or Y when the scatter grows with the value.
enum class Gewichtung { Keine, U2, X, X2, Y, Y2 };

// All schemes in menu order.
inline constexpr Gewichtung Alle_Gewichtungen[] = {Gewichtung::Keine, Gewichtung::U2, Gewichtung::X,
                                                  Gewichtung::X2,    Gewichtung::Y,  Gewichtung::Y2};

// The scheme's key in files and on the command line ("keine", "1/u2", "1/x", "1/x2", "1/y",
// "1/y2") and back; an unknown key reads as nothing.
[[nodiscard]] const char* Gewichtungsschluessel(Gewichtung g);
[[nodiscard]] std::optional<Gewichtung> Gewichtung_Lesen(std::string_view schluessel);
// The scheme as a reader sees it ("keine", "1/u²", "1/x", "1/x²", "1/y", "1/y²"): German
// as the table keeps it, and in the interface language for the windows and reports.
[[nodiscard]] const char* Gewichtungsname(Gewichtung g);
[[nodiscard]] std::string Gewichtungstext(Gewichtung g);

// The weight of one point, 1 without weighting; NaN where the scheme cannot weight it (no
// u, X or Y not positive for 1/x and 1/y, zero for 1/x² and 1/y²).
[[nodiscard]] double Punktgewicht(const Werttyp& p, Gewichtung g);

// χ²/ν, NaN without a degree of freedom (or without χ²).
[[nodiscard]] double Reduziertes_Chi2(double chi2, long long freiheitsgrade);

// Why the scheme cannot weight the included points, or nothing when every one of
// them gets a positive, finite weight.
[[nodiscard]] std::optional<std::string> Gewichtung_Pruefen(const Wertefeld& punkte, Gewichtung g);

} // namespace fitwerk
