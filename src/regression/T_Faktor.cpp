#include "regression/T_Faktor.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace fitwerk {

namespace {

// Level 2 is the 0.9875 quantile of Student's t distribution: a one-sided tail of 1.25 %.
constexpr long double Rest = 0.0125L;
// The same quantile of the standard normal distribution, the limit for infinitely many
// degrees of freedom and a lower bound for every finite number of them.
constexpr long double Z = 2.241402727604945375085L;
// Above this many degrees of freedom the asymptotic expansion is exact to double precision.
constexpr double Asymptotisch_ab = 1000.0;

// Faults made at run time, so that the status flags see them like those of the other levels.
double Division_durch_Null()
{
    volatile double null = 0.0;
    return 1.0 / null;
}

double Ueberlauf()
{
    volatile double gross = DBL_MAX;
    return gross * 2.0;
}

// Cornish-Fisher expansion of the t quantile in powers of 1/f around the normal quantile.
long double Cornish_Fisher(long double f)
{
    const long double z2 = Z * Z;
    const long double g1 = Z * (z2 + 1) / 4;
    const long double g2 = Z * ((5 * z2 + 16) * z2 + 3) / 96;
    const long double g3 = Z * (((3 * z2 + 19) * z2 + 17) * z2 - 15) / 384;
    const long double g4 = Z * ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) / 92160;
    return Z + (g1 + (g2 + (g3 + g4 / f) / f) / f) / f;
}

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

// Student's t distribution with f degrees of freedom, in extended precision.
class Student_t final {
public:
    explicit Student_t(long double f)
        : f_(f)
        , ln_dichte_(std::lgamma((f + 1) / 2) - std::lgamma(f / 2) - std::log(f * std::numbers::pi_v<long double>) / 2)
        , ln_beta_(std::lgamma(f / 2) + std::lgamma(0.5L) - std::lgamma((f + 1) / 2))
    {
    }

    // P(T > t) for t > 0: half the regularized incomplete beta I_x(f/2, 1/2), x = f/(f+t²).
    [[nodiscard]] long double Rand(long double t) const
    {
        const long double a = f_ / 2;
        const long double b = 0.5L;
        const long double x = f_ / (f_ + t * t);
        const long double x1 = t * t / (f_ + t * t);
        const long double vorfaktor = std::exp(a * std::log(x) + b * std::log(x1) - ln_beta_);
        if (x < (a + 1) / (a + b + 2))
            return vorfaktor * Kettenbruch(a, b, x) / a / 2;
        return (1 - vorfaktor * Kettenbruch(b, a, x1) / b) / 2;
    }

    [[nodiscard]] long double Dichte(long double t) const
    {
        return std::exp(ln_dichte_ - (f_ + 1) / 2 * std::log1p(t * t / f_));
    }

    // Logarithm of the t where the tail's power law N f^((f-1)/2) t^-f reaches Rest. The
    // law bounds the tail from above, so this t lies at or above the quantile.
    [[nodiscard]] long double Ln_Obergrenze() const
    {
        return (ln_dichte_ + (f_ - 1) / 2 * std::log(f_) - std::log(Rest)) / f_;
    }

private:
    long double f_;
    long double ln_dichte_;
    long double ln_beta_;
};

// The 0.9875 quantile for 0 < f < Asymptotisch_ab: Newton steps on the tail, kept inside
// a bracket [normal quantile, power-law bound] and replaced by bisection where they leave it.
double Quantil_Newton(double f)
{
    const Student_t verteilung(f);
    const long double ln_ober = verteilung.Ln_Obergrenze();
    if (ln_ober > std::log(static_cast<long double>(DBL_MAX)))
        return Ueberlauf(); // only far below one degree of freedom
    long double unten = Z;
    long double oben = std::fmax(std::exp(ln_ober), Z);
    long double t = std::fmin(std::fmax(Cornish_Fisher(f), unten), oben);
    for (int i = 0; i < 200; ++i) {
        const long double abstand = verteilung.Rand(t) - Rest;
        if (abstand > 0)
            unten = t;
        else if (abstand < 0)
            oben = t;
        else
            break;
        long double neu = t + abstand / verteilung.Dichte(t);
        if (!(neu > unten && neu < oben))
            neu = oben > 4 * unten ? std::sqrt(unten * oben) : (unten + oben) / 2;
        const bool fertig = std::fabs(neu - t) <= 1e-16L * t || oben - unten <= 1e-16L * t;
        t = neu;
        if (fertig)
            break;
    }
    return static_cast<double>(t);
}

double T_975(double f)
{
    if (std::isnan(f))
        return f;
    if (f <= 0)
        return Division_durch_Null();
    if (f >= Asymptotisch_ab)
        return static_cast<double>(Cornish_Fisher(f));
    // The band asks for the same f point after point; remember the last one.
    thread_local double letztes_f = std::numeric_limits<double>::quiet_NaN();
    thread_local double letztes_t = 0.0;
    if (f == letztes_f)
        return letztes_t;
    const double t = Quantil_Newton(f);
    if (std::isfinite(t)) {
        letztes_f = f;
        letztes_t = t;
    }
    return t;
}

} // namespace

double T_Faktor(int stufe, double f)
{
    if (stufe == 2)
        return T_975(f);
    const double f2 = f * f;
    const double f3 = f2 * f;
    const double f9 = f3 * f3 * f3;
    if (stufe == 1)
        return 1.958788 + 2.429953 / f + 2.189891 / f2 + 4.630189 / f3 + 1.398179 / f9;
    const double f10 = f9 * f;
    return 2.56378 + 5.49054 / f + 2.72654 / f2 + 31.2446 / f3 + 21.67425 / f10;
}

} // namespace fitwerk
