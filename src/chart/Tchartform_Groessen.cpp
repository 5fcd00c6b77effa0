// The size commands: fonts of title, legend, axes and labels, and the size of the chart.
#include "chart/Tchartform.h"

#include "chart/Diagrammansicht.h"
#include "uikit/Rueckfragen.h"

#include <QChart>
#include <QLegend>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

// A font of the chart (read and written through its owner's accessors) in another size.
template <class Besitzer, class T>
void Groesse_Aendern(Besitzer& besitzer, QFont (T::*lesen)() const, void (T::*setzen)(const QFont&), int punkte)
{
    QFont schrift = (besitzer.*lesen)();
    // Only the size changes; family and style stay. Qt refuses point sizes of 0 and less, which
    // the s - 2 in Commonfontsize1Click reaches for s = 2; here it becomes 1.
    schrift.setPointSize(std::max(punkte, 1));
    (besitzer.*setzen)(schrift);
}

// The size of a font in points, also for one given in pixels.
int Punkte_von(const QFont& schrift, const QWidget* fenster)
{
    // pointSize() is -1 for a font set in pixels.
    if (schrift.pointSize() > 0)
        return schrift.pointSize();
    // At 96 dpi the start font of 13 pixels gives 13 * 72 / 96 = 9.75, rounded to 10.
    return static_cast<int>(std::lround(schrift.pixelSize() * 72.0 / fenster->logicalDpiY()));
}

} // namespace

// Takes only the size from the font chosen and spreads it in fixed steps: 10 points give 10 for
// legend and axes, 14 for the title and 8 for the point labels. Cancelling changes nothing.
void Tchartform::Commonfontsize1Click()
{
    QFont start(QStringLiteral("Tahoma"));
    start.setPixelSize(13);
    const auto schrift = Dialoge().Schrift(this, start);
    if (!schrift)
        return;
    const int s = Punkte_von(*schrift, this);
    Groesse_Aendern(*FChart->legend(), &QLegend::font, &QLegend::setFont, s);
    Groesse_Aendern(*FChart, &QChart::titleFont, &QChart::setTitleFont, s + 4);
    for (QAbstractAxis* achse : Achsen(Qt::Vertical) + Achsen(Qt::Horizontal))
        Groesse_Aendern(*achse, &QAbstractAxis::labelsFont, &QAbstractAxis::setLabelsFont, s);
    for (QAbstractSeries* reihe : FChart->series())
        Groesse_Aendern(*qobject_cast<QXYSeries*>(reihe), &QXYSeries::pointLabelsFont, &QXYSeries::setPointLabelsFont,
                        s - 2);
    Neu_Zeichnen();
}

// Asks for a whole number, with vorgabe as the start value. Cancelling, text that is no whole
// number and values below 1 all give nullopt, on which the callers leave everything as it was: "
// 12 " gives 12, while "12.5", "0" and an empty field give nothing.
std::optional<int> Tchartform::Groesse_Erfragen(const QString& titel, const QString& aufforderung, int vorgabe)
{
    const auto text = Dialoge().Eingabe(this, titel, aufforderung, QString::number(vorgabe));
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int wert = text->trimmed().toInt(&ok);
    // Sizes below one pixel or point cannot be drawn; they change nothing like other input.
    if (!ok || wert < 1)
        return std::nullopt;
    return wert;
}

void Tchartform::Labelfontsize()
{
    const auto wert = Groesse_Erfragen(tr("Labelgröße"), tr("Labels"),
                                       Punkte_von(FAchseY->labelsFont(), this));
    if (!wert)
        return;
    for (QAbstractSeries* reihe : FChart->series())
        Groesse_Aendern(*qobject_cast<QXYSeries*>(reihe), &QXYSeries::pointLabelsFont, &QXYSeries::setPointLabelsFont,
                        *wert);
    Neu_Zeichnen();
}

// The linear axis supplies the start value, but the logarithmic one takes the new size as well, so
// a later change of the axis kind keeps it.
void Tchartform::Labelsizeleft1Click()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Label Size"), tr("Linke Achse"),
                                           Punkte_von(FAchseY->labelsFont(), this)))
        for (QAbstractAxis* achse : Achsen(Qt::Vertical))
            Groesse_Aendern(*achse, &QAbstractAxis::labelsFont, &QAbstractAxis::setLabelsFont, *wert);
}

void Tchartform::Bottomaxesizeclick()
{
    if (const auto wert = Groesse_Erfragen(tr("Labelgröße"), tr("untere Achse"),
                                           Punkte_von(FAchseX->labelsFont(), this)))
        for (QAbstractAxis* achse : Achsen(Qt::Horizontal))
            Groesse_Aendern(*achse, &QAbstractAxis::labelsFont, &QAbstractAxis::setLabelsFont, *wert);
}

void Tchartform::Legendsize1Click()
{
    if (const auto wert = Groesse_Erfragen(tr("Legendengröße"), tr("Legende"),
                                           Punkte_von(FChart->legend()->font(), this)))
        Groesse_Aendern(*FChart->legend(), &QLegend::font, &QLegend::setFont, *wert);
}

void Tchartform::Titelgroesseclick()
{
    if (const auto wert = Groesse_Erfragen(tr("Titelgröße"), QStringLiteral("Chart Title"),
                                           Punkte_von(FChart->titleFont(), this)))
        Groesse_Aendern(*FChart, &QChart::titleFont, &QChart::setTitleFont, *wert);
}

// The number entered is the width of the chart view, not of the window, so the difference between
// the two is added back. A view of 600 in a window of 620, set to 500, asks for a window of 520.
void Tchartform::Breite_setzen()
{
    if (const auto wert = Groesse_Erfragen(tr("Breite verändern"), tr("Neue Breite:"),
                                           FAnsicht->width()))
        resize(*wert + (width() - FAnsicht->width()), height());
}

// As Breite_setzen: whatever height the window has beyond the view, such as the menu bar, is added
// to the number entered.
void Tchartform::Hoehe_setzen()
{
    if (const auto wert = Groesse_Erfragen(tr("Höhe verändern"), tr("Neue Höhe:"),
                                           FAnsicht->height()))
        resize(width(), *wert + (height() - FAnsicht->height()));
}

} // namespace fitwerk
