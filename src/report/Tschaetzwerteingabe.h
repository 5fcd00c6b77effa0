#pragma once

#include "report/TDatenAusgabe.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QTableView;

namespace fitwerk {

class Kalibrierintervalle;
class Schaetzwertmodell;
class Bedienung;
class Dokument;
class TAusgabeFormular;

// The estimates window: Y of the fitted curve for typed X values, or X of its inverse for
// typed Y values, in a grid of three columns (numbers, typed values, estimates).
class Tschaetzwerteingabe final : public QWidget {
    Q_OBJECT

public:
    // The text blocks "Zur Ausgabe anfügen" composes go to the report viewer.
    Tschaetzwerteingabe(Dokument& dokument, Bedienung& bedienung, TAusgabeFormular& ausgabe);

    // Known X: estimates of Y; shows the window.
    void Schaetzx();
    // Known Y: estimates of X; shows the window.
    void Schaetzy();
    // Headers of the mode and the row numbers.
    void Beschriften();
    // Reads the typed values and recomputes the estimates.
    void Form2Daten();

    // The grid's cell selection (grid columns and rows, headers in row 0): false when the
    // cell may not be selected.
    bool Gitterselectcell(int spalte, int zeile);
    // The grid's start of editing a cell, with the text handed to the editor.
    void Gittergetedittext(QString& text);

    void Zeilendelclick();
    void Lschen1Click();
    void Speichern1Click();
    void Alshtmlspeichern1Click();
    void Anfiegenclick();
    void N1Click();

    // true: column 1 holds known X values, column 2 the estimated Y.
    bool X_Bereich = false;

    QTableView* Gitter() const { return gitter; }
    Schaetzwertmodell* Modell() const { return modell; }
    // The numbers read by the last Form2Daten (one zero per row when none was read).
    const std::vector<double>& Werte() const { return FWerte; }
    int Index() const { return FIndex; }
    // The text blocks appended to the output so far.
    const Zeilenliste& Zeilen() const { return FZeilen; }
    QMenu* Kontextmenue() const { return popup; }
    Kalibrierintervalle* Intervallanzeige() const { return Intervalle; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // Shown again, the window catches up with the fit it did not follow while hidden.
    void showEvent(QShowEvent* ereignis) override;

private:
    QAction* Eintrag(QMenu* menue, const char* name, const QString& text, void (Tschaetzwerteingabe::*befehl)());
    void Zeigen(const QString& kopf, const QString& titel, bool x_bereich);
    // The values read by the last Form2Daten, without the zeros of an empty grid.
    std::vector<double> Gelesene() const;
    QString Ueberschrift() const;
    // Asks for a file name; appends the extension when the name has none.
    std::optional<QString> Dateiname(const QString& titel, const QString& filter, const QString& endung);

    Dokument& Dok;
    Bedienung& Bed;
    TAusgabeFormular& Ausgabe;
    QTableView* gitter = nullptr;
    Schaetzwertmodell* modell = nullptr;
    QMenu* popup = nullptr;
    Kalibrierintervalle* Intervalle = nullptr;
    std::vector<double> FWerte;
    int Gelesen = 0;
    int FIndex = 0;
    Zeilenliste FZeilen;
};

} // namespace fitwerk
