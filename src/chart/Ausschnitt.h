#pragma once

namespace fitwerk {

// The part of the plane a chart shows: the ranges of both axes, each linear or
// logarithmic. Zooming and panning work in the axis' own measure, so that on a
// logarithmic axis a step covers the same number of decades wherever it is made.
struct Ausschnitt {
    double Xmin = 0.0;
    double Xmax = 1.0;
    double Ymin = 0.0;
    double Ymax = 1.0;
    bool LogX = false;
    bool LogY = false;
};

// Where a value lies across an axis from min (0) to max (1), and back.
double Anteil_Von(double min, double max, bool log, double wert);
double Wert_An(double min, double max, bool log, double anteil);

// The part between two positions given as shares of the shown width and height (y counted
// from the bottom); the corners may come in any order.
Ausschnitt Rechteck_Zoomen(const Ausschnitt& a, double ax0, double ay0, double ax1, double ay1);
// Zoom by `faktor` (below 1 closer, above 1 farther) around a position given as shares;
// the value under that position stays where it is.
Ausschnitt Zoomen(const Ausschnitt& a, double ax, double ay, double faktor);
// Moves the shown part by shares of its width and height: positive dx shows what lay to
// the left, positive dy what lay below (the content follows the pointer).
Ausschnitt Verschieben(const Ausschnitt& a, double dx, double dy);

// A part too narrow for the numbers to tell its ends apart, or with ends that are no
// finite number (or not above zero on a logarithmic axis), cannot be shown.
bool Darstellbar(const Ausschnitt& a);

} // namespace fitwerk
