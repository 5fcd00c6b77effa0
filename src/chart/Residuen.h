#pragma once

#include <vector>

namespace fitwerk {

class TDaten;
class TRegression;

// One point of the residual plot: X and Y - F(X), with the point's number in the data set
// (from 0) and its exclusion mark.
struct Residuum {
    int Nummer = 0;
    double X = 0.0;
    double R = 0.0;
    bool Ausschluss = false;
};

// Whether the fit leaves residuals worth plotting: not without a model, and not for the
// interpolations (spline, Newton polynomial), which pass through every point.
bool Hat_Residuen(const TRegression& regression);

// Y - F(X) of every point, excluded ones included, in data set order. Points whose X or Y
// is no number, or where the model faults or leaves the finite numbers, are left out.
// `gewichtet`: the normalised residuals (Y - F(X)) * sqrt(w) with the weight of the fit's
// weighting (the plain ones without weighting); points it cannot weight are left out.
std::vector<Residuum> Residuen_Berechnen(const TDaten& daten, const TRegression& regression, bool gewichtet = false);

} // namespace fitwerk
