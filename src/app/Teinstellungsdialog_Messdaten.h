#pragma once

#include <QDialog>

class QLineEdit;

namespace fitwerk {

class Tanwendungsfenster;

// Axis dimensions and title of the series; not filled from the data set, not saved.
class Teinstellungsdialog_Messdaten final : public QDialog {
    Q_OBJECT

public:
    explicit Teinstellungsdialog_Messdaten(Tanwendungsfenster& haupt);

    QLineEdit* Dimension_X = nullptr;
    QLineEdit* Dimension_Y = nullptr;
    QLineEdit* Ueberschrift = nullptr;

    void Okbuttonclick();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
