#include "formula/Modellkatalog.h"

#include "base/Uebersetzung.h"
#include "regression/Geradenanpassung.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fitwerk {

namespace {

// The points ordered by x; the heuristics below read the curve from left to right.
struct Kurve {
    std::vector<double> x;
    std::vector<double> y;

    Kurve(std::span<const double> xs, std::span<const double> ys)
    {
        x.reserve(xs.size());
        y.reserve(xs.size());
        const auto nehmen = [&](std::size_t i) {
            if (std::isfinite(xs[i]) && std::isfinite(ys[i])) {
                x.push_back(xs[i]);
                y.push_back(ys[i]);
            }
        };
        if (std::is_sorted(xs.begin(), xs.end())) {
            for (std::size_t i = 0; i < xs.size(); ++i)
                nehmen(i);
            return;
        }
        std::vector<std::size_t> ordnung(xs.size());
        std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
        std::stable_sort(ordnung.begin(), ordnung.end(), [&](auto a, auto b) { return xs[a] < xs[b]; });
        for (auto i : ordnung)
            nehmen(i);
    }
    [[nodiscard]] std::size_t n() const { return x.size(); }
    [[nodiscard]] double Spanne_x() const { return n() > 1 ? x.back() - x.front() : 1.0; }
    [[nodiscard]] double Min_y() const { return *std::min_element(y.begin(), y.end()); }
    [[nodiscard]] double Max_y() const { return *std::max_element(y.begin(), y.end()); }
    // Mean of the first (or last) few points: the level at the left (right) end.
    [[nodiscard]] double Anfang(std::size_t k = 3) const { return Mittel(0, std::min(k, n())); }
    [[nodiscard]] double Ende(std::size_t k = 3) const { return Mittel(n() - std::min(k, n()), n()); }
    [[nodiscard]] double Mittel(std::size_t von, std::size_t bis) const
    {
        double s = 0;
        for (auto i = von; i < bis; ++i)
            s += y[i];
        return bis > von ? s / static_cast<double>(bis - von) : 0.0;
    }
    // The first x at which the polygon through the points crosses the level, or the
    // middle of the x range when it never does.
    [[nodiscard]] double X_bei(double pegel) const
    {
        for (std::size_t i = 1; i < n(); ++i) {
            const double a = y[i - 1] - pegel;
            const double b = y[i] - pegel;
            if ((a <= 0 && b >= 0) || (a >= 0 && b <= 0)) {
                if (a == b)
                    return x[i - 1];
                return x[i - 1] + (x[i] - x[i - 1]) * a / (a - b);
            }
        }
        return n() > 0 ? 0.5 * (x.front() + x.back()) : 0.0;
    }
};

// A straight line v = a + b·u through the pairs that exist (finite u and v); false with
// fewer than two distinct u.
bool Gerade(const std::vector<double>& u, const std::vector<double>& v, double& a, double& b)
{
    Wertefeld punkte;
    for (std::size_t i = 0; i < u.size(); ++i)
        if (std::isfinite(u[i]) && std::isfinite(v[i]))
            punkte.push_back({u[i], v[i], false});
    if (punkte.size() < 2)
        return false;
    const auto gerade = Geradenanpassung::Anpassen(punkte);
    a = static_cast<double>(gerade.a);
    b = static_cast<double>(gerade.b);
    return std::isfinite(a) && std::isfinite(b);
}

double Nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// y0 + A*exp(-x/tau): the level reached at the right end is y0 (moved a little beyond the
// last points so that every difference keeps its sign); ln|y - y0| against x is then a
// straight line with slope -1/tau and intercept ln|A|.
std::vector<double> Exponentieller_Abfall_Aus(const Kurve& k)
{
    const double y0_ende = k.Ende();
    const double hub = k.Anfang() - y0_ende;
    const double y0 = y0_ende - 0.05 * hub;
    const double vorzeichen = hub >= 0 ? 1.0 : -1.0;
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i) {
        const double d = vorzeichen * (k.y[i] - y0);
        u.push_back(k.x[i]);
        v.push_back(d > 0 ? std::log(d) : Nan());
    }
    double a = 0;
    double b = 0;
    double tau = k.Spanne_x() / 3;
    double amplitude = hub;
    if (Gerade(u, v, a, b) && b < 0) {
        tau = -1 / b;
        amplitude = vorzeichen * std::exp(a);
    } else if (k.n() > 0) {
        amplitude = hub * std::exp(k.x.front() / tau);
    }
    return {y0_ende, amplitude, tau};
}

std::vector<double> Exp_Abfall(std::span<const double> x, std::span<const double> y)
{
    return Exponentieller_Abfall_Aus(Kurve(x, y));
}

// Two phases by peeling: the slow phase from the right half of the curve, then the fast
// one from what the slow phase leaves at the left.
std::vector<double> Exp2_Abfall(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    const auto gesamt = Exponentieller_Abfall_Aus(k);
    Kurve rechts = k;
    const std::size_t halb = k.n() / 2;
    rechts.x.erase(rechts.x.begin(), rechts.x.begin() + static_cast<std::ptrdiff_t>(halb));
    rechts.y.erase(rechts.y.begin(), rechts.y.begin() + static_cast<std::ptrdiff_t>(halb));
    auto langsam = rechts.n() >= 3 ? Exponentieller_Abfall_Aus(rechts) : gesamt;
    Kurve links = k;
    for (std::size_t i = 0; i < links.n(); ++i)
        links.y[i] = k.y[i] - langsam[1] * std::exp(-k.x[i] / langsam[2]);
    links.x.resize(std::max<std::size_t>(halb, 3));
    links.y.resize(links.x.size());
    auto schnell = Exponentieller_Abfall_Aus(links);
    if (!(schnell[2] > 0) || schnell[2] >= langsam[2]) {
        schnell[2] = langsam[2] / 5;
        schnell[1] = langsam[1];
    }
    return {langsam[0], schnell[1], schnell[2], langsam[1], langsam[2]};
}

// Vmax*x/(Km + x): Hanes-Woolf, x/y = Km/Vmax + x/Vmax, a straight line in x.
std::vector<double> Michaelis_Menten(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i)
        if (k.x[i] > 0 && k.y[i] > 0) {
            u.push_back(k.x[i]);
            v.push_back(k.x[i] / k.y[i]);
        }
    double a = 0;
    double b = 0;
    if (Gerade(u, v, a, b) && b > 0 && a > 0)
        return {1 / b, a / b};
    const double vmax = 1.1 * k.Max_y();
    return {vmax, k.X_bei(vmax / 2)};
}

// Vmax*x^n/(K^n + x^n): Vmax a little above the highest point; ln(y/(Vmax - y)) against
// ln x is a straight line with slope n through -n·ln K.
std::vector<double> Hill(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    const double vmax = 1.05 * k.Max_y();
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i)
        if (k.x[i] > 0 && k.y[i] > 0 && k.y[i] < vmax) {
            u.push_back(std::log(k.x[i]));
            v.push_back(std::log(k.y[i] / (vmax - k.y[i])));
        }
    double a = 0;
    double b = 0;
    if (Gerade(u, v, a, b) && b > 0)
        return {vmax, b, std::exp(-a / b)};
    return {vmax, 1.0, k.X_bei(vmax / 2)};
}

// D + (A - D)/(1 + (x/C)^B): A and D the levels at the left and right ends, widened a
// little; ln((A - y)/(y - D)) against ln x is a straight line with slope B through -B·ln C.
std::vector<double> Logistisch4(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    const double links = k.Anfang(2);
    const double rechts = k.Ende(2);
    const double weite = 0.05 * (rechts - links);
    const double oben_a = links - weite;
    const double unten_d = rechts + weite;
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i) {
        const double q = (oben_a - k.y[i]) / (k.y[i] - unten_d);
        if (k.x[i] > 0 && q > 0) {
            u.push_back(std::log(k.x[i]));
            v.push_back(std::log(q));
        }
    }
    double a = 0;
    double b = 0;
    double mitte = k.X_bei(0.5 * (links + rechts));
    if (!(mitte > 0))
        mitte = k.n() > 0 ? std::max(k.x.back(), 1.0) / 2 : 1.0;
    if (Gerade(u, v, a, b) && b != 0)
        return {rechts, links, std::exp(-a / b), b};
    return {rechts, links, mitte, 1.0};
}

std::vector<double> Logistisch5(std::span<const double> x, std::span<const double> y)
{
    auto p = Logistisch4(x, y);
    p.push_back(1.0);
    return p;
}

// A peak: the baseline from the ends of the curve, the peak where y lies farthest from it,
// the width from where the curve first falls to half height on each side.
struct Peak {
    double y0;
    double hoehe;
    double mitte;
    double halbwertsbreite;
};

Peak Peak_Finden(const Kurve& k)
{
    const double basis = std::min(k.Anfang(2), k.Ende(2));
    const double basis_oben = std::max(k.Anfang(2), k.Ende(2));
    const double ueber = k.Max_y() - basis;
    const double unter = basis_oben - k.Min_y();
    const bool aufwaerts = ueber >= unter;
    const double y0 = aufwaerts ? basis : basis_oben;
    std::size_t spitze = 0;
    for (std::size_t i = 1; i < k.n(); ++i)
        if (aufwaerts ? k.y[i] > k.y[spitze] : k.y[i] < k.y[spitze])
            spitze = i;
    const double hoehe = k.y[spitze] - y0;
    const double halb = y0 + hoehe / 2;
    std::size_t l = spitze;
    while (l > 0 && (k.y[l] - halb) * hoehe > 0)
        --l;
    std::size_t r = spitze;
    while (r + 1 < k.n() && (k.y[r] - halb) * hoehe > 0)
        ++r;
    double breite = k.x[r] - k.x[l];
    if (!(breite > 0))
        breite = k.Spanne_x() / 10;
    return {y0, hoehe, k.x[spitze], breite};
}

std::vector<double> Gauss(std::span<const double> x, std::span<const double> y)
{
    const auto p = Peak_Finden(Kurve(x, y));
    // For a Gaussian the full width at half height is 2·sqrt(2 ln 2)·w.
    return {p.y0, p.hoehe, p.mitte, p.halbwertsbreite / 2.3548200450309493};
}

std::vector<double> Lorentz(std::span<const double> x, std::span<const double> y)
{
    const auto p = Peak_Finden(Kurve(x, y));
    return {p.y0, p.hoehe, p.mitte, p.halbwertsbreite / 2};
}

// A2 + (A1 - A2)/(1 + exp((x - x0)/dx)): A1 and A2 the levels at the ends, widened a
// little; ln((A1 - y)/(y - A2)) against x is a straight line with slope 1/dx through -x0/dx.
std::vector<double> Boltzmann(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    const double links = k.Anfang(2);
    const double rechts = k.Ende(2);
    const double weite = 0.05 * (rechts - links);
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i) {
        const double q = (links - weite - k.y[i]) / (k.y[i] - rechts - weite);
        if (q > 0) {
            u.push_back(k.x[i]);
            v.push_back(std::log(q));
        }
    }
    double a = 0;
    double b = 0;
    if (Gerade(u, v, a, b) && b != 0)
        return {rechts, links, -a / b, 1 / b};
    return {rechts, links, k.X_bei(0.5 * (links + rechts)), k.Spanne_x() / 10};
}

// A*exp(-exp(-k*(x - xc))): A a little beyond the largest |y|; ln(-ln(y/A)) against x is a
// straight line with slope -k through k·xc.
std::vector<double> Gompertz(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    const double a_wert = 1.05 * k.Max_y();
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i) {
        const double q = k.y[i] / a_wert;
        if (q > 0 && q < 1) {
            u.push_back(k.x[i]);
            v.push_back(std::log(-std::log(q)));
        }
    }
    double a = 0;
    double b = 0;
    if (Gerade(u, v, a, b) && b < 0)
        return {a_wert, -b, a / -b};
    return {a_wert, 4 / k.Spanne_x(), k.X_bei(a_wert / std::exp(1.0))};
}

// y0 + A*x^b: y0 just below (or above) the data so that y - y0 keeps one sign; then
// ln|y - y0| against ln x is a straight line with slope b through ln|A|.
std::vector<double> Potenz_Offset(std::span<const double> x, std::span<const double> y)
{
    const Kurve k(x, y);
    const bool steigend = k.Ende() >= k.Anfang();
    const double spanne = k.Max_y() - k.Min_y();
    // The level the curve leaves from: the end where x is smallest.
    const double y0 = steigend ? k.Min_y() - 0.01 * spanne : k.Max_y() + 0.01 * spanne;
    const double vorzeichen = steigend ? 1.0 : -1.0;
    std::vector<double> u;
    std::vector<double> v;
    for (std::size_t i = 0; i < k.n(); ++i) {
        const double d = vorzeichen * (k.y[i] - y0);
        if (k.x[i] > 0 && d > 0) {
            u.push_back(std::log(k.x[i]));
            v.push_back(std::log(d));
        }
    }
    double a = 0;
    double b = 0;
    if (Gerade(u, v, a, b))
        return {y0, vorzeichen * std::exp(a), b};
    return {y0, 1.0, 1.0};
}

} // namespace

const std::vector<Katalogmodell>& Modellkatalog()
{
    static const std::vector<Katalogmodell> katalog = {
        {"exp_abfall", Markiert("Modellkatalog", "Exponentieller Abfall mit Offset"), "y0 + A*exp(-x/tau)", Exp_Abfall},
        {"exp2_abfall", Markiert("Modellkatalog", "Zweiphasiger exponentieller Abfall"),
         "y0 + A1*exp(-x/tau1) + A2*exp(-x/tau2)", Exp2_Abfall},
        {"michaelis_menten", Markiert("Modellkatalog", "Michaelis-Menten"), "Vmax*x/(Km + x)", Michaelis_Menten},
        {"hill", Markiert("Modellkatalog", "Hill"), "Vmax*x^n/(K^n + x^n)", Hill},
        {"logistisch4", Markiert("Modellkatalog", "Logistisch, 4 Parameter"), "D + (A - D)/(1 + (x/C)^B)", Logistisch4},
        {"logistisch5", Markiert("Modellkatalog", "Logistisch, 5 Parameter"), "D + (A - D)/(1 + (x/C)^B)^E",
         Logistisch5},
        {"gauss", Markiert("Modellkatalog", "Gauß-Peak"), "y0 + A*exp(-(x - xc)^2/(2*w^2))", Gauss},
        {"lorentz", Markiert("Modellkatalog", "Lorentz-Peak"), "y0 + A/(1 + ((x - xc)/w)^2)", Lorentz},
        {"boltzmann", Markiert("Modellkatalog", "Boltzmann-Sigmoide"), "A2 + (A1 - A2)/(1 + exp((x - x0)/dx))",
         Boltzmann},
        {"gompertz", Markiert("Modellkatalog", "Gompertz-Wachstum"), "A*exp(-exp(-k*(x - xc)))", Gompertz},
        {"potenz_offset", Markiert("Modellkatalog", "Potenz mit Offset"), "y0 + A*x^b", Potenz_Offset},
    };
    return katalog;
}

std::string Katalogtitel(const Katalogmodell& modell) { return Uebersetzt("Modellkatalog", modell.titel.c_str()); }

const Katalogmodell* Katalogmodell_Finden(std::string_view name)
{
    for (const auto& modell : Modellkatalog())
        if (modell.name == name)
            return &modell;
    return nullptr;
}

} // namespace fitwerk
