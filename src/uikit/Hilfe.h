#pragma once

class QWidget;

namespace fitwerk {

// Context numbers of the help topics.
enum Hilfekontext : int {
    Hilfe_Haupt = 100,
    Hilfe_Verknuepfungen = 172,
    Hilfe_Aktualisierung = 300,
    Hilfe_Ausschluss = 400,
    Hilfe_Grafik = 500,
    Hilfe_Diagramm = 510,
    Hilfe_Messdaten = 700,
    Hilfe_Import = 705,
    Hilfe_Export = 710,
    Hilfe_Ausgabe = 720,
    Hilfe_Kalibrierung = 730,
    Hilfe_Bericht = 740,
    Hilfe_Schaetzwerte = 750,
    Hilfe_Info = 32000,
};

// Shows the help window at the topic of the context number.
void Hilfe_Zeigen(QWidget* eltern, int kontext);
// F1 in the window `fenster` (or any control in it) shows the topic of the context number.
void Hilfetaste(QWidget* fenster, int kontext);

} // namespace fitwerk
