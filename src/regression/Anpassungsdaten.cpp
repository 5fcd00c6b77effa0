#include "regression/Anpassungsdaten.h"

#include "base/Gleitkomma.h"
#include "base/Nebenher.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace fitwerk {

bool Anpassungsdaten::Setzen(const Wertefeld& daten)
{
    const bool anders = daten != FFeld;
    if (anders)
        FSummen.reset();
    FFeld = daten;
    return anders;
}

int Anpassungsdaten::Wiederholte_X(const TDynDoubleArray& x)
{
    if (x.empty())
        return 0;
    // A NaN X can be no neighbour of anything: an invalid operation, as every comparison.
    if (std::any_of(x.begin(), x.end(), [](double w) { return std::isnan(w); })) {
        (void)Ungueltig();
        return 0;
    }
    // Repeated X are neighbours in ascending order, whatever the order of the rows; they
    // count as one X when closer than a small part of the spread, so the count does not
    // depend on the unit (mol/L and mmol/L give the same).
    TDynDoubleArray sortiert;
    const TDynDoubleArray* folge = &x;
    if (!std::is_sorted(x.begin(), x.end())) {
        sortiert = x;
        std::sort(sortiert.begin(), sortiert.end());
        folge = &sortiert;
    }
    const TDynDoubleArray& s = *folge;
    const long double toleranz = Gleiches_X * (static_cast<long double>(s.back()) - s.front());
    int wiederholt = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (static_cast<long double>(s[i]) - s[i - 1] <= toleranz)
            ++wiederholt;
    return wiederholt;
}

Anpassungsdaten::Summen& Anpassungsdaten::Spalten()
{
    // Every model starts with the sums step on the same points: the search runs seven.
    if (!FSummen)
        FSummen = std::make_shared<Summen>(Gleitkomma_Geprueft([&] {
            Summen neu;
            // Sized once: growing by doubling would touch twice the memory.
            const auto anzahl = static_cast<std::size_t>(
                std::count_if(FFeld.begin(), FFeld.end(), [](const Werttyp& p) { return !p.Ausschluss; }));
            neu.x.reserve(anzahl);
            neu.y.reserve(anzahl);
            for (const Werttyp& punkt : FFeld) {
                if (punkt.Ausschluss)
                    continue;
                neu.x.push_back(punkt.X);
                neu.y.push_back(punkt.Y);
            }
            neu.n = static_cast<int>(neu.x.size());
            neu.wiederholt = Wiederholte_X(neu.x);
            neu.zentriert = Zentriert_Summieren_Mit(Spaltenpaare(neu.x, neu.y));
            return neu;
        }));
    return *FSummen;
}

std::shared_ptr<const TDynDoubleArray> Anpassungsdaten::Geteilte_Spalte(bool von_x)
{
    Summen& s = Spalten();
    return {FSummen, von_x ? &s.x : &s.y};
}

const TDynDoubleArray& Anpassungsdaten::Ln_Spalte(bool von_x)
{
    Summen& s = Spalten();
    std::optional<TDynDoubleArray>& ln = von_x ? s.ln_x : s.ln_y;
    if (!ln) {
        const TDynDoubleArray& werte = von_x ? s.x : s.y;
        TDynDoubleArray neu(werte.size());
        for (std::size_t k = 0; k < werte.size(); ++k)
            neu[k] = std::log(werte[k]);
        ln = std::move(neu);
    }
    return *ln;
}

void Anpassungsdaten::Ln_Spalten_Vorbereiten()
{
    if (!FSummen || FSummen->ln_x || FSummen->ln_y || FSummen->x.size() < Teilungsgrenze || !Zweiter_Kern())
        return;
    std::fexcept_t flaggen{};
    (void)std::fegetexceptflag(&flaggen, FE_ALL_EXCEPT);
    const auto positiv = [](const TDynDoubleArray& werte) {
        return std::all_of(werte.begin(), werte.end(), [](double w) { return w > 0; });
    };
    // Each column is taken in full by one thread, as Ln_Spalte takes it.
    if (positiv(FSummen->x) && positiv(FSummen->y))
        Nebenher([this] { (void)Ln_Spalte(true); }, [this] { (void)Ln_Spalte(false); });
    (void)std::fesetexceptflag(&flaggen, FE_ALL_EXCEPT);
}

Zentrierte_Summen Anpassungsdaten::Zentriert(Gewichtung g) const
{
    if (g == Gewichtung::Keine)
        return Zentriert();
    return Gewichtet_Summieren_Mit(Gewichtete_Punkte(FFeld, g));
}

const TDynDoubleArray& Anpassungsdaten::Gewichtsspalte(Gewichtung g)
{
    Summen& s = Spalten();
    if (s.gewichtung != g || s.w.size() != s.x.size()) {
        s.w.clear();
        for (const Werttyp& punkt : FFeld)
            if (!punkt.Ausschluss)
                s.w.push_back(Punktgewicht(punkt, g));
        s.gewichtung = g;
    }
    return s.w;
}

Anpassungsdaten::Knotenbefund Anpassungsdaten::Knoten_Pruefen() const
{
    Knotenbefund befund;
    const Werttyp* vorher = nullptr;
    for (const Werttyp& punkt : FFeld) {
        if (punkt.Ausschluss)
            continue;
        // Quiet comparison: a NaN X counts as "not increasing" and raises no fault.
        if (vorher != nullptr && !std::isgreater(punkt.X, vorher->X))
            befund.steigend = false;
        vorher = &punkt;
        ++befund.anzahl;
    }
    return befund;
}

void Anpassungsdaten::Summen_Bilden()
{
    if (FFeld.empty())
        return;
    const Summen& s = Spalten();
    N2 = s.n;
    Ausgeschlossen = static_cast<int>(FFeld.size()) - s.n;
    Paralellbestimmungen = s.wiederholt;
    Ok = N2 - Paralellbestimmungen >= 2;
}

} // namespace fitwerk
