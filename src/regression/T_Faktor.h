#pragma once

namespace fitwerk {

// Student-t factor of the confidence band: level 1 is 95 %, level 2 is 97.5 % and every
// other level 99 % (two-sided), for f degrees of freedom.
//
// The factor is computed in plain IEEE arithmetic and raises nothing itself: f = 0 divides
// by zero (levels 1 and 3 also for f near 0), and level 2 divides by zero for every f <= 0.
// The fault stays in the status flags for the caller; the band operations absorb it.
[[nodiscard]] double T_Faktor(int stufe, double f);

} // namespace fitwerk
