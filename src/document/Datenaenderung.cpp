#include "document/Datenaenderung.h"

#include "data/TDaten.h"
#include "document/Dokument.h"

#include <algorithm>

namespace fitwerk {

Datenaenderung::Datenaenderung(Dokument& dokument, const QString& was, const TDaten& alt, const TDaten& neu,
                               std::optional<QString> neuer_name)
    : QUndoCommand(was), Dok(dokument), Alte_Texte{alt.DimensionX, alt.DimensionY, alt.Titel},
      Neue_Texte{neu.DimensionX, neu.DimensionY, neu.Titel}, Neuer_Name(std::move(neuer_name))
{
    const Wertefeld& a = alt.Feld();
    const Wertefeld& n = neu.Feld();
    const std::size_t kuerzer = std::min(a.size(), n.size());
    std::size_t vorn = 0;
    while (vorn < kuerzer && a[vorn] == n[vorn])
        ++vorn;
    std::size_t hinten = 0;
    while (hinten < kuerzer - vorn && a[a.size() - 1 - hinten] == n[n.size() - 1 - hinten])
        ++hinten;
    Anfang = vorn;
    Alt.assign(a.begin() + static_cast<std::ptrdiff_t>(vorn), a.end() - static_cast<std::ptrdiff_t>(hinten));
    Neu.assign(n.begin() + static_cast<std::ptrdiff_t>(vorn), n.end() - static_cast<std::ptrdiff_t>(hinten));
    if (Neuer_Name)
        Alter_Name = dokument.Dateiname();
}

bool Datenaenderung::Leer() const
{
    return Alt.empty() && Neu.empty() && Alte_Texte == Neue_Texte && (!Neuer_Name || *Neuer_Name == *Alter_Name);
}

void Datenaenderung::redo()
{
    Anwenden(Neu, Alt.size(), Neue_Texte, Neuer_Name);
}

void Datenaenderung::undo()
{
    Anwenden(Alt, Neu.size(), Alte_Texte, Alter_Name);
}

void Datenaenderung::Anwenden(const Wertefeld& punkte, std::size_t laenge, const Texte& texte,
                              const std::optional<QString>& name)
{
    Dok.Texte_Setzen(texte[0], texte[1], texte[2]);
    if (name)
        Dok.Name_Setzen(*name);
    Dok.Punkte_Ersetzen(Anfang, laenge, punkte);
    Dok.Melden();
}

} // namespace fitwerk
