#include "chart/Achsen.h"

#include "chart/Plotdaten.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLocale>
#include <QLogValueAxis>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace fitwerk {

void Diagramm_Einrichten(QChart* chart, const QString& name)
{
    chart->setObjectName(name);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
}

QAbstractAxis* Achse_Von(const QChart* chart, Qt::Orientation richtung)
{
    for (QAbstractAxis* achse : chart->axes(richtung))
        if (achse->isVisible())
            return achse;
    return nullptr;
}

bool Ist_Logarithmisch(const QAbstractAxis* achse)
{
    return qobject_cast<const QLogValueAxis*>(achse) != nullptr;
}

double Achsenmin(const QAbstractAxis* achse)
{
    if (const auto* log = qobject_cast<const QLogValueAxis*>(achse))
        return log->min();
    if (const auto* wert = qobject_cast<const QValueAxis*>(achse))
        return wert->min();
    return 0.0;
}

double Achsenmax(const QAbstractAxis* achse)
{
    if (const auto* log = qobject_cast<const QLogValueAxis*>(achse))
        return log->max();
    if (const auto* wert = qobject_cast<const QValueAxis*>(achse))
        return wert->max();
    return 1.0;
}

void Achsenbereich_Setzen(QAbstractAxis* achse, double min, double max)
{
    if (auto* log = qobject_cast<QLogValueAxis*>(achse))
        log->setRange(min, max);
    else if (auto* wert = qobject_cast<QValueAxis*>(achse))
        wert->setRange(min, max);
}

Ausschnitt Ausschnitt_Von(const QChart* chart)
{
    Ausschnitt a;
    if (const QAbstractAxis* x = Achse_Von(chart, Qt::Horizontal)) {
        a.Xmin = Achsenmin(x);
        a.Xmax = Achsenmax(x);
        a.LogX = Ist_Logarithmisch(x);
    }
    if (const QAbstractAxis* y = Achse_Von(chart, Qt::Vertical)) {
        a.Ymin = Achsenmin(y);
        a.Ymax = Achsenmax(y);
        a.LogY = Ist_Logarithmisch(y);
    }
    return a;
}

Abbildung::Abbildung(const QChart* chart) : Flaeche(chart->plotArea()), A(Ausschnitt_Von(chart))
{
    Gueltig = Achse_Von(chart, Qt::Horizontal) != nullptr && Achse_Von(chart, Qt::Vertical) != nullptr &&
              Darstellbar(A) && Flaeche.isValid();
}

Flaechenabbildung Abbildung::Kern() const
{
    return {A, Flaeche.left(), Flaeche.top(), Flaeche.width(), Flaeche.height()};
}

QPointF Abbildung::operator()(double x, double y) const
{
    const Ort o = Kern()(x, y);
    return {o.X, o.Y};
}

QPointF Abbildung::Wert(QPointF ort) const
{
    return {Wert_An(A.Xmin, A.Xmax, A.LogX, (ort.x() - Flaeche.left()) / Flaeche.width()),
            Wert_An(A.Ymin, A.Ymax, A.LogY, (Flaeche.bottom() - ort.y()) / Flaeche.height())};
}

bool Abbildung::Innen(double x, double y) const
{
    return Kern().Innen(x, y);
}

void Teilung_Setzen(const QChart* chart, QValueAxis* achse, Qt::Orientation richtung)
{
    const bool waagrecht = richtung == Qt::Horizontal;
    const QRectF flaeche = chart->plotArea();
    const QFontMetricsF masse(achse->labelsFont());
    const QString muster =
        chart->locale().toString(std::max(std::fabs(achse->min()), std::fabs(achse->max())), 'f', 2);
    const qreal platz =
        waagrecht ? masse.horizontalAdvance(QStringLiteral("-") + muster) * 1.6 + 16 : masse.height() * 2.2;
    const qreal laenge = waagrecht ? flaeche.width() : flaeche.height();
    const int striche = std::clamp(static_cast<int>(laenge / std::max(platz, 1.0)), 2, 12);
    const Achsenteilung t = Teilung_Berechnen(achse->min(), achse->max(), striche);
    const QString format =
        t.Exponent ? QStringLiteral("%.2e") : QStringLiteral("%.%1f").arg(t.Nachkommastellen);
    if (achse->tickInterval() != t.Schritt || achse->tickAnchor() != t.Anker) {
        achse->setTickAnchor(t.Anker);
        achse->setTickInterval(t.Schritt);
    }
    if (achse->labelFormat() != format)
        achse->setLabelFormat(format);
}

void Teilung_Setzen(QLogValueAxis* achse)
{
    // Decades, with the multiples 2 to 9 of each as minor ticks between them.
    if (achse->base() != 10.0)
        achse->setBase(10.0);
    if (achse->minorTickCount() != Nebenstriche_Dekade)
        achse->setMinorTickCount(Nebenstriche_Dekade);
    // Localised numbers need a precision in the format.
    const QString format = QStringLiteral("%.4g");
    if (achse->labelFormat() != format)
        achse->setLabelFormat(format);
}

} // namespace fitwerk
