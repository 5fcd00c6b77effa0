#pragma once

#include "chart/Grafikvorgaben.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QLineSeries;
class QXYSeries;

namespace fitwerk {

class TDaten;
class TRegression;


// Series titles in the interface language, in the order the composition adds the series.
QString Titel_Messwerte();
QString Titel_Ausgeschlossen();
QString Titel_Kurve();
QString Titel_Band();

// Fills the chart (emptied before) from the data set and the fit: title, the axes x and y
// with their fixed ranges, measured points, excluded points, fitted curve and the two band
// lines.
void Reihen_Aufbauen(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const TDaten& daten,
                     const TRegression& regression, const Grafikvorgaben& v);

// Samples curve and band lines of a composed chart afresh between xu and xo (evenly across
// the decades on a logarithmic X axis), as the chart shows another part.
void Linien_Abtasten(QChart* chart, const TRegression& regression, const Grafikvorgaben& v, double xu, double xo);

// The chart draws none of the series itself (they are fully transparent there); the chart
// window draws them, see Diagrammschicht. Point series: symbols only, no line; they are
// line series, which the chart handles fast for many points.
enum class Punktform { Kreuz, Kreis };
// Symbols are squares of `groesse` pixels, the dialog's "Höhe Kreuze".
QLineSeries* Punktreihe_Anlegen(const QString& titel, Punktform form, const QColor& farbe, int stiftbreite,
                                int groesse);
bool Ist_Punktreihe(const QAbstractSeries* reihe);
// A point series keeps its points beside the chart's own list, which stays empty: the chart
// would stroke an outline through all of them at each change (seconds for 10^6 points)
// only to leave them undrawn. Other series keep theirs in the chart.
void Punkte_Setzen(QXYSeries* reihe, QList<QPointF> punkte);
QList<QPointF> Punkte_von(const QXYSeries* reihe);
Punktform Form_von(const QXYSeries* reihe);
int Stiftbreite_von(const QXYSeries* reihe);
int Symbolgroesse_von(const QXYSeries* reihe);
// The symbol as the legend shows it, drawn at four times its size for sharp edges.
QImage Symbolbild(Punktform form, const QColor& farbe, int stiftbreite, int groesse);
// The legend shows a point series by its symbol image. The image is set only while the
// legend is shown: with it the chart recomputes an outline for every point at each change.
void Legendenbild_Setzen(QXYSeries* reihe, bool an);

// Error bars of a point series, Y - u to Y + u at X of every point with an uncertainty, and
// whether they are drawn (the chart window's switch). A point without u has no bar.
void Fehlerbalken_Setzen(QXYSeries* reihe, QList<QLineF> balken);
QList<QLineF> Fehlerbalken_von(const QXYSeries* reihe);
void Fehlerbalken_Zeigen(QXYSeries* reihe, bool an);
bool Fehlerbalken_Gezeigt(const QXYSeries* reihe);

// The two band lines share their colour: the colour commands set both.
bool Ist_Bandlinie(const QAbstractSeries* reihe);

// The colour of a series as the colour commands read and set it: the symbol colour of a
// point series, the line colour of the others.
QColor Reihenfarbe(const QXYSeries* reihe);
void Reihenfarbe_Setzen(QXYSeries* reihe, const QColor& farbe);

} // namespace fitwerk
