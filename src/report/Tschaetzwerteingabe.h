#pragma once

#include <QWidget>

namespace fitwerk {

class Tanwendungsfenster;

class Tschaetzwerteingabe final : public QWidget {
    Q_OBJECT

public:
    explicit Tschaetzwerteingabe(Tanwendungsfenster& haupt);

    // Known X: estimates of Y; shows the window.
    void Schaetzx();

    // Known Y: estimates of X; shows the window.
    void Schaetzy();

    // Reads the typed values and recomputes the estimates.
    void Form2Daten();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
