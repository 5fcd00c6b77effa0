#pragma once

#include "formula/Formel.h"

#include <memory>
#include <span>
#include <vector>

namespace fitwerk {

class Formelparser;

// Evaluates one formula at many x at once (muparser's bulk mode). The parameter values are
// set as constants before each pass, so the parser folds what does not depend on x.
class Formelauswertung final {
public:
    explicit Formelauswertung(const Formel& formel);
    ~Formelauswertung();
    Formelauswertung(const Formelauswertung&) = delete;
    Formelauswertung& operator=(const Formelauswertung&) = delete;

    // f(x_i; p) into werte (same length as x). p holds one value per parameter, in the
    // order of Formel::Parameter(). Non-finite results stand as they come.
    void Werte(std::span<const double> p, std::span<const double> x, std::span<double> werte);
    // One value.
    double Wert(std::span<const double> p, double x);

    [[nodiscard]] const Formel& Formel_() const { return m_formel; }

private:
    Formel m_formel;
    std::unique_ptr<Formelparser> m_parser;
    std::vector<double> m_x;
};

} // namespace fitwerk
