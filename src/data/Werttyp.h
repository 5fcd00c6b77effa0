#pragma once

#include <cstring>
#include <vector>

namespace fitwerk {

// One measured point.
struct Werttyp {
    double X = 0.0;
    double Y = 0.0;
    bool Ausschluss = false; // excluded from every fit, kept in the data set
    // Standard uncertainty u(Y) of the measurement; 0 where none is known (a given one is
    // always positive).
    double U = 0.0;

    [[nodiscard]] bool Hat_U() const { return U > 0.0; }

    // The same point to the last bit: -0 is not 0 (1/x tells them apart), and a NaN equals
    // a NaN of the same bits. Every field takes part, so a new one cannot be forgotten by
    // the undo step or the fit's cache that ask whether anything changed.
    friend bool operator==(const Werttyp& a, const Werttyp& b)
    {
        return std::memcmp(&a.X, &b.X, sizeof a.X) == 0 && std::memcmp(&a.Y, &b.Y, sizeof a.Y) == 0 &&
               a.Ausschluss == b.Ausschluss && std::memcmp(&a.U, &b.U, sizeof a.U) == 0;
    }
};

using Wertefeld = std::vector<Werttyp>;

// Significant digits of every number-to-text conversion of reports, estimates and grid.
inline constexpr int Genauigkeit = 16;

} // namespace fitwerk
