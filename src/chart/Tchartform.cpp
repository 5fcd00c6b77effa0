#include "chart/Tchartform.h"

#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "uikit/Speicherziel.h"
#include "uikit/Sanduhr.h"
#include "base/Datei.h"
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
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QSvgGenerator>
#include <QTextDocumentFragment>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fitwerk {

namespace {

// Print margins in per cent of the page: left, top, right, bottom.
constexpr qreal Rand_Links = 0.15;
constexpr qreal Rand_Oben = 0.12;
constexpr qreal Rand_Rechts = 0.15;
constexpr qreal Rand_Unten = 0.12;

const QString Speichertitel = QStringLiteral("Save Chart as an PNG Image");
const QString Bildfilter = QStringLiteral(
    "Portable Network Graphics (*.png);;Scalable Vector Graphics (*.svg);;Portable Document Format (*.pdf)");

// The grid as the chart window draws it: wide, but pale enough to stay behind the data.
QPen Gitterstift(qreal breite)
{
    return QPen(QColor(228, 228, 228), breite);
}

void Schreiben(const QString& dateiname, const QByteArray& inhalt)
{
    Datei_Schreiben(QFile::encodeName(dateiname).toStdString(),
                    std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
}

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

QAction* Tchartform::Befehl(QMenu* menue, const char* name, const QString& text, void (Tchartform::*befehl)())
{
    return Befehl(menue, name, text, [this, befehl] { (this->*befehl)(); });
}

QAction* Tchartform::Befehl(QMenu* menue, const char* name, const QString& text, std::function<void()> befehl)
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QLatin1String(name));
    connect(aktion, &QAction::triggered, this, [this, befehl = std::move(befehl)] {
        Bed.Befehl(befehl);
        Nachziehen();
    });
    return aktion;
}

void Tchartform::Menues_Anlegen()
{
    // A checkable entry whose check mark only its command changes.
    const auto haken = [this](QMenu* menue, const char* name, const QString& text, bool an,
                              std::function<void(QAction*)> befehl) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QLatin1String(name));
        aktion->setCheckable(true);
        aktion->setChecked(an);
        connect(aktion, &QAction::triggered, this, [this, aktion, befehl = std::move(befehl)](bool neu) {
            aktion->setChecked(!neu);
            Bed.Befehl([&] { befehl(aktion); });
            Nachziehen();
        });
        return aktion;
    };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &Tchartform::PopupMenu1Popup);
    QMenu* p = PopupMenu1;
    Befehl(p, "Save1", QStringLiteral("&Save"), &Tchartform::Speichern1Click);
    Befehl(p, "Print1", QStringLiteral("&Print"), &Tchartform::Drucken1Click);
    Befehl(p, "Color1", QStringLiteral("Color &1"), [this] { Serieeinfaerben(0); });
    Befehl(p, "Color2", QStringLiteral("Color &2"), [this] { Serieeinfaerben(1); });
    Befehl(p, "Color3", QStringLiteral("Color &3"), [this] { Serieeinfaerben(2); });
    Befehl(p, "Color4", QStringLiteral("Color &4"), [this] { Serieeinfaerben(3); });
    Befehl(p, "Backgroundcolor1", QStringLiteral("&Background color"), &Tchartform::Hintergundfarbe1Click);
    haken(p, "Show3D1", QStringLiteral("&3D Look"), false, [this](QAction*) { Show3Dclick(); });
    haken(p, "ShowSeries1Labels1", QStringLiteral("Show Series &1 Labels"), false, [this](QAction* a) { Labelszeigen(a, 0); });
    haken(p, "ShowSeries2Labels1", QStringLiteral("Show Series &2 Labels"), false, [this](QAction* a) { Labelszeigen(a, 1); });
    haken(p, "ShowSeries3Labels1", QStringLiteral("Show Series 3 Labels"), false, [this](QAction* a) { Labelszeigen(a, 2); });
    haken(p, "ShowSeries4Labels1", QStringLiteral("Show Series 4 Labels"), false, [this](QAction* a) { Labelszeigen(a, 3); });
    Befehl(p, "CommonFontSize1", QStringLiteral("Common Font Size"), &Tchartform::Commonfontsize1Click);
    Befehl(p, "Labelsize1", QStringLiteral("Labelsize"), &Tchartform::Labelfontsize);
    Befehl(p, "LeftAxisSize1", QStringLiteral("Left Axis Size"), &Tchartform::Labelsizeleft1Click);
    Befehl(p, "BottomAxisSize1", QStringLiteral("Bottom Axis Size"), &Tchartform::Bottomaxesizeclick);
    Befehl(p, "Legendsize1", QStringLiteral("Legend size"), &Tchartform::Legendsize1Click);
    Befehl(p, "Titlesize1", QStringLiteral("Title size"), &Tchartform::Titelgroesseclick);
    haken(p, "ShowLegend1", QStringLiteral("Show Legend"), false, [this](QAction*) { Legendeanzeigen1Click(); });
    QMenu* lage = p->addMenu(QStringLiteral("Legend position"));
    lage->setObjectName(QStringLiteral("Legendposition1"));
    Befehl(lage, "Up1", QStringLiteral("Up"), [this] { Legende_Ausrichten(Qt::AlignTop); });
    Befehl(lage, "Down1", QStringLiteral("Down"), [this] { Legende_Ausrichten(Qt::AlignBottom); });
    Befehl(lage, "Left1", QStringLiteral("Left"), [this] { Legende_Ausrichten(Qt::AlignLeft); });
    Befehl(lage, "Right1", QStringLiteral("Right"), [this] { Legende_Ausrichten(Qt::AlignRight); });
    haken(p, "Grid1", QStringLiteral("&Grid"), true, [this](QAction*) { Grid1Click(); });
    p->addSeparator();
    Befehl(p, "ResetView1", QStringLiteral("&Reset View"), &Tchartform::Ansicht_Zuruecksetzen);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    Befehl(datei, "Speichern1", QStringLiteral("&Speichern"), &Tchartform::Speichern1Click);
    Befehl(datei, "Drucken1", QStringLiteral("&Drucken"), &Tchartform::Drucken1Click);
    datei->addSeparator();
    // The modal chart is left as a dialog is: Esc, or Ctrl+W as other windows close.
    QAction* schliessen = datei->addAction(QStringLiteral("Sch&ließen"));
    schliessen->setObjectName(QStringLiteral("Schliessen1"));
    schliessen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    Befehl(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), &Tchartform::Kopieren1Click);
    Befehl(bearbeiten, "GemeinsamerFont1", QStringLiteral("Gemeinsamer &Font"), &Tchartform::Commonfontsize1Click);
    Befehl(bearbeiten, "N3DLook1", QStringLiteral("&3D Look"), &Tchartform::Show3Dclick);
    Befehl(bearbeiten, "Hoehesetzen1", QStringLiteral("&Höhe setzen"), &Tchartform::Hoehe_setzen);
    Befehl(bearbeiten, "Breitesetzen1", QStringLiteral("&Breite setzen"), &Tchartform::Breite_setzen);
    bearbeiten->addSeparator();
    Befehl(bearbeiten, "Ansichtzuruecksetzen1", QStringLiteral("&Ansicht zurücksetzen"), &Tchartform::Ansicht_Zuruecksetzen)
        ->setShortcut(QKeySequence(Qt::Key_Home));
    haken(bearbeiten, "Residuenzeigen1", QStringLiteral("&Residuen zeigen"), false,
          [this](QAction*) { Residuen_Umschalten(); });
    QMenu* farben = MainMenu1->addMenu(QStringLiteral("&Farben"));
    farben->setObjectName(QStringLiteral("Farben1"));
    Befehl(farben, "Datenreihe1", QStringLiteral("Datenreihe &1"), [this] { Serieeinfaerben(0); });
    Befehl(farben, "Datenreihe2", QStringLiteral("Datenreihe &2"), [this] { Serieeinfaerben(1); });
    Befehl(farben, "Datenreihe3", QStringLiteral("Datenreihe &3"), [this] { Serieeinfaerben(2); });
    Befehl(farben, "Datenreihe4", QStringLiteral("Datenreihe &4"), [this] { Serieeinfaerben(3); });
    Befehl(farben, "Hintergrundfarbe1", QStringLiteral("&Hintergrundfarbe"), &Tchartform::Hintergundfarbe1Click);
    QMenu* labels = MainMenu1->addMenu(QStringLiteral("&Labels"));
    labels->setObjectName(QStringLiteral("Labels1"));
    Befehl(labels, "Labelfontgroesse1", QStringLiteral("&Labelfontgröße"), &Tchartform::Labelfontsize);
    haken(labels, "ZeigeLabels1", QStringLiteral("Zeige Labels &1"), false, [this](QAction* a) { Labelszeigen(a, 0); });
    haken(labels, "ZeigeLabels2", QStringLiteral("Zeige Labels &2"), false, [this](QAction* a) { Labelszeigen(a, 1); });
    haken(labels, "ZeigeLabels3", QStringLiteral("Zeige Labels &3"), false, [this](QAction* a) { Labelszeigen(a, 2); });
    haken(labels, "ZeigeLabels4", QStringLiteral("Zeige Labels &4"), false, [this](QAction* a) { Labelszeigen(a, 3); });
    QMenu* beschriftung = MainMenu1->addMenu(QStringLiteral("&Beschriftung"));
    beschriftung->setObjectName(QStringLiteral("Beschriftung1"));
    haken(beschriftung, "Legendezeigen1", QStringLiteral("&Legende zeigen"), false,
          [this](QAction*) { Legendeanzeigen1Click(); });
    Befehl(beschriftung, "Legendengroesse1", QStringLiteral("Legenden&größe"), &Tchartform::Legendsize1Click);
    Befehl(beschriftung, "Titelgroesse1", QStringLiteral("&Titelgröße"), &Tchartform::Titelgroesseclick);
    haken(beschriftung, "Gitter1", QStringLiteral("&Gitter"), true, [this](QAction*) { Grid1Click(); });
    haken(beschriftung, "Kalibriergrenzen1", QStringLiteral("&Kalibriergrenzen (DIN 32645)"), false, [this](QAction* a) {
        a->setChecked(!a->isChecked());
        Kalibrierlinien_Nachziehen(Dok.Regression());
    });
    QMenu* position = beschriftung->addMenu(QStringLiteral("Legenden&position"));
    position->setObjectName(QStringLiteral("Legendenposition1"));
    Befehl(position, "Oben1", QStringLiteral("&Oben"), [this] { Legende_Ausrichten(Qt::AlignTop); });
    Befehl(position, "Unten1", QStringLiteral("&Unten"), [this] { Legende_Ausrichten(Qt::AlignBottom); });
    Befehl(position, "Links1", QStringLiteral("&Links"), [this] { Legende_Ausrichten(Qt::AlignLeft); });
    Befehl(position, "Rechts1", QStringLiteral("&Rechts"), [this] { Legende_Ausrichten(Qt::AlignRight); });
    Befehl(beschriftung, "LinkeAchse1", QStringLiteral("Linke &Achse"), &Tchartform::Labelsizeleft1Click);
    Befehl(beschriftung, "UntereAchse1", QStringLiteral("&Untere Achse"), &Tchartform::Bottomaxesizeclick);
}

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

QSize Tchartform::Bildgroesse() const
{
    QSize groesse = FAnsicht->size();
    if (Residuen_Sichtbar())
        groesse.rheight() += FRest->Ansicht()->height();
    return groesse;
}

void Tchartform::Zeichnen(QPainter& maler, const QRectF& ziel)
{
    // The chart lays itself out when the event loop gets to it; an image taken right after
    // a change must not show the layout before. The ticks follow the plot area, and their
    // labels in turn change the plot area: two passes.
    const bool rest = Residuen_Sichtbar();
    if (FChart->size() != FAnsicht->viewport()->size())
        FChart->resize(FAnsicht->viewport()->size());
    if (rest && FRest->Chart()->size() != FRest->Ansicht()->viewport()->size())
        FRest->Chart()->resize(FRest->Ansicht()->viewport()->size());
    if (rest && FRest->Chart()->layout() != nullptr)
        FRest->Chart()->layout()->activate();
    for (int durchgang = 0; durchgang < 2 && FChart->layout() != nullptr; ++durchgang) {
        FChart->layout()->activate();
        Teilung_Anpassen();
    }
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    // Chart and residual plot one above the other, together as large as fits the target.
    const QSizeF gesamt(Bildgroesse());
    const qreal mass = std::min(ziel.width() / gesamt.width(), ziel.height() / gesamt.height());
    const QRectF feld(ziel.center() - QPointF(gesamt.width(), gesamt.height()) * mass / 2, gesamt * mass);
    const QRectF oben(feld.topLeft(), QSizeF(feld.width(), FAnsicht->height() * mass));
    FAnsicht->scene()->render(&maler, oben, QRectF(FChart->pos(), FChart->size()), Qt::KeepAspectRatio);
    if (rest) {
        const QRectF unten(oben.bottomLeft(), QPointF(feld.right(), feld.bottom()));
        QChart* chart = FRest->Chart();
        FRest->Ansicht()->scene()->render(&maler, unten, QRectF(chart->pos(), chart->size()), Qt::KeepAspectRatio);
    }
}

QImage Tchartform::Bild()
{
    QImage bild(Bildgroesse(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Zeichnen(maler, QRectF(QPointF(0, 0), QSizeF(bild.size())));
    maler.end();
    return bild;
}

void Tchartform::Save(const QString& dateiname)
{
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    if (!Bild().save(&puffer, "PNG"))
        throw EDateifehler("Das Bild für \"" + dateiname.toStdString() + "\" konnte nicht erzeugt werden.");
    puffer.close();
    Schreiben(dateiname, inhalt);
}

QString Tchartform::Klartitel() const
{
    // The chart shows its title as rich text, so it holds it escaped.
    return QTextDocumentFragment::fromHtml(FChart->title()).toPlainText();
}

QByteArray Tchartform::Vektorbild(bool pdf)
{
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    const QSize groesse = Bildgroesse();
    QPainter maler;
    if (pdf) {
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QStringLiteral("Fitwerk"));
        schreiber.setTitle(Klartitel());
        // At the screen's resolution text keeps its size against the drawing; the page is
        // the chart.
        schreiber.setResolution(FAnsicht->logicalDpiX());
        schreiber.setPageSize(QPageSize(QSizeF(groesse) * 72.0 / FAnsicht->logicalDpiX(), QPageSize::Point));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        maler.begin(&schreiber);
        Zeichnen(maler, QRectF(0, 0, schreiber.width(), schreiber.height()));
        maler.end();
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&puffer);
        generator.setSize(groesse);
        generator.setResolution(FAnsicht->logicalDpiX());
        generator.setViewBox(QRect(QPoint(0, 0), groesse));
        generator.setTitle(Klartitel());
        generator.setDescription(QStringLiteral("Fitwerk"));
        maler.begin(&generator);
        Zeichnen(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
        maler.end();
    }
    puffer.close();
    return inhalt;
}

void Tchartform::Speichern1Click()
{
    // The extension typed decides the format; a name without one of them gets the format
    // of the filter picked, and its extension.
    static const QString endungen[] = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    Rueckfragen::Dateiwahl wahl{Speichertitel, Bildfilter, 1, QString(), QString()};
    std::size_t art = 0;
    const auto datei = Speicherziel_Waehlen(this, wahl, [&art](const QString& gewaehlt, int filter) {
        const auto getippt = std::find(std::begin(endungen), std::end(endungen), Endung_Von(gewaehlt));
        if (getippt != std::end(endungen)) {
            art = static_cast<std::size_t>(getippt - std::begin(endungen));
            return gewaehlt;
        }
        art = filter == 2 || filter == 3 ? static_cast<std::size_t>(filter - 1) : 0;
        return Endung_Erzwingen(gewaehlt, endungen[art]);
    });
    if (!datei)
        return;
    const Sanduhr sanduhr;
    if (art == 0)
        Save(*datei);
    else
        Schreiben(*datei, Vektorbild(art == 2));
}

void Tchartform::Drucken1Click()
{
    // Printed at the screen's resolution, so that text and lines keep the proportions of
    // the window; the output stays vector graphics.
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setDocName(Klartitel());
    drucker.setFullPage(true);
    const QSize groesse = Bildgroesse();
    drucker.setPageOrientation(groesse.width() >= groesse.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!Dialoge().Drucken(this, drucker))
        return;
    const Sanduhr sanduhr;
    QPainter maler;
    if (!maler.begin(&drucker))
        throw std::runtime_error("Die Grafik konnte nicht gedruckt werden.");
    const QRectF seite = drucker.paperRect(QPrinter::DevicePixel);
    const QRectF ziel(seite.left() + seite.width() * Rand_Links, seite.top() + seite.height() * Rand_Oben,
                      seite.width() * (1 - Rand_Links - Rand_Rechts), seite.height() * (1 - Rand_Oben - Rand_Unten));
    Zeichnen(maler, ziel);
    if (!maler.end())
        throw std::runtime_error("Die Grafik konnte nicht gedruckt werden.");
}

void Tchartform::Kopieren1Click()
{
    QApplication::clipboard()->setImage(Bild());
}

void Tchartform::closeEvent(QCloseEvent* ereignis)
{
    Bed.Befehl([this] { Formpos_Speichern(this); });
    QWidget::closeEvent(ereignis);
}

} // namespace fitwerk
