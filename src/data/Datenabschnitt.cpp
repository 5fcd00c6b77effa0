#include "data/Datenabschnitt.h"

#include "base/Datei.h"
#include "base/Zeichen.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "data/Messdatei.h"

namespace fitwerk {

// The index is matched as the look-up "x" + index spells it: decimal digits without sign
// or leading zeros.
bool Datenabschnitt::Punktschluessel(std::string_view name, Feldart& art, std::size_t& index)
{
    // Nine digits reach beyond every count a file may declare without overflowing.
    if (name.size() < 2 || name.size() > 10 || (name[1] == '0' && name.size() > 2))
        return false;
    switch (name[0] | 0x20) { // ASCII letters in lower case
    case 'x': art = Feldart::X; break;
    case 'y': art = Feldart::Y; break;
    case 'a': art = Feldart::A; break;
    default: return false;
    }
    std::size_t zahl = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto ziffer = static_cast<unsigned char>(name[i] - '0');
        if (ziffer > 9)
            return false;
        zahl = zahl * 10 + ziffer;
    }
    index = zahl;
    return true;
}

void Datenabschnitt::Anzahl_Festlegen(int anzahl, const std::string& dateiname)
{
    if (anzahl < 0 || anzahl > Maximalanzahl)
        throw EDateifehler("Die Datei „" + dateiname + "“ ist keine gültige Messdatei: die Anzahl der Meßwerte (" +
                           std::to_string(anzahl) + ") muss zwischen 0 und " + std::to_string(Maximalanzahl) +
                           " liegen.");
    Anzahl_Bekannt = true;
    Punkte.assign(static_cast<std::size_t>(anzahl), Werttyp{});
    Gelesen.assign(Punkte.size(), 0);
    for (const Frueh& eintrag : Vorab)
        Setzen(eintrag.Art, eintrag.Index, eintrag.Wert);
    Vorab = {};
}

void Datenabschnitt::Setzen(Feldart art, std::size_t index, std::string_view wert)
{
    if (index >= Punkte.size())
        return;
    const auto bit = static_cast<std::uint8_t>(art);
    if ((Gelesen[index] & bit) != 0)
        return;
    Gelesen[index] |= bit;
    Werttyp& w = Punkte[index];
    int ausschluss = 0;
    switch (art) {
    case Feldart::X: Text2Zahl(wert, w.X); break;
    case Feldart::Y: Text2Zahl(wert, w.Y); break;
    case Feldart::A: w.Ausschluss = Ganzzahl_Lesen(wert, ausschluss) && ausschluss != 0; break;
    }
}

void Datenabschnitt::Eintrag(std::string_view name, std::string_view wert, const std::string& dateiname)
{
    Feldart art{};
    std::size_t index = 0;
    if (Punktschluessel(name, art, index)) {
        if (Anzahl_Bekannt)
            Setzen(art, index, wert);
        else if (index < static_cast<std::size_t>(Maximalanzahl))
            Vorab.push_back({art, index, std::string(wert)});
    } else if (!Anzahl_Bekannt && Gleich_Ohne_Fall(name, "Anzahl")) {
        int anzahl = Vorgabe;
        Ganzzahl_Lesen(wert, anzahl);
        Anzahl_Festlegen(anzahl, dateiname);
    }
}

Wertefeld Datenabschnitt::Werte(const std::string& dateiname)
{
    if (!Anzahl_Bekannt)
        Anzahl_Festlegen(Vorgabe, dateiname);
    Gelesen = {};
    return std::move(Punkte);
}

} // namespace fitwerk
