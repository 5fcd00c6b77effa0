#pragma once

#include "app/Gittermodell.h"

#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QModelIndex;
class QTableView;

namespace fitwerk {

class Tanwendungsfenster;

// The data entry grid: the editing view of the data set. Not a live binding:
// Form2Daten writes the grid into the data set and refits, Daten2Form refills it.
class Teingabeformular final : public QWidget {
    Q_OBJECT

public:
    explicit Teingabeformular(Tanwendungsfenster& haupt, QWidget* eltern = nullptr);
    ~Teingabeformular() override;

    void Form2Daten();
    void Daten2Form();
    void Cleardata();
    void Update();
    void Abweichung_Ausgeben();
    void Zeilendelclick();

    QTableView* Gitter() const { return gitter; }
    Gittermodell* Modell() const { return modell; }
    // The grid's context menu; the column transformations add their entries to it.
    QMenu* PopupMenu1() const { return popup; }
    int Index() const { return FIndex; }

    // Height of every grid row, in pixels.
    static constexpr int Zeilenhoehe = 24;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    // The grid's own events; columns and rows are counted as the grid shows them, with
    // the row numbers in column 0 and the headers in row 0.
    void Gitterselectcell(int spalte, int zeile);
    void Gitterexit();
    // Write-back after moving or leaving: errors are dropped, the grid keeps its texts.
    void Still_Zurueckschreiben();
    double Zelle_Lesen(int spalte, int zeile);
    // zahl: whether the cell held a number at all (NaN is returned either way otherwise).
    double Zelle_Lesen(int spalte, int zeile, bool& zahl);

    // X and Y of a grid row as the write-back read them; Zahlen when both are numbers.
    struct Lesewert {
        double X = 0.0;
        double Y = 0.0;
        bool Zahlen = false;
    };
    // With `gelesen`, the write-back records what it read and the computation takes it
    // from there instead of reading every cell again.
    void Form2Daten(std::vector<Lesewert>* gelesen);
    void Abweichung_Ausgeben(const std::vector<Lesewert>* gelesen);
    // Replaces all rows without a write-back and puts the current cell back (zeile -1: none).
    void Zeilen_Setzen(std::vector<Gittermodell::Zeile> zeilen, int zeile, int spalte);

    // Keys that reach the grid while no in-place editor is open.
    bool Editor_Offen() const;
    bool Taste(QKeyEvent* ereignis);
    void Markieren(const QModelIndex& zelle, bool ausgeschlossen);
    void Auswahl_Loeschen();
    void Kopieren() const;
    void Einfuegen();
    void Nach_Unten();
    void Fenster_Anpassen();

    Tanwendungsfenster& Haupt;
    QTableView* gitter = nullptr;
    Gittermodell* modell = nullptr;
    QMenu* popup = nullptr;
    QAction* ZeilenLoeschen = nullptr;
    int FIndex = 0;
    // Set while the program itself rearranges the grid: no write-back then.
    bool Gesperrt = false;
    // Set by Zelle_Lesen when it trimmed a cell.
    bool Beschnitten = false;
    QMetaObject::Connection Fokuswechsel;
};

} // namespace fitwerk
