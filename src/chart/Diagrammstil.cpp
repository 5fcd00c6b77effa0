#include "chart/Diagrammstil.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>

namespace fitwerk {

void Diagrammstil::Anwenden(QChart* chart, const QList<QAbstractAxis*>& achsen) const
{
    QFont titel = chart->titleFont();
    titel.setBold(true);
    titel.setPixelSize(Titel_Pixel);
    chart->setTitleFont(titel);
    chart->setTitleBrush(Text);
    QLegend* legende = chart->legend();
    QFont legendenschrift = legende->font();
    legendenschrift.setPointSize(Legende_Punkte);
    legende->setFont(legendenschrift);
    for (QAbstractAxis* achse : achsen) {
        QFont beschriftung = achse->labelsFont();
        beschriftung.setPixelSize(Beschriftung_Pixel);
        achse->setLabelsFont(beschriftung);
        achse->setLabelsColor(Text);
        QFont titelschrift = achse->titleFont();
        titelschrift.setPointSize(Achsentitel_Punkte);
        titelschrift.setBold(false);
        achse->setTitleFont(titelschrift);
        achse->setTitleBrush(Text);
        achse->setGridLinePen(Gitterstift(1));
        QPen linie = achse->linePen();
        linie.setColor(Achse);
        achse->setLinePen(linie);
    }
}

} // namespace fitwerk
