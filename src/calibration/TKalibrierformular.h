#pragma once

#include "calibration/Kalibrierung.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;

namespace fitwerk {

class TRegression;

// The window "Kalibrierung (DIN 32645)": the settings α, k and m, the figures of the
// calibration of the fit's included points in the statistics style, the working range and
// the two tests in words. Changing a setting recomputes at once and makes it the setting
// of the report and the estimates; the settings are kept until the next start.
class TKalibrierformular final : public QWidget {
    Q_OBJECT

public:
    TKalibrierformular(QWidget* eltern, const TRegression& regression);

    // Recomputes from the fit as it stands and shows the window.
    void Zeigen();
    // Recomputes and refills the window.
    void Aktualisieren();

    [[nodiscard]] const Kalibrierung& Ergebnis() const { return FErgebnis; }

    QComboBox* alpha = nullptr;
    QDoubleSpinBox* k = nullptr;
    QSpinBox* m = nullptr;

protected:
    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Vorgaben_Uebernehmen();
    // The value label of a row of the figures grid, made on first use.
    QLabel* Wertfeld(QGridLayout* raster, int zeile, int spalte, const char* name);

    const TRegression& Regression;
    Kalibrierung FErgebnis;
    QGridLayout* Kenngroessen = nullptr;
    QGridLayout* Pruefungen = nullptr;
    QLabel* Meldung = nullptr;
    QLabel* Bereich = nullptr;
    QLabel* Gewichtung_Text = nullptr;
};

} // namespace fitwerk
