#pragma once

#include "data/Werttyp.h"
#include "regression/Gewichtung.h"

#include <utility>
#include <vector>

namespace fitwerk {

// The measurement uncertainty u(Y) as a function of X, for the weight of a new point where
// nothing was measured: linear between the neighbouring included points that have a u, the
// nearest one's u beyond them; repeated X count once with the mean of their u.
class Unsicherheitsverlauf final {
public:
    Unsicherheitsverlauf() = default;
    explicit Unsicherheitsverlauf(const Wertefeld& punkte);

    // 0 (no u) when no included point has one.
    [[nodiscard]] double U_Bei(double x) const;

private:
    std::vector<std::pair<double, double>> FStuetzen; // (X, u), X strictly increasing
};

// The weight a new point at x with the value y (measured or from the curve) would have: 1/x
// and 1/x² known, 1/y and 1/y² from y, 1/u² with u from the course of u. NaN where the
// scheme gives none there.
[[nodiscard]] double Gewicht_Bei(Gewichtung g, double x, double y, const Unsicherheitsverlauf& verlauf);

} // namespace fitwerk
