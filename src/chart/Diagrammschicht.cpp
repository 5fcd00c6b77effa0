#include "chart/Diagrammschicht.h"

#include "chart/Achsen.h"
#include "chart/Balkensieb.h"
#include "chart/Grafikaufbau.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>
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

// The parts of a polyline inside the rectangle (Liang and Barsky's segment clipping).
QList<QPolygonF> Beschnitten(const QPolygonF& zug, const QRectF& rahmen)
{
    QList<QPolygonF> stuecke;
    QPolygonF stueck;
    const auto abschliessen = [&] {
        if (stueck.size() > 1)
            stuecke.append(stueck);
        stueck.clear();
    };
    for (qsizetype i = 1; i < zug.size(); ++i) {
        const QPointF a = zug[i - 1];
        const QPointF d = zug[i] - a;
        double t0 = 0.0;
        double t1 = 1.0;
        bool drin = true;
        const std::array<std::pair<double, double>, 4> grenzen{{{-d.x(), a.x() - rahmen.left()},
                                                               {d.x(), rahmen.right() - a.x()},
                                                               {-d.y(), a.y() - rahmen.top()},
                                                               {d.y(), rahmen.bottom() - a.y()}}};
        for (const auto& [p, q] : grenzen) {
            if (p == 0.0) {
                drin = drin && q >= 0.0;
                continue;
            }
            const double t = q / p;
            if (p < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (!drin || t0 > t1) {
            abschliessen();
            continue;
        }
        const QPointF anfang = a + d * t0;
        const QPointF ende = a + d * t1;
        if (stueck.isEmpty() || stueck.constLast() != anfang) {
            abschliessen();
            stueck.append(anfang);
        }
        stueck.append(ende);
        if (t1 < 1.0)
            abschliessen();
    }
    abschliessen();
    return stuecke;
}

// The device pixels of `bereich`, for a sieve of what is drawn, when one is worth its
// memory: a grid beyond 2^28 pixels (a poster print) is not, and everything is drawn.
std::optional<QRect> Siebraster(const QRectF& bereich, const QTransform& geraet, qsizetype anzahl)
{
    const QRect raster = geraet.mapRect(bereich).toAlignedRect();
    const qint64 zellen = qint64(raster.width()) * raster.height();
    if (zellen > 0 && zellen <= (qint64(1) << 28) && anzahl > 1)
        return raster;
    return std::nullopt;
}

// Where the symbols of the points inside the ranges go, within `bereich`. Symbols whose
// centres fall into a device pixel already taken look the same as the one drawn there and
// are left out: 10^6 points then draw as fast as the few ten thousand pixels they cover.
QList<QPointF> Sichtbare_Orte(const QList<QPointF>& punkte, const Abbildung& abb, const QRectF& bereich,
                              const QTransform& geraet)
{
    QList<QPointF> orte;
    const std::optional<QRect> sieb = Siebraster(bereich, geraet, punkte.size());
    const bool sieben = sieb.has_value();
    const QRect raster = sieb.value_or(QRect());
    const qint64 zellen = qint64(raster.width()) * raster.height();
    std::vector<std::uint64_t> belegt(sieben ? static_cast<std::size_t>((zellen + 63) / 64) : 0);
    for (const QPointF& p : punkte) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !abb.Innen(p.x(), p.y()))
            continue;
        const QPointF ort = abb(p.x(), p.y());
        if (!bereich.contains(ort))
            continue;
        if (sieben) {
            const QPointF d = geraet.map(ort);
            const qint64 spalte = std::clamp<qint64>(qint64(std::floor(d.x())) - raster.left(), 0, raster.width() - 1);
            const qint64 zeile = std::clamp<qint64>(qint64(std::floor(d.y())) - raster.top(), 0, raster.height() - 1);
            const auto zelle = static_cast<std::size_t>(zeile * raster.width() + spalte);
            const std::uint64_t bit = std::uint64_t(1) << (zelle % 64);
            if ((belegt[zelle / 64] & bit) != 0)
                continue;
            belegt[zelle / 64] |= bit;
        }
        orte.append(ort);
    }
    return orte;
}

// The strokes of the error bars of the points whose X lies inside the range, within
// `bereich`: the stem cut at the plot area's edges and a cap of half width `kappe` at each
// end that is not cut. A bar that adds no device pixel to those drawn before is left out.
QList<QLineF> Sichtbare_Balken(const QList<QLineF>& balken, const Abbildung& abb, const QRectF& bereich,
                               const QTransform& geraet, qreal kappe)
{
    QList<QLineF> striche;
    const QRect raster = Siebraster(bereich, geraet, balken.size()).value_or(QRect());
    std::optional<Balkensieb> sieb;
    if (!raster.isEmpty())
        sieb.emplace(raster.width(), raster.height());
    const QRectF& flaeche = abb.Flaeche;
    const qreal unendlich = std::numeric_limits<qreal>::infinity();
    for (const QLineF& b : balken) {
        const double x = b.x1();
        if (!abb.Innen(x, abb.A.Ymin))
            continue;
        // An end that has no place on the axis (below zero on a logarithmic one) lies
        // beyond the bottom edge.
        const QPointF hoch = abb(x, b.y2());
        const qreal px = hoch.x();
        const qreal oben_ort = std::isnan(hoch.y()) ? -unendlich : hoch.y();
        qreal unten_ort = abb(x, b.y1()).y();
        if (std::isnan(unten_ort))
            unten_ort = unendlich;
        const qreal oben = std::max(oben_ort, flaeche.top());
        const qreal unten = std::min(unten_ort, flaeche.bottom());
        if (oben > unten || px < bereich.left() || px > bereich.right() || unten < bereich.top() ||
            oben > bereich.bottom())
            continue;
        if (sieb) {
            const QPointF d0 = geraet.map(QPointF(px, oben));
            const QPointF d1 = geraet.map(QPointF(px, unten));
            const auto zeile = [&raster](qreal y) {
                return std::clamp(int(std::floor(y)) - raster.top(), 0, raster.height() - 1);
            };
            const int spalte = std::clamp(int(std::floor(d0.x())) - raster.left(), 0, raster.width() - 1);
            const int z0 = zeile(d0.y());
            const int z1 = zeile(d1.y());
            if (!sieb->Zeichnen(spalte, std::min(z0, z1), std::max(z0, z1)))
                continue;
        }
        striche.append(QLineF(px, oben, px, unten));
        if (oben_ort >= flaeche.top())
            striche.append(QLineF(px - kappe, oben, px + kappe, oben));
        if (unten_ort <= flaeche.bottom())
            striche.append(QLineF(px - kappe, unten, px + kappe, unten));
    }
    return striche;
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
