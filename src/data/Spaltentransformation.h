#pragma once

#include <string>

namespace fitwerk {

class TDaten;

enum class Datenspalte { X, Y };

enum class Transformation {
    Quadrieren,
    Wurzel,
    Logarithmus,
    Exponential,
};

// True when no value of the column is 0 or less; NaN does not count against it, and an
// empty data set passes.
bool Werte_Positiv(const TDaten& daten, Datenspalte spalte);

// Transforms the column over every point, excluded ones included; marks, dimensions and
// title stay; the uncertainties of Y follow a transformation of Y to first order
// (u·|f'(y)|: u/y for the logarithm). Square root and logarithm are refused (false,
// nothing changed) when a value is not positive. A result beyond the range of a double raises EGleitkomma and leaves
// the data set as it was: all points change or none.
bool Spalte_Transformieren(TDaten& daten, Datenspalte spalte, Transformation art);

// The message that tells why a transformation was refused.
std::string Meldung_Nicht_Positiv(Datenspalte spalte, Transformation art);

} // namespace fitwerk
