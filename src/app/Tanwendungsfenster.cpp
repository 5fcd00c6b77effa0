#include "app/Tanwendungsfenster.h"

#include "formeldialog/TFormeldialog.h"
#include "report/Statustext.h"
#include "uikit/Klartext.h"
#include "uikit/Hilfe.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Sanduhr.h"
#include "uikit/Speicherziel.h"
#include "uikit/Symbole.h"
#include "app/Spaltenbefehle.h"
#include "app/Teingabeformular.h"
#include "calibration/Kalibriertexte.h"
#include "calibration/TKalibrierformular.h"
#include "chart/Tchartform.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "csv/TCSVImport.h"
#include "csv/Teinstellungsdialog_Export.h"
#include "exclusion/Tausschlussformular.h"
#include "report/Tschaetzwerteingabe.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Datei.h"
#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"
#include "base/Textkodierung.h"
#include "data/IniBild.h"
#include "regression/Modellarten.h"
#include "report/Berichtsdatei.h"
#include "report/Berichtsexport.h"
#include "report/TAusgabeFormular.h"
#include "report/TDatenAusgabe.h"
#include "report/Textbericht.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "settings/Dateienliste.h"
#include "settings/Einstellungsspeicher.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>

#include <exception>

namespace fitwerk {

Tanwendungsfenster::Tanwendungsfenster(QWidget* eltern) : QMainWindow(eltern)
{
    setObjectName(QStringLiteral("Anwendungsfenster"));
    setWindowTitle(QStringLiteral("Fitwerk[*]"));
    setWhatsThis(tr("Das Hauptmenü"));
    setWindowIcon(QIcon(QStringLiteral(":/fitwerk/fitwerk.svg")));
    setAcceptDrops(true);
    FDokument = new Dokument(this);
    Arbeitsflaeche = new QMdiArea(this);
    Arbeitsflaeche->setObjectName(QStringLiteral("Arbeitsflaeche"));
    setCentralWidget(Arbeitsflaeche);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    Statustext = Klartext(new QLabel(this));
    Statustext->setObjectName(QStringLiteral("Statustext"));
    Statustext->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(Statustext, 1);

    Menues_Anlegen();
    Werkzeugleiste_Anlegen();
    Fenster_Anlegen();
    connect(FDokument, &Dokument::Geaendert, this, &Tanwendungsfenster::Dokument_Geaendert);
    Dokument_Geaendert();

    FDateienliste->Laden(Einstellungsspeicher::Inidatei());
    connect(FDateienliste, &Dateienliste::Gewaehlt, this, [this](const QString& pfad) {
        Befehl([&] {
            // Opening from the list asks the save question like Open does.
            if (Sichern_Abfragen(false))
                Datei_Oeffnen(pfad);
        });
    });
    resize(1000, 700);
    // Where the user left the window last time.
    Befehl([this] { Formpos_Laden(this); });
}

Tanwendungsfenster::~Tanwendungsfenster()
{
    // The windows read the document: they go first, before the document they refer to.
    const auto kinder = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* kind : kinder)
        delete kind;
    delete FDokument;
}

// The windows of the program in their start-up order; all but the grid stay hidden
// until a command shows them.
void Tanwendungsfenster::Fenster_Anlegen()
{
    Dokument& dok = *FDokument;
    FEingabeformular = new Teingabeformular(dok, *this);
    Gitterfenster = Arbeitsflaeche->addSubWindow(FEingabeformular);
    // The grid window holds what is being typed: closing it only hides it, and
    // "Werte eingeben" shows it again.
    Gitterfenster->setAttribute(Qt::WA_DeleteOnClose, false);
    Gitterfenster->installEventFilter(this);
    Gitterfenster->setWindowIcon(Symbole::Eingabe());
    Gitterfenster->showMaximized();
    FAusgabeFormular = new TAusgabeFormular(this);
    // Estimates appended with no report in the viewer go below a fresh one.
    FAusgabeFormular->Seitenquelle = [this] { Bericht_Laden(); };
    FAusschlussformular = new Tausschlussformular(dok, *this);
    FSchaetzwertEingabe = new Tschaetzwerteingabe(dok, *this, *FAusgabeFormular);
    FKalibrierformular = new TKalibrierformular(this, dok.Regression());
    FEinstellungsdialog_Ausgabe = new Teinstellungsdialog_Ausgabe(*this);
    connect(FEinstellungsdialog_Ausgabe, &Teinstellungsdialog_Ausgabe::Format_Geaendert, this,
            &Tanwendungsfenster::Update_Format);
    FEinstellungsdialog_Messdaten = new Teinstellungsdialog_Messdaten(dok, *this);
    FEinstellungsdialog_Export = new Teinstellungsdialog_Export(dok, *this);
    FCSVImport = new TCSVImport(dok, *this);
    FGrafik_Einstellungen = new Tgrafik_Einstellungen(dok, *this);
    FChartform = new Tchartform(dok, *this, *FGrafik_Einstellungen, *FEinstellungsdialog_Ausgabe);
    FSpaltenbefehle = new Spaltenbefehle(dok, *this, FEingabeformular->PopupMenu1());
    connect(FEingabeformular, &Teingabeformular::Unsicherheiten_Umgeschaltet, Aktion("Unsicherheiten1"),
            &QAction::setChecked);
    FEingabeformular->Daten2Form();

    // The main window's context menu is the grid's.
    Arbeitsflaeche->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Arbeitsflaeche, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ort) { FEingabeformular->PopupMenu1()->popup(Arbeitsflaeche->mapToGlobal(ort)); });
}

bool Tanwendungsfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A closed sub-window would close the grid inside it as well; it is only put away.
    if (objekt == Gitterfenster && ereignis->type() == QEvent::Close) {
        ereignis->ignore();
        Gitterfenster->hide();
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Tanwendungsfenster::Werte_Eingeben()
{
    FEingabeformular->show();
    Gitterfenster->showMaximized();
    Arbeitsflaeche->setActiveSubWindow(Gitterfenster);
    FEingabeformular->setFocus();
}

void Tanwendungsfenster::Check_Werte()
{
    const int n = FDokument->Daten().Anzahl();
    Ausgabe1->setEnabled(n > 1);
    for (const char* name : {"StatistischeWerte1", "Grafik1", "Schaetzwerte_X", "Schaetzwerte_Y", "textsavebut", "htmlbut"})
        Aktion(name)->setEnabled(n > 1);
    // The import stays open to an empty document: it is the way to fill one.
    for (const char* name : {"Werteausschlieen1", "Export1", "Speichern1", "Speichernunter1", "xy_werte_tauschen"})
        Aktion(name)->setEnabled(n > 0);
}

void Tanwendungsfenster::Dokument_Geaendert()
{
    Titel_Setzen();
    setWindowModified(FDokument->Offen());
    Check_Werte();
    Regressionshaken_Setzen();
    Statuszeile_Setzen();
    Bericht_Nachfuehren();
    // Not through Befehl: a notification must not take over the grid's editor again.
    if (FKalibrierformular->isVisible()) {
        try {
            FKalibrierformular->Aktualisieren();
        } catch (const std::exception&) {
            // The window keeps what it showed; its own command reports the fault.
        }
    }
}

void Tanwendungsfenster::Statuszeile_Setzen()
{
    const TRegression& regression = FDokument->Regression();
    QString text = FEingabeformular->Keine_Zahl();
    if (text.isEmpty())
        text = FDokument->Anpassungsfehler();
    if (text.isEmpty())
        text = FDokument->Modellmeldung().simplified();
    // Without a fit (no data, too few points) the regression object still holds the
    // equation of the data before: it is not shown.
    if (text.isEmpty() && regression.Ok() && FDokument->Daten().Anzahl() > 0)
        text = QString::fromStdString(::fitwerk::Statustext(regression));
    Status_Setzen(text);
}

void Tanwendungsfenster::Update_Format()
{
    if (FEingabeformular != nullptr) {
        FEingabeformular->Update();
        FEingabeformular->Abweichung_Ausgeben();
    }
    if (FAusschlussformular != nullptr)
        FAusschlussformular->Neuaufbau();
    if (FSchaetzwertEingabe != nullptr)
        FSchaetzwertEingabe->Form2Daten();
    if (FKalibrierformular != nullptr && FKalibrierformular->isVisible())
        FKalibrierformular->Aktualisieren();
}

void Tanwendungsfenster::Status_Setzen(const QString& text)
{
    Statustext->setText(text);
}

QString Tanwendungsfenster::Statuszeile() const
{
    return Statustext->text();
}

void Tanwendungsfenster::Befehl(const std::function<void()>& befehl)
{
    QString meldung;
    try {
        if (FEingabeformular != nullptr)
            FEingabeformular->Uebernehmen();
        befehl();
        return;
    } catch (const EGleitkomma& e) {
        // A fault on data with text where a number belongs: the text is named first.
        const QString ursache = FEingabeformular != nullptr ? FEingabeformular->Keine_Zahl() : QString();
        meldung = (ursache.isEmpty() ? QString() : ursache + QStringLiteral("\r\n")) + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        meldung = QString::fromUtf8(e.what());
    } catch (...) {
        meldung = tr("Unbekannter Fehler");
    }
    QApplication::restoreOverrideCursor();
    Dialoge().Fehler(this, meldung);
}

void Tanwendungsfenster::Anpassung_Melden()
{
    const QString fehler = FDokument->Anpassungsfehler();
    if (fehler.isEmpty())
        return;
    const QString ursache = FEingabeformular->Keine_Zahl();
    Dialoge().Fehler(this, (ursache.isEmpty() ? QString() : ursache + QStringLiteral("\r\n")) + fehler);
}

QAction* Tanwendungsfenster::Aktion(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

void Tanwendungsfenster::Einstellungen_Zeigen(QWidget* dialog, bool modal)
{
    const Qt::WindowModality art = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (dialog->windowModality() != art) {
        dialog->hide();
        dialog->setWindowModality(art);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void Tanwendungsfenster::Hilfe_Zeigen(int kontext)
{
    fitwerk::Hilfe_Zeigen(this, kontext);
}
// One handler for every entry of the regression menu; a kind with a degree or a formula asks
// for it first.
void Tanwendungsfenster::SetzeRegression(QAction* eintrag)
{
    const int modus = eintrag->data().toInt();
    std::uint8_t grad = FDokument->Regression().Polynomgrad();
    const Modellart* art = Modellart_Zu(modus);
    if (art != nullptr && art->Mit_Formel) {
        Formel_Erfragen(modus);
        return;
    }
    if (art != nullptr && art->Mit_Grad) {
        // The number asked for is stored as the degree: the line below the question says so.
        const auto eingabe = Dialoge().Eingabe(
            this, tr("Ordnung des Polynoms festlegen"),
            tr("Wie viele Koeffizienten hat das Polynom\n"
               "Grad des Polynoms: 3 ergibt 4 Koeffizienten; 0 legt das Polynom durch alle Punkte."),
            QString());
        if (!eingabe)
            return;
        int wert = 0;
        const QString text = eingabe->trimmed();
        // Anything but a whole number is refused rather than read as 0, which would lay the
        // polynomial through every point.
        if (!Ganzzahl_Lesen(text.toStdString(), wert)) {
            const QString regel = tr("Der Grad des Polynoms ist eine ganze Zahl zwischen 0 und 100.");
            Dialoge().Fehler(this, text.isEmpty() ? tr("Es wurde kein Grad eingegeben. %1").arg(regel)
                                                  : tr("„%1“ ist keine ganze Zahl. %2").arg(text, regel));
            return;
        }
        if (wert < 0 || wert > TPolynom::Maximalgrad) {
            Dialoge().Fehler(this, tr("Der Grad des Polynoms muss zwischen 0 und 100 liegen."));
            return;
        }
        grad = static_cast<std::uint8_t>(wert);
    }
    const QString meldung = FDokument->Modus_Setzen(modus, grad);
    if (!meldung.isEmpty())
        Dialoge().Fehler(this, meldung);
}

// The formula dialog, started with the formula set up last; a fit the solver refuses brings
// the dialog back with what the user typed, so that start values can be mended.
void Tanwendungsfenster::Formel_Erfragen(int modus)
{
    Modellvorgaben vorgaben = FDokument->Regression().Vorgaben();
    std::vector<double> x;
    std::vector<double> y;
    for (const Werttyp& p : FDokument->Daten().Feld())
        if (!p.Ausschluss) {
            x.push_back(p.X);
            y.push_back(p.Y);
        }
    for (;;) {
        const auto einstellung = TFormeldialog::Abfragen(this, vorgaben.Formel, x, y);
        if (!einstellung)
            return;
        vorgaben.Formel = *einstellung;
        vorgaben.Formelfehler.clear();
        const QString meldung = FDokument->Modus_Setzen(modus, vorgaben);
        if (meldung.isEmpty())
            return;
        Dialoge().Fehler(this, meldung);
    }
}

// "... auf den Bildschirm": the report of the grid's data in the viewer.
TDatenAusgabe Tanwendungsfenster::Bericht() const
{
    TDatenAusgabe ausgabe;
    ausgabe.Daten = &FDokument->Daten();
    ausgabe.Regression = &FDokument->Regression();
    return ausgabe;
}

void Tanwendungsfenster::Statistischewerte1Click()
{
    Bericht_Laden();
    FAusgabeFormular->Zeigen();
}

void Tanwendungsfenster::Bericht_Laden()
{
    TDatenAusgabe ausgabe = Bericht();
    const Sanduhr sanduhr;
    const QString datei = Berichtsdatei_Schreiben(ausgabe);
    QString gezeigt;
    // The viewer needs seconds per thousand rows to lay out a table: it shows the first
    // ones and says how many follow; the file holds them all.
    if (FDokument->Daten().Anzahl() > Anzeigezeilen) {
        ausgabe.Tabellenzeilen = Anzeigezeilen;
        const std::string seite = Seite_Kodieren(ausgabe.Seite());
        gezeigt = QString::fromLatin1(seite.data(), static_cast<qsizetype>(seite.size()));
    }
    FAusgabeFormular->Seite_Setzen(datei, gezeigt);
    const QString& name = FDokument->Dateiname();
    FAusgabeFormular->setWindowTitle(
        tr("Ausgabe – %1").arg(name.isEmpty() ? tr("unbenannt") : QFileInfo(name).fileName()));
    Bericht_Im_Fenster = true;
}

void Tanwendungsfenster::Bericht_Nachfuehren()
{
    if (!Bericht_Im_Fenster)
        return;
    if (FAusgabeFormular->isVisible()) {
        try {
            Bericht_Laden();
            return;
        } catch (const std::exception& e) {
            FAusgabeFormular->Leeren(
                tr("Zu den geänderten Daten gibt es keine Auswertung: %1").arg(QString::fromUtf8(e.what())));
        }
    } else {
        FAusgabeFormular->Leeren();
    }
    Bericht_Im_Fenster = false;
}

void Tanwendungsfenster::Kalibrierung_Zeigen()
{
    if (!FDokument->Regression().Kalibrierbar()) {
        Dialoge().Fehler(this, QString::fromStdString(Kalibriertext::Gezeigt(Kalibriertext::Nur_Linear)));
        return;
    }
    FKalibrierformular->Zeigen();
}

// "Schätzwerte bekanntes X/Y": only with a fit that has two distinct included points.
void Tanwendungsfenster::Schaetzwerte(bool x_bekannt)
{
    if (!FDokument->Regression().Ok()) {
        Dialoge().Fehler(this, tr("Mindestens 2 nicht ausgeschlossene,\r\neindeutige Werte müssen vorliegen !"));
        return;
    }
    if (x_bekannt)
        FSchaetzwertEingabe->Schaetzx();
    else
        FSchaetzwertEingabe->Schaetzy();
}

void Tanwendungsfenster::Bericht_Speichern(bool html)
{
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = tr("Auswertung speichern");
    wahl.Filter = html ? Filter_Html : Filter_Text();
    const auto name = Speicherziel_Waehlen(this, wahl, html ? QStringLiteral("html") : QStringLiteral("txt"));
    if (!name)
        return;
    const Sanduhr sanduhr;
    const TDatenAusgabe ausgabe = Bericht();
    // The page goes to the file as it is made, as HTML or turned into text.
    const std::string datei = QFile::encodeName(*name).toStdString();
    if (html)
        ausgabe.Seite_Schreiben(datei);
    else
        Textdatei_Schreiben(datei, [&ausgabe](Textbericht& text) { ausgabe.Seite(text); });
}

void Tanwendungsfenster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    const QList<QUrl> adressen = ereignis->mimeData()->urls();
    if (adressen.size() == 1 && adressen.front().isLocalFile()) {
        const QString endung = QFileInfo(adressen.front().toLocalFile()).suffix().toLower();
        if (endung == QLatin1String("tab") || endung == QLatin1String("csv"))
            ereignis->acceptProposedAction();
    }
}

void Tanwendungsfenster::dropEvent(QDropEvent* ereignis)
{
    const QString datei = ereignis->mimeData()->urls().front().toLocalFile();
    ereignis->acceptProposedAction();
    Befehl([this, datei] { Datei_Annehmen(datei); });
}

} // namespace fitwerk
