#pragma once

#include "base/Uebersetzung.h"

#include <stdexcept>
#include <string>

namespace fitwerk {

// A floating-point fault (division by zero, invalid operation, overflow) that ends a
// user command. The message is the text the user sees.
class EGleitkomma final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// German, as stored; the message of EGleitkomma is their text in the interface language.
inline constexpr const char* Text_Division = Markiert("Gleitkomma", "Gleitkommadivision durch Null");
inline constexpr const char* Text_Ungueltig = Markiert("Gleitkomma", "Ungültige Gleitkommaoperation");
inline constexpr const char* Text_Ueberlauf = Markiert("Gleitkomma", "Gleitkommaüberlauf");

// The IEEE status flags stand in for the trapping arithmetic the program is specified
// with: a step clears them, computes, and then either raises or absorbs what happened.
void Gleitkomma_Loeschen();
// True when division by zero, an invalid operation or an overflow was flagged.
[[nodiscard]] bool Gleitkomma_Fehler();
// Throws EGleitkomma with the text of the flagged fault; clears the flags.
void Gleitkomma_Pruefen();

// The results of the three faults, made at run time so that the status flags see them
// like those of any other arithmetic: +inf from 1/0, NaN from 0/0, +inf from an overflow.
double Division_durch_Null();
double Ungueltig();
double Ueberlauf();

// A statistic computed in long double, rounded to double; beyond the range of double it
// is ±∞ without an overflow flag: a variance of values near 1e300 is no fault of the data.
[[nodiscard]] double Gerundet(long double wert);

// Runs f on cleared flags; a fault yields ersatz instead of raising.
template <class F>
double Gleitkomma_Absorbieren(F&& f, double ersatz)
{
    Gleitkomma_Loeschen();
    const double wert = f();
    if (Gleitkomma_Fehler()) {
        Gleitkomma_Loeschen();
        return ersatz;
    }
    return wert;
}

// Runs f on cleared flags and raises the German fault text if anything was flagged.
template <class F>
auto Gleitkomma_Geprueft(F&& f)
{
    Gleitkomma_Loeschen();
    auto wert = f();
    Gleitkomma_Pruefen();
    return wert;
}

} // namespace fitwerk
