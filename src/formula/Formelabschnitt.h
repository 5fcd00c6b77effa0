#pragma once

#include "formula/Formeleinstellung.h"

#include <string>

namespace fitwerk {

class IniBild;

// The section "Formel" of a measurement file: the formula and per parameter its name,
// start value, bounds (only those set) and whether it is held fixed, so a saved file
// reopens to the same fit:
//   Ausdruck=Vmax*x/(Km + x)
//   Parameterzahl=2
//   Name1=Vmax  Start1=200  Fest1=0
//   Name2=Km    Start2=0.05  Unten2=0  Fest2=0
// Numbers with a decimal point, whatever the locale, like the formula itself, and with
// the shortest digits that read back as the same value.
void Formelabschnitt_Schreiben(IniBild& bild, const Formeleinstellung& einstellung);

// Reads the section into einstellung; empty on success. A section that is missing or
// broken (a formula that cannot be read, a count or names that do not match the formula,
// a number that cannot be read) gives the German reason and leaves einstellung alone.
// Start values and bounds that cannot be fitted are left for the fit to refuse.
std::string Formelabschnitt_Lesen(const IniBild& bild, Formeleinstellung& einstellung);

} // namespace fitwerk
