#pragma once

#include "base/Uebersetzung.h"
#include "regression/Gewichtung.h"

#include <string>

// The German texts of the calibration: refusals, notes on tests that cannot be made,
// and the verdicts of the tests. Each is shown through Gezeigt, in the interface language.
namespace fitwerk::Kalibriertext {

inline std::string Gezeigt(const char* text)
{
    return Uebersetzt("Kalibriertexte", text);
}

inline constexpr const char* Nur_Linear = Markiert("Kalibriertexte",
    "Die Kalibrierung nach DIN 32645 setzt die lineare Regression voraus.");
inline constexpr const char* Einstellungen = Markiert("Kalibriertexte",
    "Ungültige Einstellungen: α muss zwischen 0 und 0,5 liegen, k muss positiv und m mindestens 1 sein.");
inline constexpr const char* Keine_Zahlen = Markiert("Kalibriertexte",
    "Die Kalibrierpunkte enthalten Werte, die keine Zahlen sind.");
inline constexpr const char* Zu_wenige = Markiert("Kalibriertexte",
    "Für eine Kalibrierung sind mindestens 3 nicht ausgeschlossene Messwerte nötig.");
inline constexpr const char* Ein_X = Markiert("Kalibriertexte",
    "Alle Kalibrierpunkte haben denselben X-Wert.");
inline constexpr const char* Steigung_Null = Markiert("Kalibriertexte",
    "Die Steigung der Kalibriergeraden ist null: aus einem Messwert lässt sich kein Gehalt bestimmen.");
inline constexpr const char* Ohne_Streuung = Markiert("Kalibriertexte",
    "Alle Messwerte liegen genau auf der Geraden: ohne Reststreuung lassen sich keine Grenzen angeben.");
inline constexpr const char* Keine_BG = Markiert("Kalibriertexte",
    "Die Gleichung der Bestimmungsgrenze hat keine positive Lösung: die Kalibrierung ist für die "
    "geforderte Ergebnisunsicherheit zu ungenau.");

// The scheme gives the blank no finite weight (1/x and 1/x² at X = 0, 1/y where the line
// is not positive there).
inline std::string Leerwert_Ohne_Gewicht(Gewichtung g)
{
    return Eingesetzt(Uebersetzt("Kalibriertexte",
                                 "Die Gewichtung %1 gibt dem Leerwert (X = 0) kein endliches Gewicht: Nachweis-, "
                                 "Erfassungs- und Bestimmungsgrenze lassen sich damit nicht angeben."),
                      {Gewichtungstext(g)});
}

inline constexpr const char* Gewichtet = Markiert("Kalibriertexte",
    "Gewichtete Kalibrierung: s_y ist die Reststandardabweichung eines Messwerts am Leerwert (X = 0), aus ihr "
    "folgen die Grenzen; jeder Vertrauensbereich eines Gehalts nutzt das Gewicht an der Stelle der Probe.");

inline constexpr const char* Zahlenbereich = Markiert("Kalibriertexte",
    "Die Kalibrierwerte übersteigen den Zahlenbereich: die Ergebnisse wären keine endlichen Zahlen.");

inline constexpr const char* Mandel_Wenige = Markiert("Kalibriertexte",
    "Linearitätstest nach Mandel: mindestens 4 Messwerte nötig.");
inline constexpr const char* Mandel_Stufen = Markiert("Kalibriertexte",
    "Linearitätstest nach Mandel: mindestens 3 verschiedene X-Werte nötig.");
inline constexpr const char* Varianz_Fehlt = Markiert("Kalibriertexte",
    "Varianzhomogenität nicht prüfbar: am kleinsten und am größten X-Wert sind je mindestens 2 "
    "Wiederholmessungen nötig.");

inline constexpr const char* Linear = Markiert("Kalibriertexte",
    "Die Kalibrierfunktion ist linear.");
inline constexpr const char* Quadratisch = Markiert("Kalibriertexte",
    "Eine quadratische Kalibrierfunktion passt signifikant besser.");
inline constexpr const char* Homogen = Markiert("Kalibriertexte",
    "Die Varianzen sind homogen.");
inline constexpr const char* Inhomogen = Markiert("Kalibriertexte",
    "Die Varianzen sind nicht homogen.");
inline constexpr const char* BG_Innen = Markiert("Kalibriertexte",
    "Die Bestimmungsgrenze liegt im Arbeitsbereich.");
inline constexpr const char* BG_Aussen = Markiert("Kalibriertexte",
    "Die Bestimmungsgrenze liegt außerhalb des Arbeitsbereichs.");

} // namespace fitwerk::Kalibriertext
