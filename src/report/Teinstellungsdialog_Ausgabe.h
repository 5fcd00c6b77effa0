#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace fitwerk {

class Bedienung;

// Output settings: styles and digits of the three number settings, and the chart's
// grid, band and sigma options. OK takes the number settings over.
class Teinstellungsdialog_Ausgabe final : public QDialog {
    Q_OBJECT

public:
    explicit Teinstellungsdialog_Ausgabe(Bedienung& bedienung);

    QSpinBox* digitsstat = nullptr;
    QComboBox* formatstat = nullptr;
    QSpinBox* Format_X = nullptr;
    QComboBox* stylex = nullptr;
    QSpinBox* Format_Y = nullptr;
    QComboBox* styley = nullptr;
    QCheckBox* gitternetz = nullptr;
    QCheckBox* band = nullptr;
    QSpinBox* Sigma = nullptr;
    QCheckBox* kalibrierung = nullptr;

    void Bitbtn1Click();

signals:
    // The number settings changed: windows that show numbers refresh them.
    void Format_Geaendert();

protected:
    void done(int ergebnis) override;

private:
    void FormCreate();
    void Formate_Uebernehmen();

    QLabel* Statistiktext = nullptr;

    Bedienung& Bed;
};

} // namespace fitwerk
