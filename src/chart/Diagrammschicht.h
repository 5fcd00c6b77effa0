#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPen>

class QChart;

namespace fitwerk {

// The chart window's 3D look: depth of the box in pixels, wall colour and the grid pen the
// walls are ruled with (the chart's own grid lines are made invisible meanwhile).
struct Raumzustand {
    bool An = false;
    qreal Tiefe = 0.0;
    QColor Wandfarbe = QColor(Qt::white);
    QPen Gitterstift;
};

// Drawing the chart window adds to the chart, as items inside the chart's scene, so that
// screen, image files, printer and clipboard show the same:
//  - Wand: back wall, left wall and floor of the 3D box, ruled with the grid (3D only);
//  - Tiefe: the lines of the curve and band series as ribbons receding into the box (3D only);
//  - Reihen: the series themselves (the chart's own drawing of them is made invisible):
//    lines cut at the edges of the plot area by geometry, since vector files (SVG) keep no
//    clipping; symbols of the point series drawn whole even on the edges, as vector
//    strokes, below them their error bars when switched on (cut at the edges); value labels.
class Diagrammschicht final : public QGraphicsItem {
public:
    enum class Art { Wand, Tiefe, Reihen };

    Diagrammschicht(QChart* chart, Art art, const Raumzustand& raum);

    QRectF boundingRect() const override;
    void paint(QPainter* maler, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The outline of the 3D box: the plot area and its copy pushed back by the depth.
    static QPolygonF Kasten(const QRectF& flaeche, qreal tiefe);

private:
    void Wand_Zeichnen(QPainter& maler) const;
    void Tiefe_Zeichnen(QPainter& maler) const;
    void Reihen_Zeichnen(QPainter& maler) const;

    QChart* Chart;
    Art FArt;
    const Raumzustand& Raum;
    // The part of the chart being painted, in the chart's coordinates.
    QRectF Sichtbar;
};

} // namespace fitwerk
