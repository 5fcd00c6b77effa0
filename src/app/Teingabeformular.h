#pragma once

#include <QWidget>

class QMenu;
class QTableView;

namespace fitwerk {

class Gittermodell;
class Tanwendungsfenster;

// The data entry grid: the editing view of the data set. Not a live binding:
// Form2Daten writes the grid into the data set and refits, Daten2Form refills it.
class Teingabeformular final : public QWidget {
    Q_OBJECT

public:
    explicit Teingabeformular(Tanwendungsfenster& haupt, QWidget* eltern = nullptr);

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

private:
    Tanwendungsfenster& Haupt;
    QTableView* gitter = nullptr;
    Gittermodell* modell = nullptr;
    QMenu* popup = nullptr;
    int FIndex = 0;
};

} // namespace fitwerk
