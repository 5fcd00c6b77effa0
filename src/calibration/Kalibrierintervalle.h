#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

namespace fitwerk {

class TRegression;

// Below the estimates of X from known Y: for each signal x̂ ± Δx and the limits of its
// confidence interval by DIN 32645, with α and m of the calibration settings. Shown only
// for the straight line; a calibration that is refused shows its reason instead.
class Kalibrierintervalle final : public QWidget {
    Q_OBJECT

public:
    explicit Kalibrierintervalle(QWidget* eltern);

    void Zeigen(const TRegression& regression, const std::vector<double>& signale, bool x_bekannt);

    QTableWidget* Tabelle() const { return tabelle; }
    QLabel* Titel() const { return titel; }

private:
    QLabel* titel = nullptr;
    QTableWidget* tabelle = nullptr;
};

} // namespace fitwerk
