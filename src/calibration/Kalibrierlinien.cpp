#include "calibration/Kalibrierlinien.h"

#include "calibration/Kalibriertabelle.h"
#include "chart/Achsen.h"
#include "regression/TRegression.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>

#include <cmath>

namespace fitwerk {

namespace {

const char* const Merkmal = "fitwerk_kalibrierlinie";

void Linie(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const QString& name, double stelle, const QColor& farbe)
{
    if (!std::isfinite(stelle))
        return;
    auto* linie = new QLineSeries;
    linie->setName(name);
    linie->setProperty(Merkmal, true);
    QPen stift(farbe, 2, Qt::DashLine);
    linie->setPen(stift);
    // Drawn by the chart window like the curve and the band.
    linie->setOpacity(0.0);
    chart->addSeries(linie);
    linie->attachAxis(x);
    linie->attachAxis(y);
    linie->replace({QPointF(stelle, Achsenmin(y)), QPointF(stelle, Achsenmax(y))});
}

} // namespace

void Kalibrierlinien_Setzen(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const TRegression& regression, bool an)
{
    const auto reihen = chart->series();
    for (QAbstractSeries* reihe : reihen)
        if (reihe->property(Merkmal).toBool()) {
            chart->removeSeries(reihe);
            delete reihe;
        }
    if (!an || !regression.Kalibrierbar())
        return;
    const Kalibrierung k = Kalibrieren(regression);
    if (!k.Ok)
        return;
    // Axes keep their fixed ranges while the lines join.
    const double xu = Achsenmin(x), xo = Achsenmax(x), yu = Achsenmin(y), yo = Achsenmax(y);
    Linie(chart, x, y, QCoreApplication::translate("Kalibrierlinien", "Nachweisgrenze"), k.X_NG, QColor(40, 90, 200));
    Linie(chart, x, y, QCoreApplication::translate("Kalibrierlinien", "Bestimmungsgrenze"), k.X_BG, QColor(200, 110, 0));
    Achsenbereich_Setzen(x, xu, xo);
    Achsenbereich_Setzen(y, yu, yo);
}

} // namespace fitwerk
