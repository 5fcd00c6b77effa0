#include "chart/Chartvorlage.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLocale>

namespace fitwerk {

QChart* Schlichter_Chart(const QString& name)
{
    auto* chart = new QChart;
    chart->setObjectName(name);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

} // namespace fitwerk
