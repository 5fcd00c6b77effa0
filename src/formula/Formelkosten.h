#pragma once

#include "formula/Formelanpassung.h"
#include "formula/Formelprogramm.h"

#include <ceres/cost_function.h>

#include <span>
#include <vector>

namespace fitwerk {

// The residuals f(x_i; p) - y_i of all points as one block for Ceres, over the free
// parameters only; fixed ones keep their start value. The derivatives are exact: the
// formula's program carries them along rule by rule. With weights w_i every residual and
// its row of the Jacobian are multiplied by √w_i, so that Ceres minimises Σw·r².
//
// Condensed (for a long series): Ceres sees k + 1 residuals [Qᵀr; ρ] with the Jacobian
// [R; 0] instead of n residuals, where J = QR and ρ² = ‖r‖² − ‖Qᵀr‖². Sum of squares,
// gradient Jᵀr and JᵀJ are those of the whole series, and they are all a trust-region step
// uses; the series' Jacobian is never stored but folded into R block by block (on two
// threads), so a step costs the formula's arithmetic and next to no memory traffic.
class Formelkosten final : public ceres::CostFunction {
public:
    Formelkosten(const Formel& formel, std::span<const double> x, std::span<const double> y,
                 std::span<const Parametervorgabe> vorgaben, std::span<const double> w = {},
                 bool verdichtet = false);

    bool Evaluate(double const* const* parameter, double* residuen, double** jacobi) const override;

    // All parameter values (fixed ones included) for the free values given.
    [[nodiscard]] std::vector<double> Voll(const double* frei) const;
    [[nodiscard]] const std::vector<std::size_t>& Freie() const { return m_frei; }
    [[nodiscard]] bool Verdichtet() const { return m_verdichtet; }
    // Number of residuals: the points, or free + 1 condensed.
    [[nodiscard]] std::size_t Zeilen() const { return m_verdichtet ? m_frei.size() + 1 : m_x.size(); }
    // Residuals and, unless jacobi is null, the Jacobian (Zeilen() x free, row by row as
    // Ceres keeps it, or column by column) at the free values; false when either is not
    // finite somewhere.
    bool Auswerten(const double* frei, double* residuen, double* jacobi, bool spaltenweise = false) const;
    // The first x at which the formula has no finite value for these values, or NaN.
    [[nodiscard]] double Undefiniert_bei(const std::vector<double>& voll) const;
    // Σ (weighted) residual² in long double at the free values.
    [[nodiscard]] long double Quadratsumme_Genau(const double* frei) const;

private:
    bool Verdichtet_Auswerten(const double* frei, double* residuen, double* jacobi, bool spaltenweise) const;

    Formelprogramm m_programm;
    std::span<const double> m_x;
    std::span<const double> m_y;
    std::span<const double> m_w;
    std::vector<double> m_wurzel; // √w, empty without weights
    std::vector<Parametervorgabe> m_vorgaben;
    std::vector<std::size_t> m_frei;
    mutable std::vector<double> m_f;
    bool m_verdichtet = false;
};

} // namespace fitwerk
