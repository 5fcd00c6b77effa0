#pragma once

#include "chart/Grafikvorgaben.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace fitwerk {

class Farbwahl;
class Bedienung;
class Dokument;
class Zahlenfeld;

// The plot range and style dialog: proposes axis ranges that enclose the data (and the
// curve at the ends of the data), lets the user overwrite them and choose widths and
// colours of the series. "&Grafik anzeigen" confirms; the composition then reads the
// results and the style fields.
class Tgrafik_Einstellungen final : public QDialog {
    Q_OBJECT

public:
    Tgrafik_Einstellungen(Dokument& dokument, Bedienung& bedienung);

    // The ranges of the last confirmation and the styles and axes as the fields show them;
    // the output settings' part keeps its defaults.
    Grafikvorgaben Vorgaben() const;

    // Results of the last confirmation: Xu <= Xo, Yu <= Yo.
    double Xu = 0.0;
    double Xo = 0.0;
    double Yu = 0.0;
    double Yo = 0.0;

    Zahlenfeld* untergrenze_x = nullptr;
    Zahlenfeld* obergrenze_x = nullptr;
    Zahlenfeld* untergrenze_y = nullptr;
    Zahlenfeld* obergrenze_y = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QSpinBox* breite = nullptr;
    QSpinBox* breiteachse = nullptr;
    QSpinBox* breiteband = nullptr;
    QSpinBox* breitekurve = nullptr;
    Farbwahl* ColorVertrauensband = nullptr;
    Farbwahl* ColorMesskurve = nullptr;
    Farbwahl* ColorKreuze = nullptr;
    Farbwahl* ColorAchse = nullptr;
    QSpinBox* JvValidateEdit1 = nullptr;
    // Logarithmic axes; a range that reaches down to 0 or below is refused.
    QCheckBox* LogX = nullptr;
    QCheckBox* LogY = nullptr;
    QPushButton* startbut = nullptr;
    QPushButton* helpbut = nullptr;

    // The proposals, run each time the dialog opens; an empty data set raises its index
    // error and leaves fields and labels as they were.
    void FormShow();
    // Takes the four fields over into Xu, Xo, Yu, Yo and closes the dialog with OK; with a
    // logarithmic axis whose range holds values <= 0 it says so and stays open.
    void Startbutclick();
    // Hints of both Y fields: the curve's values at the X limits typed so far.
    void Untergrenze_Yenter();
    void Helpbutclick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    Dokument& Dok;
    Bedienung& Bed;
};

} // namespace fitwerk
