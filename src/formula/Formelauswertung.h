#pragma once

#include "formula/Formel.h"
#include "formula/Formelprogramm.h"

#include <span>

namespace fitwerk {

// The values of one formula at many x: what the chart, the estimates and the inverse
// search ask of a fitted formula.
class Formelauswertung final {
public:
    explicit Formelauswertung(const Formel& formel) : m_formel(formel), m_programm(formel) {}

    // f(x_i; p) into werte (same length as x). p holds one value per parameter, in the
    // order of Formel::Parameter(). Non-finite results stand as they come.
    void Werte(std::span<const double> p, std::span<const double> x, std::span<double> werte) const
    {
        m_programm.Werte(p, x, werte);
    }
    [[nodiscard]] double Wert(std::span<const double> p, double x) const
    {
        double wert = 0;
        m_programm.Werte(p, std::span<const double>(&x, 1), std::span<double>(&wert, 1));
        return wert;
    }

    [[nodiscard]] const Formel& Formel_() const { return m_formel; }
    [[nodiscard]] const Formelprogramm& Programm() const { return m_programm; }

private:
    Formel m_formel;
    Formelprogramm m_programm;
};

} // namespace fitwerk
