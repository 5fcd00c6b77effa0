#include "regression/Quantile.h"

#include "base/Gleitkomma.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace fitwerk {

namespace {

// From this many degrees of freedom on, the Cornish-Fisher expansion of the t quantile is
// exact to double precision for every p a double can hold; below it the beta inversion runs.
constexpr double Asymptotisch_ab = 1e5;

// Continued fraction of the regularized incomplete beta function (modified Lentz).
long double Kettenbruch(long double a, long double b, long double x)
{
    constexpr long double winzig = LDBL_MIN;
    const auto begrenzt = [](long double w) { return std::fabs(w) < winzig ? winzig : w; };
    const long double qab = a + b;
    const long double qap = a + 1;
    const long double qam = a - 1;
    long double c = 1;
    long double d = 1 / begrenzt(1 - qab * x / qap);
    long double h = d;
    for (int m = 1; m <= 5000; ++m) {
        const long double m2 = 2.0L * m;
        long double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 / begrenzt(1 + aa * d);
        c = begrenzt(1 + aa / c);
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 / begrenzt(1 + aa * d);
        c = begrenzt(1 + aa / c);
        const long double schritt = d * c;
        h *= schritt;
        if (std::fabs(schritt - 1) < 1e-19L)
            break;
    }
    return h;
}

// The beta distribution with parameters a and b, in extended precision. Arguments come as
// the pair x, y = 1 − x, each carried with its own digits, so that both tails stay exact.
class Beta_Verteilung final {
public:
    Beta_Verteilung(long double a, long double b)
        : a_(a)
        , b_(b)
        , ln_beta_(std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b))
    {
    }

    // The regularized incomplete beta function I_x(a, b).
    [[nodiscard]] long double Verteilung(long double x, long double y) const
    {
        if (x <= 0)
            return 0;
        if (y <= 0)
            return 1;
        const long double vorfaktor = std::exp(a_ * std::log(x) + b_ * std::log(y) - ln_beta_);
        if (x < (a_ + 1) / (a_ + b_ + 2))
            return vorfaktor * Kettenbruch(a_, b_, x) / a_;
        return 1 - vorfaktor * Kettenbruch(b_, a_, y) / b_;
    }

    // The x with I_x(a, b) = p, as the pair x, 1 − x; q = 1 − p comes separately so that
    // p near 1 keeps its digits. The side below one half is solved for, where the unknown
    // keeps its relative precision.
    struct Paar {
        long double x;
        long double y;
    };

    [[nodiscard]] Paar Quantil(long double p, long double q) const
    {
        if (p <= Verteilung(0.5L, 0.5L)) {
            const long double x = Unteres_Quantil(p);
            return {x, 1 - x};
        }
        const long double y = Beta_Verteilung(b_, a_).Unteres_Quantil(q);
        return {1 - y, y};
    }

private:
    // The x ≤ 1/2 with I_x(a, b) = p, for p ≤ I_½(a, b); 0 when x lies below the range of
    // long double. Newton steps on ln I against ln x (nearly linear in the thin tail), kept
    // inside a bracket and replaced by bisection where they leave it.
    [[nodiscard]] long double Unteres_Quantil(long double p) const
    {
        const long double ln_p = std::log(p);
        const long double ganz_unten = std::log(LDBL_MIN);
        const auto abstand = [&](long double s) {
            const long double wert = Verteilung(std::exp(s), -std::expm1(s));
            return wert > 0 ? std::log(wert) - ln_p : -std::numeric_limits<long double>::infinity();
        };
        long double oben = std::log(0.5L);
        // For small x, I_x(a, b) ≈ x^a / (a·B(a, b)): the start is close where the tail is thin.
        long double s = std::min((ln_p + std::log(a_) + ln_beta_) / a_, oben);
        long double unten = s;
        for (long double weite = 1; abstand(unten) > 0; weite *= 2) {
            oben = unten;
            unten -= weite;
            if (unten < ganz_unten)
                return 0;
        }
        for (int i = 0; i < 200; ++i) {
            const long double wert = abstand(s);
            if (wert > 0)
                oben = s;
            else if (wert < 0)
                unten = s;
            else
                break;
            // d ln I / d ln x = x · density / I
            const long double x = std::exp(s);
            const long double steigung =
                std::exp(a_ * s + (b_ - 1) * std::log1p(-x) - ln_beta_ - (wert + ln_p));
            long double neu = s - wert / steigung;
            if (!(neu > unten && neu < oben))
                neu = (unten + oben) / 2;
            const long double genau = 1e-17L * std::max(1.0L, std::fabs(s));
            const bool fertig = std::fabs(neu - s) <= genau || oben - unten <= genau;
            s = neu;
            if (fertig)
                break;
        }
        return std::exp(s);
    }

    long double a_;
    long double b_;
    long double ln_beta_;
};

// The upper-tail quantile of the standard normal distribution, erfc(z/√2)/2 = q, 0 < q ≤ ½.
long double Normal_Quantil(long double q)
{
    constexpr long double wurzel2 = std::numbers::sqrt2_v<long double>;
    const long double dichte_faktor = 1 / std::sqrt(2 * std::numbers::pi_v<long double>);
    // Start from the rational approximation of Abramowitz and Stegun (26.2.23, error below
    // 4.5e-4), then Newton steps on the tail.
    const long double w = std::sqrt(-2 * std::log(q));
    long double z = w - (2.515517L + w * (0.802853L + w * 0.010328L)) /
                            (1 + w * (1.432788L + w * (0.189269L + w * 0.001308L)));
    for (int i = 0; i < 50; ++i) {
        const long double rest = std::erfc(z / wurzel2) / 2;
        const long double schritt = (rest - q) / (dichte_faktor * std::exp(-z * z / 2));
        z += schritt;
        if (std::fabs(schritt) <= 1e-18L * std::max(1.0L, z))
            break;
    }
    return z;
}

// Cornish-Fisher expansion of the t quantile in powers of 1/f around the normal quantile z.
long double Cornish_Fisher(long double f, long double z)
{
    const long double z2 = z * z;
    const long double g1 = z * (z2 + 1) / 4;
    const long double g2 = z * ((5 * z2 + 16) * z2 + 3) / 96;
    const long double g3 = z * (((3 * z2 + 19) * z2 + 17) * z2 - 15) / 384;
    const long double g4 = z * ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) / 92160;
    return z + (g1 + (g2 + (g3 + g4 / f) / f) / f) / f;
}

// The quantile beyond which the upper tail holds rest (0 < rest < ½), as a positive t.
double Oberes_t(double f, long double rest)
{
    if (f >= Asymptotisch_ab)
        return static_cast<double>(Cornish_Fisher(f, Normal_Quantil(rest)));
    // x = f/(f + t²) follows Beta(f/2, ½), and P(|T| > t) = I_x(f/2, ½).
    const auto x = Beta_Verteilung(f / 2.0L, 0.5L).Quantil(2 * rest, 1 - 2 * rest);
    if (x.x <= 0)
        return Ueberlauf();
    const long double t = std::sqrt(f * x.y / x.x);
    if (t > DBL_MAX)
        return Ueberlauf();
    return static_cast<double>(t);
}

} // namespace

double T_Quantil(double f, double p)
{
    if (!(f > 0) || !(p > 0 && p < 1))
        return Ungueltig();
    if (p == 0.5)
        return 0.0;
    // The confidence band asks for the same quantile point after point; remember the last one.
    thread_local double letztes_f = std::numeric_limits<double>::quiet_NaN();
    thread_local double letztes_p = std::numeric_limits<double>::quiet_NaN();
    thread_local double letztes_t = 0.0;
    if (f == letztes_f && p == letztes_p)
        return letztes_t;
    // 1 − p is exact for p ≥ ½, so the tail keeps every digit the caller gave.
    const double t = p > 0.5 ? Oberes_t(f, 1.0L - p) : -Oberes_t(f, p);
    if (std::isfinite(t)) {
        letztes_f = f;
        letztes_p = p;
        letztes_t = t;
    }
    return t;
}

double F_Quantil(double f1, double f2, double p)
{
    if (!(f1 > 0 && f1 < DBL_MAX) || !(f2 > 0 && f2 < DBL_MAX) || !(p > 0 && p < 1))
        return Ungueltig();
    // x = f1·F/(f1·F + f2) follows Beta(f1/2, f2/2).
    const auto x = Beta_Verteilung(f1 / 2.0L, f2 / 2.0L).Quantil(p, 1.0L - p);
    if (x.y <= 0)
        return Ueberlauf();
    const long double wert = f2 * x.x / (f1 * x.y);
    if (wert > DBL_MAX)
        return Ueberlauf();
    return static_cast<double>(wert);
}

} // namespace fitwerk
