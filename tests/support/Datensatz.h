#pragma once

#include "data/TDaten.h"

namespace fitwerk::test {

// A data set holding the points in the given order, their marks included.
inline TDaten Datensatz(const Wertefeld& punkte)
{
    TDaten daten;
    for (int i = 0; i < static_cast<int>(punkte.size()); ++i) {
        const Werttyp& punkt = punkte[static_cast<std::size_t>(i)];
        daten.SetX(i, punkt.X);
        daten.SetY(i, punkt.Y);
        daten.SetAusschluss(i, punkt.Ausschluss);
    }
    return daten;
}

} // namespace fitwerk::test
