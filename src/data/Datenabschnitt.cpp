#include "data/Datenabschnitt.h"

#include "base/Datei.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "base/Zeichen.h"
#include "data/IniBild.h"
#include "data/IniZeile.h"
#include "data/Messdatei.h"

#include <algorithm>
#include <cmath>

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
    case 'u': art = Feldart::U; break;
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
        throw EDateifehler(
            Eingesetzt(Uebersetzt("Datenabschnitt", "Die Datei „%1“ ist keine gültige Messdatei: die Anzahl "
                                                    "der Meßwerte (%2) muss zwischen 0 und %3 liegen."),
                       {dateiname, std::to_string(anzahl), std::to_string(Maximalanzahl)}));
    Anzahl_Bekannt = true;
    Punkte.assign(static_cast<std::size_t>(anzahl), Werttyp{});
    Gelesen.assign(Punkte.size(), 0);
}

bool Datenabschnitt::Wert_Lesen(Feldart art, std::string_view wert, double& zahl)
{
    if (art == Feldart::A) {
        int ausschluss = 0;
        const bool lesbar = Ganzzahl_Lesen(wert, ausschluss);
        zahl = lesbar && ausschluss != 0 ? 1.0 : 0.0;
        return lesbar;
    }
    // A given uncertainty is positive: 0 would mean none and need no entry.
    return Text2Zahl(wert, zahl) && std::isfinite(zahl) && (art != Feldart::U || zahl > 0.0);
}

namespace {

constexpr const char* Feldname(Datenabschnitt::Feldart art)
{
    switch (art) {
    case Datenabschnitt::Feldart::X: return "x";
    case Datenabschnitt::Feldart::Y: return "y";
    case Datenabschnitt::Feldart::A: return "a";
    case Datenabschnitt::Feldart::U: return "u";
    }
    return "";
}

} // namespace

void Datenabschnitt::Eintragen(Feldart art, std::size_t index, bool lesbar, double zahl)
{
    if (index >= Punkte.size())
        return;
    const auto bit = static_cast<std::uint8_t>(art);
    if ((Gelesen[index] & bit) != 0)
        return;
    Gelesen[index] |= bit;
    Werttyp& w = Punkte[index];
    if (!lesbar) {
        FBericht.Unlesbar(Feldname(art) + std::to_string(index));
        return;
    }
    switch (art) {
    case Feldart::X: w.X = zahl; break;
    case Feldart::Y: w.Y = zahl; break;
    case Feldart::A: w.Ausschluss = zahl != 0.0; break;
    case Feldart::U: w.U = zahl; break;
    }
}

void Datenabschnitt::Setzen(Feldart art, std::size_t index, std::string_view wert)
{
    // An entry of a field already read, or beyond the count, is not even converted.
    if (index >= Punkte.size() || (Gelesen[index] & static_cast<std::uint8_t>(art)) != 0)
        return;
    double zahl = 0.0;
    const bool lesbar = Wert_Lesen(art, wert, zahl);
    Eintragen(art, index, lesbar, zahl);
}

void Datenabschnitt::Vorlesen(std::string_view zeilen, std::size_t anzahl, Vorlauf& vorlauf)
{
    vorlauf.Eintraege.clear();
    const char* const anfang = zeilen.data();
    const char* const ende = anfang + zeilen.size();
    for (const char* p = anfang; p < ende;) {
        const char* z = IniZeile::Zeilenende(p, ende);
        const IniZeile teile = IniZeile::Zerlegen(std::string_view(p, static_cast<std::size_t>(z - p)));
        if (teile.Zeilenart == IniZeile::Art::Abschnitt) {
            vorlauf.Gelesen = static_cast<std::size_t>(p - anfang);
            return;
        }
        Feldart art{};
        std::size_t index = 0;
        if (teile.Zeilenart == IniZeile::Art::Eintrag && Punktschluessel(teile.Name, art, index) && index < anzahl) {
            double zahl = 0.0;
            const bool lesbar = Wert_Lesen(art, teile.Wert, zahl);
            vorlauf.Eintraege.push_back({static_cast<std::uint32_t>(index), art, lesbar, zahl});
        }
        if (z == ende)
            break;
        p = z + 1;
    }
    vorlauf.Gelesen = zeilen.size();
}

void Datenabschnitt::Uebernehmen(const Vorlauf& vorlauf)
{
    for (const Vorgelesen& e : vorlauf.Eintraege)
        Eintragen(e.Art, e.Index, e.Lesbar, e.Wert);
}

void Datenabschnitt::Eintrag(std::string_view name, std::string_view wert, const std::string& dateiname)
{
    Feldart art{};
    std::size_t index = 0;
    if (Punktschluessel(name, art, index)) {
        if (Anzahl_Bekannt)
            Setzen(art, index, wert);
        else
            Verworfen = true;
    } else if (!Anzahl_Bekannt && Gleich_Ohne_Fall(name, "Anzahl")) {
        int anzahl = Vorgabe;
        if (Ganzzahl_Lesen(wert, anzahl))
            Angegeben = anzahl;
        else
            Anzahl_Unlesbar = true;
        Anzahl_Festlegen(anzahl, dateiname);
    }
}

Datenabschnitt Datenabschnitt::Nochmal(const std::string& dateiname)
{
    Datenabschnitt neu(Vorgabe);
    neu.Angegeben = Angegeben;
    neu.Anzahl_Unlesbar = Anzahl_Unlesbar;
    neu.Anzahl_Festlegen(Anzahl_Bekannt ? static_cast<int>(Punkte.size()) : Vorgabe, dateiname);
    return neu;
}

Wertefeld Datenabschnitt::Werte(const std::string& dateiname)
{
    if (!Anzahl_Bekannt)
        Anzahl_Festlegen(Vorgabe, dateiname);
    if (Anzahl_Unlesbar)
        FBericht.Unlesbar("Anzahl");
    if (Angegeben >= 0)
        FBericht.Anzahl_Setzen(Angegeben, static_cast<std::size_t>(std::count_if(
                                              Gelesen.begin(), Gelesen.end(), [](std::uint8_t g) { return (g & 3) == 3; })));
    Gelesen = {};
    return std::move(Punkte);
}

} // namespace fitwerk
