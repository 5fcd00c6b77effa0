#pragma once

#include "regression/Zeilenfaltung.h"

#include <cstddef>
#include <vector>

namespace fitwerk {

// Least-squares polynomial by Householder QR of the Vandermonde matrix, in the powers of X
// centred on the middle of its range and scaled by a power of two, so that every column
// lies within [-1, 1], and Y scaled by a power of two to the order of 1 (no square leaves
// the range of double). Small systems are decomposed in long double; large ones, where
// the time counts, in double; either solution is then refined with residuals formed in
// long double. The coefficients are turned into those of the powers of X on demand.
// The rows are folded into R block by block, so the working storage is R plus one block
// whatever the number of points. With weights w every row (powers and y) is scaled by √w,
// so that the decomposition minimises Σw(y − P(x))².
class Polynomausgleich final {
public:
    Polynomausgleich() = default;
    // The fit of degree `grad` to the pairs (x[k], y[k]), k < n, with the weights w[k] > 0
    // unless w is null.
    Polynomausgleich(const double* x, const double* y, std::size_t n, int grad, const double* w = nullptr);

    [[nodiscard]] int Grad() const { return grad_; }
    [[nodiscard]] std::size_t Punkte() const { return n_; }
    // A pivot of R below a relative tolerance of its column (or not a number): the data
    // cannot carry this degree.
    [[nodiscard]] bool Singulaer() const;
    // min |Rjj| / ‖column j‖ over the scaled columns: how close the system is to singular.
    [[nodiscard]] long double Kleinster_Pivotanteil() const;
    // Degrees of freedom n − (d + 1) and the residual variance over them (NaN without any).
    [[nodiscard]] long long Freiheitsgrade() const
    {
        return static_cast<long long>(n_) - static_cast<long long>(m_);
    }
    [[nodiscard]] long double Restvarianz() const;
    // c0 … cd of P(x) = Σ ck·x^k (zeros for a singular system).
    [[nodiscard]] std::vector<double> Koeffizienten() const;
    // P(x) evaluated in the centred and scaled powers it was fitted in: far from zero the
    // coefficients of the plain powers cancel every digit (NaN for a singular system).
    [[nodiscard]] long double Wert(double x) const;
    // Σw (y − P(x))² of the fit (w = 1 without weights), from the decomposition.
    [[nodiscard]] long double Restquadratsumme() const { return quadratsumme_; }
    // The x ≥ the vertex where a parabola (degree 2) takes the value y: the root with the
    // positive square root of the plain-power formula, computed in the centred powers.
    // NaN where the parabola does not reach y (also where it only touches it).
    [[nodiscard]] double Parabel_Umkehrwert(double y) const;
    // ‖R⁻ᵀ·φ(x)‖² with φ(x) = (1, x, …, x^d): the variance of P(x) over σ² (weighted, that
    // of (ΦᵀWΦ)⁻¹).
    [[nodiscard]] long double Varianzfaktor(double x) const;
    // √((RᵀR)⁻¹)kk: the standard error of ck over σ.
    [[nodiscard]] std::vector<long double> Standardfehlerfaktoren() const;

private:
    static constexpr std::size_t Blockzeilen = 64;

    // The rows in blocks of Blockzeilen, each folded into R and the transformed right-hand
    // side; Zahl is the precision of the block's arithmetic.
    template <class Zahl>
    void Zerlegen(const double* x, const double* y, const double* w);
    [[nodiscard]] long double& R(std::size_t i, std::size_t j) { return faltung_.R(i, j); }
    [[nodiscard]] long double R(std::size_t i, std::size_t j) const { return faltung_.R(i, j); }
    [[nodiscard]] std::vector<long double> Zeile(double x) const;
    [[nodiscard]] long double T(double x) const { return (x - zentrum_) * skala_; }
    void Zweigeteilt_Zerlegen(const double* x, const double* y, const double* w);
    void Loesen(const double* x, const double* y, const double* w, int schritte);
    // Σw(y − P)² of all points, and Σw(y − P)·φ into `korrektur` (m entries); the same of
    // the points von … bis.
    long double Reste_Summieren(const double* x, const double* y, const double* w,
                                std::vector<long double>& korrektur) const;
    long double Reste_Summieren_Von(const double* x, const double* y, const double* w, std::size_t von,
                                    std::size_t bis, std::vector<long double>& korrektur) const;
    // Rᵀw = v and R·w = v in place.
    void Vorwaerts(std::vector<long double>& w) const;
    void Rueckwaerts(std::vector<long double>& w) const;
    // Coefficients of the powers of t in place into those of the powers of x.
    void In_Potenzen_Von_X(std::vector<long double>& e) const;

    int grad_ = -1;
    std::size_t m_ = 0; // number of coefficients
    std::size_t n_ = 0;
    long double zentrum_ = 0.0L; // middle of the X range
    int exponent_ = 0;           // x − centre is scaled by 2^-exponent
    long double skala_ = 1.0L;   // 2^-exponent, exact
    int exponent_y_ = 0;         // y is scaled by 2^-exponent_y for the decomposition
    // R (m × m, upper triangle) with Qᵀy as its last column.
    Zeilenfaltung faltung_;
    // Euclidean norm² of each scaled column, for the rank test.
    std::vector<double> spaltennorm_;
    long double quadratsumme_ = 0.0L; // residual sum of squares
    std::vector<long double> koeffizienten_; // of the scaled powers; empty when singular
};

// Whether x[0 … n) holds more than `grenze` different values (exact comparison; the
// count stops as soon as it passes the limit, so a small limit stays cheap).
[[nodiscard]] bool Mehr_Verschiedene_Als(const double* x, std::size_t n, std::size_t grenze);

} // namespace fitwerk
