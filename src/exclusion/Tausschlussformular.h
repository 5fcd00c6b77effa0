#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace fitwerk {

class Optionsgruppe;
class Tanwendungsfenster;

// The exclusion window: marks points as excluded by a rule of the confidence band or as
// the largest relative outlier, lists the excluded points and shows R before and after.
class Tausschlussformular final : public QDialog {
    Q_OBJECT

public:
    explicit Tausschlussformular(Tanwendungsfenster& haupt);

    // Rebuilds the list of excluded points and fits the window's height to it.
    void Neuaufbau();

    // Height of the window for n listed points on a screen of that height and density.
    static int Hoehe(int n, int bildschirmhoehe, int punkte_pro_zoll);

    void Okbutclick();
    void Helpbutclick();

    QTableWidget* Werte = nullptr;
    Optionsgruppe* Bandbreite = nullptr;
    QLabel* R1 = nullptr;
    QLabel* R2 = nullptr;
    QLabel* Anzahl = nullptr;
    QPushButton* Okbut = nullptr;
    QPushButton* Helpbut = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormShow();
    void Bandbreiteclick();
    void Ausschluss_Ausfuehren();
    void R_Zeigen(QLabel* feld, const char* name);

    Tanwendungsfenster& Haupt;
    int N = 0;
};

} // namespace fitwerk
