#pragma once

#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <string>

namespace fitwerk::test {

// A data set holding the points in the given order, their marks and uncertainties included.
inline TDaten Datensatz(const Wertefeld& punkte)
{
    TDaten daten;
    daten.Werte_Uebernehmen(punkte);
    return daten;
}

// A measurement file of the data set, with the mode stored (fitted as the program saves it).
inline void Messdatei_Schreiben(const std::string& pfad, const TDaten& daten, int art)
{
    daten.SaveToFile(pfad);
    TRegression r;
    r.Setdaten(daten.Feld());
    r.Set_Regression(art);
    r.SaveToFile(pfad);
}

} // namespace fitwerk::test
