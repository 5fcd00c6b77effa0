#pragma once

#include <vector>

namespace fitwerk {

// One measured point.
struct Werttyp {
    double X = 0.0;
    double Y = 0.0;
    bool Ausschluss = false; // excluded from every fit, kept in the data set
};

using Wertefeld = std::vector<Werttyp>;

// Significant digits of every number-to-text conversion of reports, estimates and grid.
inline constexpr int Genauigkeit = 16;

} // namespace fitwerk
