#include "regression/Polynomausgleich.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace fitwerk {
namespace {

// Half a million noisy points of a parabola: enough that the decomposition and the
// refinement sums are shared between two threads where there are two cores. Coefficients,
// residual sum and the band's variance factor must equal those of the normal equations,
// which for a parabola in centred X are well conditioned enough to serve in long double.
TEST(Polynomausgleich, VieleZeilenWieDieNormalgleichungen)
{
    constexpr std::size_t n = 500000;
    std::mt19937 zufall(7);
    std::normal_distribution<double> rauschen(0.0, 0.25);
    std::vector<double> x(n), y(n);
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = 2.0 + 6.0 * static_cast<double>(k) / n;
        y[k] = 1.5 - 0.75 * x[k] + 0.125 * x[k] * x[k] + rauschen(zufall);
    }
    const Polynomausgleich parabel(x.data(), y.data(), n, 2);
    ASSERT_FALSE(parabel.Singulaer());

    // Σφφᵀ and Σφy in the powers of u = x − 5, solved by Cramer's rule in long double.
    std::array<std::array<long double, 3>, 3> m{};
    std::array<long double, 3> b{};
    for (std::size_t k = 0; k < n; ++k) {
        const long double u = static_cast<long double>(x[k]) - 5;
        const std::array<long double, 3> phi = {1, u, u * u};
        for (int i = 0; i < 3; ++i) {
            b[i] += phi[i] * y[k];
            for (int j = 0; j < 3; ++j)
                m[i][j] += phi[i] * phi[j];
        }
    }
    const auto det = [](const std::array<std::array<long double, 3>, 3>& a) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const long double d = det(m);
    std::array<long double, 3> e{}; // coefficients of 1, u, u²
    for (int i = 0; i < 3; ++i) {
        auto mi = m;
        for (int r = 0; r < 3; ++r)
            mi[r][i] = b[r];
        e[i] = det(mi) / d;
    }
    // Back to the powers of x: e0 + e1(x − 5) + e2(x − 5)².
    const std::vector<double> c = parabel.Koeffizienten();
    EXPECT_NAHE_TOL(c[0], static_cast<double>(e[0] - 5 * e[1] + 25 * e[2]), 1e-11, 0);
    EXPECT_NAHE_TOL(c[1], static_cast<double>(e[1] - 10 * e[2]), 1e-11, 0);
    EXPECT_NAHE_TOL(c[2], static_cast<double>(e[2]), 1e-11, 0);

    long double rest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const long double u = static_cast<long double>(x[k]) - 5;
        const long double r = y[k] - (e[0] + e[1] * u + e[2] * u * u);
        rest += r * r;
    }
    EXPECT_NAHE_TOL(static_cast<double>(parabel.Restquadratsumme()), static_cast<double>(rest), 1e-10, 0);

    // φᵀ(Σφφᵀ)⁻¹φ at a few X, the inverse by cofactors.
    for (const double stelle : {2.0, 4.25, 5.0, 8.0, 11.0}) {
        const long double u = static_cast<long double>(stelle) - 5;
        const std::array<long double, 3> phi = {1, u, u * u};
        long double faktor = 0;
        for (int i = 0; i < 3; ++i) {
            auto mi = m;
            for (int r = 0; r < 3; ++r)
                mi[r][i] = phi[r];
            faktor += phi[i] * det(mi) / d;
        }
        EXPECT_NAHE_TOL(static_cast<double>(parabel.Varianzfaktor(stelle)), static_cast<double>(faktor), 1e-9, 0)
            << "x = " << stelle;
    }
}

} // namespace
} // namespace fitwerk
