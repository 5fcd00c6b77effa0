#pragma once

#include "data/TDaten.h"

namespace fitwerk::test {

// Two points in [cm] and [m/s], the second excluded: (1.5, 2) and (3, 4.25).
inline TDaten Exportbeispiel()
{
    TDaten daten;
    daten.DimensionX = "[cm]";
    daten.DimensionY = "[m/s]";
    daten.SetX(0, 1.5);
    daten.SetY(0, 2);
    daten.SetX(1, 3);
    daten.SetY(1, 4.25);
    daten.SetAusschluss(1, true);
    return daten;
}

} // namespace fitwerk::test
