#include "chart/Plotdaten.h"

#include "base/Gleitkomma.h"
#include "data/TDaten.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

// The curve at x, or nothing where the model faults or leaves the finite numbers.
std::optional<double> Kurvenwert(const TRegression& regression, double x)
{
    try {
        const double y = regression.Funktion(x);
        if (std::isfinite(y))
            return y;
    } catch (const EGleitkomma&) {
    }
    return std::nullopt;
}

void Erweitern(double& min, double& max, double wert)
{
    if (!std::isfinite(wert))
        return;
    // The first finite value replaces a start that is no number.
    if (!std::isfinite(min) || wert < min)
        min = wert;
    if (!std::isfinite(max) || wert > max)
        max = wert;
}

} // namespace

Bereichsvorschlag Bereich_Vorschlagen(const TDaten& daten, const TRegression& regression)
{
    const int n = daten.Anzahl();
    // Reading the first point of an empty set raises the set's own index error.
    const double x_erst = daten.GetX(0);
    const double y_erst = daten.GetY(0);
    const double x_letzt = daten.GetX(n - 1);
    const double y_letzt = daten.GetY(n - 1);

    Bereichsvorschlag v;
    v.Rand_Xmin = std::min(x_erst, x_letzt);
    v.Rand_Xmax = std::max(x_erst, x_letzt);
    v.Rand_Ymin = std::min(y_erst, y_letzt);
    v.Rand_Ymax = std::max(y_erst, y_letzt);

    v.Xmin = v.Rand_Xmin;
    v.Xmax = v.Rand_Xmax;
    v.Ymin = v.Rand_Ymin;
    v.Ymax = v.Rand_Ymax;
    if (regression.Mode() != Keine) {
        for (const double x : {x_letzt, x_erst})
            if (const auto y = Kurvenwert(regression, x))
                Erweitern(v.Ymin, v.Ymax, *y);
    }
    // Excluded points are shown too, so they count like all others; so do the ends of the
    // error bars.
    for (const Werttyp& p : daten.Feld()) {
        Erweitern(v.Xmin, v.Xmax, p.X);
        Erweitern(v.Ymin, v.Ymax, p.Y);
        if (p.Hat_U()) {
            Erweitern(v.Ymin, v.Ymax, p.Y - p.U);
            Erweitern(v.Ymin, v.Ymax, p.Y + p.U);
        }
    }
    return v;
}

std::optional<double> Logarithmische_Untergrenze(const TDaten& daten, bool x)
{
    double kleinster = std::numeric_limits<double>::infinity();
    for (const Werttyp& p : daten.Feld()) {
        const double wert = x ? p.X : p.Y;
        if (wert > 0.0 && wert < kleinster)
            kleinster = wert;
    }
    if (!std::isfinite(kleinster))
        return std::nullopt;
    // The power's rounding may land a hair above the value: one decade lower then.
    const double zehner = std::pow(10.0, std::floor(std::log10(kleinster)));
    return zehner <= kleinster ? zehner : zehner / 10.0;
}

std::optional<Kurvengrenzen> Kurvenwerte_An_Grenzen(const TRegression& regression, double xu, double xo)
{
    const auto a = Kurvenwert(regression, xu);
    const auto b = Kurvenwert(regression, xo);
    if (!a || !b)
        return std::nullopt;
    return Kurvengrenzen{std::min(*a, *b), std::max(*a, *b)};
}

std::vector<double> Abtastpunkte(double xu, double xo)
{
    const double schritt = (xo - xu) / Abtastungen;
    std::vector<double> punkte;
    punkte.reserve(Abtastungen);
    double x = xu;
    for (int k = 0; k < Abtastungen; ++k) {
        punkte.push_back(x);
        x += schritt;
    }
    return punkte;
}

Plotlinien Linien_Berechnen(const TRegression& regression, double xu, double xo, bool band, int sigma)
{
    return Linien_Berechnen(regression, Abtastpunkte(xu, xo), band, sigma);
}

std::vector<double> Abtastpunkte_Logarithmisch(double xu, double xo)
{
    const double faktor = std::pow(xo / xu, 1.0 / Abtastungen);
    std::vector<double> punkte;
    punkte.reserve(Abtastungen);
    double x = xu;
    for (int k = 0; k < Abtastungen; ++k) {
        punkte.push_back(x);
        x *= faktor;
    }
    return punkte;
}

Plotlinien Linien_Berechnen(const TRegression& regression, const std::vector<double>& xwerte, bool band, int sigma)
{
    Plotlinien linien;
    linien.Kurve.reserve(xwerte.size());
    band = band && regression.Hat_Band();
    if (band) {
        linien.Oben.reserve(xwerte.size());
        linien.Unten.reserve(xwerte.size());
    }
    for (const double x : xwerte) {
        const auto y = Kurvenwert(regression, x);
        if (!y)
            continue;
        linien.Kurve.push_back({x, *y});
        if (!band)
            continue;
        // Where the model has no band (or none at this X) the band lines leave a gap.
        if (const std::optional<Bandgrenzen> grenzen = regression.Band(x, sigma)) {
            linien.Oben.push_back({x, grenzen->Oben});
            linien.Unten.push_back({x, grenzen->Unten});
        }
    }
    return linien;
}

Achsenbereich Anzeigebereich(double unten, double oben)
{
    if (unten < oben)
        return {unten, oben};
    const double rand = unten == 0.0 ? 1.0 : std::fabs(unten) * 0.1;
    return {unten - rand, unten + rand};
}

Achsenteilung Teilung_Berechnen(double min, double max, int hoechstens_striche)
{
    Achsenteilung t;
    const double spanne = max - min;
    if (!(spanne > 0.0) || !std::isfinite(spanne) || hoechstens_striche < 1)
        return t;
    const double roh = spanne / hoechstens_striche;
    const double potenz = std::pow(10.0, std::floor(std::log10(roh)));
    const double anteil = roh / potenz;
    double faktor = 10.0;
    for (const double rund : {1.0, 2.0, 2.5, 5.0})
        if (anteil <= rund * (1.0 + 1e-9)) {
            faktor = rund;
            break;
        }
    t.Schritt = faktor * potenz;
    t.Anker = std::floor(min / t.Schritt) * t.Schritt;
    const int stellen = static_cast<int>(-std::floor(std::log10(t.Schritt) + 1e-9));
    t.Nachkommastellen = std::max(0, stellen + (faktor == 2.5 ? 1 : 0));
    const double groesste = std::max(std::fabs(min), std::fabs(max));
    t.Exponent = t.Nachkommastellen > 6 || groesste >= 1e7;
    return t;
}

} // namespace fitwerk
