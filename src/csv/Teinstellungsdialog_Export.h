#pragma once

#include <QDialog>

namespace fitwerk {

class Tanwendungsfenster;

class Teinstellungsdialog_Export final : public QDialog {
    Q_OBJECT

public:
    explicit Teinstellungsdialog_Export(Tanwendungsfenster& haupt);

    // The main window's CSV export command: asks for the file and writes it.
    void Export1Click();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
