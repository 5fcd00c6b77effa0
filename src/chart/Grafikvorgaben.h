#pragma once

#include <QColor>

namespace fitwerk {

// The axis lines' colour unless the user picks another.
inline const QColor Achsenfarbe = QColor(90, 90, 90);

// Everything a composition reads from the plot dialog (ranges, widths, colours, log axes)
// and the output settings (grid, band, sigma).
struct Grafikvorgaben {
    double Xu = 0.0;
    double Xo = 0.0;
    double Yu = 0.0;
    double Yo = 0.0;
    int Breite_Kreuze = 2;
    QColor Farbe_Kreuze = QColor(0, 0, 128);
    int Breite_Kurve = 3;
    QColor Farbe_Kurve = QColor(11, 117, 11);
    int Breite_Band = 2;
    QColor Farbe_Band = QColor(234, 21, 21);
    int Breite_Achse = 2;
    QColor Farbe_Achse = Achsenfarbe;
    int Hoehe_Kreuze = 10;
    bool Gitternetz = true;
    bool Band = true;
    int Sigma = 3;
    bool LogX = false;
    bool LogY = false;
};

} // namespace fitwerk
