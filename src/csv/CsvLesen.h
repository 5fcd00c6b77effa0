#pragma once

#include "base/Fortschritt.h"
#include "base/Textkodierung.h"
#include "csv/CsvFelder.h"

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
    int SpalteX = 2;    // column numbers count from 1; below 1 gives no number
    int SpalteY = 3;
    int SpalteAusschluss = 0; // the column of exclusion flags; 0 for none
    int SpalteU = 0;          // the column of uncertainties u(Y); 0 for none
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

// The result of a reading. Lines of nothing but separators and blanks are passed over:
// they are neither shown nor converted. Of the other lines the preview keeps where each
// begins; from the start line on, a line whose X and Y are numbers gives one value pair,
// any other is left out and its number noted.
struct CsvInhalt {
    std::string Text; // UTF-8
    std::vector<std::size_t> Zeilenanfaenge; // of the lines shown
    std::size_t Spaltenzahl = 0;             // most fields in one line
    std::size_t Gelesene_Zeilen = 0;         // of the file, empty ones included
    std::vector<double> X;
    std::vector<double> Y;
    std::vector<char> Ausschluss;       // beside X and Y when a column of flags was chosen
    // Beside X and Y when a column of uncertainties was chosen: an empty field gives 0 (no
    // uncertainty), and so does one that is no positive finite number, whose line is noted
    // in Ohne_U; the point is kept all the same.
    std::vector<double> U;
    std::vector<std::size_t> Ohne_Zahl; // numbers (from 1) of the lines left out for want of a number
    std::vector<std::size_t> Ohne_U;    // numbers (from 1) of the lines whose uncertainty was refused
    // The names in the line above the first one converted, at the X and Y columns; empty
    // where that line holds none (or a number).
    std::string NameX;
    std::string NameY;
    Textkodierung Kodierung = Textkodierung::Windows1252;
    bool Vollstaendig = true; // false when the reading was stopped early

    [[nodiscard]] std::size_t Zeilenzahl() const { return Zeilenanfaenge.size(); }
    // Line i (from 0) of those shown, without its line end.
    [[nodiscard]] std::string_view Zeile(std::size_t i) const;
    // Its number in the file, counted from 1 with the lines passed over.
    [[nodiscard]] std::size_t Zeilennummer(std::size_t i) const;

    // Where the numbering jumps over passed lines: from line `Index` of those shown on,
    // the file's numbers go on from `Nummer`.
    struct Sprung {
        std::size_t Index;
        std::size_t Nummer;
    };
    std::vector<Sprung> Spruenge;
};

// Decodes the bytes (Windows-1252 unless a UTF-8 or UTF-16 mark says otherwise, or the
// bytes are valid UTF-8) and reads every line: "\n", "\r\n" and a lone "\r" end a line.
// `fortschritt` is told how many bytes of how many are done; when it returns false the
// reading stops, and what was read up to then stays (Vollstaendig false).
CsvInhalt Csv_Lesen(std::string_view bytes, const CsvFormat& format, const Fortschritt& fortschritt = {});
// The same for a file; raises EDateifehler when it cannot be read.
CsvInhalt Csv_Datei_Lesen(const std::string& pfad, const CsvFormat& format, const Fortschritt& fortschritt = {});

// The value pairs replace the points of the data set, with their exclusion flags and
// uncertainties, sorted
// by X (pairs of equal X keep the file's order). The names above the columns become the
// dimensions; a column without one is called "X" or "Y". The title stays.
void Csv_Uebernehmen(const CsvInhalt& inhalt, TDaten& daten);

// What was left out, in words: "2 Zeilen ohne Zahl übersprungen: 3, 4" (the first few
// line numbers), and the lines whose uncertainty was refused; empty when every line gave
// a value pair and every uncertainty was taken.
[[nodiscard]] std::string Csv_Hinweis(const CsvInhalt& inhalt);
// Only the part on the refused uncertainties.
[[nodiscard]] std::string Csv_Hinweis_Unsicherheiten(const CsvInhalt& inhalt);
// Just the list of line numbers: "3, 4", cut short with "…" after the first few.
[[nodiscard]] std::string Zeilennummern_Text(const std::vector<std::size_t>& nummern);

} // namespace fitwerk
