#include "regression/TSpline.h"

#include <cmath>
#include <cstddef>

namespace fitwerk {

void TSpline::Spline_Daten_Setzen(const TDynDoubleArray& xliste, const TDynDoubleArray& yliste)
{
    Spline_X = xliste;
    Spline_Y = yliste;
}

void TSpline::Spline_Berechnen()
{
    const std::size_t n = Spline_X.size();
    const TDynDoubleArray& x = Spline_X;
    const TDynDoubleArray& y = Spline_Y;
    TDynDoubleArray& h = Spline_H;
    TDynDoubleArray& m = Spline_M;
    h.assign(n, 0.0);
    m.assign(n, 0.0);
    if (n < 3)
        return; // nothing to solve; the model refuses such knots before it gets here

    // Tridiagonal system mu(i)*M(i-1) + 2*M(i) + lambda(i)*M(i+1) = d(i) of the inner knots.
    TDynDoubleArray lambda(n, 0.0), mu(n, 0.0), d(n, 0.0), g(n, 0.0);
    h[1] = x[1] - x[0];
    for (std::size_t i = 1; i + 2 <= n; ++i) {
        h[i + 1] = x[i + 1] - x[i];
        lambda[i] = h[i + 1] / (h[i + 1] + h[i]);
        mu[i] = 1.0 - lambda[i];
        d[i] = ((y[i + 1] - y[i]) / h[i + 1] - (y[i] - y[i - 1]) / h[i]) * 6.0 / (h[i + 1] + h[i]);
    }

    g[1] = 2.0;
    for (std::size_t i = 1; i + 3 <= n; ++i) {
        g[i + 1] = 2.0 - lambda[i] * mu[i + 1] / g[i];
        d[i + 1] = d[i + 1] - d[i] * mu[i + 1] / g[i];
    }

    m[n - 2] = d[n - 2] / g[n - 2];
    for (std::size_t i = n - 3; i >= 1; --i)
        m[i] = (d[i] - lambda[i] * m[i + 1]) / g[i];
}

double TSpline::Spline_Wert(double x) const
{
    const std::size_t n = Spline_X.size();
    if (n < 2 || Spline_H.size() != n || Spline_M.size() != n || Spline_Y.size() != n)
        return 0.0; // no spline computed for these knots

    // Bisection: an inner knot belongs to the interval it starts; outside the knots
    // the first or last piece is continued.
    std::size_t lo = 0;
    std::size_t hi = n - 1;
    while (hi - lo > 1) {
        const std::size_t mitte = (lo + hi) / 2;
        if (std::isgreater(Spline_X[mitte], x)) // quiet: a NaN x raises no fault here
            hi = mitte;
        else
            lo = mitte;
    }

    const double h = Spline_H[lo + 1];
    const double m0 = Spline_M[lo];
    const double m1 = Spline_M[lo + 1];
    const double b = (Spline_Y[lo + 1] - Spline_Y[lo]) / h - (2.0 * m0 + m1) * h / 6.0;
    const double c = (m1 - m0) / (6.0 * h);
    const double t = x - Spline_X[lo];
    return t * t * m0 / 2.0 + (t * b + Spline_Y[lo]) + t * t * c * t;
}

} // namespace fitwerk
