#pragma once

#include <QWidget>

namespace fitwerk {

class Tanwendungsfenster;

class Tchartform final : public QWidget {
    Q_OBJECT

public:
    explicit Tchartform(Tanwendungsfenster& haupt);

    // The main window's chart command: plot dialog, composition, modal chart window.
    void Grafik1Click();

    // Shows the chart window as it is and brings it to the front.
    void Grafikfenster1Click();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
