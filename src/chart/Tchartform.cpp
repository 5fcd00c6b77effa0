#include "chart/Tchartform.h"

#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "calibration/Kalibrierlinien.h"
#include "chart/Achsen.h"
#include "chart/Diagrammansicht.h"
#include "chart/Grafikaufbau.h"
#include "chart/Plotdaten.h"
#include "chart/Residuen.h"
#include "chart/Restgrafik.h"
#include "data/TDaten.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "settings/Einstellungsspeicher.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLocale>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

// The grid as the chart window draws it: wide, but pale enough to stay behind the data.
QPen Gitterstift(qreal breite)
{
    return QPen(QColor(228, 228, 228), breite);
}

} // namespace

Tchartform::Tchartform(Dokument& dokument, Bedienung& bedienung, Tgrafik_Einstellungen& plotdialog,
                       Teinstellungsdialog_Ausgabe& ausgabe)
    : QWidget(bedienung.Rahmen(), Qt::Window), Dok(dokument), Bed(bedienung), Plotdialog(plotdialog), Ausgabe(ausgabe)
{
    setObjectName(QStringLiteral("Chartform"));
    setWindowTitle(QStringLiteral("Skarvel Chart"));
    Hilfetaste(this, Hilfe_Diagramm);
    QFont schrift = font();
    schrift.setFamilies({QStringLiteral("Tahoma"), schrift.family()});
    setFont(schrift);

    FChart = new QChart;
    Diagramm_Einrichten(FChart, QStringLiteral("Chart"));
    FChart->setTitle(QStringLiteral("TChart"));
    QFont titel = FChart->titleFont();
    titel.setBold(true);
    titel.setPixelSize(17);
    FChart->setTitleFont(titel);
    FChart->setTitleBrush(Qt::black);
    QLegend* legende = FChart->legend();
    QFont legendenschrift = legende->font();
    legendenschrift.setPointSize(10);
    legende->setFont(legendenschrift);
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
        achse->setMinorTickCount(-1);
        achse->setMinorGridLineVisible(false);
        achse->setRange(1, 10);
    }
    for (QAbstractAxis* achse : {static_cast<QAbstractAxis*>(FAchseX), static_cast<QAbstractAxis*>(FAchseY),
                                 static_cast<QAbstractAxis*>(FLogX), static_cast<QAbstractAxis*>(FLogY)}) {
        QFont beschriftung = achse->labelsFont();
        beschriftung.setPixelSize(12);
        achse->setLabelsFont(beschriftung);
        achse->setLabelsColor(Qt::black);
        QFont titelschrift = achse->titleFont();
        titelschrift.setPointSize(11);
        titelschrift.setBold(false);
        achse->setTitleFont(titelschrift);
        achse->setTitleBrush(Qt::black);
        achse->setGridLinePen(Gitterstift(1));
        QPen linie = achse->linePen();
        linie.setColor(Achsenfarbe);
        achse->setLinePen(linie);
    }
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
    Raum.Gitterstift = Gitterstift(1);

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
    connect(FAnsicht, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ort) { PopupMenu1->popup(FAnsicht->mapToGlobal(ort)); });
    connect(FChart, &QChart::plotAreaChanged, this, [this] { Teilung_Anpassen(); });
    connect(FChart, &QGraphicsWidget::geometryChanged, this, [this] { Raum_Anpassen(); });

    FRest = new Restgrafik(this);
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
    resize(800, 600 + MainMenu1->sizeHint().height() + FStatus->sizeHint().height());
    Bed.Befehl([this] { Formpos_Laden(this); });
    connect(&Dok, &Dokument::Geaendert, this, &Tchartform::Dokument_Geaendert);
}

Tchartform::~Tchartform() = default;

QAction* Tchartform::Eintrag(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name));
}

void Tchartform::Grafik1Click()
{
    connect(&Plotdialog, &QDialog::accepted, this, &Tchartform::Dialog_Bestaetigt, Qt::UniqueConnection);
    Bed.Einstellungen_Zeigen(&Plotdialog, true);
}

void Tchartform::Dialog_Bestaetigt()
{
    Bed.Befehl([this] { Grafik_Anzeigen(); });
}

void Tchartform::Grafik_Anzeigen()
{
    Grafik_Aufbauen(*this, Dok.Daten(), Dok.Regression(), Vorgaben_Lesen(Plotdialog, &Ausgabe));
    Bed.Einstellungen_Zeigen(this, true);
}

void Tchartform::Dokument_Geaendert()
{
    if (!isVisible())
        return;
    try {
        // A part zoomed into stays in view while the data change beneath it.
        const bool gezoomt = FGezoomt;
        const Ausschnitt alt = Sichtausschnitt();
        Grafik_Aufbauen(*this, Dok.Daten(), Dok.Regression(), Vorgaben_Lesen(Plotdialog, &Ausgabe));
        if (gezoomt)
            Ausschnitt_Setzen(alt);
    } catch (const std::exception&) {
        // A curve that faults keeps the chart as it was; the next command reports it.
    }
}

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

void Tchartform::Zusammengesetzt(const TDaten& daten, const TRegression& regression, const Grafikvorgaben& v)
{
    FGrund = Sichtausschnitt();
    FVorgaben = v;
    FGezoomt = false;
    Flaeche_Freigeben();
    FStatus->clearMessage();
    FRest->Aufbauen(daten, regression, v);
    FRest->X_Bereich(FGrund.Xmin, FGrund.Xmax);
    Residuen_Anpassen();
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

// The entry is open only for fits that leave residuals; the plot shows when it is ticked.
void Tchartform::Residuen_Anpassen()
{
    QAction* eintrag = Eintrag("Residuenzeigen1");
    eintrag->setEnabled(Hat_Residuen(Dok.Regression()));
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
    const qreal reichweite = std::max(6.0, FVorgaben.Hoehe_Kreuze / 2.0);
    qreal beste = reichweite * reichweite;
    int treffer = -1;
    const Wertefeld& punkte = Dok.Daten().Feld();
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const Werttyp& p = punkte[i];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !abb.Innen(p.X, p.Y))
            continue;
        const QPointF d = abb(p.X, p.Y) - *ort;
        const qreal abstand = QPointF::dotProduct(d, d);
        if (abstand <= beste) {
            beste = abstand;
            treffer = static_cast<int>(i);
        }
    }
    if (treffer >= 0) {
        const Werttyp& p = punkte[static_cast<std::size_t>(treffer)];
        text += QStringLiteral("   Punkt %1%2: X = %3, Y = %4")
                    .arg(treffer + 1)
                    .arg(p.Ausschluss ? QStringLiteral(" (ausgeschlossen)") : QString())
                    .arg(sprache.toString(p.X, 'g', QLocale::FloatingPointShortest),
                         sprache.toString(p.Y, 'g', QLocale::FloatingPointShortest));
    }
    FStatus->showMessage(text);
}

void Tchartform::Grafikfenster1Click()
{
    Bed.Einstellungen_Zeigen(this, false);
}

void Tchartform::Setdefaults()
{
    FChart->legend()->setAlignment(Qt::AlignBottom);
    Raum.Gitterstift = Gitterstift(3);
    for (QAbstractAxis* achse : Achsen(Qt::Vertical) + Achsen(Qt::Horizontal))
        achse->setGridLinePen(Raum.Gitterstift);
    Raum_Setzen(false);
    FChart->removeAllSeries();
    const bool legende = FChart->series().size() > 1;
    FChart->legend()->setVisible(legende);
    Eintrag("ShowLegend1")->setChecked(legende);
    Eintrag("Legendezeigen1")->setChecked(legende);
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

void Tchartform::closeEvent(QCloseEvent* ereignis)
{
    Bed.Befehl([this] { Formpos_Speichern(this); });
    QWidget::closeEvent(ereignis);
}

} // namespace fitwerk
