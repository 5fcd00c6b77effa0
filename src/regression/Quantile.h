#pragma once

namespace fitwerk {

// Quantiles of Student's t and Fisher's F distribution, computed exactly (to double
// precision) by inverting the regularized incomplete beta function in extended precision.
//
// T_Quantil: the p-quantile of Student's t distribution with f > 0 degrees of freedom
// (f may be fractional or infinite), for any 0 < p < 1.
// F_Quantil: the p-quantile of the F distribution with f1 > 0 and f2 > 0 degrees of freedom.
//
// Arguments outside these ranges (or NaN) give NaN and flag an invalid operation; a
// quantile beyond the range of double (only far below one degree of freedom) flags an
// overflow and gives infinity. Nothing is raised: the flags are left for the caller.
[[nodiscard]] double T_Quantil(double f, double p);
[[nodiscard]] double F_Quantil(double f1, double f2, double p);

} // namespace fitwerk
