// The chart's look as the user changes it: colours, fonts, legend, grid and depth.
#include "chart/Tchartform.h"

#include "chart/Diagrammansicht.h"
#include "chart/Diagrammschicht.h"
#include "uikit/Rueckfragen.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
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
    schrift.setPointSize(std::max(punkte, 1));
    (besitzer.*setzen)(schrift);
}

// The size of a font in points, also for one given in pixels.
int Punkte_von(const QFont& schrift, const QWidget* fenster)
{
    if (schrift.pointSize() > 0)
        return schrift.pointSize();
    return static_cast<int>(std::lround(schrift.pixelSize() * 72.0 / fenster->logicalDpiY()));
}

} // namespace

void Tchartform::Serieeinfaerben(int nummer)
{
    const QList<QAbstractSeries*> reihen = FChart->series();
    if (nummer >= reihen.size())
        return;
    auto* reihe = qobject_cast<QXYSeries*>(reihen.at(nummer));
    if (reihe == nullptr)
        return;
    const auto farbe = Dialoge().Farbe(this, Reihenfarbe(reihe));
    if (!farbe)
        return;
    for (QAbstractSeries* andere : reihen)
        if (andere == reihe || (Ist_Bandlinie(reihe) && Ist_Bandlinie(andere)))
            Reihenfarbe_Setzen(qobject_cast<QXYSeries*>(andere), *farbe);
    Neu_Zeichnen();
}

void Tchartform::Labelszeigen(QAction* sender, int nummer)
{
    const QList<QAbstractSeries*> reihen = FChart->series();
    if (nummer >= reihen.size())
        return;
    sender->setChecked(!sender->isChecked());
    if (auto* reihe = qobject_cast<QXYSeries*>(reihen.at(nummer)))
        reihe->setPointLabelsVisible(sender->isChecked());
    Neu_Zeichnen();
}

void Tchartform::PopupMenu1Popup()
{
    const qsizetype n = FChart->series().size();
    for (int i = 1; i <= 4; ++i) {
        const bool sichtbar = n > i - 1;
        Eintrag(QStringLiteral("Color%1").arg(i).toLatin1().constData())->setVisible(sichtbar);
        Eintrag(QStringLiteral("ShowSeries%1Labels1").arg(i).toLatin1().constData())->setVisible(sichtbar);
    }
}

void Tchartform::Hintergundfarbe1Click()
{
    const auto farbe = Dialoge().Farbe(this, FChart->backgroundBrush().color());
    if (!farbe)
        return;
    FChart->setBackgroundBrush(*farbe);
    // The back wall takes the colour too; it shows in the 3D look.
    QBrush wand = FChart->plotAreaBackgroundBrush();
    wand.setColor(*farbe);
    FChart->setPlotAreaBackgroundBrush(wand);
    Raum.Wandfarbe = *farbe;
    Neu_Zeichnen();
}

void Tchartform::Show3Dclick()
{
    QAction* eintrag = Eintrag("Show3D1");
    eintrag->setChecked(!eintrag->isChecked());
    Raum_Setzen(eintrag->isChecked());
}

// The 3D look: room above and to the right for the depth of the box, the grid moved
// from the front onto the walls.
void Tchartform::Raum_Setzen(bool an)
{
    if (Raum.An == an)
        return;
    Raum.An = an;
    Raum.Tiefe = Raumtiefe;
    for (QAbstractAxis* achse : Achsen(Qt::Horizontal) + Achsen(Qt::Vertical))
        achse->setGridLinePen(an ? QPen(Qt::transparent) : Raum.Gitterstift);
    Raum_Anpassen();
    Neu_Zeichnen();
}

// The box needs room above and to the right of the plot area, between it and the title,
// legend or window edge: the plot area the chart would choose, made smaller by the depth.
void Tchartform::Raum_Anpassen()
{
    if (Raum_Laeuft || (!Raum.An && !Flaeche_Fest))
        return;
    Raum_Laeuft = true;
    FChart->setPlotArea(QRectF());
    Flaeche_Fest = false;
    if (Raum.An && FChart->layout() != nullptr) {
        FChart->layout()->invalidate();
        FChart->layout()->activate();
        const QRectF flaeche = FChart->plotArea();
        if (flaeche.width() > 2 * Raum.Tiefe && flaeche.height() > 2 * Raum.Tiefe) {
            FChart->setPlotArea(flaeche.adjusted(0, Raum.Tiefe, -Raum.Tiefe, 0));
            Flaeche_Fest = true;
        }
        FChart->layout()->invalidate();
        FChart->layout()->activate();
    }
    Raum_Laeuft = false;
}

void Tchartform::Nachziehen()
{
    Raum_Anpassen();
    Neu_Zeichnen();
}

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
    const auto wert = Groesse_Erfragen(QStringLiteral("Labelgröße"), QStringLiteral("Labels"),
                                       Punkte_von(FAchseY->labelsFont(), this));
    if (!wert)
        return;
    for (QAbstractSeries* reihe : FChart->series())
        Groesse_Aendern(*qobject_cast<QXYSeries*>(reihe), &QXYSeries::pointLabelsFont, &QXYSeries::setPointLabelsFont,
                        *wert);
    Neu_Zeichnen();
}

void Tchartform::Labelsizeleft1Click()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Label Size"), QStringLiteral("Linke Achse"),
                                           Punkte_von(FAchseY->labelsFont(), this)))
        for (QAbstractAxis* achse : Achsen(Qt::Vertical))
            Groesse_Aendern(*achse, &QAbstractAxis::labelsFont, &QAbstractAxis::setLabelsFont, *wert);
}

void Tchartform::Bottomaxesizeclick()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Labelgröße"), QStringLiteral("untere Achse"),
                                           Punkte_von(FAchseX->labelsFont(), this)))
        for (QAbstractAxis* achse : Achsen(Qt::Horizontal))
            Groesse_Aendern(*achse, &QAbstractAxis::labelsFont, &QAbstractAxis::setLabelsFont, *wert);
}

void Tchartform::Legendsize1Click()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Legendengröße"), QStringLiteral("Legende"),
                                           Punkte_von(FChart->legend()->font(), this)))
        Groesse_Aendern(*FChart->legend(), &QLegend::font, &QLegend::setFont, *wert);
}

void Tchartform::Titelgroesseclick()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Titelgröße"), QStringLiteral("Chart Title"),
                                           Punkte_von(FChart->titleFont(), this)))
        Groesse_Aendern(*FChart, &QChart::titleFont, &QChart::setTitleFont, *wert);
}

void Tchartform::Breite_setzen()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Breite verändern"), QStringLiteral("Neue Breite:"),
                                           FAnsicht->width()))
        resize(*wert + (width() - FAnsicht->width()), height());
}

void Tchartform::Hoehe_setzen()
{
    if (const auto wert = Groesse_Erfragen(QStringLiteral("Höhe verändern"), QStringLiteral("Neue Höhe:"),
                                           FAnsicht->height()))
        resize(width(), *wert + (height() - FAnsicht->height()));
}

void Tchartform::Legendeanzeigen1Click()
{
    const bool sichtbar = !FChart->legend()->isVisible();
    for (QAbstractSeries* reihe : FChart->series())
        Legendenbild_Setzen(qobject_cast<QXYSeries*>(reihe), sichtbar);
    FChart->legend()->setVisible(sichtbar);
    Eintrag("ShowLegend1")->setChecked(sichtbar);
    Eintrag("Legendezeigen1")->setChecked(sichtbar);
}

void Tchartform::Legende_Ausrichten(Qt::Alignment seite)
{
    FChart->legend()->setAlignment(seite);
}

void Tchartform::Grid1Click()
{
    QAction* grid = Eintrag("Grid1");
    QAction* gitter = Eintrag("Gitter1");
    grid->setChecked(!grid->isChecked());
    gitter->setChecked(!gitter->isChecked());
    for (QAbstractAxis* achse : Achsen(Qt::Horizontal) + Achsen(Qt::Vertical))
        achse->setGridLineVisible(grid->isChecked());
    Neu_Zeichnen();
}

void Tchartform::Neu_Zeichnen()
{
    for (QGraphicsItem* kind : FChart->childItems())
        if (dynamic_cast<Diagrammschicht*>(kind) != nullptr)
            kind->update();
    FChart->update();
}

} // namespace fitwerk
