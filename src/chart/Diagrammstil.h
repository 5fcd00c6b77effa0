#pragma once

#include "chart/Grafikvorgaben.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

class QAbstractAxis;
class QChart;

namespace fitwerk {

// The chart window's look before the user changes it: fonts, their sizes and the colours
// of text, grid and axis lines.
struct Diagrammstil {
    QString Schrift = QStringLiteral("Tahoma");
    int Titel_Pixel = 17;
    int Legende_Punkte = 10;
    int Beschriftung_Pixel = 12;
    int Achsentitel_Punkte = 11;
    QColor Text = QColor(Qt::black);
    QColor Gitterfarbe = QColor(228, 228, 228);
    QColor Achse = Achsenfarbe;

    // The grid: wide, but pale enough to stay behind the data.
    QPen Gitterstift(qreal breite) const { return QPen(Gitterfarbe, breite); }
    // Title, legend and every axis of the chart take the look.
    void Anwenden(QChart* chart, const QList<QAbstractAxis*>& achsen) const;
};

} // namespace fitwerk
