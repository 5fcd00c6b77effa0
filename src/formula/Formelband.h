#pragma once

#include "formula/Formelanpassung.h"
#include "formula/Formelprogramm.h"

namespace fitwerk {

// Half widths of the bands around a fitted formula at one x, by the delta method: the
// curve's standard error is √(gᵀ C g) with g = ∂f/∂p at x and C the parameters' covariance;
// a new measurement adds the residual variance s² (weighted: s²/w0 with the weight w0 of a
// new point at x, and s² = 1 for absolute weights).
struct Formelbandbreite {
    double wert = 0;
    double vertrauen = 0; // half width of the confidence band of the curve
    double vorhersage = 0; // half width of the prediction band of a new point
};

// niveau is the two-sided confidence level (0.95 for 95 %).
Formelbandbreite Formelband(const Formelprogramm& programm, const Formelergebnis& ergebnis, double x,
                            double niveau, double w0 = 1);

} // namespace fitwerk
