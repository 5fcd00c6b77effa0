#pragma once

#include "csv/CsvSchreiben.h"

#include <QDialog>

#include <array>

class QPushButton;

namespace fitwerk {

class Optionsgruppe;
class Bedienung;
class Dokument;

// Settings of the CSV export: field separator, the marker around the header fields and
// the decimal separator. Shown without blocking; the export reads the groups when it
// runs. The choices are not kept between runs.
class Teinstellungsdialog_Export final : public QDialog {
    Q_OBJECT

public:
    Teinstellungsdialog_Export(Dokument& dokument, Bedienung& bedienung);

    // The main window's CSV export command: asks for the file and writes it.
    void Export1Click();
    void Helpbutclick();
    // Ok keeps the choices, unless the comma would separate both the fields and the decimals.
    void OkButtonClick();

    Optionsgruppe* Texttrenner = nullptr;
    Optionsgruppe* Feldtrenner = nullptr;
    Optionsgruppe* Dezimaltrenner = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* Closebutton = nullptr;
    QPushButton* Helpbutton = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
    // Abbruch takes back what was changed since the dialog was shown.
    void reject() override;

private:
    CsvExportformat Format() const;
    bool Format_Abgelehnt(QWidget* eltern) const;

    Dokument& Dok;
    Bedienung& Bed;
    std::array<int, 3> Beim_Zeigen{};
    QString Letzter_Name; // the last export's file, proposed for an untitled document
};

} // namespace fitwerk
