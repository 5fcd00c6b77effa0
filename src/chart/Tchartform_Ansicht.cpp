// The chart window's view: axes, the part shown (zoom and pan), the residual plot below
// the chart, the ticks and the pointer's read-out.
#include "chart/Tchartform.h"

#include "calibration/Kalibrierlinien.h"
#include "chart/Achsen.h"
#include "chart/Diagrammansicht.h"
#include "chart/Punktsuche.h"
#include "chart/Residuen.h"
#include "chart/Restgrafik.h"
#include "data/TDaten.h"
#include "regression/Gewichtung.h"
#include "regression/TRegression.h"
#include "document/Dokument.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLocale>
#include <QLogValueAxis>
#include <QSplitter>
#include <QStatusBar>
#include <QValueAxis>

#include <algorithm>

namespace fitwerk {

QChartView* Tchartform::Ansicht() const
{
    return FAnsicht;
}

QList<QAbstractAxis*> Tchartform::Achsen(Qt::Orientation richtung) const
{
    if (richtung == Qt::Horizontal)
        return {FAchseX, FLogX};
    return {FAchseY, FLogY};
}

QAbstractAxis* Tchartform::Sichtachse(Qt::Orientation richtung) const
{
    return Achse_Von(FChart, richtung);
}

void Tchartform::Achsen_Waehlen(bool log_x, bool log_y)
{
    // Both kinds stay in the chart; taking an axis out and in again leaves its drawing behind.
    FAchseX->setVisible(!log_x);
    FLogX->setVisible(log_x);
    FAchseY->setVisible(!log_y);
    FLogY->setVisible(log_y);
}

// The limit lines span the Y range shown.
void Tchartform::Kalibrierlinien_Nachziehen(const TRegression& regression)
{
    Kalibrierlinien_Setzen(FChart, Sichtachse(Qt::Horizontal), Sichtachse(Qt::Vertical), regression,
                           Eintrag("Kalibriergrenzen1")->isChecked());
}

Ausschnitt Tchartform::Sichtausschnitt() const
{
    return Ausschnitt_Von(FChart);
}

void Tchartform::Ausschnitt_Setzen(const Ausschnitt& a)
{
    if (!Darstellbar(a))
        return;
    Flaeche_Festhalten();
    Achsenbereich_Setzen(Sichtachse(Qt::Horizontal), a.Xmin, a.Xmax);
    Achsenbereich_Setzen(Sichtachse(Qt::Vertical), a.Ymin, a.Ymax);
    Linien_Abtasten(FChart, Dok.Regression(), FVorgaben, a.Xmin, a.Xmax);
    Kalibrierlinien_Nachziehen(Dok.Regression());
    FRest->X_Bereich(a.Xmin, a.Xmax);
    FGezoomt = true;
    Teilung_Anpassen();
    Neu_Zeichnen();
}

void Tchartform::Ansicht_Zuruecksetzen()
{
    Ausschnitt_Setzen(FGrund);
    FGezoomt = false;
    Flaeche_Freigeben();
}

// While the user zooms and pans, the frame of the plot stays where it is, although the axis
// labels change their width: it does not jump under the pointer, and the chart does not
// recompute every series for a new size at each step. A new size of the window frees it.
void Tchartform::Flaeche_Festhalten()
{
    if (Flaeche_Fest || Raum.An || !FChart->plotArea().isValid())
        return;
    FChart->setPlotArea(FChart->plotArea());
    Flaeche_Fest = true;
}

void Tchartform::Flaeche_Freigeben()
{
    if (!Flaeche_Fest || Raum.An)
        return;
    FChart->setPlotArea(QRectF());
    Flaeche_Fest = false;
}

bool Tchartform::Residuen_Sichtbar() const
{
    return !FRest->Ansicht()->isHidden();
}

void Tchartform::Residuen_Umschalten()
{
    QAction* eintrag = Eintrag("Residuenzeigen1");
    eintrag->setChecked(!eintrag->isChecked());
    Residuen_Anpassen();
}

void Tchartform::Gewichtete_Residuen_Umschalten()
{
    Haken_Setzen("GewichteteResiduen1", !Haken("GewichteteResiduen1"));
    FRest->Gewichtet = Haken("GewichteteResiduen1") && Dok.Regression().Vorgaben().Gewichte != Gewichtung::Keine;
    const Ausschnitt a = Sichtausschnitt();
    FRest->Aufbauen(Dok.Daten(), Dok.Regression(), FVorgaben);
    FRest->X_Bereich(a.Xmin, a.Xmax);
}

// The entry is open only for fits that leave residuals; the plot shows when it is ticked.
// Weighted residuals differ from the plain ones only when a weighting is set.
void Tchartform::Residuen_Anpassen()
{
    QAction* eintrag = Eintrag("Residuenzeigen1");
    eintrag->setEnabled(Hat_Residuen(Dok.Regression()));
    Eintrag("GewichteteResiduen1")
        ->setEnabled(eintrag->isEnabled() && Dok.Regression().Vorgaben().Gewichte != Gewichtung::Keine);
    const bool zeigen = eintrag->isEnabled() && eintrag->isChecked();
    if (zeigen == Residuen_Sichtbar())
        return;
    FRest->Ansicht()->setVisible(zeigen);
    if (zeigen) {
        const int hoehe = FTeiler->height();
        FTeiler->setSizes({hoehe * 2 / 3, hoehe - hoehe * 2 / 3});
    }
}

void Tchartform::Zeiger_Anzeigen(std::optional<QPointF> ort)
{
    const Abbildung abb(FChart);
    if (!ort || !abb.Gueltig || !abb.Flaeche.contains(*ort)) {
        FStatus->clearMessage();
        return;
    }
    const QLocale sprache = FChart->locale();
    const QPointF wert = abb.Wert(*ort);
    QString text = QStringLiteral("X: %1   Y: %2").arg(sprache.toString(wert.x(), 'g', 6), sprache.toString(wert.y(), 'g', 6));
    // The point nearest the pointer, when it lies within the reach of a symbol.
    const Wertefeld& punkte = Dok.Daten().Feld();
    const auto treffer = Naechster_Punkt(punkte, abb.Kern(), {ort->x(), ort->y()},
                                         std::max(6.0, FVorgaben.Hoehe_Kreuze / 2.0));
    if (treffer) {
        const Werttyp& p = punkte[*treffer];
        text += QStringLiteral("   ") + tr("Punkt %1%2: X = %3, Y = %4")
                                         .arg(*treffer + 1)
                                         .arg(p.Ausschluss ? QStringLiteral(" ") + tr("(ausgeschlossen)") : QString())
                    .arg(sprache.toString(p.X, 'g', QLocale::FloatingPointShortest),
                         sprache.toString(p.Y, 'g', QLocale::FloatingPointShortest));
    }
    FStatus->showMessage(text);
}

// Ticks at round values, as many as fit the plot area with room for their labels.
void Tchartform::Teilung_Anpassen()
{
    if (Teilung_Laeuft)
        return;
    Teilung_Laeuft = true;
    for (const Qt::Orientation richtung : {Qt::Horizontal, Qt::Vertical}) {
        if (auto* achse = qobject_cast<QValueAxis*>(Sichtachse(richtung)))
            Teilung_Setzen(FChart, achse, richtung);
        else if (auto* log = qobject_cast<QLogValueAxis*>(Sichtachse(richtung)))
            Teilung_Setzen(log);
    }
    if (FRest != nullptr) {
        FRest->Flaeche_Angleichen(FChart->plotArea().left(), FChart->plotArea().right());
        FRest->Teilung();
    }
    Teilung_Laeuft = false;
}

} // namespace fitwerk
