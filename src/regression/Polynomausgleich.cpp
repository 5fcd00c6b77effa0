#include "regression/Polynomausgleich.h"

#include "base/Gleitkomma.h"
#include "base/Nebenher.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

// A pivot this small relative to its column leaves only a few digits of the coefficients
// in extended precision (about 19 digits, less the ones the conditioning eats): the
// system counts as singular. Filip's degree-10 system, the hardest of the reference
// data, has 5e-3 in the centred powers.
constexpr long double Relative_Toleranz = 1e-14L;

// Up to this many rows × coefficients² the decomposition runs in long double (a few
// milliseconds); beyond, in double, whose vector arithmetic is several times faster.
constexpr std::size_t Grenze_Langformat = std::size_t{1} << 22;

// Refinement steps: one after the long double decomposition; a double one leaves about
// what the conditioning of the centred powers lets through of double's digits (Filip:
// 9), and each step gains as many again until long double's residuals limit it.
constexpr int Schritte_Langformat = 1;
constexpr int Schritte_Doppelt = 2;
constexpr long double Genug_Verbessert = 1e-9L;

} // namespace

Polynomausgleich::Polynomausgleich(const double* x, const double* y, std::size_t n, int grad, const double* w)
    : grad_(grad)
    , m_(static_cast<std::size_t>(grad) + 1)
    , n_(n)
    , faltung_(m_)
    , spaltennorm_(m_, 0.0)
{
    // The powers are those of t = (x − centre)·2^-e: centred on the middle of the X range
    // and scaled by a power of two so that |t| <= 1. Far from zero (calendar years, time
    // stamps) the plain powers of x are nearly parallel columns; those of t are not, and
    // the coefficients of x follow from those of t exactly enough in extended precision.
    double kleinstes = n > 0 ? x[0] : 0.0;
    double groesstes = kleinstes;
    double betrag_y = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        kleinstes = std::fmin(kleinstes, x[k]);
        groesstes = std::fmax(groesstes, x[k]);
        betrag_y = std::fmax(betrag_y, std::fabs(w ? std::sqrt(w[k]) * y[k] : y[k]));
    }
    if (std::isfinite(betrag_y) && betrag_y > 0)
        std::frexp(betrag_y, &exponent_y_);
    if (std::isfinite(kleinstes) && std::isfinite(groesstes)) {
        zentrum_ = (static_cast<long double>(kleinstes) + groesstes) / 2;
        const long double halbe_breite = (static_cast<long double>(groesstes) - kleinstes) / 2;
        if (halbe_breite > 0)
            std::frexp(halbe_breite, &exponent_);
    }
    skala_ = std::ldexp(1.0L, -exponent_);
    const bool lang = n * m_ * m_ <= Grenze_Langformat;
    if (lang)
        Zerlegen<long double>(x, y, w);
    else if (n < Teilungsgrenze || !Zweiter_Kern())
        Zerlegen<double>(x, y, w);
    else
        Zweigeteilt_Zerlegen(x, y, w);
    if (!Singulaer())
        Loesen(x, y, w, lang ? Schritte_Langformat : Schritte_Doppelt);
}

template <class Zahl>
void Polynomausgleich::Zerlegen(const double* x, const double* y, const double* w)
{
    std::vector<Zahl> block((m_ + 1) * Blockzeilen, Zahl{0});
    std::size_t zeilen = 0;
    for (std::size_t k = 0; k < n_; ++k) {
        const Zahl t = static_cast<Zahl>(T(x[k]));
        // The row of a weighted point is scaled by √w (1 exactly without weights).
        const Zahl wurzel = w ? std::sqrt(static_cast<Zahl>(w[k])) : Zahl{1};
        Zahl potenz = wurzel;
        for (std::size_t j = 0; j < m_; ++j) {
            block[j * Blockzeilen + zeilen] = potenz;
            spaltennorm_[j] += static_cast<double>(potenz * potenz);
            potenz *= t;
        }
        block[m_ * Blockzeilen + zeilen] = std::ldexp(wurzel * static_cast<Zahl>(y[k]), -exponent_y_);
        if (++zeilen == Blockzeilen) {
            faltung_.Einarbeiten(block.data(), Blockzeilen, zeilen);
            zeilen = 0;
        }
    }
    if (zeilen > 0)
        faltung_.Einarbeiten(block.data(), Blockzeilen, zeilen);
}

// The first half of the rows into a copy's R on another thread, the second half into this
// one's; then the copy's R (upper triangle and right-hand side) is folded in as rows of
// its own: R₁ᵀR₁ + R₂ᵀR₂ is AᵀA of all rows, so the result is an R of the whole system.
void Polynomausgleich::Zweigeteilt_Zerlegen(const double* x, const double* y, const double* w)
{
    const std::size_t haelfte = n_ / 2;
    Polynomausgleich vorn = *this;
    vorn.n_ = haelfte;
    n_ -= haelfte;
    Nebenher([&] { vorn.Zerlegen<double>(x, y, w); },
             [&] { Zerlegen<double>(x + haelfte, y + haelfte, w ? w + haelfte : nullptr); });
    n_ += haelfte;
    faltung_.Dazu(vorn.faltung_);
    for (std::size_t j = 0; j < m_; ++j)
        spaltennorm_[j] += vorn.spaltennorm_[j];
}

// Back substitution R·d = Qᵀy, then refinement by the corrected seminormal equations:
// the residual r = y − A·d is formed anew from the points in long double, and
// RᵀR·δ = Aᵀr. Each step removes most of the error that the conditioning of the powers
// lets the rounding of the decomposition leave in d. The residual sum of squares follows
// from the last step: ‖r − A·δ‖² = ‖r‖² − ‖R·δ‖² for the least-squares δ. Weighted, A and
// y carry √w, so ‖r‖² = Σw(y − P)² and Aᵀr = Σw(y − P)·φ.
void Polynomausgleich::Loesen(const double* x, const double* y, const double* w, int schritte)
{
    koeffizienten_.assign(m_, 0.0L);
    for (std::size_t k = 0; k < m_; ++k)
        koeffizienten_[k] = R(k, m_);
    Rueckwaerts(koeffizienten_);
    for (std::size_t k = 0; k < m_; ++k)
        koeffizienten_[k] = std::ldexp(koeffizienten_[k], exponent_y_);
    std::vector<long double> korrektur(m_);
    for (int schritt = 0; schritt < schritte; ++schritt) {
        long double quadratsumme = Reste_Summieren(x, y, w, korrektur);
        Vorwaerts(korrektur);
        Rueckwaerts(korrektur);
        long double groesste_korrektur = 0.0L;
        long double groesster_wert = 0.0L;
        for (std::size_t k = 0; k < m_; ++k) {
            koeffizienten_[k] += korrektur[k];
            groesste_korrektur = std::fmax(groesste_korrektur, std::fabs(korrektur[k]));
            groesster_wert = std::fmax(groesster_wert, std::fabs(koeffizienten_[k]));
        }
        long double erklaert = 0.0L;
        for (std::size_t i = 0; i < m_; ++i) {
            long double zeile = 0.0L;
            for (std::size_t j = i; j < m_; ++j)
                zeile += R(i, j) * korrektur[j];
            erklaert += zeile * zeile;
        }
        quadratsumme_ = std::fmax(quadratsumme - erklaert, 0.0L);
        // The error left after a step is about the square of the one it removed: below
        // 1e-9 of the coefficients another step gains nothing long double could keep.
        if (groesste_korrektur <= Genug_Verbessert * groesster_wert)
            break;
    }
}

long double Polynomausgleich::Reste_Summieren(const double* x, const double* y, const double* w,
                                              std::vector<long double>& korrektur) const
{
    // Each half sums on its own; the two sums are added, in long double (a half that was
    // not needed adds zeros).
    std::vector<long double> vorn(m_, 0.0L);
    long double quadratsumme[2] = {};
    Zweigeteilt(n_, [&](std::size_t von, std::size_t bis, int teil) {
        quadratsumme[teil] = Reste_Summieren_Von(x, y, w, von, bis, teil == 0 ? vorn : korrektur);
    });
    for (std::size_t j = 0; j < m_; ++j)
        korrektur[j] += vorn[j];
    return quadratsumme[0] + quadratsumme[1];
}

long double Polynomausgleich::Reste_Summieren_Von(const double* x, const double* y, const double* w, std::size_t von,
                                                 std::size_t bis, std::vector<long double>& korrektur) const
{
    long double quadratsumme = 0.0L;
    // Sums and coefficients in arrays of their own, which the compiler knows apart, and two
    // points at a time: their Horner chains are independent and overlap, while every sum
    // still takes its terms one point after the other, as one at a time would. A degree
    // beyond the arrays sums in place.
    constexpr std::size_t Platz = 32;
    const bool lokal = m_ <= Platz;
    long double c_lokal[Platz];
    long double s_lokal[Platz] = {};
    std::fill(korrektur.begin(), korrektur.end(), 0.0L);
    const long double* c = koeffizienten_.data();
    long double* s = korrektur.data();
    if (lokal) {
        std::copy(koeffizienten_.begin(), koeffizienten_.end(), c_lokal);
        c = c_lokal;
        s = s_lokal;
    }
    std::size_t k = von;
    if (lokal) {
        for (; k + 2 <= bis; k += 2) {
            const long double t0 = T(x[k]);
            const long double t1 = T(x[k + 1]);
            long double wert0 = c_lokal[m_ - 1];
            long double wert1 = c_lokal[m_ - 1];
            for (std::size_t j = m_ - 1; j-- > 0;) {
                wert0 = wert0 * t0 + c_lokal[j];
                wert1 = wert1 * t1 + c_lokal[j];
            }
            const long double rest0 = y[k] - wert0;
            const long double rest1 = y[k + 1] - wert1;
            const long double gewicht0 = w ? w[k] : 1.0L;
            const long double gewicht1 = w ? w[k + 1] : 1.0L;
            quadratsumme += gewicht0 * rest0 * rest0;
            quadratsumme += gewicht1 * rest1 * rest1;
            long double potenz0 = gewicht0 * rest0;
            long double potenz1 = gewicht1 * rest1;
            for (std::size_t j = 0; j < m_; ++j) {
                s_lokal[j] += potenz0;
                s_lokal[j] += potenz1;
                potenz0 *= t0;
                potenz1 *= t1;
            }
        }
    }
    for (; k < bis; ++k) {
        const long double t = T(x[k]);
        long double wert = c[m_ - 1];
        for (std::size_t j = m_ - 1; j-- > 0;)
            wert = wert * t + c[j];
        const long double rest = y[k] - wert;
        const long double gewicht = w ? w[k] : 1.0L;
        quadratsumme += gewicht * rest * rest;
        long double potenz = gewicht * rest;
        for (std::size_t j = 0; j < m_; ++j) {
            s[j] += potenz;
            potenz *= t;
        }
    }
    if (lokal)
        std::copy(s_lokal, s_lokal + m_, korrektur.begin());
    return quadratsumme;
}

void Polynomausgleich::Vorwaerts(std::vector<long double>& w) const
{
    for (std::size_t k = 0; k < m_; ++k) {
        for (std::size_t l = 0; l < k; ++l)
            w[k] -= R(l, k) * w[l];
        w[k] /= R(k, k);
    }
}

void Polynomausgleich::Rueckwaerts(std::vector<long double>& w) const
{
    for (std::size_t k = m_; k-- > 0;) {
        for (std::size_t l = k + 1; l < m_; ++l)
            w[k] -= R(k, l) * w[l];
        w[k] /= R(k, k);
    }
}

std::vector<long double> Polynomausgleich::Zeile(double x) const
{
    const long double t = T(x);
    std::vector<long double> phi(m_);
    long double potenz = 1.0L;
    for (std::size_t j = 0; j < m_; ++j) {
        phi[j] = potenz;
        potenz *= t;
    }
    return phi;
}

long double Polynomausgleich::Restvarianz() const
{
    if (n_ <= m_)
        return std::numeric_limits<long double>::quiet_NaN();
    return quadratsumme_ / static_cast<long double>(n_ - m_);
}

long double Polynomausgleich::Kleinster_Pivotanteil() const
{
    long double kleinster = 1.0L;
    for (std::size_t j = 0; j < m_; ++j) {
        // A column of zeros (every X 0) has nothing to divide by: no pivot at all.
        const long double anteil =
            std::isgreater(spaltennorm_[j], 0.0L) ? std::fabs(R(j, j)) / std::sqrt(spaltennorm_[j]) : 0.0L;
        if (!std::isless(kleinster, anteil)) // NaN counts as the smallest
            kleinster = std::isnan(anteil) ? 0.0L : anteil;
    }
    return kleinster;
}

bool Polynomausgleich::Singulaer() const
{
    return !(Kleinster_Pivotanteil() > Relative_Toleranz);
}

// The coefficients of t^k turned into those of x^k: first those of (x − centre)^k (the
// powers of two), then the Taylor shift by the centre, all in extended precision.
void Polynomausgleich::In_Potenzen_Von_X(std::vector<long double>& e) const
{
    for (std::size_t k = 0; k < m_; ++k)
        e[k] = std::ldexp(e[k], -exponent_ * static_cast<int>(k));
    for (std::size_t i = 0; i + 1 < m_; ++i)
        for (std::size_t j = m_ - 1; j-- > i;)
            e[j] -= zentrum_ * e[j + 1];
}

std::vector<double> Polynomausgleich::Koeffizienten() const
{
    std::vector<double> c(m_, 0.0);
    if (koeffizienten_.size() != m_)
        return c;
    std::vector<long double> e = koeffizienten_;
    In_Potenzen_Von_X(e);
    // Far from zero the plain coefficients may leave the range of double although the
    // curve, evaluated in the centred powers, is fine: they then show as ±∞.
    for (std::size_t k = 0; k < m_; ++k)
        c[k] = Gerundet(e[k]);
    return c;
}

long double Polynomausgleich::Wert(double x) const
{
    if (koeffizienten_.size() != m_)
        return std::numeric_limits<long double>::quiet_NaN();
    const long double t = T(x);
    long double wert = koeffizienten_[m_ - 1];
    for (std::size_t j = m_ - 1; j-- > 0;)
        wert = wert * t + koeffizienten_[j];
    return wert;
}

double Polynomausgleich::Parabel_Umkehrwert(double y) const
{
    constexpr double keine = std::numeric_limits<double>::quiet_NaN();
    if (m_ != 3 || koeffizienten_.size() != m_)
        return keine;
    // e2·t² + e1·t + (e0 − y) = 0; the plain powers' discriminant is this one times 2^2e,
    // so both agree in sign, and t grows with x.
    const long double e0 = koeffizienten_[0] - y;
    const long double e1 = koeffizienten_[1];
    const long double e2 = koeffizienten_[2];
    const long double delta = e1 * e1 - 4 * e2 * e0;
    if (!(delta > 0))
        return keine;
    const long double wurzel = std::sqrt(delta);
    // (√Δ − e1)/(2·e2) without the cancellation of √Δ against e1 when e1 > 0.
    const long double t = e1 > 0 ? -2 * e0 / (wurzel + e1) : (wurzel - e1) / (2 * e2);
    return static_cast<double>(zentrum_ + t / skala_);
}

long double Polynomausgleich::Varianzfaktor(double x) const
{
    std::vector<long double> w = Zeile(x);
    Vorwaerts(w);
    long double summe = 0.0L;
    for (const long double wert : w)
        summe += wert * wert;
    return summe;
}

std::vector<long double> Polynomausgleich::Standardfehlerfaktoren() const
{
    // R⁻¹ is upper triangular, built column by column.
    std::vector<long double> inverse(m_ * m_, 0.0L);
    for (std::size_t j = 0; j < m_; ++j) {
        inverse[j * m_ + j] = 1 / R(j, j);
        for (std::size_t i = j; i-- > 0;) {
            long double summe = 0.0L;
            for (std::size_t l = i + 1; l <= j; ++l)
                summe += R(i, l) * inverse[l * m_ + j];
            inverse[i * m_ + j] = -summe / R(i, i);
        }
    }
    // Cov(c) = T·R⁻¹·R⁻ᵀ·Tᵀ with T the change to the powers of x: transform each column
    // of R⁻¹ like a coefficient vector, then take the norms of the rows.
    std::vector<long double> faktoren(m_, 0.0L);
    std::vector<long double> spalte(m_);
    for (std::size_t j = 0; j < m_; ++j) {
        for (std::size_t k = 0; k < m_; ++k)
            spalte[k] = inverse[k * m_ + j];
        In_Potenzen_Von_X(spalte);
        for (std::size_t k = 0; k < m_; ++k)
            faktoren[k] += spalte[k] * spalte[k];
    }
    for (long double& f : faktoren)
        f = std::sqrt(f);
    return faktoren;
}

bool Mehr_Verschiedene_Als(const double* x, std::size_t n, std::size_t grenze)
{
    std::vector<double> verschieden;
    for (std::size_t k = 0; k < n; ++k) {
        if (std::find(verschieden.begin(), verschieden.end(), x[k]) != verschieden.end())
            continue;
        verschieden.push_back(x[k]);
        if (verschieden.size() > grenze)
            return true;
    }
    return false;
}

} // namespace fitwerk
