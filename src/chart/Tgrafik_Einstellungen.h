#pragma once

#include <QDialog>

namespace fitwerk {

class Tanwendungsfenster;

class Tgrafik_Einstellungen final : public QDialog {
    Q_OBJECT

public:
    explicit Tgrafik_Einstellungen(Tanwendungsfenster& haupt);

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
