#pragma once

#include "chart/Ausschnitt.h"

#include <QChartView>

#include <functional>
#include <optional>

class QRubberBand;

namespace fitwerk {

// The chart's view with the ways of moving about in a plot that users know: drag a
// rectangle to zoom into it, the wheel zooms around the pointer, the middle button or
// Shift with the left one pans, a double click goes back to the composed range. The
// pointer's place is reported for the status line.
class Diagrammansicht final : public QChartView {
    Q_OBJECT

public:
    Diagrammansicht(QChart* chart, QWidget* eltern);

    // Set by the window: a new part to show, back to the composed range, and the pointer
    // in the chart's coordinates (nothing when it left the view).
    std::function<void(const Ausschnitt&)> Zeigen;
    std::function<void()> Zuruecksetzen;
    std::function<void(std::optional<QPointF>)> Zeiger;

    // One wheel notch zooms by this factor.
    static constexpr double Radfaktor = 0.8;
    // A drag shorter than this in either direction is a click, not a rectangle.
    static constexpr int Mindestrahmen = 5;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    enum class Zug { Keiner, Rahmen, Schieben };

    QPointF Im_Chart(QPointF ort) const;
    // The place as shares of the plot area, y from the bottom.
    QPointF Anteil(QPointF ort) const;

    Zug FZug = Zug::Keiner;
    QPoint Anfang;
    QPointF Letzter;
    QRubberBand* Band = nullptr;
};

} // namespace fitwerk
