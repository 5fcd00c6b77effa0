#pragma once

#include <QDialog>

#include <array>
#include <string>

class QLineEdit;
class QPushButton;

namespace fitwerk {

class Bedienung;
class Dokument;

// Axis dimensions and title of the series. The fields show the document's texts and
// follow them when they change elsewhere (open, New, undo); OK changes the document.
class Teinstellungsdialog_Messdaten final : public QDialog {
    Q_OBJECT

public:
    Teinstellungsdialog_Messdaten(Dokument& dokument, Bedienung& bedienung);

    QLineEdit* Dimension_X = nullptr;
    QLineEdit* Dimension_Y = nullptr;
    QLineEdit* Ueberschrift = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* helpbut = nullptr;

    // Hands the three texts to the data set and the grid, then closes.
    void Okbuttonclick();
    void Helpbutclick();

private:
    void Fuellen();

    Dokument& Dok;
    Bedienung& Bed;
    std::array<std::string, 3> Gezeigt; // the document's texts as the fields were last filled
};

} // namespace fitwerk
