#pragma once

#include <QDialog>

namespace fitwerk {

class Tanwendungsfenster;

class Tausschlussformular final : public QDialog {
    Q_OBJECT

public:
    explicit Tausschlussformular(Tanwendungsfenster& haupt);

    // Rebuilds the list of excluded points.
    void Neuaufbau();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
