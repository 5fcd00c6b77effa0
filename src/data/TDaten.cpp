#include "data/TDaten.h"

#include "base/Datei.h"
#include "base/Uebersetzung.h"
#include "data/IniBild.h"
#include "data/Messdatei.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace fitwerk {

void TDaten::Clear()
{
    Werte.clear();
}

void TDaten::SetAnzahl(int anzahl)
{
    Werte.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
}

int TDaten::AnzahlAusschluss() const
{
    return static_cast<int>(std::count_if(Werte.begin(), Werte.end(), [](const Werttyp& w) { return w.Ausschluss; }));
}

const Werttyp& TDaten::Lesen(int index) const
{
    if (index < 0 || index >= Anzahl())
        throw ERangeError(Eingesetzt(Uebersetzt("TDaten", "Index %1 ist größer als die Obergrenze (%2)"),
                                     {std::to_string(index), std::to_string(Anzahl() - 1)}));
    return Werte[static_cast<std::size_t>(index)];
}

Werttyp& TDaten::Schreiben(int index)
{
    if (index < 0)
        throw ERangeError(Eingesetzt(Uebersetzt("TDaten", "Index %1 ist kleiner als 0"), {std::to_string(index)}));
    if (index >= Anzahl())
        SetAnzahl(index + 1);
    return Werte[static_cast<std::size_t>(index)];
}

double TDaten::GetX(int index) const { return Lesen(index).X; }
double TDaten::GetY(int index) const { return Lesen(index).Y; }
bool TDaten::GetAusschluss(int index) const { return Lesen(index).Ausschluss; }
void TDaten::SetX(int index, double wert) { Schreiben(index).X = wert; }
void TDaten::SetY(int index, double wert) { Schreiben(index).Y = wert; }
void TDaten::SetAusschluss(int index, bool wert) { Schreiben(index).Ausschluss = wert; }
void TDaten::SetPunkt(int index, const Werttyp& punkt) { Schreiben(index) = punkt; }

namespace {

// Sorts w[l..r] by X with a heap: the bound that keeps the partition sort below
// n log n whatever the order of the points.
template <class Vor>
void Haldensortieren(Wertefeld& w, std::ptrdiff_t l, std::ptrdiff_t r, Vor vor)
{
    const auto punkt = [&](std::ptrdiff_t i) -> Werttyp& { return w[static_cast<std::size_t>(l + i)]; };
    const auto sieben = [&](std::ptrdiff_t i, std::ptrdiff_t ende) {
        for (std::ptrdiff_t kind = 2 * i + 1; kind < ende; i = kind, kind = 2 * i + 1) {
            if (kind + 1 < ende && vor(punkt(kind).X, punkt(kind + 1).X))
                ++kind;
            if (!vor(punkt(i).X, punkt(kind).X))
                return;
            std::swap(punkt(i), punkt(kind));
        }
    };
    const std::ptrdiff_t n = r - l + 1;
    for (std::ptrdiff_t i = n / 2 - 1; i >= 0; --i)
        sieben(i, n);
    for (std::ptrdiff_t ende = n - 1; ende > 0; --ende) {
        std::swap(punkt(0), punkt(ende));
        sieben(0, ende);
    }
}

// Partition-exchange sort (Hoare), pivot from the middle of the range. Recursing into the
// smaller part keeps the stack shallow; the parts are disjoint, so the order of the
// result is the same as plain recursion gives. Orders that make the middle pivot fail
// again and again (a series rising, then falling) use up `tiefe`, and the rest of the
// range is sorted with a heap. The bounds checks only guard against NaN.
template <class Vor>
void Sortieren(Wertefeld& w, std::ptrdiff_t l, std::ptrdiff_t r, Vor vor, int tiefe)
{
    while (l < r) {
        if (tiefe-- == 0) {
            Haldensortieren(w, l, r, vor);
            return;
        }
        const double p = w[static_cast<std::size_t>((l + r) / 2)].X;
        std::ptrdiff_t i = l;
        std::ptrdiff_t j = r;
        do {
            while (i < r && vor(w[static_cast<std::size_t>(i)].X, p))
                ++i;
            while (j > l && vor(p, w[static_cast<std::size_t>(j)].X))
                --j;
            if (i <= j) {
                std::swap(w[static_cast<std::size_t>(i)], w[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j)
                Sortieren(w, l, j, vor, tiefe);
            l = i;
        } else {
            if (i < r)
                Sortieren(w, i, r, vor, tiefe);
            r = j;
        }
    }
}

template <class Vor>
void Sortieren(Wertefeld& w, Vor vor)
{
    // A series that is in order already (files are saved sorted) stays as it is. Ties may
    // come out in any order, so leaving equal X untouched is as good as exchanging them.
    const auto falsch = std::adjacent_find(w.begin(), w.end(),
                                           [&](const Werttyp& a, const Werttyp& b) { return !(vor(a.X, b.X) || a.X == b.X); });
    if (falsch == w.end())
        return;
    const int tiefe = 2 * static_cast<int>(std::bit_width(w.size()));
    Sortieren(w, 0, static_cast<std::ptrdiff_t>(w.size()) - 1, vor, tiefe);
}

} // namespace

void TDaten::Sort(bool ascending)
{
    if (Anzahl() < 2)
        return;
    if (ascending)
        Sortieren(Werte, [](double a, double b) { return a < b; });
    else
        Sortieren(Werte, [](double a, double b) { return a > b; });
}

void TDaten::Swap_XY()
{
    // The uncertainty belongs to the measured Y: the new Y has none known.
    for (Werttyp& w : Werte) {
        std::swap(w.X, w.Y);
        w.U = 0.0;
    }
}

void TDaten::SaveToFile(const std::string& dateiname) const
{
    IniBild bild = IniBild::Laden(dateiname);
    Messdatei_Daten_Schreiben(bild, *this);
    bild.Speichern(dateiname);
}

IniBild TDaten::LoadfromFile(const std::string& dateiname, const Fortschritt& fortschritt, Lesebericht* bericht)
{
    // Unlike saving, opening needs the file: a missing one is an error, not an empty set.
    IniBild andere = Messdatei_Lesen(dateiname, *this, Lesestueck, fortschritt, bericht);
    Sort(true);
    return andere;
}

std::string TDaten::Replacepoint2Komma(std::string source)
{
    std::replace(source.begin(), source.end(), '.', ',');
    return source;
}

std::string TDaten::Replacekomma2Point(std::string source)
{
    std::replace(source.begin(), source.end(), ',', '.');
    return source;
}

} // namespace fitwerk
