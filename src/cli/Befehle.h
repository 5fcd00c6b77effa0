#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace fitwerk {

class IniBild;
class TDaten;
struct CsvFormat;

// The commands of fitwerk-cli (arguments without the program name). Returns the exit
// status: 0 success, 1 the model returned a message or a floating-point fault occurred,
// 2 usage errors and unreadable files. Messages go to err in German.
int Befehl_Ausfuehren(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err);

// Reads the file as fitwerk-cli does: a measurement file once, as opening it in the program
// does, returning the image of its sections other than the points; a CSV file (csv) as
// the import dialog reads it, with an empty image. What the reading passed over is named
// on err. Throws EDateifehler for a file that cannot be read or is no measurement file.
IniBild Messdaten_Lesen(const std::string& datei, bool csv, const CsvFormat& format, TDaten& daten,
                        std::ostream& err);
// A file name with the ending .csv (in any case).
bool Csv_Endung(const std::string& datei);

} // namespace fitwerk
