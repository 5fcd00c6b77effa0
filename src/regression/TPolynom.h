#pragma once

#include "base/Gebietsschema.h"
#include "regression/Polynomausgleich.h"
#include "regression/TSpline.h"

#include <array>
#include <cstdint>
#include <string>

namespace fitwerk {

// Least-squares polynomial of a chosen degree, fitted by Householder QR.
class TPolynom final {
public:
    static constexpr int Maximalgrad = 100;

    // Degree of the polynomial; 0 means "number of points minus one" (kept after the fit).
    std::uint8_t Polynomgrad = 0;
    std::array<double, Maximalgrad + 1> Polynom_C{};

    struct Statistik {
        double v = 0.0; // residual variance
        double s = 0.0; // residual standard deviation, sqrt(|v|)
    };

    // Fits Polynom_C to the points; the automatic degree is n − 1 and is kept. A system
    // the data cannot carry (see Polynomausgleich::Singulaer) leaves degree and table as
    // they were. The caller has made sure the (resolved) degree is at most Maximalgrad and
    // there is a point. Returns the decomposition for the statistics and the band.
    // With the weights w (one per point) unless null.
    Polynomausgleich Polynom_Anpassen(const TDynDoubleArray& x, const TDynDoubleArray& y, const double* w = nullptr);
    [[nodiscard]] Statistik Polynom_Statistik(const TDynDoubleArray& x, const TDynDoubleArray& y) const;
    [[nodiscard]] double Polynom_Wert(double x) const;
    [[nodiscard]] std::string Polynom_Gleichung(const Gebietsschema& format = Systemformat()) const;
};

} // namespace fitwerk
