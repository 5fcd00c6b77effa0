#pragma once

#include "chart/Ausschnitt.h"
#include "chart/Flaechenabbildung.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QAbstractAxis;
class QChart;
class QLogValueAxis;
class QValueAxis;

namespace fitwerk {

// The look both charts of the chart window share: white, flat, numbers in the user's
// notation, no animation, and no margins, so a chart fills its view.
void Diagramm_Einrichten(QChart* chart, const QString& name);

// The axis a chart shows in one direction, linear or logarithmic: a chart holds both
// kinds, and the one not in use is hidden.
QAbstractAxis* Achse_Von(const QChart* chart, Qt::Orientation richtung);
bool Ist_Logarithmisch(const QAbstractAxis* achse);
double Achsenmin(const QAbstractAxis* achse);
double Achsenmax(const QAbstractAxis* achse);
void Achsenbereich_Setzen(QAbstractAxis* achse, double min, double max);

// The shown part of a chart, read from its two axes.
Ausschnitt Ausschnitt_Von(const QChart* chart);

// From values to chart coordinates across the plot area and back, on linear and
// logarithmic axes.
struct Abbildung {
    explicit Abbildung(const QChart* chart);
    QPointF operator()(double x, double y) const;
    QPointF Wert(QPointF ort) const;
    // Inside the axis ranges, allowing for rounding at the edges.
    bool Innen(double x, double y) const;
    // The same without Qt, for the searches of the core.
    Flaechenabbildung Kern() const;

    QRectF Flaeche;
    Ausschnitt A;
    bool Gueltig = false;
};

// Major ticks of a linear axis at round values, as many as fit the chart's plot area with
// room for their labels.
void Teilung_Setzen(const QChart* chart, QValueAxis* achse, Qt::Orientation richtung);
// Ticks of a logarithmic axis: major ones at the powers of ten, minor ones at the multiples
// 2 to 9 of each power (Qt places a decade's 8 minor ticks there).
constexpr int Nebenstriche_Dekade = 8;
void Teilung_Setzen(QLogValueAxis* achse);

} // namespace fitwerk
