#pragma once

#include "data/Spaltentransformation.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;

namespace fitwerk {

class Bedienung;
class Dokument;

// The column transformations of the grid's context menu (square, root, logarithm,
// exponential, sort, swap) and the main window's swap command. Each one changes the
// document's data set as one step; the grid refills itself from it.
class Spaltenbefehle final : public QObject {
    Q_OBJECT

public:
    // Adds the entries to the grid's context menu.
    Spaltenbefehle(Dokument& dokument, Bedienung& bedienung, QMenu* popup);

    void SortierenClick();
    // Also "X/Y Werte tauschen" of the main window.
    void XYWerteTauschenClick();
    // Opening a submenu: root and logarithm only when every value of its column is positive.
    void XWerteClick();
    void YWerteClick();
    void Quadrieren1Click();
    void Wurzelziehen1Click();
    void Logarithmieren1Click();
    void Expontieren1Click();
    void Quadrieren2Click();
    void Wurzelziehen2Click();
    void Logarithmieren2Click();
    void Expoemntentieren1Click();

    QMenu* XWerte = nullptr;
    QMenu* YWerte = nullptr;

private:
    using Befehl = void (Spaltenbefehle::*)();
    QAction* Eintrag(QMenu* menue, const char* name, const QString& text, Befehl befehl);
    // A submenu of one column: its entries in the order Transformation lists them.
    QMenu* Untermenue(QMenu* menue, const char* name, const QString& text, Befehl oeffnen, const char* const namen[4],
                      const std::array<Befehl, 4>& befehle, const QString& exponential);
    bool Werte_Positiv(Datenspalte spalte);
    void Untermenue_Freigeben(QMenu* menue, Datenspalte spalte);
    void Transformieren(Datenspalte spalte, Transformation art);
    Dokument& Dok;
    Bedienung& Bed;
};

} // namespace fitwerk
