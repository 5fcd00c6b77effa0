#pragma once

#include "formula/Formelanpassung.h"
#include "formula/Nistproblem.h"

namespace fitwerk {

// Correct significant digits of a fit against a NIST problem's certified values: the
// worst parameter, the worst standard error and the residual sum of squares.
struct Nistvergleich {
    double parameter = 16;
    double fehler = 16;
    double rss = 16;
    // Solved as the reference suites count it: 6 digits, 3 for the standard errors.
    [[nodiscard]] bool Geloest() const { return parameter >= 6 && fehler >= 3 && rss >= 6; }
};

// The problem's model fitted from one of its starting points (start1 or start2).
Formelergebnis Nist_Anpassen(const Nistproblem& problem, const std::vector<double>& start);
Nistvergleich Nist_Vergleichen(const Nistproblem& problem, const Formelergebnis& ergebnis);

} // namespace fitwerk
