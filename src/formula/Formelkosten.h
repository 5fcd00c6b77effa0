#pragma once

#include "formula/Formelanpassung.h"
#include "formula/Formelauswertung.h"

#include <ceres/cost_function.h>

#include <span>
#include <vector>

namespace fitwerk {

// The residuals f(x_i; p) - y_i of all points as one block for Ceres, over the free
// parameters only; fixed ones keep their start value. Derivatives by a five-point
// central difference (error of order h^4), one-sided near a bound so that no step
// leaves the allowed region.
class Formelkosten final : public ceres::CostFunction {
public:
    Formelkosten(const Formel& formel, std::span<const double> x, std::span<const double> y,
                 std::span<const Parametervorgabe> vorgaben);

    bool Evaluate(double const* const* parameter, double* residuen, double** jacobi) const override;

    // All parameter values (fixed ones included) for the free values given.
    [[nodiscard]] std::vector<double> Voll(const double* frei) const;
    [[nodiscard]] const std::vector<std::size_t>& Freie() const { return m_frei; }
    // Residuals and the Jacobian (row-major, n x free) at the free values; false when
    // the formula is not finite somewhere.
    bool Auswerten(const double* frei, double* residuen, double* jacobi) const;
    // The first x at which the formula has no finite value for these values, or NaN.
    [[nodiscard]] double Undefiniert_bei(const std::vector<double>& voll) const;

private:
    bool Werte(const std::vector<double>& voll, std::vector<double>& f) const;

    mutable Formelauswertung m_auswertung;
    std::span<const double> m_x;
    std::span<const double> m_y;
    std::vector<Parametervorgabe> m_vorgaben;
    std::vector<std::size_t> m_frei;
    mutable std::vector<double> m_f;
    mutable std::vector<std::vector<double>> m_stuetz;
};

} // namespace fitwerk
