#include "data/Messdatei.h"

#include "base/Datei.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "data/TDaten.h"

#include <charconv>
#include <cstdint>

namespace fitwerk {

namespace {

constexpr std::string_view Daten_Abschnitt = "Daten";
constexpr std::string_view Einstellungen = "Einstellungen";

enum class Feldart : std::uint8_t { X = 1, Y = 2, A = 4 };

// The point entries "x", "y" and "a" followed by the index (any letter case). The index is
// matched as the look-up "x" + index spells it: decimal digits without sign or leading zeros.
bool Punktschluessel(std::string_view name, Feldart& art, std::size_t& index)
{
    // Nine digits reach beyond every count a file may declare without overflowing.
    if (name.size() < 2 || name.size() > 10 || (name[1] == '0' && name.size() > 2))
        return false;
    switch (name[0]) {
    case 'x': case 'X': art = Feldart::X; break;
    case 'y': case 'Y': art = Feldart::Y; break;
    case 'a': case 'A': art = Feldart::A; break;
    default: return false;
    }
    index = 0;
    for (const char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return false;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

// The value of the first entry "Anzahl"; `anzahl` is kept when there is none or it is no integer.
void Anzahl_Lesen(const IniBild& bild, int& anzahl)
{
    bild.Durchlaufen(Daten_Abschnitt, [&anzahl](std::string_view name, std::string_view wert) {
        if (!Namen_Gleich(name, "Anzahl"))
            return true;
        Ganzzahl_Lesen(wert, anzahl);
        return false;
    });
}

void Zeile_Beginnen(std::string& zeilen, char feld, std::string_view index)
{
    zeilen += feld;
    zeilen += index;
    zeilen += '=';
}

} // namespace

void Messdatei_Daten_Schreiben(IniBild& bild, const TDaten& daten)
{
    // The section goes into one buffer in the form the file holds; the image only keeps it.
    const Gebietsschema& format = Systemformat();
    const Wertefeld& feld = daten.Feld();
    std::string zeilen;
    zeilen.reserve(32 + feld.size() * 64);
    zeilen += "Anzahl=" + std::to_string(daten.Anzahl()) + "\r\n";
    char puffer[16];
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const std::string_view index(puffer, static_cast<std::size_t>(std::to_chars(puffer, puffer + sizeof puffer, i).ptr - puffer));
        const Werttyp& w = feld[i];
        Zeile_Beginnen(zeilen, 'x', index);
        Ini_Zahl_Anhaengen(zeilen, w.X, format);
        zeilen += "\r\n";
        Zeile_Beginnen(zeilen, 'y', index);
        Ini_Zahl_Anhaengen(zeilen, w.Y, format);
        zeilen += "\r\n";
        Zeile_Beginnen(zeilen, 'a', index);
        zeilen += w.Ausschluss ? "1\r\n" : "0\r\n";
    }
    bild.Abschnitt_Ersetzen(Daten_Abschnitt, std::move(zeilen));
    bild.Schreiben(Einstellungen, "DimensionX", daten.DimensionX);
    bild.Schreiben(Einstellungen, "Dimensiony", daten.DimensionY);
    bild.Schreiben(Einstellungen, "Titel", daten.Titel);
}

void Messdatei_Daten_Lesen(const IniBild& bild, TDaten& daten, const std::string& dateiname)
{
    int anzahl = daten.Anzahl();
    Anzahl_Lesen(bild, anzahl);
    if (anzahl < 0 || anzahl > Maximalanzahl)
        throw EDateifehler("Die Datei „" + dateiname + "“ ist keine gültige Messdatei: die Anzahl der Meßwerte (" +
                           std::to_string(anzahl) + ") muss zwischen 0 und " + std::to_string(Maximalanzahl) +
                           " liegen.");

    // One pass over the section's text, each entry straight into its point. Entries at or
    // beyond the count are ignored; of two entries with one name the first is read.
    Wertefeld werte(static_cast<std::size_t>(anzahl));
    std::vector<std::uint8_t> gelesen(werte.size());
    bild.Durchlaufen(Daten_Abschnitt, [&](std::string_view name, std::string_view wert) {
        Feldart art{};
        std::size_t index = 0;
        if (!Punktschluessel(name, art, index) || index >= werte.size())
            return true;
        const auto bit = static_cast<std::uint8_t>(art);
        if ((gelesen[index] & bit) != 0)
            return true;
        gelesen[index] |= bit;
        Werttyp& w = werte[index];
        int ausschluss = 0;
        switch (art) {
        case Feldart::X: Text2Zahl(wert, w.X); break;
        case Feldart::Y: Text2Zahl(wert, w.Y); break;
        case Feldart::A: w.Ausschluss = Ganzzahl_Lesen(wert, ausschluss) && ausschluss != 0; break;
        }
        return true;
    });
    daten.Werte_Uebernehmen(std::move(werte));
    daten.DimensionX = bild.Lesen(Einstellungen, "DimensionX", "");
    daten.DimensionY = bild.Lesen(Einstellungen, "Dimensiony", "");
    daten.Titel = bild.Lesen(Einstellungen, "Titel", "");
}

} // namespace fitwerk
