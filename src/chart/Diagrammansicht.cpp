#include "chart/Diagrammansicht.h"

#include "chart/Achsen.h"

#include <QChart>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>

namespace fitwerk {

Diagrammansicht::Diagrammansicht(QChart* chart, QWidget* eltern)
    : QChartView(chart, eltern), Band(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setDragMode(QGraphicsView::NoDrag);
    setRubberBand(QChartView::NoRubberBand);
}

QPointF Diagrammansicht::Im_Chart(QPointF ort) const
{
    return chart()->mapFromScene(mapToScene(ort.toPoint()));
}

QPointF Diagrammansicht::Anteil(QPointF ort) const
{
    const QRectF flaeche = chart()->plotArea();
    const QPointF p = Im_Chart(ort);
    return {(p.x() - flaeche.left()) / flaeche.width(), (flaeche.bottom() - p.y()) / flaeche.height()};
}

void Diagrammansicht::mousePressEvent(QMouseEvent* ereignis)
{
    const bool schieben = ereignis->button() == Qt::MiddleButton ||
                          (ereignis->button() == Qt::LeftButton && (ereignis->modifiers() & Qt::ShiftModifier));
    if (schieben) {
        FZug = Zug::Schieben;
        Letzter = ereignis->position();
        viewport()->setCursor(Qt::ClosedHandCursor);
        ereignis->accept();
        return;
    }
    if (ereignis->button() == Qt::LeftButton && chart()->plotArea().contains(Im_Chart(ereignis->position()))) {
        FZug = Zug::Rahmen;
        Anfang = ereignis->position().toPoint();
        Band->setGeometry(QRect(Anfang, QSize()));
        Band->show();
        ereignis->accept();
        return;
    }
    QChartView::mousePressEvent(ereignis);
}

void Diagrammansicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPointF ort = ereignis->position();
    if (FZug == Zug::Rahmen) {
        Band->setGeometry(QRect(Anfang, ort.toPoint()).normalized());
    } else if (FZug == Zug::Schieben && Zeigen) {
        const QRectF flaeche = chart()->plotArea();
        const QPointF weg = ort - Letzter;
        Letzter = ort;
        if (flaeche.width() > 0 && flaeche.height() > 0)
            Zeigen(Verschieben(Ausschnitt_Von(chart()), weg.x() / flaeche.width(), -weg.y() / flaeche.height()));
    }
    if (Zeiger)
        Zeiger(Im_Chart(ort));
    QChartView::mouseMoveEvent(ereignis);
}

void Diagrammansicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const Zug zug = FZug;
    FZug = Zug::Keiner;
    if (zug == Zug::Schieben) {
        viewport()->unsetCursor();
        ereignis->accept();
        return;
    }
    if (zug == Zug::Rahmen) {
        Band->hide();
        const QRect rahmen = QRect(Anfang, ereignis->position().toPoint()).normalized();
        if (rahmen.width() >= Mindestrahmen && rahmen.height() >= Mindestrahmen && Zeigen) {
            // The rectangle counts only within the plot area.
            const auto begrenzt = [](QPointF a) { return QPointF(std::clamp(a.x(), 0.0, 1.0), std::clamp(a.y(), 0.0, 1.0)); };
            const QPointF a = begrenzt(Anteil(rahmen.topLeft()));
            const QPointF b = begrenzt(Anteil(rahmen.bottomRight()));
            Zeigen(Rechteck_Zoomen(Ausschnitt_Von(chart()), a.x(), a.y(), b.x(), b.y()));
        }
        ereignis->accept();
        return;
    }
    QChartView::mouseReleaseEvent(ereignis);
}

void Diagrammansicht::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && Zuruecksetzen) {
        FZug = Zug::Keiner;
        Band->hide();
        Zuruecksetzen();
        ereignis->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(ereignis);
}

void Diagrammansicht::wheelEvent(QWheelEvent* ereignis)
{
    const double rasten = ereignis->angleDelta().y() / 120.0;
    if (rasten == 0.0 || !Zeigen) {
        ereignis->ignore();
        return;
    }
    const QPointF a = Anteil(ereignis->position());
    Zeigen(Zoomen(Ausschnitt_Von(chart()), a.x(), a.y(), std::pow(Radfaktor, rasten)));
    ereignis->accept();
}

void Diagrammansicht::leaveEvent(QEvent* ereignis)
{
    if (Zeiger)
        Zeiger(std::nullopt);
    QChartView::leaveEvent(ereignis);
}

} // namespace fitwerk
