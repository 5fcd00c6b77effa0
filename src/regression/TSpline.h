#pragma once

#include <memory>
#include <vector>

namespace fitwerk {

using TDynDoubleArray = std::vector<double>;

// Natural cubic spline through knots with strictly increasing X. The knot lists are
// also the input of the polynomial and Newton models.
class TSpline final {
public:
    TDynDoubleArray Spline_M; // second derivatives, 0 at both ends

    // The knots, copied or shared (a series of 10^6 points is not copied for them).
    void Spline_Daten_Setzen(const TDynDoubleArray& xliste, const TDynDoubleArray& yliste);
    void Spline_Daten_Setzen(std::shared_ptr<const TDynDoubleArray> xliste,
                             std::shared_ptr<const TDynDoubleArray> yliste);
    [[nodiscard]] const TDynDoubleArray& Spline_X() const { return *FX; }
    [[nodiscard]] const TDynDoubleArray& Spline_Y() const { return *FY; }
    // Needs at least three knots with strictly increasing X (the caller checks).
    void Spline_Berechnen();
    [[nodiscard]] double Spline_Wert(double x) const;

private:
    std::shared_ptr<const TDynDoubleArray> FX = std::make_shared<const TDynDoubleArray>();
    std::shared_ptr<const TDynDoubleArray> FY = FX;
};

} // namespace fitwerk
