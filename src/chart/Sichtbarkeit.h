#pragma once

#include "chart/Achsen.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace fitwerk {

// What the chart window's drawing of the series puts on the page: lines cut at the plot
// area, and of many points and error bars only those that add a device pixel.

// The parts of a polyline inside the rectangle (Liang and Barsky's segment clipping).
QList<QPolygonF> Beschnitten(const QPolygonF& zug, const QRectF& rahmen);

// Where the symbols of the points inside the ranges go, within `bereich`. Symbols whose
// centres fall into a device pixel already taken look the same as the one drawn there and
// are left out: 10^6 points then draw as fast as the few ten thousand pixels they cover.
QList<QPointF> Sichtbare_Orte(const QList<QPointF>& punkte, const Abbildung& abb, const QRectF& bereich,
                              const QTransform& geraet);

// The strokes of the error bars of the points whose X lies inside the range, within
// `bereich`: the stem cut at the plot area's edges and a cap of half width `kappe` at each
// end that is not cut. A bar that adds no device pixel to those drawn before is left out
// (see Balkensieb).
QList<QLineF> Sichtbare_Balken(const QList<QLineF>& balken, const Abbildung& abb, const QRectF& bereich,
                               const QTransform& geraet, qreal kappe);

} // namespace fitwerk
