#pragma once

#include "csv/CsvLesen.h"

namespace fitwerk {

// A guess at the layout of a CSV file from its first lines: the field separator (";",
// ",", tab or blank), the decimal mode, the X and Y columns as the first two columns that
// hold numbers, the start line after any heading or units lines, and a column of
// exclusion flags (named "Ausschluss", or only 0 and 1 behind the measured columns) and
// one of uncertainties (named "u(…)", as the export writes it; none otherwise).
// What cannot be told (no numbers at all) keeps the value of `vorgabe`; the text marker
// is never guessed. The work grows with the length of the lines looked at, not faster.
[[nodiscard]] CsvFormat Csv_Format_Raten(const CsvInhalt& inhalt, const CsvFormat& vorgabe = {});

// The first bytes of a file are enough for the guess, however long the file.
inline constexpr std::size_t Csv_Probegroesse = 1 << 16;
// The guess from the first bytes of a file; when they are not the whole file (`ganz`
// false), the line cut off at their end is left out.
[[nodiscard]] CsvFormat Csv_Anfang_Raten(std::string_view anfang, bool ganz, const CsvFormat& vorgabe = {});

} // namespace fitwerk
