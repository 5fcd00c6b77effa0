#pragma once

#include "app/Gittermodell.h"

#include <QWidget>

class QAction;
class QKeyEvent;
class QMenu;
class QModelIndex;
class QTableView;

namespace fitwerk {

class Bedienung;
class Dokument;

// The data entry grid: the editing view of the document's data set. Every edit is written
// back through the document at once (Form2Daten), which refits; the grid keeps its own
// order of rows, its incomplete rows and texts that are no number until the document is
// changed from elsewhere, when it refills itself in the data set's order (Daten2Form).
class Teingabeformular final : public QWidget {
    Q_OBJECT

public:
    Teingabeformular(Dokument& dokument, Bedienung& bedienung, QWidget* eltern = nullptr);
    ~Teingabeformular() override;

    // Grid into the document, as one step of the history named `was`.
    void Form2Daten(const QString& was = tr("Eingabe"));
    void Daten2Form();
    void Cleardata();
    void Update();
    void Abweichung_Ausgeben();
    void Zeilendelclick();
    // Before every command: the open cell editor is committed, which writes the grid back;
    // every other edit has been written back when it was made.
    void Uebernehmen();
    // The first point cell that holds no number, named ("Zeile 3: „abc“ ist keine Zahl."), or empty.
    QString Keine_Zahl() const;
    // Gittermodell::Speicherhindernis of the grid's rows.
    QString Speicherhindernis() const;

    // The column of uncertainties: hidden while no point has one; shown by the user, or by
    // itself when uncertainties arrive (a file, an import, a paste).
    void Unsicherheiten_Zeigen(bool zeigen);
    [[nodiscard]] bool Unsicherheiten_Sichtbar() const;

    QTableView* Gitter() const { return gitter; }
    Gittermodell* Modell() const { return modell; }
    // The grid's context menu; the column transformations add their entries to it.
    QMenu* PopupMenu1() const { return popup; }
    int Index() const { return FIndex; }

    // Height of every grid row, in pixels.
    static constexpr int Zeilenhoehe = 24;

signals:
    // The column of uncertainties was shown or hidden.
    void Unsicherheiten_Umgeschaltet(bool sichtbar);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The grid's own events; columns and rows are counted as the grid shows them, with
    // the row numbers in column 0 and the headers in row 0.
    void Gitterselectcell(int spalte, int zeile);
    void Dokument_Geaendert();
    // Replaces all rows and puts the current cell back (zeile -1: none).
    void Zeilen_Setzen(std::vector<Gittermodell::Zeile> zeilen, int zeile, int spalte);

    // Keys that reach the grid while no in-place editor is open.
    bool Taste(QKeyEvent* ereignis);
    void Markieren(const QModelIndex& zelle, bool ausgeschlossen);
    void Auswahl_Loeschen();
    void Kopieren() const;
    void Einfuegen();
    void Nach_Unten();
    void Fenster_Anpassen();

    Dokument& Dok;
    Bedienung& Bed;
    QTableView* gitter = nullptr;
    Gittermodell* modell = nullptr;
    QMenu* popup = nullptr;
    QAction* ZeilenLoeschen = nullptr;
    int FIndex = 0;
    // Set while the program itself rearranges the grid: no write-back then.
    bool Gesperrt = false;
    // Set while the grid's own write-back changes the document: no refill then.
    bool Schreibt = false;
    // The document's points as the grid last wrote or showed them.
    unsigned Stand = 0;
};

} // namespace fitwerk
