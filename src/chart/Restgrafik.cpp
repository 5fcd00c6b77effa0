/*
 * Fills and lays out the residual plot, a second chart whose X axis and plot edges follow another
 * one. Aufbauen replaces the series and sets the Y range; X_Bereich then sets the X range,
 * stretches the zero line and calls Teilung for the ticks. Flaeche_Angleichen stores the wanted
 * edges and Flaeche_Setzen applies them, also after a change of the chart's geometry. Gewichtet
 * and Vorbild are set from outside and read by Aufbauen and Teilung.
 */
#include "chart/Restgrafik.h"

#include "chart/Achsen.h"
#include "chart/Grafikaufbau.h"
#include "chart/Plotdaten.h"
#include "chart/Residuen.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace fitwerk {

QString Restgrafik::Titel_Residuen()
{
    return tr("Residuen");
}

QString Restgrafik::Titel_Ausgeschlossen()
{
    return tr("Ausgeschlossene Residuen");
}

Restgrafik::Restgrafik(QWidget* eltern)
    : QObject(eltern), FChart(new QChart), FX(new QValueAxis), FLogX(new QLogValueAxis), FY(new QValueAxis)
{
    Diagramm_Einrichten(FChart, QStringLiteral("Restchart"));
    FChart->legend()->hide();
    FLogX->setBase(10);
    FLogX->setLabelFormat(QStringLiteral("%.4g"));
    FLogX->setMinorTickCount(-1);
    for (QAbstractAxis* achse : {static_cast<QAbstractAxis*>(FX), static_cast<QAbstractAxis*>(FLogX),
                                 static_cast<QAbstractAxis*>(FY)}) {
        QFont schrift = achse->labelsFont();
        schrift.setPixelSize(11);
        achse->setLabelsFont(schrift);
        achse->setLabelsColor(Qt::black);
        achse->setGridLinePen(QPen(QColor(228, 228, 228), 1));
        QPen linie = achse->linePen();
        linie.setColor(Achsenfarbe);
        achse->setLinePen(linie);
    }
    // Dynamic ticks follow from an anchor and an interval, which Teilung can copy from the other
    // chart's axis.
    FX->setTickType(QValueAxis::TicksDynamic);
    FX->setMinorGridLineVisible(false);
    FY->setTickType(QValueAxis::TicksDynamic);
    QFont titel = FY->titleFont();
    titel.setPointSize(10);
    titel.setBold(false);
    for (QAbstractAxis* achse : {static_cast<QAbstractAxis*>(FX), static_cast<QAbstractAxis*>(FLogX),
                                 static_cast<QAbstractAxis*>(FY)}) {
        achse->setTitleFont(titel);
        achse->setTitleBrush(Qt::black);
    }
    FY->setTitleText(QStringLiteral("Y − F(X)"));
    // The axes were created without a parent; the chart takes ownership of them here. Both X axes
    // stay in it, and Aufbauen switches only their visibility.
    FChart->addAxis(FX, Qt::AlignBottom);
    FChart->addAxis(FLogX, Qt::AlignBottom);
    FChart->addAxis(FY, Qt::AlignLeft);
    FLogX->setVisible(false);
    new Diagrammschicht(FChart, Diagrammschicht::Art::Reihen, Flach);

    // The view takes over the chart and belongs to `eltern`, so this object only holds pointers to
    // both.
    FAnsicht = new QChartView(FChart, eltern);
    FAnsicht->setObjectName(QStringLiteral("Restansicht"));
    FAnsicht->setRenderHint(QPainter::Antialiasing);
    FAnsicht->setFrameShape(QFrame::NoFrame);
    FAnsicht->setMinimumHeight(60);
    connect(FChart, &QChart::plotAreaChanged, this, [this] { Teilung(); });
    connect(FChart, &QGraphicsWidget::geometryChanged, this, [this] { Flaeche_Setzen(); });
}

QAbstractAxis* Restgrafik::AchseX() const
{
    return Achse_Von(FChart, Qt::Horizontal);
}

void Restgrafik::Aufbauen(const TDaten& daten, const TRegression& regression, const Grafikvorgaben& v)
{
    FChart->removeAllSeries();
    // Removing the series deletes them, the old zero line included. The pointer is cleared at
    // once, so that an X_Bereich arriving before the new line exists does not touch the deleted
    // one.
    Nulllinie = nullptr;
    FX->setVisible(!v.LogX);
    FLogX->setVisible(v.LogX);
    // Read on its own, the panel names its X axis as the chart above does.
    for (QAbstractAxis* achse : {static_cast<QAbstractAxis*>(FX), static_cast<QAbstractAxis*>(FLogX)})
        achse->setTitleText(QString::fromStdString(daten.DimensionX).toHtmlEscaped());
    // Looked up only after the visibility has been switched, as the zero line and the range must
    // go to the axis of this composition.
    QAbstractAxis* gewollt = AchseX();
    for (QAbstractAxis* achse : FChart->axes())
        achse->setGridLineVisible(v.Gitternetz);
    const std::vector<Residuum> residuen =
        Hat_Residuen(regression) ? Residuen_Berechnen(daten, regression, Gewichtet) : std::vector<Residuum>();
    FY->setTitleText(Gewichtet ? QStringLiteral("(Y − F(X))·√w") : QStringLiteral("Y − F(X)"));

    QList<QPointF> drin;
    QList<QPointF> draussen;
    double groesste = 0.0;
    for (const Residuum& r : residuen) {
        // Zero and negative X have no place on a logarithmic axis. They are skipped before the
        // maximum is taken, so a point that is not shown cannot widen the Y range.
        if (v.LogX && !(r.X > 0.0))
            continue;
        (r.Ausschluss ? draussen : drin).append(QPointF(r.X, r.R));
        groesste = std::max(groesste, std::fabs(r.R));
    }
    // Symmetric about zero, a little wider than the largest residual.
    const double rand = groesste > 0.0 ? groesste * 1.1 : 1.0;
    // A largest residual of 2 gives -2.2 to 2.2. With no residuals, or only zeros, the range is -1
    // to 1, since a range of no height could not be drawn.
    FY->setRange(-rand, rand);
    Achsenbereich_Setzen(gewollt, v.Xu, v.Xo);

    Nulllinie = new QLineSeries;
    Nulllinie->setPen(QPen(QColor(90, 90, 90), 1));
    Nulllinie->setOpacity(0.0);
    QLineSeries* kreuze =
        Punktreihe_Anlegen(Titel_Residuen(), Punktform::Kreuz, v.Farbe_Kreuze, v.Breite_Kreuze, v.Hoehe_Kreuze);
    QLineSeries* kreise = Punktreihe_Anlegen(Titel_Ausgeschlossen(), Punktform::Kreis, QColor(255, 0, 0),
                                             v.Breite_Kreuze, v.Hoehe_Kreuze);
    for (QLineSeries* reihe : {Nulllinie, kreuze, kreise})
        FChart->addSeries(reihe);
    // Point series stay unattached: the chart would recompute them at every change of range.
    Nulllinie->attachAxis(gewollt);
    Nulllinie->attachAxis(FY);
    Punkte_Setzen(kreuze, std::move(drin));
    Punkte_Setzen(kreise, std::move(draussen));
    // The zero line has no points until this call gives it its two ends, so it has to come after
    // the line is created and attached.
    X_Bereich(v.Xu, v.Xo);
}

void Restgrafik::X_Bereich(double min, double max)
{
    QAbstractAxis* x = AchseX();
    const Achsenbereich b = Anzeigebereich(min, max);
    Achsenbereich_Setzen(x, b.Min, b.Max);
    // There is no zero line before the first Aufbauen; the range is set all the same.
    if (Nulllinie != nullptr)
        Nulllinie->replace({QPointF(Achsenmin(x), 0.0), QPointF(Achsenmax(x), 0.0)});
    Teilung();
}

void Restgrafik::Flaeche_Angleichen(qreal links, qreal rechts)
{
    if (links == Links && rechts == Rechts)
        return;
    Links = links;
    Rechts = rechts;
    Flaeche_Setzen();
}

// Measures the chart's own layout first and then moves only the left and right edges, keeping the
// top and height it found. The flag stops re-entry, because laying out the chart can raise
// geometryChanged, which leads back here.
void Restgrafik::Flaeche_Setzen()
{
    if (Flaeche_Laeuft || FChart->layout() == nullptr)
        return;
    Flaeche_Laeuft = true;
    // An empty rectangle returns the chart to automatic layout; otherwise the measurement below
    // would yield the edges fixed last time.
    FChart->setPlotArea(QRectF());
    FChart->layout()->invalidate();
    FChart->layout()->activate();
    const QRectF eigen = FChart->plotArea();
    // Only when the labels of the own Y axis fit left of the chart's edge.
    if (Rechts > Links && Links >= eigen.left() - 1 && Rechts <= FChart->size().width())
        FChart->setPlotArea(QRectF(Links, eigen.top(), Rechts - Links, eigen.height()));
    FChart->layout()->invalidate();
    FChart->layout()->activate();
    Teilung();
    Flaeche_Laeuft = false;
}

void Restgrafik::Teilung()
{
    Teilung_Setzen(FChart, FY, Qt::Vertical);
    // The ticks are copied only while both linear axes span exactly the same range; with another
    // range, or no Vorbild, the axis gets its own division.
    if (FX == AchseX() && Vorbild != nullptr && Achsenmin(FX) == Vorbild->min() && Achsenmax(FX) == Vorbild->max()) {
        // Setters run only on a difference, which spares the chart a new layout when nothing has
        // changed; plotAreaChanged leads here too.
        if (FX->tickAnchor() != Vorbild->tickAnchor() || FX->tickInterval() != Vorbild->tickInterval()) {
            FX->setTickAnchor(Vorbild->tickAnchor());
            FX->setTickInterval(Vorbild->tickInterval());
        }
        if (FX->minorTickCount() != Vorbild->minorTickCount())
            FX->setMinorTickCount(Vorbild->minorTickCount());
        if (FX->labelFormat() != Vorbild->labelFormat())
            FX->setLabelFormat(Vorbild->labelFormat());
    } else if (FX == AchseX()) {
        Teilung_Setzen(FChart, FX, Qt::Horizontal);
    } else
        Teilung_Setzen(FLogX);
}

} // namespace fitwerk
