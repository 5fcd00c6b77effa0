#pragma once

#include "regression/Referenzdaten.h"

#include <string>
#include <vector>

namespace fitwerk {

// The result of fitting one reference data set: the coefficients computed, the number of
// correct significant digits of the worst of them, and whether that reaches the threshold.
struct Pruefergebnis {
    const Referenzfall* Fall = nullptr;
    std::vector<double> Berechnet;
    std::vector<double> Stellen_Je_Koeffizient;
    double Stellen = 0.0;
    bool Bestanden = false;
    std::string Meldung; // the model's message or fault, empty on success
};

// Significant digits shared with a certified value: −log10 of the relative error, between
// 0 and 15 (the certified values carry 15 digits).
[[nodiscard]] double Richtige_Stellen(double berechnet, double zertifiziert);

// Fits every reference data set as the program would and compares with the certified
// coefficients.
[[nodiscard]] std::vector<Pruefergebnis> Genauigkeit_Pruefen();

} // namespace fitwerk
