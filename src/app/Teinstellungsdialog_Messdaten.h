#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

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
    QPushButton* BitBtn1 = nullptr;
    QPushButton* helpbut = nullptr;

    // Hands the three texts to the data set and the grid, then closes.
    void Okbuttonclick();
    void Helpbutclick();

private:
    Tanwendungsfenster& Haupt;
};

} // namespace fitwerk
