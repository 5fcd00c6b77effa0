#include "app/Tanwendungsfenster.h"

#include "app/Hilfe.h"
#include "app/Rueckfragen.h"
#include "app/Symbole.h"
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
#include "base/Textkodierung.h"
#include "data/IniBild.h"
#include "report/Berichtsdatei.h"
#include "report/TAusgabeFormular.h"
#include "report/TDatenAusgabe.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "settings/Dateienliste.h"
#include "settings/Einstellungsspeicher.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTextDocument>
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
    setWhatsThis(QStringLiteral("Das Hauptmenü"));
    setWindowIcon(QIcon(QStringLiteral(":/fitwerk/fitwerk.svg")));
    Arbeitsflaeche = new QMdiArea(this);
    Arbeitsflaeche->setObjectName(QStringLiteral("Arbeitsflaeche"));
    setCentralWidget(Arbeitsflaeche);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    Statustext = new QLabel(this);
    Statustext->setObjectName(QStringLiteral("Statustext"));
    Statustext->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(Statustext, 1);

    Menues_Anlegen();
    Werkzeugleiste_Anlegen();
    Fenster_Anlegen();

    FDateienliste->Laden(Einstellungsspeicher::Inidatei());
    connect(FDateienliste, &Dateienliste::Gewaehlt, this, [this](const QString& pfad) {
        Befehl([&] {
            // Opening from the list asks the save question like Open does.
            if (Sichern_Abfragen(false))
                Datei_Oeffnen(pfad);
        });
    });
    resize(1000, 700);
}

Tanwendungsfenster::~Tanwendungsfenster()
{
    // The windows read the data set and the regression object: they go first, before
    // the members they refer to.
    const auto kinder = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* kind : kinder)
        delete kind;
}

// The windows of the program in their start-up order; all but the grid stay hidden
// until a command shows them.
void Tanwendungsfenster::Fenster_Anlegen()
{
    FEingabeformular = new Teingabeformular(*this);
    Gitterfenster = Arbeitsflaeche->addSubWindow(FEingabeformular);
    Gitterfenster->setWindowIcon(Symbole::Eingabe());
    Gitterfenster->showMaximized();
    FAusschlussformular = new Tausschlussformular(*this);
    FSchaetzwertEingabe = new Tschaetzwerteingabe(*this);
    FKalibrierformular = new TKalibrierformular(this, Regression);
    FEinstellungsdialog_Ausgabe = new Teinstellungsdialog_Ausgabe(*this);
    FEinstellungsdialog_Messdaten = new Teinstellungsdialog_Messdaten(*this);
    FEinstellungsdialog_Export = new Teinstellungsdialog_Export(*this);
    FCSVImport = new TCSVImport(*this);
    FChartform = new Tchartform(*this);
    FAusgabeFormular = new TAusgabeFormular(this);
    FGrafik_Einstellungen = new Tgrafik_Einstellungen(*this);
    FSpaltenbefehle = new Spaltenbefehle(*this);
    FEingabeformular->Daten2Form();

    // The main window's context menu is the grid's.
    Arbeitsflaeche->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Arbeitsflaeche, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ort) { FEingabeformular->PopupMenu1()->popup(Arbeitsflaeche->mapToGlobal(ort)); });
}

void Tanwendungsfenster::Setze_Offen(bool offen)
{
    FOffen = offen;
    setWindowModified(offen);
}

void Tanwendungsfenster::Check_Werte()
{
    const int n = Daten.Anzahl();
    Ausgabe1->setEnabled(n > 1);
    for (const char* name : {"StatistischeWerte1", "Grafik1", "Schaetzwerte_X", "Schaetzwerte_Y", "textsavebut", "htmlbut"})
        Aktion(name)->setEnabled(n > 1);
    for (const char* name : {"Werteausschlieen1", "Export1", "Import1", "Speichern1", "Speichernunter1", "xy_werte_tauschen"})
        Aktion(name)->setEnabled(n > 0);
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
        befehl();
        return;
    } catch (const std::exception& e) {
        meldung = QString::fromUtf8(e.what());
    } catch (...) {
        meldung = QStringLiteral("Unbekannter Fehler");
    }
    QApplication::restoreOverrideCursor();
    Dialoge().Fehler(this, meldung);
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

// One handler for all twelve entries of the regression menu.
void Tanwendungsfenster::SetzeRegression(QAction* eintrag)
{
    eintrag->setChecked(true);
    FEingabeformular->Form2Daten();
    const int modus = eintrag->data().toInt();
    if (modus == Poly_Regress) {
        const auto eingabe = Dialoge().Eingabe(this, QStringLiteral("Ordnung des Polynoms festlegen"),
                                               QStringLiteral("Wie viele Koeffizienten hat das Polynom"), QString());
        if (!eingabe)
            return;
        int grad = 0;
        const std::string text = eingabe->trimmed().toStdString();
        if (!Ganzzahl_Lesen(text, grad))
            grad = 0;
        if (grad < 0 || grad > TPolynom::Maximalgrad) {
            Dialoge().Fehler(this, QStringLiteral("Der Grad des Polynoms muss zwischen 0 und 100 liegen."));
            return;
        }
        Regression.SetPolynomgrad(static_cast<std::uint8_t>(grad));
    }
    const std::string meldung = Regression.Set_Regression(modus);
    if (!meldung.empty()) {
        Dialoge().Fehler(this, QString::fromStdString(meldung));
        return;
    }
    FEingabeformular->Daten2Form();
}

// "... auf den Bildschirm": the report of the grid's data in the viewer.
std::string Tanwendungsfenster::Bericht_Erstellen()
{
    FEingabeformular->Form2Daten();
    TDatenAusgabe ausgabe;
    ausgabe.Daten = &Daten;
    ausgabe.Regression = &Regression;
    Zeilenliste text;
    ausgabe.Prepare(text);
    ausgabe.WerteTabelle(text);
    ausgabe.StatistischeWerte(text);
    ausgabe.Finish(text);
    return Seite_Kodieren(text);
}

void Tanwendungsfenster::Statistischewerte1Click()
{
    const std::string seite = Bericht_Erstellen();
    const QString datei = Berichtsdatei();
    Datei_Schreiben(datei.toStdString(), seite);
    FAusgabeFormular->Seite_Oeffnen(datei);
}

void Tanwendungsfenster::Kalibrierung_Zeigen()
{
    FEingabeformular->Form2Daten();
    if (Regression.Mode() != L_Regression) {
        Dialoge().Fehler(this, QString::fromUtf8(Kalibriertext::Nur_Linear));
        return;
    }
    FKalibrierformular->Zeigen();
}

// "Schätzwerte bekanntes X/Y": only with a fit that has two distinct included points.
void Tanwendungsfenster::Schaetzwerte(bool x_bekannt)
{
    FEingabeformular->Form2Daten();
    if (!Regression.Ok()) {
        Dialoge().Fehler(this, QStringLiteral("Mindestens 2 nicht ausgeschlossene,\r\neindeutige Werte müssen vorliegen !"));
        return;
    }
    if (x_bekannt)
        FSchaetzwertEingabe->Schaetzx();
    else
        FSchaetzwertEingabe->Schaetzy();
}

void Tanwendungsfenster::Bericht_Speichern(bool html)
{
    const std::string seite = Bericht_Erstellen();
    Rueckfragen::Dateiwahl wahl;
    wahl.Titel = QStringLiteral("Auswertung speichern");
    wahl.Filter = html ? QStringLiteral("HTML (*.html *.htm)") : QStringLiteral("Texte (*.txt)");
    const auto name = Dialoge().Speichern(this, wahl);
    if (!name)
        return;
    QString ziel = *name;
    const QString endung = html ? QStringLiteral(".html") : QStringLiteral(".txt");
    if (QFileInfo(ziel).suffix().isEmpty())
        ziel += endung;
    if (html) {
        Datei_Schreiben(ziel.toStdString(), seite);
        return;
    }
    // The text form is what the page shows, tables as tab-separated lines.
    QTextDocument dokument;
    dokument.setHtml(QString::fromLatin1(seite.data(), static_cast<qsizetype>(seite.size())));
    const QString text = dokument.toPlainText();
    Datei_Schreiben(ziel.toStdString(), Text_Kodieren(text.toStdString(), Textkodierung::Windows1252));
}

} // namespace fitwerk
