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

    // Knots with pairwise distinct X and at least one knot (the caller checks).
    void Newton_Koeffizienten(const TDynDoubleArray& x, const TDynDoubleArray& y);
    [[nodiscard]] double Newton_Wert(double x) const;
    [[nodiscard]] std::string Newton_Gleichung(const Gebietsschema& format = Systemformat()) const;
};

} // namespace fitwerk
