#pragma once

#include <array>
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
    // Short date pattern (the forms are those of Datum_Text).
    std::string Datumsformat = "dd.MM.yyyy";
    // Names for the patterns "MMM"/"MMMM" (January first) and "ddd"/"dddd" (Monday first).
    std::array<std::string, 12> Monate_Kurz = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni",
                                               "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
    std::array<std::string, 12> Monate_Lang = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                                               "Juli", "August", "September", "Oktober", "November", "Dezember"};
    std::array<std::string, 7> Tage_Kurz = {"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."};
    std::array<std::string, 7> Tage_Lang = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                            "Freitag", "Samstag", "Sonntag"};

    static Gebietsschema Deutsch();
    static Gebietsschema Englisch();
};

// The process-wide conventions in force (German until the program sets the system's).
const Gebietsschema& Systemformat();
void Systemformat_Setzen(const Gebietsschema& format);

} // namespace fitwerk
