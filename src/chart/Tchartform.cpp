/*
 * Builds the chart window and recomposes its content. Two paths lead to Aufbauen: the plot
 * dialog's OK, through Dialog_Bestaetigt and Grafik_Anzeigen, and a change of the document while
 * the window is visible. Both take their settings from Vorgaben. Aufbauen clears the chart with
 * Setdefaults, chooses the axes, fills the series and hands the same data to the residual plot. It
 * keeps the resulting ranges in FGrund and the settings in FVorgaben.
 */
#include "chart/Tchartform.h"

#include "uikit/Hilfe.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "chart/Achsen.h"
#include "chart/Diagrammansicht.h"
#include "chart/Grafikaufbau.h"
#include "chart/Restgrafik.h"
#include "data/TDaten.h"
#include "regression/Gewichtung.h"
#include "regression/TRegression.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "settings/Einstellungsspeicher.h"

#include <QAction>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLegend>
#include <QLogValueAxis>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QValueAxis>
#include <QVBoxLayout>


namespace fitwerk {

// The order matters: the axes exist before they are styled and added, the view needs the chart,
// the splitter needs both views, and the menus are made before the layout and the window height
// use MainMenu1.
Tchartform::Tchartform(Dokument& dokument, Bedienung& bedienung, Tgrafik_Einstellungen& plotdialog,
                       Teinstellungsdialog_Ausgabe& ausgabe)
    : QWidget(bedienung.Rahmen(), Qt::Window), Dok(dokument), Bed(bedienung), Plotdialog(plotdialog), Ausgabe(ausgabe)
{
    setObjectName(QStringLiteral("Chartform"));
    setWindowTitle(QStringLiteral("Skarvel Chart"));
    Hilfetaste(this, Hilfe_Diagramm);
    QFont schrift = font();
    schrift.setFamilies({Stil.Schrift, schrift.family()});
    setFont(schrift);

    FChart = new QChart;
    Diagramm_Einrichten(FChart, QStringLiteral("Chart"));
    FChart->setTitle(QStringLiteral("TChart"));
    QLegend* legende = FChart->legend();
    legende->setAlignment(Qt::AlignTop);
    legende->setReverseMarkers(true);
    legende->setMarkerShape(QLegend::MarkerShapeFromSeries);
    legende->hide();

    FAchseX = new QValueAxis(FChart);
    FAchseX->setObjectName(QStringLiteral("BottomAxis"));
    FAchseY = new QValueAxis(FChart);
    FAchseY->setObjectName(QStringLiteral("LeftAxis"));
    FLogX = new QLogValueAxis(FChart);
    FLogX->setObjectName(QStringLiteral("BottomAxisLog"));
    FLogY = new QLogValueAxis(FChart);
    FLogY->setObjectName(QStringLiteral("LeftAxisLog"));
    for (QLogValueAxis* achse : {FLogX, FLogY}) {
        achse->setBase(10);
        achse->setLabelFormat(QStringLiteral("%.4g"));
        // -1 lets Qt derive the number of minor ticks from the base.
        achse->setMinorTickCount(-1);
        achse->setMinorGridLineVisible(false);
        // A logarithmic axis needs a range above zero, even while it is not the one shown.
        achse->setRange(1, 10);
    }
    Stil.Anwenden(FChart, Achsen(Qt::Horizontal) + Achsen(Qt::Vertical));
    for (QValueAxis* achse : {FAchseX, FAchseY}) {
        achse->setMinorGridLineVisible(false);
        achse->setTickType(QValueAxis::TicksDynamic);
    }
    FAchseX->setMinorTickCount(1);
    FChart->addAxis(FAchseX, Qt::AlignBottom);
    FChart->addAxis(FAchseY, Qt::AlignLeft);
    FChart->addAxis(FLogX, Qt::AlignBottom);
    FChart->addAxis(FLogY, Qt::AlignLeft);
    Achsen_Waehlen(false, false);
    Raum.Gitterstift = Stil.Gitterstift(1);

    new Diagrammschicht(FChart, Diagrammschicht::Art::Wand, Raum);
    new Diagrammschicht(FChart, Diagrammschicht::Art::Tiefe, Raum);
    new Diagrammschicht(FChart, Diagrammschicht::Art::Reihen, Raum);

    FAnsicht = new Diagrammansicht(FChart, this);
    FAnsicht->Zeigen = [this](const Ausschnitt& a) { Ausschnitt_Setzen(a); };
    FAnsicht->Zuruecksetzen = [this] { Ansicht_Zuruecksetzen(); };
    FAnsicht->Zeiger = [this](std::optional<QPointF> ort) { Zeiger_Anzeigen(ort); };
    FAnsicht->setObjectName(QStringLiteral("ChartView"));
    FAnsicht->setRenderHint(QPainter::Antialiasing);
    FAnsicht->setRenderHint(QPainter::TextAntialiasing);
    FAnsicht->setFrameShape(QFrame::NoFrame);
    FAnsicht->setContextMenuPolicy(Qt::CustomContextMenu);
    // PopupMenu1 is read when the request comes; at this point of the constructor it is still
    // null.
    connect(FAnsicht, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ort) { PopupMenu1->popup(FAnsicht->mapToGlobal(ort)); });
    connect(FChart, &QChart::plotAreaChanged, this, [this] { Teilung_Anpassen(); });
    connect(FChart, &QGraphicsWidget::geometryChanged, this, [this] { Raum_Anpassen(); });

    FRest = new Restgrafik(this);
    // The residual plot copies its ticks from this axis through a plain pointer, so the axis must
    // not be replaced without setting it anew.
    FRest->Vorbild = FAchseX;
    FTeiler = new QSplitter(Qt::Vertical, this);
    FTeiler->setObjectName(QStringLiteral("Teiler"));
    FTeiler->setChildrenCollapsible(false);
    FTeiler->addWidget(FAnsicht);
    FTeiler->addWidget(FRest->Ansicht());
    FTeiler->setStretchFactor(0, 2);
    FTeiler->setStretchFactor(1, 1);
    FRest->Ansicht()->hide();
    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("Statuszeile"));
    FStatus->setSizeGripEnabled(false);

    Menues_Anlegen();
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(MainMenu1);
    anordnung->addWidget(FTeiler, 1);
    anordnung->addWidget(FStatus);

    // Round ticks from the start: the design chart shows its axes before any composition.
    Teilung_Anpassen();
    // The 800 by 600 are meant for the splitter with the charts; the menu bar and the status line
    // come on top.
    resize(800, 600 + MainMenu1->sizeHint().height() + FStatus->sizeHint().height());
    Bed.Befehl([this] { Formpos_Laden(this); });
    // Connected last, so that no change of the document reaches a window still being built.
    connect(&Dok, &Dokument::Geaendert, this, &Tchartform::Dokument_Geaendert);
}

Tchartform::~Tchartform() = default;

// Searches the children by object name and gives null for a name that does not exist, so a
// misspelt one shows only at run time.
QAction* Tchartform::Eintrag(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name));
}

void Tchartform::Grafik1Click()
{
    // The connection stays after the dialog closes. Without UniqueConnection each further click
    // would add another, and one OK would compose the chart several times.
    connect(&Plotdialog, &QDialog::accepted, this, &Tchartform::Dialog_Bestaetigt, Qt::UniqueConnection);
    Bed.Einstellungen_Zeigen(&Plotdialog, true);
}

void Tchartform::Dialog_Bestaetigt()
{
    Bed.Befehl([this] { Grafik_Anzeigen(); });
}

void Tchartform::Grafik_Anzeigen()
{
    // Composed before the window is shown; if this throws, the window is not brought up.
    Aufbauen(Dok.Daten(), Dok.Regression(), Vorgaben());
    Bed.Einstellungen_Zeigen(this, true);
}

Grafikvorgaben Tchartform::Vorgaben() const
{
    Grafikvorgaben v = Plotdialog.Vorgaben();
    // Grid, band and sigma replace whatever the plot dialog supplied. They are read from the
    // controls at each call, so a recomposition after a change of the document also uses their
    // current state.
    v.Gitternetz = Ausgabe.gitternetz->isChecked();
    v.Band = Ausgabe.band->isChecked();
    v.Sigma = Ausgabe.Sigma->value();
    return v;
}

void Tchartform::Aufbauen(const TDaten& daten, const TRegression& regression, const Grafikvorgaben& v)
{
    Setdefaults();
    // Must come before Reihen_Aufbauen, which is given the axes that Sichtachse returns after this
    // choice.
    Achsen_Waehlen(v.LogX, v.LogY);
    Reihen_Aufbauen(FChart, Sichtachse(Qt::Horizontal), Sichtachse(Qt::Vertical), daten, regression, v);
    Fehlerbalken_Anpassen(daten);
    Kalibrierlinien_Nachziehen(regression);
    Teilung_Anpassen();
    // Taken once the series and ticks are set, as these are the ranges the chart ended up with and
    // the ones to return to.
    FGrund = Sichtausschnitt();
    FVorgaben = v;
    FGezoomt = false;
    Flaeche_Freigeben();
    FStatus->clearMessage();
    // The tick alone is not enough: with Gewichtung::Keine the plain residuals and their axis
    // title are used. It has to be set before FRest->Aufbauen, which reads it.
    FRest->Gewichtet = Haken("GewichteteResiduen1") && regression.Vorgaben().Gewichte != Gewichtung::Keine;
    FRest->Aufbauen(daten, regression, v);
    // Replaces the range from the settings with the one the chart really shows, so that both plots
    // cover the same X.
    FRest->X_Bereich(FGrund.Xmin, FGrund.Xmax);
    Residuen_Anpassen();
}

void Tchartform::Dokument_Geaendert()
{
    if (!isVisible())
        return;
    try {
        // A part zoomed into stays in view while the data change beneath it.
        const bool gezoomt = FGezoomt;
        // Zoom state and visible part are saved first, because Aufbauen clears FGezoomt and sets
        // the ranges of the new composition.
        const Ausschnitt alt = Sichtausschnitt();
        Aufbauen(Dok.Daten(), Dok.Regression(), Vorgaben());
        if (gezoomt)
            Ausschnitt_Setzen(alt);
    } catch (const std::exception&) {
        // A curve that faults keeps the chart as it was; the next command reports it.
    }
}

void Tchartform::Grafikfenster1Click()
{
    // Nothing is composed here, and the false asks for a window that does not block, unlike the
    // call in Grafik_Anzeigen.
    Bed.Einstellungen_Zeigen(this, false);
}

void Tchartform::Setdefaults()
{
    FChart->legend()->setAlignment(Qt::AlignBottom);
    // The same pen goes to Raum and to all four axes, linear and logarithmic, so the grid keeps
    // its width when the axes are switched.
    Raum.Gitterstift = Stil.Gitterstift(3);
    for (QAbstractAxis* achse : Achsen(Qt::Vertical) + Achsen(Qt::Horizontal))
        achse->setGridLinePen(Raum.Gitterstift);
    Raum_Setzen(false);
    // This deletes the series objects, so pointers to them from an earlier composition must not be
    // used afterwards.
    FChart->removeAllSeries();
    const bool legende = FChart->series().size() > 1;
    FChart->legend()->setVisible(legende);
    Haken_Setzen("Legende", legende);
}

void Tchartform::closeEvent(QCloseEvent* ereignis)
{
    // Stored before the base class handles the event, while the window is still open at its place.
    Bed.Befehl([this] { Formpos_Speichern(this); });
    QWidget::closeEvent(ereignis);
}

} // namespace fitwerk
