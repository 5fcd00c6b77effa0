#pragma once

#include "base/Gebietsschema.h"

#include <string>

namespace fitwerk {

// Number styles in the order the output settings list them.
enum Zahlenstil : int {
    Allgmein = 0,
    Exponential = 1,
    Festkomma = 2,
    Zahl = 3,
    Waehrung = 4,
};

// The one number-to-text conversion of reports, lists, estimates and grid: 16
// significant digits, style and digit count as chosen.
std::string Zahl2Text(double wert, int stil, int stellen, const Gebietsschema& format = Systemformat());

// The six process-wide number settings and the calibration switch of the report; style 0 and 0 digits until the output settings
// take their values over at start.
struct Ausgabeformate {
    int FormatX = Allgmein;
    int DigitsX = 0;
    int FormatY = Allgmein;
    int DigitsY = 0;
    int FormatStat = Allgmein;
    int DigitsStat = 0;
    // The report's section on the calibration by DIN 32645, after the statistics.
    bool Kalibrierung = false;

    // What the output settings hold without saved values (Festkomma 3 / 3 / 6).
    static Ausgabeformate Startwerte();
};

Ausgabeformate& Zahlformate();

} // namespace fitwerk
