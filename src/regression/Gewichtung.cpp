/*
 * Turns a weighting scheme into weights for single points and checks beforehand whether a set of
 * points can carry it. The constant table holds key, display name and requirement of each scheme,
 * and the text functions read it through Zeile. Punktgewicht holds the arithmetic and answers NaN
 * for a point it cannot weight; Gewichtung_Pruefen relies on that NaN to find the first unfit
 * point and builds its message from the table.
 */
#include "regression/Gewichtung.h"

#include "base/Uebersetzung.h"

#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

struct Gewichtungszeile {
    Gewichtung Art;
    const char* Schluessel;
    const char* Name;
    // What a point must have for this scheme, said when one has not.
    const char* Bedingung;
};

// Zeile indexes by ordinal, so the rows must stand in the order of the enumerators; a new scheme
// needs its row at the same position.
constexpr Gewichtungszeile Zeilen[] = {
    {Gewichtung::Keine, "keine", Markiert("Gewichtung", "keine"), ""},
    {Gewichtung::U2, "1/u2", "1/u²", Markiert("Gewichtung", "eine Messunsicherheit u(Y)")},
    {Gewichtung::X, "1/x", "1/x", Markiert("Gewichtung", "ein positives X")},
    {Gewichtung::X2, "1/x2", "1/x²", Markiert("Gewichtung", "ein X ungleich 0")},
    {Gewichtung::Y, "1/y", "1/y", Markiert("Gewichtung", "ein positives Y")},
    {Gewichtung::Y2, "1/y2", "1/y²", Markiert("Gewichtung", "ein Y ungleich 0")},
};

const Gewichtungszeile& Zeile(Gewichtung g) { return Zeilen[static_cast<int>(g)]; }

double Kehrwert(double v) { return 1.0 / v; }

} // namespace

const char* Gewichtungsschluessel(Gewichtung g) { return Zeile(g).Schluessel; }

const char* Gewichtungsname(Gewichtung g) { return Zeile(g).Name; }

std::string Gewichtungstext(Gewichtung g) { return Uebersetzt("Gewichtung", Zeile(g).Name); }

std::optional<Gewichtung> Gewichtung_Lesen(std::string_view schluessel)
{
    for (const Gewichtungszeile& z : Zeilen)
        if (schluessel == z.Schluessel)
            return z.Art;
    return std::nullopt;
}

double Punktgewicht(const Werttyp& p, Gewichtung g)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double w = nan;
    switch (g) {
    case Gewichtung::Keine:
        return 1.0;
    case Gewichtung::U2:
        // 1/u² as (1/u)² so that a tiny u overflows only where the weight itself does.
        w = p.Hat_U() ? Kehrwert(p.U) * Kehrwert(p.U) : nan;
        break;
    case Gewichtung::X:
        w = p.X > 0 ? Kehrwert(p.X) : nan;
        break;
    case Gewichtung::X2:
        w = p.X != 0 ? Kehrwert(p.X) * Kehrwert(p.X) : nan;
        break;
    case Gewichtung::Y:
        w = p.Y > 0 ? Kehrwert(p.Y) : nan;
        break;
    case Gewichtung::Y2:
        w = p.Y != 0 ? Kehrwert(p.Y) * Kehrwert(p.Y) : nan;
        break;
    }
    // Catches results out of range as well: for Y2 with Y = 1e-200 the square of 1e200 overflows
    // to infinity, with Y = 1e200 it underflows to 0, and both become NaN. A negative X is fine
    // for X2: -2 gives 0.25.
    return std::isfinite(w) && w > 0 ? w : nan;
}

double Reduziertes_Chi2(double chi2, long long freiheitsgrade)
{
    return freiheitsgrade > 0 ? chi2 / static_cast<double>(freiheitsgrade) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::string> Gewichtung_Pruefen(const Wertefeld& punkte, Gewichtung g)
{
    if (g == Gewichtung::Keine)
        return std::nullopt;
    // Excluded points are skipped, so they may lack u or have a zero X. The first failing point
    // ends the search; an empty field passes.
    for (const Werttyp& p : punkte)
        if (!p.Ausschluss && std::isnan(Punktgewicht(p, g)))
            return Eingesetzt(Uebersetzt("Gewichtung", "Die Gewichtung %1 braucht für jeden einbezogenen Punkt %2 "
                                                       "(und ein endliches Gewicht)."),
                              {Gewichtungstext(g), Uebersetzt("Gewichtung", Zeile(g).Bedingung)});
    return std::nullopt;
}

} // namespace fitwerk
