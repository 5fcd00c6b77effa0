#pragma once

#include "formula/Formel.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace fitwerk {

// A formula compiled by muparser, run as a stack program over blocks of points. Each
// operation runs over a whole block at once, so the loops are as fast as code written for
// the formula, and the same pass can carry the exact derivatives by the parameters along
// (forward differentiation, rule by rule). A long-double pass gives the residuals where
// double arithmetic is too coarse.
class Formelprogramm final {
public:
    explicit Formelprogramm(const Formel& formel);

    // f(x_i; p) for every x; p in the order of Formel::Parameter().
    void Werte(std::span<const double> p, std::span<const double> x, std::span<double> f) const;
    // f and its derivatives by the parameters listed in frei: one row per x, one column per
    // entry of frei, stored row by row or (spaltenweise) column by column.
    void Werte_und_Ableitungen(std::span<const double> p, std::span<const std::size_t> frei,
                               std::span<const double> x, std::span<double> f, std::span<double> ableitungen,
                               bool spaltenweise = false) const;
    // One block of points as the derivative pass leaves it: the values, and per free
    // parameter a column of derivatives, column j at ableitungen[j * abstand].
    struct Ableitungsblock {
        std::size_t anfang = 0; // index of the block's first point
        std::size_t anzahl = 0;
        const double* werte = nullptr;
        const double* ableitungen = nullptr;
        std::size_t abstand = 0;
    };
    // The same pass without storing the whole series: each block is handed over in turn.
    void Bloecke_Ableiten(std::span<const double> p, std::span<const std::size_t> frei, std::span<const double> x,
                          const std::function<void(const Ableitungsblock&)>& je_block) const;
    // Σ (f(x_i; p) - y_i)² with every step in long double; Σ w_i·(f − y_i)² with weights.
    long double Quadratsumme_Genau(std::span<const double> p, std::span<const double> x,
                                   std::span<const double> y, std::span<const double> w = {}) const;

    enum class Befehl : std::uint8_t {
        Konstante, X, Parameter, Plus, Minus, Mal, Durch, Hoch,
        Quadrat, Hoch_Konstant, Negativ, Exp, Ln, Lg, Wurzel, Betrag, Sin, Cos, Tan, Atan, Sinh, Cosh, Tanh
    };
    struct Schritt {
        Befehl befehl;
        std::uint32_t index = 0; // the parameter's number
        double wert = 0;         // the constant, or the exponent of Hoch_Konstant
    };

private:
    template <class T>
    void Block_Werte(std::span<const double> p, const double* x, std::size_t n, T* f) const;

    std::vector<Schritt> m_schritte;
    std::size_t m_tiefe = 0;
    std::size_t m_parameter = 0;
};

} // namespace fitwerk
