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

bool Datenabschnitt::Feldbuchstabe(char c, Feldart& art)
{
    switch (c | 0x20) { // ASCII letters in lower case
    case 'x': art = Feldart::X; return true;
    case 'y': art = Feldart::Y; return true;
    case 'a': art = Feldart::A; return true;
    case 'u': art = Feldart::U; return true;
    default: return false;
    }
}

// The index is matched as the look-up "x" + index spells it: decimal digits without sign
// or leading zeros.
bool Datenabschnitt::Punktschluessel(std::string_view name, Feldart& art, std::size_t& index)
{
    // Nine digits reach beyond every count a file may declare without overflowing.
    if (name.size() < 2 || name.size() > 10 || (name[1] == '0' && name.size() > 2))
        return false;
    if (!Feldbuchstabe(name[0], art))
        return false;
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
        if (wert.size() == 1 && wert[0] >= '0' && wert[0] <= '9') { // the usual "0" or "1"
            zahl = wert[0] != '0' ? 1.0 : 0.0;
            return true;
        }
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

bool Datenabschnitt::Punktzeile(std::string_view zeile, Feldart& art, std::size_t& index, std::string_view& wert)
{
    // The shape every file we write has, "x12=3,5" with nothing before the name, read in
    // one pass; whatever else (blanks, comments, headers, other names) returns false and
    // takes the general way, which reads such a line the same.
    const char* const anfang = zeile.data();
    const char* const ende = anfang + zeile.size();
    if (zeile.size() < 3)
        return false;
    if (!Feldbuchstabe(anfang[0], art))
        return false;
    std::size_t zahl = 0;
    const char* p = anfang + 1;
    for (; p < ende && p - anfang <= 10; ++p) {
        const auto ziffer = static_cast<unsigned char>(*p - '0');
        if (ziffer > 9)
            break;
        zahl = zahl * 10 + ziffer;
    }
    const std::ptrdiff_t ziffern = p - anfang - 1;
    if (ziffern == 0 || ziffern > 9 || p == ende || *p != '=' || (anfang[1] == '0' && ziffern > 1))
        return false;
    index = zahl;
    wert = Getrimmt(std::string_view(p + 1, static_cast<std::size_t>(ende - p - 1)));
    return true;
}

void Datenabschnitt::Vorlesen(std::string_view zeilen, std::size_t anzahl, Vorlauf& vorlauf)
{
    // Filled as a local vector: two threads fill the two halves of a piece, and their
    // Vorlauf objects may share a cache line.
    std::vector<Vorgelesen> eintraege = std::move(vorlauf.Eintraege);
    eintraege.clear();
    const char* const anfang = zeilen.data();
    const char* const ende = anfang + zeilen.size();
    vorlauf.Gelesen = zeilen.size();
    for (const char* p = anfang; p < ende;) {
        const char* z = IniZeile::Zeilenende(p, ende);
        const std::string_view zeile(p, static_cast<std::size_t>(z - p));
        Feldart art{};
        std::size_t index = 0;
        std::string_view wert;
        bool punkt = Punktzeile(zeile, art, index, wert);
        if (!punkt) {
            const IniZeile teile = IniZeile::Zerlegen(zeile);
            if (teile.Zeilenart == IniZeile::Art::Abschnitt) {
                vorlauf.Gelesen = static_cast<std::size_t>(p - anfang);
                break;
            }
            punkt = teile.Zeilenart == IniZeile::Art::Eintrag && Punktschluessel(teile.Name, art, index);
            wert = teile.Wert;
        }
        if (punkt && index < anzahl) {
            double zahl = 0.0;
            const bool lesbar = Wert_Lesen(art, wert, zahl);
            eintraege.push_back({static_cast<std::uint32_t>(index), art, lesbar, zahl});
        }
        if (z == ende)
            break;
        p = z + 1;
    }
    vorlauf.Eintraege = std::move(eintraege);
}

void Datenabschnitt::Uebernehmen(const Vorlauf& vorlauf)
{
    // Eintragen's steps for the common case of a readable first entry, without the call.
    const std::size_t anzahl = Punkte.size();
    for (const Vorgelesen& e : vorlauf.Eintraege) {
        const auto bit = static_cast<std::uint8_t>(e.Art);
        if (!e.Lesbar || e.Index >= anzahl || (Gelesen[e.Index] & bit) != 0) {
            Eintragen(e.Art, e.Index, e.Lesbar, e.Wert);
            continue;
        }
        Gelesen[e.Index] |= bit;
        Werttyp& w = Punkte[e.Index];
        switch (e.Art) {
        case Feldart::X: w.X = e.Wert; break;
        case Feldart::Y: w.Y = e.Wert; break;
        case Feldart::A: w.Ausschluss = e.Wert != 0.0; break;
        case Feldart::U: w.U = e.Wert; break;
        }
    }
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
