#include "data/Messdatei.h"

#include "base/Datei.h"
#include "data/IniBild.h"
#include "data/TDaten.h"

namespace fitwerk {

namespace {
constexpr std::string_view Daten_Abschnitt = "Daten";
constexpr std::string_view Einstellungen = "Einstellungen";
} // namespace

void Messdatei_Daten_Schreiben(IniBild& bild, const TDaten& daten)
{
    bild.Abschnitt_Loeschen(Daten_Abschnitt);
    const int anzahl = daten.Anzahl();
    bild.Reservieren(Daten_Abschnitt, 3 * static_cast<std::size_t>(anzahl) + 1);
    bild.Schreiben_Ganzzahl(Daten_Abschnitt, "Anzahl", anzahl);
    const Wertefeld& feld = daten.Feld();
    for (int i = 0; i < anzahl; ++i) {
        const std::string index = std::to_string(i);
        const Werttyp& w = feld[static_cast<std::size_t>(i)];
        bild.Schreiben_Zahl(Daten_Abschnitt, "x" + index, w.X);
        bild.Schreiben_Zahl(Daten_Abschnitt, "y" + index, w.Y);
        bild.Schreiben_Bool(Daten_Abschnitt, "a" + index, w.Ausschluss);
    }
    bild.Schreiben(Einstellungen, "DimensionX", daten.DimensionX);
    bild.Schreiben(Einstellungen, "Dimensiony", daten.DimensionY);
    bild.Schreiben(Einstellungen, "Titel", daten.Titel);
}

void Messdatei_Daten_Lesen(const IniBild& bild, TDaten& daten, const std::string& dateiname)
{
    const int anzahl = bild.Lesen_Ganzzahl(Daten_Abschnitt, "Anzahl", daten.Anzahl());
    if (anzahl < 0 || anzahl > Maximalanzahl)
        throw EDateifehler("Die Datei „" + dateiname + "“ ist keine gültige Messdatei: die Anzahl der Meßwerte (" +
                           std::to_string(anzahl) + ") muss zwischen 0 und " + std::to_string(Maximalanzahl) +
                           " liegen.");
    daten.SetAnzahl(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const std::string index = std::to_string(i);
        daten.SetX(i, bild.Lesen_Zahl(Daten_Abschnitt, "x" + index, 0.0));
        daten.SetY(i, bild.Lesen_Zahl(Daten_Abschnitt, "y" + index, 0.0));
        daten.SetAusschluss(i, bild.Lesen_Bool(Daten_Abschnitt, "a" + index, false));
    }
    daten.DimensionX = bild.Lesen(Einstellungen, "DimensionX", "");
    daten.DimensionY = bild.Lesen(Einstellungen, "Dimensiony", "");
    daten.Titel = bild.Lesen(Einstellungen, "Titel", "");
}

} // namespace fitwerk
