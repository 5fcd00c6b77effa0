#include "exclusion/Ausschluss.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace fitwerk {

namespace {

// The curve at x, nothing where it has no value (a fault or NaN).
std::optional<double> Kurvenwert(const TRegression& regression, double x)
{
    try {
        const double f = regression.Funktion(x);
        if (std::isnan(f))
            return std::nullopt;
        return f;
    } catch (const EGleitkomma&) {
        return std::nullopt;
    }
}

} // namespace

int Ausschluss_Band(TDaten& daten, const TRegression& regression, int enge)
{
    if (!regression.Hat_Band())
        throw std::runtime_error(Uebersetzt("Ausschluss", Meldung_Kein_Band));
    // The marks are collected first, so that nothing is marked half-way.
    std::vector<int> treffer;
    for (int i = 0; i < daten.Anzahl(); ++i) {
        if (daten.GetAusschluss(i))
            continue;
        const double x = daten.GetX(i);
        const double y = daten.GetY(i);
        // Where the band cannot be computed (no degree of freedom, outside the model's
        // domain) the point cannot be judged and stays.
        const std::optional<Bandgrenzen> band = regression.Band(x, enge + 1);
        if (band && (y > band->Oben || y < band->Unten))
            treffer.push_back(i);
    }
    for (int i : treffer)
        daten.SetAusschluss(i, true);
    return static_cast<int>(treffer.size());
}

int Ausschluss_Groesster(TDaten& daten, const TRegression& regression)
{
    double groesste = 0;
    int kandidat = -1;
    for (int i = 0; i < daten.Anzahl(); ++i) {
        if (daten.GetAusschluss(i))
            continue;
        const double y = daten.GetY(i);
        if (y == 0 || std::isnan(y))
            continue;
        const std::optional<double> f = Kurvenwert(regression, daten.GetX(i));
        if (!f)
            continue;
        const double d = std::fabs((*f - y) / y);
        if (d > groesste) {
            groesste = d;
            kandidat = i;
        }
    }
    if (kandidat >= 0)
        daten.SetAusschluss(kandidat, true);
    return kandidat;
}

void Ausschluss_Aufheben(TDaten& daten)
{
    for (int i = 0; i < daten.Anzahl(); ++i)
        daten.SetAusschluss(i, false);
}

void Ausschluss_Anwenden(TDaten& daten, const TRegression& regression, int regel)
{
    switch (regel) {
    case Band_95:
    case Band_975:
    case Band_99: Ausschluss_Band(daten, regression, regel); break;
    case Groesster_Ausreisser: Ausschluss_Groesster(daten, regression); break;
    case Kein_Wert: Ausschluss_Aufheben(daten); break;
    default: break;
    }
}

std::vector<Ausschlusszeile> Ausschluss_Liste(const TDaten& daten, const TRegression& regression,
                                              const Ausgabeformate& formate, const Gebietsschema& format)
{
    std::vector<Ausschlusszeile> liste;
    for (int i = 0; i < daten.Anzahl(); ++i) {
        if (!daten.GetAusschluss(i))
            continue;
        const double x = daten.GetX(i);
        const double f = Kurvenwert(regression, x).value_or(std::numeric_limits<double>::quiet_NaN());
        liste.push_back({i, Zahl2Text(x, formate.FormatX, formate.DigitsX, format),
                         Zahl2Text(daten.GetY(i), formate.FormatY, formate.DigitsY, format),
                         Zahl2Text(f, formate.FormatY, formate.DigitsY, format)});
    }
    return liste;
}

} // namespace fitwerk
