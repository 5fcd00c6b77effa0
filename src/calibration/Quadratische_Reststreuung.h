#pragma once

#include "data/Werttyp.h"

namespace fitwerk {

// Residual standard deviation of the least-squares parabola through the included points,
// √(Σ(y − ŷ)² / (n − 3)). NaN when fewer than 4 points or fewer than 3 distinct X carry it.
[[nodiscard]] double Quadratische_Reststreuung(const Wertefeld& punkte);

} // namespace fitwerk
