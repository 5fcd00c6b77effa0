#pragma once

#include "formula/Formelauswertung.h"

#include <span>
#include <vector>

namespace fitwerk {

// Every x in [von, bis] at which the fitted curve takes the value y, ascending: the curve
// is sampled on a fine grid, and each change of sign of f(x) - y is closed in by bisection
// to the last bit. A curve that only touches y between two samples can be missed.
std::vector<double> Umkehrung_Suchen(const Formelauswertung& auswertung, std::span<const double> p, double y, double von,
                                     double bis);

} // namespace fitwerk
