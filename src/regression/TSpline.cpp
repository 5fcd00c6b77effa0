#include "regression/TSpline.h"

#include <cmath>
#include <cstddef>

namespace fitwerk {

void TSpline::Spline_Daten_Setzen(const TDynDoubleArray& xliste, const TDynDoubleArray& yliste)
{
    Spline_Daten_Setzen(std::make_shared<const TDynDoubleArray>(xliste), std::make_shared<const TDynDoubleArray>(yliste));
}

void TSpline::Spline_Daten_Setzen(std::shared_ptr<const TDynDoubleArray> xliste,
                                  std::shared_ptr<const TDynDoubleArray> yliste)
{
    FX = std::move(xliste);
    FY = std::move(yliste);
}

void TSpline::Spline_Berechnen()
{
    const std::size_t n = FX->size();
    const TDynDoubleArray& x = *FX;
    const TDynDoubleArray& y = *FY;
    TDynDoubleArray& m = Spline_M;
    m.assign(n, 0.0);
    if (n < 3)
        return; // nothing to solve; the model refuses such knots before it gets here

    // Tridiagonal system mu(i)*M(i-1) + 2*M(i) + lambda(i)*M(i+1) = d(i) of the inner knots,
    // solved by elimination: lambda and mu follow from the widths when needed, the right side
    // d is kept in M's place and only the diagonal g takes memory of its own (every point
    // costs memory, and fresh memory costs more than the arithmetic). h(i) = x(i) - x(i-1).
    const auto h = [&x](std::size_t i) { return x[i] - x[i - 1]; };
    for (std::size_t i = 1; i + 2 <= n; ++i)
        m[i] = ((y[i + 1] - y[i]) / h(i + 1) - (y[i] - y[i - 1]) / h(i)) * 6.0 / (h(i + 1) + h(i));
    const auto lambda = [&h](std::size_t i) { return h(i + 1) / (h(i + 1) + h(i)); };
    const auto mu = [&lambda](std::size_t i) { return 1.0 - lambda(i); };

    TDynDoubleArray g(n, 2.0); // the diagonal before elimination; g(1) stays so
    for (std::size_t i = 1; i + 3 <= n; ++i) {
        const double mu_naechster = mu(i + 1);
        g[i + 1] = 2.0 - lambda(i) * mu_naechster / g[i];
        m[i + 1] = m[i + 1] - m[i] * mu_naechster / g[i];
    }

    m[n - 2] = m[n - 2] / g[n - 2];
    for (std::size_t i = n - 3; i >= 1; --i)
        m[i] = (m[i] - lambda(i) * m[i + 1]) / g[i];
}

double TSpline::Spline_Wert(double x) const
{
    const TDynDoubleArray& knoten_x = *FX;
    const TDynDoubleArray& knoten_y = *FY;
    const std::size_t n = knoten_x.size();
    if (n < 2 || Spline_M.size() != n || knoten_y.size() != n)
        return 0.0; // no spline computed for these knots

    // Bisection: an inner knot belongs to the interval it starts; outside the knots
    // the first or last piece is continued.
    std::size_t lo = 0;
    std::size_t hi = n - 1;
    while (hi - lo > 1) {
        const std::size_t mitte = (lo + hi) / 2;
        if (std::isgreater(knoten_x[mitte], x)) // quiet: a NaN x raises no fault here
            hi = mitte;
        else
            lo = mitte;
    }

    const double h = knoten_x[lo + 1] - knoten_x[lo];
    const double m0 = Spline_M[lo];
    const double m1 = Spline_M[lo + 1];
    const double b = (knoten_y[lo + 1] - knoten_y[lo]) / h - (2.0 * m0 + m1) * h / 6.0;
    const double c = (m1 - m0) / (6.0 * h);
    const double t = x - knoten_x[lo];
    return t * t * m0 / 2.0 + (t * b + knoten_y[lo]) + t * t * c * t;
}

} // namespace fitwerk
