#include "regression/TSpline.h"

namespace fitwerk {

void TSpline::Spline_Daten_Setzen(const TDynDoubleArray& xliste, const TDynDoubleArray& yliste)
{
    Spline_X = xliste;
    Spline_Y = yliste;
}

void TSpline::Spline_Berechnen() {}

double TSpline::Spline_Wert(double) const
{
    return 0.0; // STUB
}

} // namespace fitwerk
