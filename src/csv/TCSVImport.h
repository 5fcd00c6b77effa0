#pragma once

#include <QDialog>

namespace fitwerk {

class Tanwendungsfenster;

class TCSVImport final : public QDialog {
    Q_OBJECT

public:
    explicit TCSVImport(Tanwendungsfenster& haupt);

    // The main window's CSV import command: shows the dialog and, on OK, imports.
    void Import1Click();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
