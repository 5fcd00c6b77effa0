#pragma once

#include "formula/Formel.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace fitwerk {

// What the user sets for one parameter: where the search starts, optional bounds, and
// whether the value is held fixed.
struct Parametervorgabe {
    double start = 1.0;
    double unten = -std::numeric_limits<double>::infinity();
    double oben = std::numeric_limits<double>::infinity();
    bool fest = false;

    bool operator==(const Parametervorgabe&) const = default;
};

struct Parameterergebnis {
    std::string name;
    double wert = 0;
    // NaN for a fixed parameter: it was not estimated.
    double standardfehler = std::numeric_limits<double>::quiet_NaN();
    // The 95 % confidence interval from the exact t quantile.
    double untergrenze = std::numeric_limits<double>::quiet_NaN();
    double obergrenze = std::numeric_limits<double>::quiet_NaN();
    bool fest = false;
};

struct Formelergebnis {
    bool ok = false;
    // German; the reason for a refusal, or a warning beside a result.
    std::string meldung;
    std::vector<Parameterergebnis> parameter;
    // Covariance and correlation of the free parameters, row by row, in the order of
    // `parameter` with the fixed ones left out.
    std::vector<double> kovarianz;
    std::vector<double> korrelationen;
    // Σw·r² with weights (χ² when w = 1/u²).
    double restquadratsumme = 0;
    double reststandardabweichung = 0;
    int freiheitsgrade = 0;
    double r2 = 0;
    double r2_adjustiert = 0;
    double aic = 0;
    int iterationen = 0;
    // Fitted with weights; absolute: the covariance unscaled (the weights are 1/σ²).
    bool gewichtet = false;
    bool absolut = false;
    // Why the search stopped, in German.
    std::string abbruchgrund;
};

// The first fault of a parameter's setting (a start value that is no number or lies
// outside the bounds, a lower bound not below the upper one), in German; empty when there
// is none.
std::string Vorgabe_Pruefen(const std::string& name, const Parametervorgabe& vorgabe);

// Nonlinear least squares of y against f(x; p): a trust-region Levenberg-Marquardt search
// that honours bounds and fixed parameters, then standard errors from s^2 (J^T J)^-1 at
// the solution. A fit that cannot be trusted is refused (ok = false) with the reason.
// With weights w (one per point, > 0) it minimises Σw·r²; the covariance is then
// s²(JᵀWJ)⁻¹ with s² = Σw·r²/ν (the reduced χ²), or (JᵀWJ)⁻¹ when absolut, and R² is the
// weighted one.
Formelergebnis Formel_Anpassen(const Formel& formel, std::span<const double> x, std::span<const double> y,
                               std::span<const Parametervorgabe> vorgaben, std::span<const double> w = {},
                               bool absolut = false);

} // namespace fitwerk
