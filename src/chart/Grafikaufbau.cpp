#include "chart/Grafikaufbau.h"

#include "chart/Achsen.h"
#include "chart/Plotdaten.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

namespace fitwerk {

namespace {

const char* const Merkmal_Form = "fitwerk_punktform";
const char* const Merkmal_Stift = "fitwerk_stiftbreite";
const char* const Merkmal_Groesse = "fitwerk_symbolgroesse";
const char* const Merkmal_Band = "fitwerk_bandlinie";
const char* const Merkmal_Punkte = "fitwerk_punkte";
const char* const Merkmal_Balken = "fitwerk_fehlerbalken";
const char* const Merkmal_Balken_An = "fitwerk_fehlerbalken_an";
const char* const Merkmal_Kurve = "fitwerk_kurve";

// The legend image is drawn this many times larger than the symbol.
constexpr int Bildfaktor = 4;

QList<QPointF> Punkte(const TDaten& daten, bool ausgeschlossen)
{
    QList<QPointF> punkte;
    punkte.reserve(daten.Anzahl());
    for (const Werttyp& p : daten.Feld())
        if (p.Ausschluss == ausgeschlossen)
            punkte.append(QPointF(p.X, p.Y));
    return punkte;
}

// The bars of the points a series shows: those with an uncertainty whose place the axes
// have (on a logarithmic Y axis the lower end may fall below the axis; it is cut there).
QList<QLineF> Balken(const TDaten& daten, bool ausgeschlossen, const Grafikvorgaben& v)
{
    QList<QLineF> balken;
    for (const Werttyp& p : daten.Feld()) {
        if (p.Ausschluss != ausgeschlossen || !p.Hat_U() || !std::isfinite(p.U) || !std::isfinite(p.X) ||
            !std::isfinite(p.Y) || (v.LogX && !(p.X > 0.0)) || (v.LogY && !(p.Y > 0.0)))
            continue;
        balken.append(QLineF(p.X, p.Y - p.U, p.X, p.Y + p.U));
    }
    return balken;
}

QList<QPointF> Punkte(const std::vector<Plotpunkt>& linie)
{
    QList<QPointF> punkte;
    punkte.reserve(static_cast<qsizetype>(linie.size()));
    for (const Plotpunkt& p : linie)
        punkte.append(QPointF(p.X, p.Y));
    return punkte;
}

QLineSeries* Linie(const QString& titel, const QColor& farbe, int breite)
{
    auto* linie = new QLineSeries;
    linie->setName(titel);
    QPen stift(farbe, breite);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    linie->setPen(stift);
    // The chart window draws the series itself (cut at the plot area also in vector files).
    linie->setOpacity(0.0);
    return linie;
}

void Anhaengen(QChart* chart, QXYSeries* reihe, QAbstractAxis* x, QAbstractAxis* y)
{
    chart->addSeries(reihe);
    // The chart recomputes the outline of every point of a series attached to an axis at
    // each change of its range; for many points that makes zooming slow. The points are
    // drawn by the chart window against the axes anyway, so point series stay unattached.
    if (Ist_Punktreihe(reihe))
        return;
    reihe->attachAxis(x);
    reihe->attachAxis(y);
}

void Achse_Einrichten(QAbstractAxis* achse, const Achsenbereich& bereich, const QString& titel, const Grafikvorgaben& v)
{
    Achsenbereich_Setzen(achse, bereich.Min, bereich.Max);
    QFont schrift = achse->labelsFont();
    schrift.setPointSize(12);
    achse->setLabelsFont(schrift);
    achse->setTitleText(titel);
    achse->setTitleVisible(true);
    achse->setGridLineVisible(v.Gitternetz);
    // "No Color" or width 0 leave the axis without its line.
    QPen stift = achse->linePen();
    stift.setColor(v.Farbe_Achse);
    stift.setWidth(v.Breite_Achse);
    achse->setLinePen(stift);
    achse->setLineVisible(v.Breite_Achse > 0 && v.Farbe_Achse.alpha() > 0);
}

// A logarithmic axis has no place for values <= 0: such points are left out.
QList<QPointF> Darstellbar(QList<QPointF> punkte, const Grafikvorgaben& v)
{
    if (v.LogX || v.LogY)
        punkte.removeIf([&v](const QPointF& p) { return (v.LogX && !(p.x() > 0.0)) || (v.LogY && !(p.y() > 0.0)); });
    return punkte;
}

Plotlinien Linien(const TRegression& regression, const Grafikvorgaben& v, double xu, double xo)
{
    return v.LogX && xu > 0.0 ? Linien_Berechnen(regression, Abtastpunkte_Logarithmisch(xu, xo), v.Band, v.Sigma)
                              : Linien_Berechnen(regression, xu, xo, v.Band, v.Sigma);
}

} // namespace

QString Titel_Messwerte()
{
    return QCoreApplication::translate("Grafikaufbau", "Meßwerte");
}

QString Titel_Ausgeschlossen()
{
    return QCoreApplication::translate("Grafikaufbau", "Ausgeschlossene Meßwerte");
}

QString Titel_Kurve()
{
    return QCoreApplication::translate("Grafikaufbau", "Meßkurve");
}

QString Titel_Band()
{
    return QCoreApplication::translate("Grafikaufbau", "Vertrauensband");
}

void Reihen_Aufbauen(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const TDaten& daten,
                     const TRegression& regression, const Grafikvorgaben& v)
{
    // Titles are rich text in the chart: the user's texts are shown as typed.
    chart->setTitle(QString::fromStdString(daten.Titel).toHtmlEscaped());
    QFont titelschrift = chart->titleFont();
    titelschrift.setPointSize(20);
    chart->setTitleFont(titelschrift);

    // The axes take their ranges first, so that adding the series rescales nothing.
    Achse_Einrichten(x, Anzeigebereich(v.Xu, v.Xo), QString::fromStdString(daten.DimensionX).toHtmlEscaped(), v);
    Achse_Einrichten(y, Anzeigebereich(v.Yu, v.Yo), QString::fromStdString(daten.DimensionY).toHtmlEscaped(), v);

    // Series go into the chart empty and take their points last, each in one step: every
    // change of axis or series recomputes the drawn geometry of all points.
    std::vector<std::pair<QXYSeries*, QList<QPointF>>> fuellung;
    QLineSeries* messwerte = Punktreihe_Anlegen(Titel_Messwerte(), Punktform::Kreuz, v.Farbe_Kreuze, v.Breite_Kreuze,
                                                v.Hoehe_Kreuze);
    Anhaengen(chart, messwerte, x, y);
    fuellung.emplace_back(messwerte, Punkte(daten, false));
    Fehlerbalken_Setzen(messwerte, Balken(daten, false, v));
    if (daten.AnzahlAusschluss() > 0) {
        QLineSeries* ausgeschlossen = Punktreihe_Anlegen(Titel_Ausgeschlossen(), Punktform::Kreis, QColor(255, 0, 0),
                                                         v.Breite_Kreuze, v.Hoehe_Kreuze);
        Anhaengen(chart, ausgeschlossen, x, y);
        fuellung.emplace_back(ausgeschlossen, Punkte(daten, true));
        Fehlerbalken_Setzen(ausgeschlossen, Balken(daten, true, v));
    }

    const Plotlinien linien = Linien(regression, v, v.Xu, v.Xo);
    QLineSeries* kurve = Linie(Titel_Kurve(), v.Farbe_Kurve, v.Breite_Kurve);
    kurve->setProperty(Merkmal_Kurve, true);
    Anhaengen(chart, kurve, x, y);
    fuellung.emplace_back(kurve, Punkte(linien.Kurve));
    if (v.Band && regression.Hat_Band()) {
        QLineSeries* oben = Linie(Titel_Band(), v.Farbe_Band, v.Breite_Band);
        oben->setProperty(Merkmal_Band, true);
        Anhaengen(chart, oben, x, y);
        fuellung.emplace_back(oben, Punkte(linien.Oben));
        QLineSeries* unten = Linie(QString(), v.Farbe_Band, v.Breite_Band);
        unten->setProperty(Merkmal_Band, true);
        Anhaengen(chart, unten, x, y);
        fuellung.emplace_back(unten, Punkte(linien.Unten));
        for (QLegendMarker* marke : chart->legend()->markers(unten))
            marke->setVisible(false);
    }
    // Ranges once more: attaching series must not have moved them.
    const Achsenbereich bx = Anzeigebereich(v.Xu, v.Xo);
    const Achsenbereich by = Anzeigebereich(v.Yu, v.Yo);
    Achsenbereich_Setzen(x, bx.Min, bx.Max);
    Achsenbereich_Setzen(y, by.Min, by.Max);
    for (auto& [reihe, punkte] : fuellung)
        Punkte_Setzen(reihe, Darstellbar(std::move(punkte), v));
}

void Linien_Abtasten(QChart* chart, const TRegression& regression, const Grafikvorgaben& v, double xu, double xo)
{
    const Plotlinien linien = Linien(regression, v, xu, xo);
    for (QAbstractSeries* reihe : chart->series()) {
        auto* linie = qobject_cast<QLineSeries*>(reihe);
        if (linie == nullptr || Ist_Punktreihe(linie))
            continue;
        if (linie->property(Merkmal_Kurve).toBool())
            linie->replace(Darstellbar(Punkte(linien.Kurve), v));
        else if (Ist_Bandlinie(linie))
            linie->replace(Darstellbar(Punkte(linie->name().isEmpty() ? linien.Unten : linien.Oben), v));
    }
}

QLineSeries* Punktreihe_Anlegen(const QString& titel, Punktform form, const QColor& farbe, int stiftbreite,
                                int groesse)
{
    auto* reihe = new QLineSeries;
    reihe->setName(titel);
    reihe->setProperty(Merkmal_Form, static_cast<int>(form));
    reihe->setProperty(Merkmal_Stift, stiftbreite);
    reihe->setProperty(Merkmal_Groesse, groesse);
    QPen ohne(Qt::NoPen);
    ohne.setColor(farbe);
    reihe->setPen(ohne);
    reihe->setOpacity(0.0);
    reihe->setMarkerSize(groesse);
    return reihe;
}

bool Ist_Punktreihe(const QAbstractSeries* reihe)
{
    return reihe != nullptr && reihe->property(Merkmal_Form).isValid();
}

void Punkte_Setzen(QXYSeries* reihe, QList<QPointF> punkte)
{
    if (Ist_Punktreihe(reihe))
        reihe->setProperty(Merkmal_Punkte, QVariant::fromValue(std::move(punkte)));
    else
        reihe->replace(std::move(punkte));
}

QList<QPointF> Punkte_von(const QXYSeries* reihe)
{
    return Ist_Punktreihe(reihe) ? reihe->property(Merkmal_Punkte).value<QList<QPointF>>() : reihe->points();
}

Punktform Form_von(const QXYSeries* reihe)
{
    return static_cast<Punktform>(reihe->property(Merkmal_Form).toInt());
}

int Stiftbreite_von(const QXYSeries* reihe)
{
    return reihe->property(Merkmal_Stift).toInt();
}

int Symbolgroesse_von(const QXYSeries* reihe)
{
    return reihe->property(Merkmal_Groesse).toInt();
}

QImage Symbolbild(Punktform form, const QColor& farbe, int stiftbreite, int groesse)
{
    const int seite = std::max(groesse, 1);
    QImage bild(seite * Bildfaktor, seite * Bildfaktor, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(Bildfaktor, Bildfaktor);
    QPen stift(farbe, std::max(stiftbreite, 1));
    stift.setCapStyle(Qt::FlatCap);
    maler.setPen(stift);
    const QRectF symbol(0, 0, seite, seite);
    const qreal rand = stift.widthF() / 2;
    if (form == Punktform::Kreis) {
        maler.drawEllipse(symbol.adjusted(rand, rand, -rand, -rand));
    } else {
        maler.drawLine(QPointF(symbol.left(), symbol.center().y()), QPointF(symbol.right(), symbol.center().y()));
        maler.drawLine(QPointF(symbol.center().x(), symbol.top()), QPointF(symbol.center().x(), symbol.bottom()));
    }
    maler.end();
    bild.setDevicePixelRatio(Bildfaktor);
    return bild;
}

void Fehlerbalken_Setzen(QXYSeries* reihe, QList<QLineF> balken)
{
    reihe->setProperty(Merkmal_Balken, QVariant::fromValue(std::move(balken)));
}

QList<QLineF> Fehlerbalken_von(const QXYSeries* reihe)
{
    return reihe->property(Merkmal_Balken).value<QList<QLineF>>();
}

void Fehlerbalken_Zeigen(QXYSeries* reihe, bool an)
{
    reihe->setProperty(Merkmal_Balken_An, an);
}

bool Fehlerbalken_Gezeigt(const QXYSeries* reihe)
{
    return reihe->property(Merkmal_Balken_An).toBool();
}

bool Ist_Bandlinie(const QAbstractSeries* reihe)
{
    return reihe != nullptr && reihe->property(Merkmal_Band).toBool();
}

QColor Reihenfarbe(const QXYSeries* reihe)
{
    return reihe->pen().color();
}

void Reihenfarbe_Setzen(QXYSeries* reihe, const QColor& farbe)
{
    QPen stift = reihe->pen();
    stift.setColor(farbe);
    reihe->setPen(stift);
    if (!reihe->lightMarker().isNull())
        Legendenbild_Setzen(reihe, true);
}

void Legendenbild_Setzen(QXYSeries* reihe, bool an)
{
    if (!Ist_Punktreihe(reihe))
        return;
    reihe->setLightMarker(an ? Symbolbild(Form_von(reihe), Reihenfarbe(reihe), Stiftbreite_von(reihe),
                                          Symbolgroesse_von(reihe))
                             : QImage());
}

} // namespace fitwerk
