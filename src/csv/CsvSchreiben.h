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

    // Why a file in this format could not be read back (the comma both separating the
    // fields and the decimals); empty when it can.
    [[nodiscard]] std::string Fehler() const;
};

// The file text: the header with the two dimensions and "Ausschluss", then X, Y and the
// exclusion flag (1 or 0) of every point in the data set's order; CR LF line ends. When
// any point has an uncertainty, a fourth column "u(<dimension Y>)" holds it (empty for a
// point without one). Numbers in the shortest form that reads back exactly (no grouping),
// never in markers. A header field doubles the marker inside it; without a marker, one
// that holds the separator or a double quote is put in double quotes all the same, and
// line breaks become blanks, so every CSV reader gets the names back. A format with Fehler() raises std::invalid_argument.
std::string Csv_Text(const TDaten& daten, const CsvExportformat& format);
// Writes the text atomically in Windows-1252; raises EDateifehler.
void Csv_Schreiben(const std::string& pfad, const TDaten& daten, const CsvExportformat& format);

// The heading of the column of uncertainties: "u(Extinktion)".
std::string Unsicherheitskopf(const std::string& dimension_y);

// The name with its extension replaced by ".csv" (daten.txt and daten both become daten.csv).
std::string Csv_Dateiname(const std::string& name);

} // namespace fitwerk
