#pragma once

#include <vector>

namespace fitwerk {

using TDynDoubleArray = std::vector<double>;

// Natural cubic spline through knots with strictly increasing X. The knot lists are
// also the input of the polynomial and Newton models.
class TSpline final {
public:
    TDynDoubleArray Spline_X;
    TDynDoubleArray Spline_Y;
    TDynDoubleArray Spline_M; // second derivatives, 0 at both ends

    void Spline_Daten_Setzen(const TDynDoubleArray& xliste, const TDynDoubleArray& yliste);
    // Needs at least three knots with strictly increasing X (the caller checks).
    void Spline_Berechnen();
    [[nodiscard]] double Spline_Wert(double x) const;
};

} // namespace fitwerk
