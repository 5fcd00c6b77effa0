#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace fitwerk {

class Optionsgruppe;
class TDaten;
class Bedienung;
class Dokument;

// The exclusion window: marks points as excluded by a rule of the confidence band or as
// the largest relative outlier, lists the excluded points and shows R before and after.
class Tausschlussformular final : public QDialog {
    Q_OBJECT

public:
    Tausschlussformular(Dokument& dokument, Bedienung& bedienung);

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
    void R_Zeigen(QLabel* feld, const QString& name);
    void Koepfe_Setzen();
    // The list of the marks of `daten`, with the curve of the document's fit.
    void Neuaufbau(const TDaten& daten);

    // A shown window follows the document: list and R.
    void Dokument_Geaendert();

    Dokument& Dok;
    Bedienung& Bed;
    // Set while the window's own rule changes the document: its list stays as the rule built it.
    bool Wendet_An = false;
    int N = 0;
};

} // namespace fitwerk
