#pragma once

#include "base/Fortschritt.h"
#include "base/Textkodierung.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

class TDaten;

// How the numbers of a CSV file separate their decimals.
enum class Dezimalmodus {
    Punkt,       // "." decimals, "," grouping
    Komma,       // "," decimals, "." grouping
    Automatisch, // per line: "," if both values read so, otherwise "." for each value alone
};

// The choices of one reading, as the import dialog offers them.
struct CsvFormat {
    int Startzeile = 1; // the first line converted, counted from 1
    int SpalteX = 2;    // column numbers count from 1; below 1 gives NaN
    int SpalteY = 3;
    char Feldtrenner = ';';
    char Textmarker = '"'; // '\0': none
    Dezimalmodus Dezimal = Dezimalmodus::Automatisch;
};

// The item indices of the dialogs' radio groups; indices they do not know give
// ";", the double quote and the automatic mode.
char Feldtrenner_Zeichen(int index);
char Textmarker_Zeichen(int index);
Dezimalmodus Dezimalmodus_von(int index);
// The other way round: the item that stands for a separator or a decimal mode.
int Feldtrenner_Index(char trenner);
int Dezimalmodus_Index(Dezimalmodus modus);

// The result of a reading: the decoded text for the preview, where each line begins, and
// the values of the two columns, one entry per line from the start line on.
struct CsvInhalt {
    std::string Text; // UTF-8
    std::vector<std::size_t> Zeilenanfaenge;
    std::size_t Spaltenzahl = 0; // most fields in one line
    std::vector<double> X;
    std::vector<double> Y;
    Textkodierung Kodierung = Textkodierung::Windows1252;
    bool Vollstaendig = true; // false when the reading was stopped early

    [[nodiscard]] std::size_t Zeilenzahl() const { return Zeilenanfaenge.size(); }
    // Line i (from 0) without its line end.
    [[nodiscard]] std::string_view Zeile(std::size_t i) const;
};

// Decodes the bytes (Windows-1252 unless a UTF-8 or UTF-16 mark says otherwise, or the
// bytes are valid UTF-8) and reads every line: "\n", "\r\n" and a lone "\r" end a line.
// `fortschritt` is told how many bytes of how many are done; when it returns false the
// reading stops, and what was read up to then stays (Vollstaendig false).
CsvInhalt Csv_Lesen(std::string_view bytes, const CsvFormat& format, const Fortschritt& fortschritt = {});
// The same for a file; raises EDateifehler when it cannot be read.
CsvInhalt Csv_Datei_Lesen(const std::string& pfad, const CsvFormat& format, const Fortschritt& fortschritt = {});

// The values replace the points of the data set as they are, NaN included: sorted by X,
// none excluded. Texts and dimensions stay.
void Csv_Uebernehmen(const CsvInhalt& inhalt, TDaten& daten);

// Lines read (from the start line on) whose X or Y is no number.
[[nodiscard]] std::size_t Csv_Ohne_Zahl(const CsvInhalt& inhalt);

// Fields of a line split at every separator; an empty line has none.
[[nodiscard]] std::size_t Feldzahl(std::string_view zeile, char trenner);
// Field `index` (from 0) of a line, empty when the line has fewer fields.
[[nodiscard]] std::string_view Feld(std::string_view zeile, char trenner, std::size_t index);

// Blanks and control characters around the field removed, then one pair of markers
// around it, if it has both. The marker '\0' removes none.
[[nodiscard]] std::string_view Textmarker_Entfernen(std::string_view feld, char marker);

// A number as the import converts a field: an optional sign, digits with at most one
// decimal separator and an optional exponent; nothing around it. Grouping characters
// ('\0' for none) are dropped first. False leaves wert alone.
bool Csv_Zahl(std::string_view feld, char dezimal, char gruppe, double& wert);

} // namespace fitwerk
