#pragma once

#include "document/Dokument.h"
#include "uikit/Bedienung.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QActionGroup;
class QKeySequence;
class QToolBar;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace fitwerk {

class Dateienliste;
class Spaltenbefehle;
class TAusgabeFormular;
class TDatenAusgabe;
class Tausschlussformular;
class TKalibrierformular;
class TCSVImport;
class Tchartform;
class Teinstellungsdialog_Export;
class Tgrafik_Einstellungen;
class Tschaetzwerteingabe;
class Teingabeformular;
class Teinstellungsdialog_Ausgabe;
class Teinstellungsdialog_Messdaten;

// The main window: frame of the program, holder of the document and of every window
// created at start, and the one place that knows them all.
class Tanwendungsfenster final : public QMainWindow, public Bedienung {
    Q_OBJECT

public:
    explicit Tanwendungsfenster(QWidget* eltern = nullptr);
    ~Tanwendungsfenster() override;

    Dokument& Dok() { return *FDokument; }
    const TDaten& DatenObjekt() const { return FDokument->Daten(); }
    const TRegression& RegressionObjekt() const { return FDokument->Regression(); }

    Teingabeformular* Eingabeformular() const { return FEingabeformular; }
    Teinstellungsdialog_Messdaten* Einstellungsdialog_Messdaten() const { return FEinstellungsdialog_Messdaten; }
    Teinstellungsdialog_Ausgabe* Einstellungsdialog_Ausgabe() const { return FEinstellungsdialog_Ausgabe; }
    TAusgabeFormular* AusgabeFormular() const { return FAusgabeFormular; }
    Tausschlussformular* Ausschlussformular() const { return FAusschlussformular; }
    Tschaetzwerteingabe* SchaetzwertEingabe() const { return FSchaetzwertEingabe; }
    TKalibrierformular* Kalibrierformular() const { return FKalibrierformular; }
    Teinstellungsdialog_Export* Einstellungsdialog_Export() const { return FEinstellungsdialog_Export; }
    TCSVImport* CSVImport() const { return FCSVImport; }
    Tchartform* Chartform() const { return FChartform; }
    Tgrafik_Einstellungen* Grafik_Einstellungen() const { return FGrafik_Einstellungen; }
    Spaltenbefehle* Spalten() const { return FSpaltenbefehle; }

    // Unsaved changes of the document.
    bool Offen() const { return FDokument->Offen(); }
    const QString& Dateiname() const { return FDokument->Dateiname(); }

    void Check_Werte();
    void Update_Format();
    // The status line: equation and correlation of the current fit. It stays while
    // menus show their hints there for a moment.
    void Status_Setzen(const QString& text);
    QString Statuszeile() const;

    // Runs one user command: the grid's open editor is committed and the grid written back
    // first; a floating-point fault, file error or any other failure shows its German
    // message in an error box and the program goes on.
    void Befehl(const std::function<void()>& befehl) override;

    // The open sequence (also used by the recent-files list and tests).
    void Datei_Oeffnen(const QString& name);
    // A file handed to the program (command line, drop): a measurement file is opened, a
    // CSV file goes to the import dialog; both after the save question.
    void Datei_Annehmen(const QString& name);

    // The menu entry named so (the spec's component names: "Neu1", "Lineare", ...).
    QAction* Aktion(const char* name) const;

    // Shows a window and brings it to the front; modal ones block the rest of the
    // program without a nested event loop, so commands stay testable.
    void Einstellungen_Zeigen(QWidget* dialog, bool modal = false) override;
    QWidget* Rahmen() override { return this; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

    // The prompt for the polynomial degree and the refit in the chosen mode.
    void SetzeRegression(QAction* eintrag);
    void Formel_Erfragen(int modus);

private:
    QAction* Eintrag(QMenu* menue, const char* name, const QString& text, const QKeySequence& kuerzel,
                     const QString& hinweis, const std::function<void()>& befehl);
    void Fenstermenue_Aufbauen();
    void Menues_Anlegen();
    void Werkzeugleiste_Anlegen();
    void Fenster_Anlegen();
    void Regressionsmenue_Anlegen(QMenu* menue);
    void Regressionshaken_Setzen();
    // "Regression › Gewichtung" (Tanwendungsfenster_Gewichtung.cpp).
    void Gewichtungsmenue_Anlegen(QMenu* regression);
    void Sprachmenue_Anlegen(QMenu* einstellungen);
    void Gewichtungshaken_Setzen();
    void Gewichtung_Waehlen(Gewichtung g, bool absolut);
    void Titel_Setzen();
    // Caption, status line, enabled commands and check marks after every change of the document.
    void Dokument_Geaendert();
    void Statuszeile_Setzen();
    // A fit that fails is reported after the save it did not prevent.
    void Anpassung_Melden();
    void Werte_Eingeben();
    void Importieren();

    void Neu1Click();
    void Offnenclick();
    bool Speichern1Click();
    bool Speichernunter1Click();
    // False, after telling the user which cell, when the grid's rows cannot be saved as they stand.
    bool Gitter_Speicherbar();
    // Saves into `name` after asking what must be asked: a file another program changed,
    // characters the file cannot hold. False when the user declines.
    bool Speichern_Nach(const QString& name);
    bool Sichern_Abfragen(bool mit_abbrechen);
    void Statistischewerte1Click();
    void Schaetzwerte(bool x_bekannt);
    // "Kalibrierung (DIN 32645)": only for the straight line.
    void Kalibrierung_Zeigen();
    // The report of the document's data set and fit.
    TDatenAusgabe Bericht() const;
    // The report put into the viewer, without showing it; its caption names the file.
    void Bericht_Laden();
    // The viewer's report follows the document: refreshed while shown, dropped while hidden.
    void Bericht_Nachfuehren();
    // The viewer shows at most this many rows of the value table.
    static constexpr int Anzeigezeilen = 1000;
    // Writes the report into a file the user chooses: as the HTML page, or as plain text.
    void Bericht_Speichern(bool html);
    void Hilfe_Zeigen(int kontext);

    Dokument* FDokument = nullptr;
    // The viewer holds the document's report (and not another page).
    bool Bericht_Im_Fenster = false;

    QMdiArea* Arbeitsflaeche = nullptr;
    QMdiSubWindow* Gitterfenster = nullptr;
    Teingabeformular* FEingabeformular = nullptr;
    Teinstellungsdialog_Messdaten* FEinstellungsdialog_Messdaten = nullptr;
    Teinstellungsdialog_Ausgabe* FEinstellungsdialog_Ausgabe = nullptr;
    TAusgabeFormular* FAusgabeFormular = nullptr;
    Tausschlussformular* FAusschlussformular = nullptr;
    Tschaetzwerteingabe* FSchaetzwertEingabe = nullptr;
    TKalibrierformular* FKalibrierformular = nullptr;
    Teinstellungsdialog_Export* FEinstellungsdialog_Export = nullptr;
    TCSVImport* FCSVImport = nullptr;
    Tchartform* FChartform = nullptr;
    Tgrafik_Einstellungen* FGrafik_Einstellungen = nullptr;
    Spaltenbefehle* FSpaltenbefehle = nullptr;
    Dateienliste* FDateienliste = nullptr;
    QMenu* RegressionMenu = nullptr;
    QMenu* Ausgabe1 = nullptr;
    QActionGroup* Regressionsgruppe = nullptr;
    QActionGroup* Gewichtungsgruppe = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QLabel* Statustext = nullptr;
    QMenu* Fenster1 = nullptr;
    QMenu* Datei1 = nullptr;
};

} // namespace fitwerk
