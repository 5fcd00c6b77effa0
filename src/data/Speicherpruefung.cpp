#include "data/Speicherpruefung.h"

#include "base/Datei.h"
#include "base/Uebersetzung.h"
#include "data/TDaten.h"

#include <cmath>

namespace fitwerk {

Textkodierung Messdatei_Kodierung(const std::string& dateiname)
{
    return Kodierung_Nach_Marke(Datei_Anfang(dateiname, 3));
}

std::vector<Unkodierbar> Messdatei_Unkodierbar(const TDaten& daten, Textkodierung kodierung)
{
    std::vector<Unkodierbar> ergebnis;
    const std::pair<const char*, const std::string*> texte[] = {
        {Markiert("Speicherpruefung", "Dimension X"), &daten.DimensionX},
        {Markiert("Speicherpruefung", "Dimension Y"), &daten.DimensionY},
        {Markiert("Speicherpruefung", "Titel"), &daten.Titel}};
    for (const auto& [name, text] : texte) {
        const std::vector<std::string> zeichen = Nicht_Kodierbar(*text, kodierung);
        if (zeichen.empty())
            continue;
        Unkodierbar u{Uebersetzt("Speicherpruefung", name), *text, {}};
        for (const std::string& z : zeichen)
            u.Zeichen += z;
        ergebnis.push_back(std::move(u));
    }
    return ergebnis;
}

std::string Nicht_Endlich(const TDaten& daten)
{
    const Wertefeld& feld = daten.Feld();
    for (std::size_t i = 0; i < feld.size(); ++i)
        for (const auto& [name, wert] : {std::pair{"X", feld[i].X}, std::pair{"Y", feld[i].Y}, std::pair{"u", feld[i].U}})
            if (!std::isfinite(wert))
                return Eingesetzt(Uebersetzt("Speicherpruefung",
                                             "Punkt %1: %2 ist keine endliche Zahl; die Datei wird nicht geschrieben."),
                                  {std::to_string(i + 1), name});
    return {};
}

} // namespace fitwerk
