#include "uikit/Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace fitwerk::Symbole {

namespace {

const QColor Tinte(40, 70, 120);
const QColor Akzent(200, 80, 40);

QIcon Zeichnen(const std::function<void(QPainter&)>& zeichnung)
{
    QIcon symbol;
    for (const int groesse : {16, 24, 32, 48}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(groesse / 24.0, groesse / 24.0);
        zeichnung(p);
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

void Achsen(QPainter& p)
{
    p.setPen(QPen(Qt::darkGray, 1.5));
    p.drawLine(QPointF(3, 3), QPointF(3, 21));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

void Punkt(QPainter& p, QPointF mitte, const QColor& farbe)
{
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(mitte, 1.8, 1.8);
}

void Blatt(QPainter& p)
{
    p.setPen(QPen(Qt::darkGray, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 16, 20));
}

} // namespace

QIcon Regression()
{
    return Zeichnen([](QPainter& p) {
        Achsen(p);
        for (const QPointF pt : {QPointF(6, 17), QPointF(10, 15), QPointF(13, 11), QPointF(17, 9), QPointF(19, 5)})
            Punkt(p, pt, Tinte);
        p.setPen(QPen(Akzent, 1.6));
        p.drawLine(QPointF(5, 18.5), QPointF(21, 4.5));
    });
}

QIcon Ausschluss()
{
    return Zeichnen([](QPainter& p) {
        Achsen(p);
        for (const QPointF pt : {QPointF(6, 17), QPointF(10, 14), QPointF(14, 11), QPointF(19, 8)})
            Punkt(p, pt, Tinte);
        p.setPen(QPen(Akzent, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 5), 3.2, 3.2);
        p.drawLine(QPointF(9, 2), QPointF(15, 8));
    });
}

QIcon Bericht()
{
    return Zeichnen([](QPainter& p) {
        Blatt(p);
        p.setPen(QPen(Tinte, 1.2));
        for (int y = 6; y <= 18; y += 3) {
            p.drawLine(QPointF(7, y), QPointF(11, y));
            p.drawLine(QPointF(13, y), QPointF(17, y));
        }
    });
}

QIcon Grafik()
{
    return Zeichnen([](QPainter& p) {
        Achsen(p);
        QPainterPath kurve(QPointF(4, 19));
        kurve.cubicTo(QPointF(9, 18), QPointF(12, 6), QPointF(21, 4));
        p.setPen(QPen(Akzent, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(kurve);
        for (const QPointF pt : {QPointF(7, 17), QPointF(12, 12), QPointF(17, 6)})
            Punkt(p, pt, Tinte);
    });
}

QIcon Eingabe()
{
    return Zeichnen([](QPainter& p) {
        p.setPen(QPen(Qt::darkGray, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        for (const double y : {9.5, 14.5})
            p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
        p.drawLine(QPointF(9, 4.5), QPointF(9, 19.5));
        p.drawLine(QPointF(15, 4.5), QPointF(15, 19.5));
        p.setPen(QPen(Akzent, 1.8));
        p.drawLine(QPointF(11, 17), QPointF(19, 9));
    });
}

QIcon Einstellungen()
{
    return Zeichnen([](QPainter& p) {
        p.setPen(QPen(Tinte, 1.6));
        for (const double y : {6.0, 12.0, 18.0})
            p.drawLine(QPointF(3, y), QPointF(21, y));
        p.setPen(QPen(Qt::darkGray, 1.2));
        p.setBrush(QColor(240, 200, 120));
        for (const QPointF pt : {QPointF(8, 6), QPointF(16, 12), QPointF(11, 18)})
            p.drawEllipse(pt, 2.5, 2.5);
    });
}

QIcon Text()
{
    return Zeichnen([](QPainter& p) {
        Blatt(p);
        p.setPen(QPen(Tinte, 1.2));
        for (int y = 6; y <= 18; y += 3)
            p.drawLine(QPointF(7, y), QPointF(y % 2 ? 15 : 17, y));
    });
}

QIcon Html()
{
    return Zeichnen([](QPainter& p) {
        Blatt(p);
        p.setPen(QPen(Akzent, 1.6));
        p.drawPolyline(QPolygonF({QPointF(10, 8), QPointF(7, 12), QPointF(10, 16)}));
        p.drawPolyline(QPolygonF({QPointF(14, 8), QPointF(17, 12), QPointF(14, 16)}));
    });
}

} // namespace fitwerk::Symbole
