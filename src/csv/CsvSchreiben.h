#pragma once

#include <string>

namespace fitwerk {

class TDaten;

// The choices of the export settings dialog.
struct CsvExportformat {
    char Feldtrenner = ';';
    std::string Textmarker = "\"";   // encloses the header fields; may be empty
    std::string Dezimaltrenner = ","; // of the numbers

    // From the item indices of the dialog's radio groups. A decimal index the dialog
    // does not know keeps the locale's separator.
    static CsvExportformat Aus_Indizes(int feldtrenner, int textmarker, int dezimaltrenner);
};

// The file text: the header with the two dimensions and "Ausschluss", then X, Y and the
// exclusion flag (1 or 0) of every point in the data set's order; CR LF line ends. Numbers
// in the shortest general form (up to 15 digits, no grouping), never in markers.
std::string Csv_Text(const TDaten& daten, const CsvExportformat& format);
// Writes the text atomically in Windows-1252; raises EDateifehler.
void Csv_Schreiben(const std::string& pfad, const TDaten& daten, const CsvExportformat& format);

// The name with its extension replaced by ".csv" (daten.txt and daten both become daten.csv).
std::string Csv_Dateiname(const std::string& name);

} // namespace fitwerk
