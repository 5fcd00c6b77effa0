#include "chart/Diagrammschicht.h"

#include "chart/Achsen.h"
#include "chart/Grafikaufbau.h"
#include "chart/Sichtbarkeit.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

// Drawn between the chart's own layers: walls above the plot background and below the
// grid, ribbons above the grid and below the axes, series above the chart's own (hidden)
// series and below the legend.
constexpr qreal Z_Wand = 0.5;
constexpr qreal Z_Tiefe = 2.5;
constexpr qreal Z_Reihen = 4.5;

// The linear axis of a direction; a logarithmic one rules no walls.
const QValueAxis* Wertachse(const QChart* chart, Qt::Orientation richtung)
{
    return qobject_cast<const QValueAxis*>(Achse_Von(chart, richtung));
}

// Positions of the major ticks of a value axis with dynamic ticks.
QList<double> Striche(const QValueAxis* achse)
{
    QList<double> striche;
    const double schritt = achse->tickInterval();
    if (!(schritt > 0.0) || achse->tickType() != QValueAxis::TicksDynamic)
        return striche;
    const double rand = schritt * 1e-9;
    double wert = achse->tickAnchor() + std::ceil((achse->min() - achse->tickAnchor()) / schritt - 1e-9) * schritt;
    for (int i = 0; i < 1000 && wert <= achse->max() + rand; ++i, wert += schritt)
        striche.append(wert);
    return striche;
}

QColor Aufgehellt(const QColor& farbe, qreal anteil)
{
    return QColor::fromRgbF(farbe.redF() + (1 - farbe.redF()) * anteil, farbe.greenF() + (1 - farbe.greenF()) * anteil,
                            farbe.blueF() + (1 - farbe.blueF()) * anteil);
}

// The curve and band series: line series that are no point series, drawn with a pen.
QList<const QLineSeries*> Linienreihen(const QChart* chart)
{
    QList<const QLineSeries*> linien;
    for (const QAbstractSeries* reihe : chart->series()) {
        const auto* linie = qobject_cast<const QLineSeries*>(reihe);
        if (linie != nullptr && !Ist_Punktreihe(linie) && linie->isVisible() && linie->pen().style() != Qt::NoPen &&
            linie->pen().color().alpha() > 0)
            linien.append(linie);
    }
    return linien;
}

QString Wertetext(const QChart* chart, double wert)
{
    return chart->localizeNumbers() ? chart->locale().toString(wert, 'g', 6) : QString::number(wert, 'g', 6);
}

} // namespace

Diagrammschicht::Diagrammschicht(QChart* chart, Art art, const Raumzustand& raum)
    : QGraphicsItem(chart), Chart(chart), FArt(art), Raum(raum)
{
    setZValue(art == Art::Wand ? Z_Wand : art == Art::Tiefe ? Z_Tiefe : Z_Reihen);
    setAcceptedMouseButtons(Qt::NoButton);
    // A repaint of part of the window (a menu closing) draws only the symbols there.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, art == Art::Reihen);
}

QRectF Diagrammschicht::boundingRect() const
{
    return QRectF(QPointF(0, 0), Chart->size());
}

QPolygonF Diagrammschicht::Kasten(const QRectF& flaeche, qreal tiefe)
{
    const QPointF weg(tiefe, -tiefe);
    return QPolygonF({flaeche.bottomLeft(), flaeche.topLeft(), flaeche.topLeft() + weg, flaeche.topRight() + weg,
                      flaeche.bottomRight() + weg, flaeche.bottomRight(), flaeche.bottomLeft()});
}

void Diagrammschicht::paint(QPainter* maler, const QStyleOptionGraphicsItem* option, QWidget*)
{
    Sichtbar = option != nullptr && !option->exposedRect.isEmpty() ? option->exposedRect : boundingRect();
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    switch (FArt) {
    case Art::Wand:
        if (Raum.An)
            Wand_Zeichnen(*maler);
        break;
    case Art::Tiefe:
        if (Raum.An)
            Tiefe_Zeichnen(*maler);
        break;
    case Art::Reihen:
        Reihen_Zeichnen(*maler);
        break;
    }
    maler->restore();
}

void Diagrammschicht::Wand_Zeichnen(QPainter& maler) const
{
    const Abbildung abb(Chart);
    if (!abb.Gueltig)
        return;
    const QRectF vorn = abb.Flaeche;
    const QPointF weg(Raum.Tiefe, -Raum.Tiefe);
    const QRectF hinten = vorn.translated(weg);
    const QPolygonF links({vorn.bottomLeft(), vorn.topLeft(), hinten.topLeft(), hinten.bottomLeft()});
    const QPolygonF boden({vorn.bottomLeft(), hinten.bottomLeft(), hinten.bottomRight(), vorn.bottomRight()});

    const QPen kante(QColor(150, 150, 150), 1);
    maler.setPen(kante);
    QLinearGradient verlauf(hinten.topLeft(), hinten.bottomLeft());
    verlauf.setColorAt(0, Raum.Wandfarbe);
    verlauf.setColorAt(1, Raum.Wandfarbe.darker(106));
    maler.setBrush(verlauf);
    maler.drawRect(hinten);
    maler.setBrush(Raum.Wandfarbe.darker(112));
    maler.drawPolygon(links);
    maler.setBrush(Raum.Wandfarbe.darker(120));
    maler.drawPolygon(boden);

    // The grid rules the back wall and runs on across floor and left wall to the front.
    maler.setBrush(Qt::NoBrush);
    maler.setPen(Raum.Gitterstift);
    if (const QValueAxis* x = Wertachse(Chart, Qt::Horizontal); x != nullptr && x->isGridLineVisible()) {
        for (const double wert : Striche(x)) {
            const QPointF fuss = abb(wert, abb.A.Ymin);
            maler.drawLine(QLineF(fuss, fuss + weg));
            maler.drawLine(QLineF(fuss + weg, QPointF(fuss.x(), vorn.top()) + weg));
        }
    }
    if (const QValueAxis* y = Wertachse(Chart, Qt::Vertical); y != nullptr && y->isGridLineVisible()) {
        for (const double wert : Striche(y)) {
            const QPointF fuss = abb(abb.A.Xmin, wert);
            maler.drawLine(QLineF(fuss, fuss + weg));
            maler.drawLine(QLineF(fuss + weg, QPointF(vorn.right(), fuss.y()) + weg));
        }
    }
    maler.setPen(kante);
    maler.drawPolygon(Kasten(vorn, Raum.Tiefe));
    maler.drawLine(QLineF(vorn.topLeft() + weg, vorn.bottomLeft() + weg));
    maler.drawLine(QLineF(vorn.bottomLeft() + weg, vorn.bottomRight() + weg));
}

// Each line becomes a ribbon: every segment swept back by the depth. The parallelograms
// are added with one orientation so that the winding fill joins them without seams.
void Diagrammschicht::Tiefe_Zeichnen(QPainter& maler) const
{
    const Abbildung abb(Chart);
    if (!abb.Gueltig)
        return;
    QPainterPath kasten;
    kasten.addPolygon(Kasten(abb.Flaeche, Raum.Tiefe));
    const QPointF weg(Raum.Tiefe, -Raum.Tiefe);
    const QRectF hinten_flaeche = abb.Flaeche.translated(weg);
    for (const QLineSeries* linie : Linienreihen(Chart)) {
        QPainterPath band;
        band.setFillRule(Qt::WindingFill);
        QPolygonF vorn;
        for (const QPointF& p : linie->points())
            if (std::isfinite(p.x()) && std::isfinite(p.y()))
                vorn.append(abb(p.x(), p.y()));
        for (qsizetype i = 1; i < vorn.size(); ++i) {
            const QPointF q = vorn[i - 1];
            const QPointF p = vorn[i];
            QPolygonF flaeche({q, p, p + weg, q + weg});
            const qreal umlauf = (p.x() - q.x()) * weg.y() - (p.y() - q.y()) * weg.x();
            if (umlauf < 0)
                flaeche = QPolygonF({q, q + weg, p + weg, p});
            flaeche.append(flaeche.constFirst());
            band.addPolygon(flaeche);
        }
        const QColor farbe = linie->pen().color();
        maler.setPen(Qt::NoPen);
        maler.setBrush(Aufgehellt(farbe, 0.55));
        // Cut to the box by geometry, not by a clip: vector files keep no clipping.
        maler.drawPath(band.simplified().intersected(kasten));
        QPen rand(farbe.darker(115), std::max(1.0, linie->pen().widthF() / 2));
        rand.setJoinStyle(Qt::RoundJoin);
        rand.setCapStyle(Qt::FlatCap);
        maler.setPen(rand);
        maler.setBrush(Qt::NoBrush);
        for (const QPolygonF& stueck : Beschnitten(vorn.translated(weg), hinten_flaeche))
            maler.drawPolyline(stueck);
    }
}

void Diagrammschicht::Reihen_Zeichnen(QPainter& maler) const
{
    const Abbildung abb(Chart);
    if (!abb.Gueltig)
        return;
    // Curve and band lines, cut at the edges of the plot area.
    for (const QLineSeries* linie : Linienreihen(Chart)) {
        QPolygonF zug;
        for (const QPointF& p : linie->points())
            if (std::isfinite(p.x()) && std::isfinite(p.y()))
                zug.append(abb(p.x(), p.y()));
        QPen stift = linie->pen();
        stift.setCapStyle(Qt::FlatCap);
        maler.setPen(stift);
        maler.setBrush(Qt::NoBrush);
        for (const QPolygonF& stueck : Beschnitten(zug, abb.Flaeche))
            maler.drawPolyline(stueck);
    }

    const QPointF weg = Raum.An ? QPointF(Raum.Tiefe, -Raum.Tiefe) : QPointF();
    for (const QAbstractSeries* reihe : Chart->series()) {
        const auto* punkte = qobject_cast<const QXYSeries*>(reihe);
        if (punkte == nullptr || !Ist_Punktreihe(punkte) || !punkte->isVisible())
            continue;
        const QColor farbe = Reihenfarbe(punkte);
        const qreal b = Symbolgroesse_von(punkte) / 2.0;
        const Punktform form = Form_von(punkte);
        const QRectF bereich = Sichtbar.adjusted(-b - weg.x(), -b, b, b - weg.y());
        const QList<QPointF> orte = Sichtbare_Orte(Punkte_von(punkte), abb, bereich, maler.deviceTransform());

        // In 3D each symbol casts a paler copy onto the back of the box.
        const auto zeichnen = [&](const QColor& stiftfarbe, QPointF versatz) {
            QPen stift(stiftfarbe, std::max(Stiftbreite_von(punkte), 1));
            stift.setCapStyle(Qt::FlatCap);
            maler.setPen(stift);
            maler.setBrush(Qt::NoBrush);
            if (form == Punktform::Kreis) {
                const qreal r = b - stift.widthF() / 2;
                for (const QPointF& o : orte)
                    maler.drawEllipse(o + versatz, r, r);
            } else {
                QList<QLineF> striche;
                striche.reserve(orte.size() * 2);
                for (const QPointF& o : orte) {
                    const QPointF m = o + versatz;
                    striche.append(QLineF(m.x() - b, m.y(), m.x() + b, m.y()));
                    striche.append(QLineF(m.x(), m.y() - b, m.x(), m.y() + b));
                }
                maler.drawLines(striche);
            }
        };
        if (farbe.alpha() > 0 && Fehlerbalken_Gezeigt(punkte)) {
            // A little lighter than the symbols' strokes, so that the symbols stand out.
            QPen stift(farbe, std::max(1.0, Stiftbreite_von(punkte) * 0.75));
            stift.setCapStyle(Qt::FlatCap);
            maler.setPen(stift);
            maler.setBrush(Qt::NoBrush);
            maler.drawLines(
                Sichtbare_Balken(Fehlerbalken_von(punkte), abb, bereich, maler.deviceTransform(), std::max(2.0, b / 2)));
        }
        if (farbe.alpha() > 0) {
            if (Raum.An)
                zeichnen(Aufgehellt(farbe, 0.6), weg);
            zeichnen(farbe, QPointF());
        }
    }

    // Value labels: the Y value above each point inside the ranges.
    for (const QAbstractSeries* reihe : Chart->series()) {
        const auto* xy = qobject_cast<const QXYSeries*>(reihe);
        if (xy == nullptr || !xy->isVisible() || !xy->pointLabelsVisible())
            continue;
        const qreal abstand = Ist_Punktreihe(xy) ? Symbolgroesse_von(xy) / 2.0 : xy->pen().widthF() / 2;
        maler.setFont(xy->pointLabelsFont());
        maler.setPen(xy->pointLabelsColor());
        const QFontMetricsF masse(xy->pointLabelsFont());
        for (const QPointF& p : Punkte_von(xy)) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !abb.Innen(p.x(), p.y()))
                continue;
            const QPointF o = abb(p.x(), p.y());
            const QString text = Wertetext(Chart, p.y());
            maler.drawText(QPointF(o.x() - masse.horizontalAdvance(text) / 2, o.y() - abstand - masse.descent() - 2),
                           text);
        }
    }
}

} // namespace fitwerk
