#pragma once

#include "csv/CsvLesen.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QTableView;

namespace fitwerk {

class Optionsgruppe;
class Pfadeingabe;
class Bedienung;
class Dokument;
class Vorschaumodell;
class Wertemodell;

// The CSV import: choose a file and how to read it, see every line split into fields and
// the X and Y values it gives, and take them into the data set with OK. Every change of
// a choice reads the file again at once.
class TCSVImport final : public QDialog {
    Q_OBJECT

public:
    TCSVImport(Dokument& dokument, Bedienung& bedienung);
    ~TCSVImport() override;

    // The main window's CSV import command: shows the dialog modally; OK imports.
    void Import1Click();
    // Puts a file into the file name field (a file handed to the program), which reads it.
    void Datei_Vorgeben(const QString& pfad);

    // The result of the last reading: one value per line from the start line on that
    // holds a number in both columns.
    const std::vector<double>& X() const { return Inhalt.X; }
    const std::vector<double>& Y() const { return Inhalt.Y; }

    // The choices of the controls as the reader takes them.
    CsvFormat Format() const;

    // Reads the file again (every control's change ends here).
    void DateinameChange();
    void OkButtonClick();

    QSpinBox* startzeile = nullptr;
    QSpinBox* Spalte1 = nullptr;
    QSpinBox* Spalte2 = nullptr;
    QSpinBox* SpalteAusschluss = nullptr;
    QSpinBox* SpalteU = nullptr; // of the uncertainties u(Y); 0 for none
    Optionsgruppe* Texttrenner = nullptr;
    Optionsgruppe* Feldtrenner = nullptr;
    Optionsgruppe* Dezimaltrenner = nullptr;
    Pfadeingabe* Dateiname = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* Closebutton = nullptr;
    QListView* XWerte = nullptr;
    QListView* YWerte = nullptr;
    QLabel* Hinweis = nullptr; // names the lines left out
    QTableView* Vorschau = nullptr;

protected:
    // Every way of closing keeps the choices for the next run.
    void done(int ergebnis) override;
    // A click on the dialog's background reads the file again, as in the original.
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    void FormCreate();
    void Vorschau_Lesen();
    void Format_Raten(const QString& pfad);
    bool Uebernahme_Bestaetigt(bool& gefragt);
    void Anzeigen(bool gelesen);
    void Uebernehmen();

    Dokument& Dok;
    Bedienung& Bed;
    CsvInhalt Inhalt;
    CsvFormat Gelesen; // how Inhalt was read
    Vorschaumodell* Vorschauinhalt = nullptr;
    Wertemodell* XModell = nullptr;
    Wertemodell* YModell = nullptr;
    bool Liest = false;
    bool Raten = false;   // a newly chosen file preselects the choices
    QString Geraten_Fuer; // the file they were last preselected or restored for
};

} // namespace fitwerk
