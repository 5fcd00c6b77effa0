#pragma once

#include "data/Werttyp.h"

#include <string>
#include <vector>

namespace fitwerk {

// A reference data set with certified least-squares coefficients: fitted in `Modus`
// (polynomial of degree `Grad`, or the linear or quadratic model), its coefficients
// c0, c1, … must agree with the certified ones to at least `Schwelle` significant digits.
struct Referenzfall {
    std::string Name;
    int Modus = 0;
    int Grad = 0;
    Wertefeld Punkte;
    std::vector<double> Zertifiziert;
    double Schwelle = 0.0;
};

// The NIST StRD linear data sets the models cover, compiled in: Norris (linear model and
// polynomial of degree 1), Pontius (quadratic model and degree 2), Filip (degree 10),
// Wampler1 to Wampler5 (degree 5).
const std::vector<Referenzfall>& Referenzfaelle();

} // namespace fitwerk
