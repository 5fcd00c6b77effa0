#pragma once

#include <QObject>

namespace fitwerk {

class Tanwendungsfenster;

// The column transformations of the grid's context menu (square, root, logarithm,
// exponential, sort, swap) and the main window's swap command.
class Spaltenbefehle final : public QObject {
    Q_OBJECT

public:
    // Adds the entries to the grid's context menu.
    explicit Spaltenbefehle(Tanwendungsfenster& haupt);

    // "X/Y Werte tauschen": write back, swap X and Y of every point, refill.
    void XYWerteTauschenClick();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
