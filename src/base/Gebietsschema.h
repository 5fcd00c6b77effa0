#pragma once

#include <string>

namespace fitwerk {

// The number and date conventions of the user's locale, filled by the program from the
// system locale and by tests with fixed values. The core never asks the C locale.
struct Gebietsschema {
    std::string Dezimaltrenner = ",";
    std::string Tausendertrenner = ".";
    std::string Waehrungssymbol = "€";
    // Patterns for currency amounts: "n" stands for the number, "$" for the symbol.
    std::string Waehrungsmuster = "n $";
    std::string Waehrungsmuster_Negativ = "-n $";
    // Short date: d/dd day, M/MM month, yy/yyyy year; anything else is copied.
    std::string Datumsformat = "dd.MM.yyyy";

    static Gebietsschema Deutsch();
    static Gebietsschema Englisch();
};

// The process-wide conventions in force (German until the program sets the system's).
const Gebietsschema& Systemformat();
void Systemformat_Setzen(const Gebietsschema& format);

} // namespace fitwerk
