#pragma once

#include "chart/Ausschnitt.h"

namespace fitwerk {

// A place on the chart, in the chart's coordinates (pixels, y downwards).
struct Ort {
    double X = 0.0;
    double Y = 0.0;
};

// From values to places across the plot area (left, top, width, height in the chart's
// coordinates) for the part shown, on linear and logarithmic axes.
struct Flaechenabbildung {
    Ausschnitt A;
    double Links = 0.0;
    double Oben = 0.0;
    double Breite = 0.0;
    double Hoehe = 0.0;

    Ort operator()(double x, double y) const;
    // Inside the axis ranges, allowing for rounding at the edges.
    bool Innen(double x, double y) const;
};

} // namespace fitwerk
