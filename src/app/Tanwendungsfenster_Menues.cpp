/*
 * Fills the menu bar and the tool bar and ties each entry to a command of the main window. Eintrag
 * makes the named actions, and Aktion later finds them by that name, which lets the tool bar share
 * the menu's actions; the menus therefore have to be built before the tool bar. A triggered
 * command runs through Befehl, which commits the grid and reports failures. The marks in the
 * regression menu are read back from the document after each choice, so they show its mode and not
 * merely the last click. The window menu is rebuilt whenever it opens.
 */
#include "app/Tanwendungsfenster.h"

#include "uikit/Hilfe.h"
#include "uikit/Symbole.h"
#include "app/Teingabeformular.h"
#include "app/Spaltenbefehle.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "about/Tinfodialog.h"
#include "chart/Tchartform.h"
#include "csv/Teinstellungsdialog_Export.h"
#include "csv/TCSVImport.h"
#include "desktop/Tverknuepfungsform.h"
#include "exclusion/Tausschlussformular.h"
#include "base/Datei.h"
#include "report/Berichtsdatei.h"
#include "report/Genauigkeitsbericht.h"
#include "report/TAusgabeFormular.h"
#include "report/Tschaetzwerteingabe.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "regression/Modellarten.h"
#include "settings/Dateienliste.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

namespace fitwerk {

// Builds one action, owned by the window, and returns it so that the caller can add an icon, a
// check mark or connections. Both `menue` and `befehl` may be empty: without a menu the action is
// only created, and without a command nothing is connected, which callers use when they need the
// checked state or work to do after Befehl returns.
QAction* Tanwendungsfenster::Eintrag(QMenu* menue, const char* name, const QString& text, const QKeySequence& kuerzel,
                                     const QString& hinweis, const std::function<void()>& befehl)
{
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QString::fromLatin1(name));
    // An empty sequence, passed as {} by many callers, means no shortcut.
    aktion->setShortcut(kuerzel);
    // With no hint the tool tip is left unset, and Qt then falls back to the action's text.
    if (!hinweis.isEmpty()) {
        aktion->setStatusTip(hinweis);
        aktion->setToolTip(hinweis);
    }
    // The function is captured by value because `befehl` usually refers to a temporary that is
    // gone once this call ends. The test matters too: calling an empty std::function throws.
    if (befehl)
        connect(aktion, &QAction::triggered, this, [this, befehl] { Befehl(befehl); });
    if (menue != nullptr)
        menue->addAction(aktion);
    return aktion;
}

// Needs FDokument to exist already, since the undo history and the weighting marks are read while
// the menus are being built. The form pointers are different: the lambdas capture `this` and read
// them only when an entry is triggered, so those windows may be created later.
void Tanwendungsfenster::Menues_Anlegen()
{
    const auto neu = QKeySequence(Qt::CTRL | Qt::Key_N);
    Datei1 = menuBar()->addMenu(tr("&Datei"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    Datei1->setStatusTip(tr("Datei Menü"));
    Eintrag(Datei1, "Neu1", tr("&Neu"), neu, tr("Neue Werte anlegen und alte aus dem Speicher löschen"),
            [this] { Neu1Click(); });
    Eintrag(Datei1, "ffnen1", tr("Ö&ffnen"), QKeySequence(Qt::CTRL | Qt::Key_O),
            tr("Bestehende Daten von der Platte laden"), [this] { Offnenclick(); });
    // Ctrl+I and Ctrl+E are given twice in the menus; as in the original menu framework
    // the first entry in menu order keeps them.
    Eintrag(Datei1, "Import1", tr("CSV Import"), QKeySequence(Qt::CTRL | Qt::Key_I),
            tr("Importiert Daten"), [this] { Importieren(); });
    Eintrag(Datei1, "Speichern1", tr("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
            tr("Daten auf Platte speichern"), [this] {
                // The fit is reported only after a save that took place; a refused or cancelled
                // one returns false, and an exception leaves for Befehl before this point.
                if (Speichern1Click())
                    Anpassung_Melden();
            });
    Eintrag(Datei1, "Speichernunter1", tr("Speichern &unter"), QKeySequence(Qt::CTRL | Qt::Key_U),
            tr("Daten unter anderem Namen speichern"), [this] {
                if (Speichernunter1Click())
                    Anpassung_Melden();
            });
    Eintrag(Datei1, "Export1", tr("CSV Export"), QKeySequence(Qt::CTRL | Qt::Key_E),
            tr("Als CSV exportieren"), [this] { FEinstellungsdialog_Export->Export1Click(); });
    Datei1->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Asks nothing itself: close() leads to closeEvent, which puts the save question with a Cancel
    // choice and may ignore the event.
    Eintrag(Datei1, "Ende1", tr("&Beenden"), QKeySequence(Qt::ALT | Qt::Key_F4), tr("Programm beenden"),
            [this] { close(); });
    FDateienliste = new Dateienliste(Datei1, this);

    QMenu* bearbeiten = menuBar()->addMenu(tr("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    // The lambdas below capture this reference by reference. That binds them to the document's
    // stack itself and not to a local variable, so they stay valid after this method returns, for
    // as long as the document lives.
    QUndoStack& verlauf = FDokument->Verlauf();
    QAction* zurueck = Eintrag(bearbeiten, "Rueckgaengig1", tr("&Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                               tr("Letzte Änderung zurücknehmen"), [&verlauf] { verlauf.undo(); });
    QAction* vor = Eintrag(bearbeiten, "Wiederholen1", tr("&Wiederholen"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), tr("Zurückgenommene Änderung wiederholen"),
                           [&verlauf] { verlauf.redo(); });
    // Brings both entries in line with the stack. After one change Undo is enabled and carries
    // that change's text while Redo is grey; after undoing it, Undo falls back to its bare caption
    // and Redo takes over the text.
    const auto beschriften = [zurueck, vor, &verlauf] {
        zurueck->setEnabled(verlauf.canUndo());
        vor->setEnabled(verlauf.canRedo());
        zurueck->setText(verlauf.canUndo() ? tr("&Rückgängig: %1").arg(verlauf.undoText()) : tr("&Rückgängig"));
        vor->setText(verlauf.canRedo() ? tr("&Wiederholen: %1").arg(verlauf.redoText()) : tr("&Wiederholen"));
    };
    connect(&verlauf, &QUndoStack::indexChanged, this, beschriften);
    connect(&verlauf, &QUndoStack::cleanChanged, this, beschriften);
    // No signal has been sent yet, so the first state is set by hand; otherwise both entries would
    // start enabled on an empty history.
    beschriften();
    bearbeiten->addSeparator();
    Eintrag(bearbeiten, "Werteeingeben1", tr("&Werte eingeben"), {}, tr("Meßwerte eingeben"),
            [this] { Werte_Eingeben(); });
    Eintrag(bearbeiten, "Werteausschlieen1", tr("Werte &ausschließen"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A),
            tr("Werte nach statitsischen Verfahren ausschließen"), [this] { Einstellungen_Zeigen(FAusschlussformular, true); });
    Eintrag(bearbeiten, "xy_werte_tauschen", tr("X/Y Werte tauschen"), {}, {},
            [this] { FSpaltenbefehle->XYWerteTauschenClick(); });

    QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("Ansicht1"));
    QAction* unsicherheiten = Eintrag(ansicht, "Unsicherheiten1", tr("&Unsicherheiten"), {},
                                      tr("Spalte der Messunsicherheiten u(Y) zeigen oder ausblenden"), {});
    // Checked as the grid shows the column; the grid tells when it shows it by itself.
    unsicherheiten->setCheckable(true);
    // Connected here and not through Eintrag because the command needs the new checked state. The
    // signal is triggered, not toggled: setChecked from code does not send it, so a mark set to
    // follow the grid does not call back into the grid.
    connect(unsicherheiten, &QAction::triggered, this,
            [this](bool an) { Befehl([this, an] { FEingabeformular->Unsicherheiten_Zeigen(an); }); });

    RegressionMenu = menuBar()->addMenu(tr("&Regression"));
    RegressionMenu->setObjectName(QStringLiteral("RegressionMenu"));
    Regressionsmenue_Anlegen(RegressionMenu);
    // Comes after the regression entries because it appends its separator and submenu to the same
    // menu.
    Gewichtungsmenue_Anlegen(RegressionMenu);

    Ausgabe1 = menuBar()->addMenu(tr("&Ausgabe"));
    Ausgabe1->setObjectName(QStringLiteral("Ausgabe1"));
    Ausgabe1->menuAction()->setStatusTip(tr("Ausgabe der Werte"));
    Eintrag(Ausgabe1, "StatistischeWerte1", tr("... auf den &Bildschirm"), QKeySequence(Qt::CTRL | Qt::Key_B),
            tr("Wertetabelle und statische Werte"), [this] { Statistischewerte1Click(); })
        ->setIcon(Symbole::Bericht());
    Eintrag(Ausgabe1, "Grafik1", tr("&Grafik"), QKeySequence(Qt::CTRL | Qt::Key_G), tr("Gerade als Grafik"),
            [this] { FChartform->Grafik1Click(); })
        ->setIcon(Symbole::Grafik());
    Eintrag(Ausgabe1, "Schaetzwerte_X", tr("Schätzwerte bekanntes X"), QKeySequence(Qt::CTRL | Qt::Key_X),
            tr("Bei gegebenem X Y Werte schätzen"), [this] { Schaetzwerte(true); });
    Eintrag(Ausgabe1, "Schaetzwerte_Y", tr("Schätzwerte bekanntes Y"), QKeySequence(Qt::CTRL | Qt::Key_Y), {},
            [this] { Schaetzwerte(false); });
    Eintrag(Ausgabe1, "Kalibrierung1", tr("&Kalibrierung (DIN 32645)"), {},
            tr("Nachweis-, Erfassungs- und Bestimmungsgrenze der Kalibriergeraden"),
            [this] { Kalibrierung_Zeigen(); });
    // Decided afresh at each opening, as both the points and the fit may have changed. With one
    // point the entry is grey whatever the fit; from two points on, Kalibrierbar decides.
    connect(Ausgabe1, &QMenu::aboutToShow, this, [this] {
        Aktion("Kalibrierung1")->setEnabled(FDokument->Daten().Anzahl() > 1 &&
                                            FDokument->Regression().Kalibrierbar());
    });

    QMenu* einstellungen = menuBar()->addMenu(tr("&Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("Einstellungen1"));
    einstellungen->menuAction()->setStatusTip(tr("Wahl der Formate und Dimensionen"));
    Eintrag(einstellungen, "Einstellungen2", tr("&Messdaten"), {}, {},
            [this] { Einstellungen_Zeigen(FEinstellungsdialog_Messdaten); });
    Eintrag(einstellungen, "Ausgabe2", tr("&Ausgabe"), {}, {},
            [this] { Einstellungen_Zeigen(FEinstellungsdialog_Ausgabe); });
    Eintrag(einstellungen, "Export2", tr("&CSV Export"), {}, {},
            [this] { Einstellungen_Zeigen(FEinstellungsdialog_Export); });
    // Makes a new dialog on each call, with the window as its parent, whereas the three entries
    // above show forms the window keeps as members.
    Eintrag(einstellungen, "Verknpfungen1", tr("Verknüpfungen"), {}, {},
            [this] { Einstellungen_Zeigen(new Tverknuepfungsform(this)); });
    einstellungen->addSeparator();
    Sprachmenue_Anlegen(einstellungen);

    Fenster1 = menuBar()->addMenu(tr("&Fenster"));
    Fenster1->setObjectName(QStringLiteral("Fenster1"));
    connect(Fenster1, &QMenu::aboutToShow, this, [this] { Fenstermenue_Aufbauen(); });
    Fenstermenue_Aufbauen();

    QMenu* hilfe = menuBar()->addMenu(tr("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    hilfe->menuAction()->setStatusTip(tr("Hilfe und Information"));
    Eintrag(hilfe, "Hilfe2", tr("&Hilfe"), QKeySequence(Qt::Key_F1), tr("Hilfe aufrufen"),
            [this] { Hilfe_Zeigen(Hilfe_Haupt); })
        ->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // The reference data sets fitted anew, their digits shown in the report viewer.
    Eintrag(hilfe, "Genauigkeit1", tr("&Genauigkeit prüfen"), {},
            tr("Die Rechnung an den Referenzdaten des NIST prüfen"), [this] {
                const QString datei = Temporaerordner() + QStringLiteral("/genauigkeit.html");
                Datei_Schreiben(datei.toStdString(), Seite_Kodieren(Genauigkeit_Html(Genauigkeit_Pruefen())));
                FAusgabeFormular->Seite_Oeffnen(datei);
                FAusgabeFormular->setWindowTitle(tr("Ausgabe – Genauigkeit"));
                // The viewer now holds a page that is not the document's report. Clearing the flag
                // records this, so that later changes of the document are not taken as a reason to
                // refresh or drop the page.
                Bericht_Im_Fenster = false;
            });
    Eintrag(hilfe, "Info1", tr("&Info"), {}, tr("Über das Programm"), [this] {
        auto* info = new Tinfodialog(this);
        info->Zipname = QStringLiteral("fitwerk.zip");
        Einstellungen_Zeigen(info);
    })
        ->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
}

// The entries of the regression menu, one per kind of the catalogue; the data of each entry
// is the mode it selects.
void Tanwendungsfenster::Regressionsmenue_Anlegen(QMenu* menue)
{
    Regressionsgruppe = new QActionGroup(this);
    Regressionsgruppe->setExclusive(true);
    // Numbers the entries by menu position from 1, independent of the mode: the third entry has
    // Tag 3 whatever its Modus is. The marks compare the mode, not this number.
    int tag = 1;
    for (const Modellart& e : Modellarten()) {
        // No command is passed, because the marks have to be set after Befehl has returned, which
        // the connection below does itself.
        QAction* aktion = Eintrag(menue, e.Menuename, QString::fromStdString(Menuebeschriftung(e)), {}, {}, {});
        aktion->setCheckable(true);
        aktion->setData(e.Modus);
        aktion->setProperty("Tag", tag++);
        Regressionsgruppe->addAction(aktion);
        // Qt has already moved the check mark to the clicked entry when this runs. Setting the
        // marks stands outside Befehl so that it also happens when the command failed inside it.
        connect(aktion, &QAction::triggered, this, [this, aktion] {
            Befehl([this, aktion] { SetzeRegression(aktion); });
            // A model that refused the data, or a cancelled prompt, leaves the mode as it was.
            Regressionshaken_Setzen();
        });
    }
    // The loop gives its entries neither shortcut nor hint, so this one receives them afterwards.
    // The catalogue must contain this name and "Keine1", as both results are used without a null
    // test.
    QAction* suche = Aktion("BesteRegressionsuchen");
    suche->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    suche->setStatusTip(tr("Regression mit höchster Korrelation suchen"));
    suche->setToolTip(suche->statusTip());
    suche->setIcon(Symbole::Regression());
    // Only sets the mark: setChecked does not send triggered, so no fit is started.
    Aktion("Keine1")->setChecked(true);
}

// Moves the mark to the entry whose data equals the document's mode: with mode 3 chosen, the entry
// holding 3 is checked and the others are cleared. If no entry holds the mode, none stays checked.
void Tanwendungsfenster::Regressionshaken_Setzen()
{
    for (QAction* aktion : Regressionsgruppe->actions())
        aktion->setChecked(aktion->data().toInt() == FDokument->Gewaehlter_Modus());
}

// "&Fenster": its own entries, then one entry per child window.
void Tanwendungsfenster::Fenstermenue_Aufbauen()
{
    Fenster1->clear();
    // Does nothing while the report command is disabled, so this second way in follows the same
    // condition as the entry in the output menu.
    Eintrag(Fenster1, "Ergebnis1", tr("&Ergebnis"), {}, {}, [this] {
        if (FAusgabeFormular != nullptr && Aktion("StatistischeWerte1")->isEnabled())
            Statistischewerte1Click();
    });
    Eintrag(Fenster1, "Schtzwerte1", tr("&Schätzwerte"), {}, {},
            [this] { Einstellungen_Zeigen(FSchaetzwertEingabe); });
    Eintrag(Fenster1, "Ausschluss1", tr("&Ausschluss"), {}, {},
            [this] { Einstellungen_Zeigen(FAusschlussformular); });
    Eintrag(Fenster1, "Grafikfenster1", tr("&Grafikfenster"), {}, {},
            [this] { FChartform->Grafikfenster1Click(); });
    // The menu can be built before the work area exists; it then has just the fixed entries.
    if (Arbeitsflaeche == nullptr)
        return;
    Fenster1->addSeparator();
    int nummer = 1;
    for (QMdiSubWindow* fenster : Arbeitsflaeche->subWindowList()) {
        // The title is the user's: an "&" in it is shown, not taken for an access key.
        QString titel = fenster->windowTitle();
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number becomes the access key: a first window titled "A & B" gives "&1 A && B",
        // shown as "1 A & B". The title is inserted last, so a "%1" inside it is not taken for a
        // placeholder.
        QAction* aktion = Fenster1->addAction(QStringLiteral("&%1 %2").arg(nummer++).arg(titel));
        aktion->setCheckable(true);
        // A snapshot of the active window, renewed by the rebuild at the next opening.
        aktion->setChecked(fenster == Arbeitsflaeche->activeSubWindow());
        connect(aktion, &QAction::triggered, this, [this, fenster] { Arbeitsflaeche->setActiveSubWindow(fenster); });
    }
}

// Requires the menus, because most buttons are their actions looked up by name. A shared action
// carries its enabled state, hint and command to both places, so nothing has to be kept in step
// here.
void Tanwendungsfenster::Werkzeugleiste_Anlegen()
{
    ToolBar1 = addToolBar(tr("Werkzeugleiste"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    // Puts a menu action on the bar. An icon set earlier, as for "Grafik1" or "Hilfe2", is kept
    // and `symbol` ignored; a new icon also appears in the menu, since it is the same action.
    const auto knopf = [this](QAction* aktion, const QIcon& symbol) {
        if (aktion->icon().isNull())
            aktion->setIcon(symbol);
        ToolBar1->addAction(aktion);
    };
    // Makes an action that stands on the bar alone, without a menu or a command. The caller
    // connects the returned action, and where that does not go through another entry it must wrap
    // the call in Befehl itself.
    const auto frei = [this](const char* name, const QString& text, const QString& hinweis, const QIcon& symbol) {
        QAction* aktion = Eintrag(nullptr, name, text, {}, hinweis, {});
        aktion->setIcon(symbol);
        ToolBar1->addAction(aktion);
        return aktion;
    };
    knopf(Aktion("Ende1"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    knopf(Aktion("Neu1"), style()->standardIcon(QStyle::SP_FileIcon));
    knopf(Aktion("ffnen1"), style()->standardIcon(QStyle::SP_DialogOpenButton));
    // Buttons without a command of their own stay as the original tool bar had them.
    frei("printsetup", tr("&Drucker einrichten"), tr("Drucker auswählen"),
         style()->standardIcon(QStyle::SP_ComputerIcon))
        ->setEnabled(false);
    knopf(Aktion("Speichern1"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Closing the measurement file leaves an empty, unnamed document, as New does.
    connect(frei("endbut", tr("Sch&liessen"), tr("Meßwertdatei schliessen"),
                 style()->standardIcon(QStyle::SP_DialogDiscardButton)),
            &QAction::triggered, Aktion("Neu1"), &QAction::trigger);
    ToolBar1->addSeparator()->setObjectName(QStringLiteral("seperator1"));
    knopf(Aktion("Werteeingeben1"), Symbole::Eingabe());
    knopf(Aktion("BesteRegressionsuchen"), Symbole::Regression());
    knopf(Aktion("Werteausschlieen1"), Symbole::Ausschluss());
    knopf(Aktion("StatistischeWerte1"), Symbole::Bericht());
    connect(frei("textsavebut", tr("... in &Text Datei"),
                 tr("Auswertung direkt in eine Textdatei schreiben"), Symbole::Text()),
            &QAction::triggered, this, [this] { Befehl([this] { Bericht_Speichern(false); }); });
    connect(frei("htmlbut", tr("... in &HTML Datei"),
                 tr("Auswertung direkt in eine HTML Seite  schreiben"), Symbole::Html()),
            &QAction::triggered, this, [this] { Befehl([this] { Bericht_Speichern(true); }); });
    knopf(Aktion("Grafik1"), Symbole::Grafik());
    QAction* einstell = frei("einstellbut", tr("&Einstellungen"), tr("Wahl der Formate und Dimensionen"),
                             Symbole::Einstellungen());
    // Passes the click on to the menu entry, whose own connection already runs through Befehl. If
    // that entry is disabled, trigger does nothing.
    connect(einstell, &QAction::triggered, Aktion("Einstellungen2"), &QAction::trigger);
    knopf(Aktion("Hilfe2"), style()->standardIcon(QStyle::SP_DialogHelpButton));
    knopf(Aktion("Info1"), style()->standardIcon(QStyle::SP_MessageBoxInformation));
}

} // namespace fitwerk
