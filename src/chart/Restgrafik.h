#pragma once

#include "chart/Diagrammschicht.h"

#include <QObject>

class QAbstractAxis;
class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;
class QWidget;

namespace fitwerk {

class TDaten;
class TRegression;
struct Grafikvorgaben;

// The residual plot below the chart: Y - F(X) of every point against X over the chart's
// X range, excluded points with their own marker, and the zero line.
class Restgrafik final : public QObject {
    Q_OBJECT

public:
    explicit Restgrafik(QWidget* eltern);

    // Fills the plot from the data set and the fit, in the chart's colours and symbols;
    // empty when the fit leaves no residuals.
    void Aufbauen(const TDaten& daten, const TRegression& regression, const Grafikvorgaben& v);
    // The weighted residuals instead of the plain ones, from the next composition on.
    bool Gewichtet = false;
    // Follows the chart's X range.
    void X_Bereich(double min, double max);
    // The plot area between the same left and right edges as the chart's, so that equal X
    // stand above each other.
    void Flaeche_Angleichen(qreal links, qreal rechts);

    // Ticks of the linear X axis: those of the chart's, so that both plots read alike.
    void Teilung();
    const QValueAxis* Vorbild = nullptr;

    QChart* Chart() const { return FChart; }
    QChartView* Ansicht() const { return FAnsicht; }
    QAbstractAxis* AchseX() const;
    QValueAxis* AchseY() const { return FY; }

    // Series titles.
    static QString Titel_Residuen();
    static QString Titel_Ausgeschlossen();

private:
    void Flaeche_Setzen();

    QChart* FChart;
    QChartView* FAnsicht;
    QValueAxis* FX;
    QLogValueAxis* FLogX;
    QValueAxis* FY;
    QLineSeries* Nulllinie = nullptr;
    Raumzustand Flach;
    qreal Links = -1;
    qreal Rechts = -1;
    bool Flaeche_Laeuft = false;
};

} // namespace fitwerk
