#pragma once

#include "chart/Ausschnitt.h"

#include <QPointF>
#include <QRectF>

class QAbstractAxis;
class QChart;
class QValueAxis;

namespace fitwerk {

// The axis of a chart in one direction (the first attached), linear or logarithmic.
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

    QRectF Flaeche;
    Ausschnitt A;
    bool Gueltig = false;
};

// Major ticks of a linear axis at round values, as many as fit the chart's plot area with
// room for their labels.
void Teilung_Setzen(const QChart* chart, QValueAxis* achse, Qt::Orientation richtung);

} // namespace fitwerk
