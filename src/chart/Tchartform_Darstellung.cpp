// The chart's look as the user changes it: colours, fonts, legend, grid and depth.
#include "chart/Tchartform.h"

#include "chart/Diagrammansicht.h"
#include "chart/Diagrammschicht.h"
#include "data/TDaten.h"
#include "document/Dokument.h"
#include "uikit/Rueckfragen.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>


namespace fitwerk {

// Menu commands change colours, legend, grid, error bars and the 3D look directly on the series,
// axes and legend of FChart, and most end with Neu_Zeichnen for the drawn layers. Check marks
// serve as stored state: several commands read them through Haken or Eintrag, flip them and apply
// the result. The 3D look lives in Raum, and Raum_Anpassen shares Flaeche_Fest with zooming, so
// the flag must tell at any time whether the plot area is held. Nachziehen refits that area and
// repaints.
void Tchartform::Serieeinfaerben(int nummer)
{
    const QList<QAbstractSeries*> reihen = FChart->series();
    // nummer counts from 0 in the order of the series; the menus have four fixed entries, and
    // those beyond the last series do nothing.
    if (nummer >= reihen.size())
        return;
    auto* reihe = qobject_cast<QXYSeries*>(reihen.at(nummer));
    if (reihe == nullptr)
        return;
    const auto farbe = Dialoge().Farbe(this, Reihenfarbe(reihe));
    if (!farbe)
        return;
    // Band lines share one colour: picking one recolours them all, picking another series
    // recolours that one alone.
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
        // With two series, i = 2 gives 2 > 1 and the entries show, i = 3 gives 2 > 2 and they are
        // hidden.
        const bool sichtbar = n > i - 1;
        Eintrag(QStringLiteral("Color%1").arg(i).toLatin1().constData())->setVisible(sichtbar);
        Eintrag(QStringLiteral("ShowSeries%1Labels1").arg(i).toLatin1().constData())->setVisible(sichtbar);
    }
    // As the series entries: only when the data have uncertainties.
    Eintrag("ErrorBars1")->setVisible(Eintrag("ErrorBars1")->isEnabled());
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
    // The pop-up entry holds the state for both menus, as the menu bar's 3D entry is not
    // checkable.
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
    // The grid is hidden through its pen, not its visibility, so the setting made by Grid1Click
    // outlasts the 3D look.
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
    // An empty rectangle hands the plot area back to the chart's own layout, also when zooming had
    // held it.
    FChart->setPlotArea(QRectF());
    Flaeche_Fest = false;
    if (Raum.An && FChart->layout() != nullptr) {
        FChart->layout()->invalidate();
        FChart->layout()->activate();
        const QRectF flaeche = FChart->plotArea();
        // With a depth of 20, an area of 400 x 300 becomes 380 x 280, its left and bottom edges
        // staying; one of 40 or less either way is left to the chart.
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

void Tchartform::Legendeanzeigen1Click()
{
    const bool sichtbar = !FChart->legend()->isVisible();
    for (QAbstractSeries* reihe : FChart->series())
        Legendenbild_Setzen(qobject_cast<QXYSeries*>(reihe), sichtbar);
    FChart->legend()->setVisible(sichtbar);
    Haken_Setzen("Legende", sichtbar);
}

void Tchartform::Legende_Ausrichten(Qt::Alignment seite)
{
    FChart->legend()->setAlignment(seite);
}

void Tchartform::Grid1Click()
{
    const bool an = !Haken("Gitter");
    Haken_Setzen("Gitter", an);
    // The hidden axes get the setting too, so a change between linear and logarithmic keeps the
    // grid.
    for (QAbstractAxis* achse : Achsen(Qt::Horizontal) + Achsen(Qt::Vertical))
        achse->setGridLineVisible(an);
    Neu_Zeichnen();
}

void Tchartform::Fehlerbalken_Anpassen(const TDaten& daten)
{
    const Wertefeld& punkte = daten.Feld();
    const bool offen = std::any_of(punkte.begin(), punkte.end(), [](const Werttyp& p) { return p.Hat_U(); });
    // The entries come before Fehlerbalken_Sichtbar, which reads whether they are enabled. Empty
    // data have no uncertainties and disable them.
    for (QAction* eintrag : {Eintrag("ErrorBars1"), Eintrag("Fehlerbalken1")})
        eintrag->setEnabled(offen);
    const bool an = Fehlerbalken_Sichtbar();
    for (QAbstractSeries* reihe : FChart->series())
        if (Ist_Punktreihe(reihe))
            Fehlerbalken_Zeigen(qobject_cast<QXYSeries*>(reihe), an);
    Neu_Zeichnen();
}

bool Tchartform::Fehlerbalken_Sichtbar() const
{
    return Haken("Fehlerbalken") && Eintrag("Fehlerbalken1")->isEnabled();
}

void Tchartform::Fehlerbalken_Umschalten()
{
    Haken_Setzen("Fehlerbalken", !Haken("Fehlerbalken"));
    Fehlerbalken_Anpassen(Dok.Daten());
}

void Tchartform::Neu_Zeichnen()
{
    for (QGraphicsItem* kind : FChart->childItems())
        if (dynamic_cast<Diagrammschicht*>(kind) != nullptr)
            kind->update();
    FChart->update();
}

} // namespace fitwerk
