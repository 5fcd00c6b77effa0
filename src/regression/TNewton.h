#pragma once

#include "base/Gebietsschema.h"
#include "regression/TSpline.h"

#include <string>

namespace fitwerk {

// Interpolation polynomial in power form, built from Newton's divided differences in
// extended precision.
class TNewton final {
public:
    TDynDoubleArray Newton_C;

    // Knots with pairwise distinct X and at least one knot (the caller checks). Returns
    // false, leaving Newton_C as it was, when the power coefficients leave the range of
    // numbers: the knots are added one at a time, and the first one whose step overflows
    // (a coefficient beyond double, a basis coefficient beyond extended precision) or
    // turns invalid ends the work there, long before the quadratic work of many knots.
    // The floating-point flags are cleared on entry and left clear.
    [[nodiscard]] bool Newton_Koeffizienten(const TDynDoubleArray& x, const TDynDoubleArray& y);
    [[nodiscard]] double Newton_Wert(double x) const;
    [[nodiscard]] std::string Newton_Gleichung(const Gebietsschema& format = Systemformat()) const;
};

} // namespace fitwerk
