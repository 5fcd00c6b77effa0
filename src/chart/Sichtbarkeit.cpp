/*
 * Reduces lines, points and error bars to what has to be painted. Beschnitten cuts a polyline at a
 * frame, while Sichtbare_Orte and Sichtbare_Balken map data to chart places and sieve them on a
 * grid of device pixels from Siebraster. Nothing is kept between calls: each sieve lives for one
 * call, and the order of the input decides which of several overlapping items is kept.
 */
#include "chart/Sichtbarkeit.h"

#include "chart/Balkensieb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace fitwerk {

namespace {

// The device pixels of `bereich`, for a sieve of what is drawn, when one is worth its
// memory: a grid beyond 2^28 pixels (a poster print) is not, and everything is drawn.
std::optional<QRect> Siebraster(const QRectF& bereich, const QTransform& geraet, qsizetype anzahl)
{
    const QRect raster = geraet.mapRect(bereich).toAlignedRect();
    const qint64 zellen = qint64(raster.width()) * raster.height();
    // At one bit per pixel, 2^28 pixels take 32 MiB. An empty grid or a single item needs no sieve
    // either.
    if (zellen > 0 && zellen <= (qint64(1) << 28) && anzahl > 1)
        return raster;
    return std::nullopt;
}

} // namespace

QList<QPolygonF> Beschnitten(const QPolygonF& zug, const QRectF& rahmen)
{
    QList<QPolygonF> stuecke;
    QPolygonF stueck;
    const auto abschliessen = [&] {
        if (stueck.size() > 1)
            stuecke.append(stueck);
        stueck.clear();
    };
    // Each segment is written as a + d * t with t from 0 to 1, and t0 and t1 close in on the part
    // inside the frame. Pieces grow as long as one segment starts where the last one ended.
    for (qsizetype i = 1; i < zug.size(); ++i) {
        const QPointF a = zug[i - 1];
        const QPointF d = zug[i] - a;
        double t0 = 0.0;
        double t1 = 1.0;
        bool drin = true;
        // One pair per edge, left, right, top, bottom: the segment is inside that edge where p * t
        // <= q.
        const std::array<std::pair<double, double>, 4> grenzen{{{-d.x(), a.x() - rahmen.left()},
                                                               {d.x(), rahmen.right() - a.x()},
                                                               {-d.y(), a.y() - rahmen.top()},
                                                               {d.y(), rahmen.bottom() - a.y()}}};
        for (const auto& [p, q] : grenzen) {
            // Parallel to this edge: the whole segment lies on one side of it, and dividing by p
            // must be avoided.
            if (p == 0.0) {
                drin = drin && q >= 0.0;
                continue;
            }
            const double t = q / p;
            // Negative p enters across the edge, positive p leaves. From x = -5 to 15 in a frame
            // from 0 to 10, the left edge gives -5 / -20 = 0.25 and the right one 15 / 20 = 0.75,
            // so x runs from 0 to 10.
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
        // The line leaves the frame within this segment, so a later re-entry must begin a new
        // piece; otherwise the two would be joined along the edge.
        if (t1 < 1.0)
            abschliessen();
    }
    abschliessen();
    return stuecke;
}

QList<QPointF> Sichtbare_Orte(const QList<QPointF>& punkte, const Abbildung& abb, const QRectF& bereich,
                              const QTransform& geraet)
{
    QList<QPointF> orte;
    const std::optional<QRect> sieb = Siebraster(bereich, geraet, punkte.size());
    const bool sieben = sieb.has_value();
    const QRect raster = sieb.value_or(QRect());
    const qint64 zellen = qint64(raster.width()) * raster.height();
    // One bit per pixel, rounded up to whole 64-bit words; empty when there is no sieve.
    std::vector<std::uint64_t> belegt(sieben ? static_cast<std::size_t>((zellen + 63) / 64) : 0);
    for (const QPointF& p : punkte) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !abb.Innen(p.x(), p.y()))
            continue;
        const QPointF ort = abb(p.x(), p.y());
        if (!bereich.contains(ort))
            continue;
        if (sieben) {
            const QPointF d = geraet.map(ort);
            // A place on the right or bottom border can map to one pixel past the grid; clamping
            // keeps the index within `belegt`.
            const qint64 spalte = std::clamp<qint64>(qint64(std::floor(d.x())) - raster.left(), 0, raster.width() - 1);
            const qint64 zeile = std::clamp<qint64>(qint64(std::floor(d.y())) - raster.top(), 0, raster.height() - 1);
            // In a grid 100 wide, row 2 and column 5 give cell 205, which is bit 13 of word 3.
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
        // The lower range limit stands in for Y, so that the test turns on X alone: a bar may
        // start or end outside the Y range and still cross the plot.
        if (!abb.Innen(x, abb.A.Ymin))
            continue;
        // An end that has no place on the axis (below zero on a logarithmic one) lies
        // beyond the bottom edge.
        const QPointF hoch = abb(x, b.y2());
        const qreal px = hoch.x();
        const qreal oben_ort = std::isnan(hoch.y()) ? -unendlich : hoch.y();
        qreal unten_ort = abb(x, b.y1()).y();
        // At plus infinity the stem is cut at the bottom edge, and the test for the lower cap
        // below fails.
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
            // The device transform may flip Y, so the two rows are put in order before the sieve
            // gets them.
            const int z0 = zeile(d0.y());
            const int z1 = zeile(d1.y());
            if (!sieb->Zeichnen(spalte, std::min(z0, z1), std::max(z0, z1)))
                continue;
        }
        striche.append(QLineF(px, oben, px, unten));
        // Compared with the uncut end: a stem cut at the edge gets no cap there, while an end
        // exactly on the edge keeps its own.
        if (oben_ort >= flaeche.top())
            striche.append(QLineF(px - kappe, oben, px + kappe, oben));
        if (unten_ort <= flaeche.bottom())
            striche.append(QLineF(px - kappe, unten, px + kappe, unten));
    }
    return striche;
}

} // namespace fitwerk
