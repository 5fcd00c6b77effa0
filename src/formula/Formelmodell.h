#pragma once

#include "formula/Formelanpassung.h"
#include "formula/Formelauswertung.h"
#include "formula/Formeleinstellung.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fitwerk {

// Lower and upper edge of a band around the fitted formula at one x.
struct Formelbandgrenzen {
    double Unten = 0.0;
    double Oben = 0.0;
};

// The formula model: what the user set up and, after a fit, the compiled formula with the
// fitted parameters and their statistics. A plain value: copies are independent, and a
// refused fit leaves the object exactly as it was.
class Formelmodell final {
public:
    Formelmodell() = default;
    explicit Formelmodell(Formeleinstellung einstellung);

    [[nodiscard]] const Formeleinstellung& Einstellung() const { return m_einstellung; }

    // Fits the setting to the points (x[i], y[i]); empty on success, else the German
    // reason, and nothing changes. Every fit starts from the start values set up, so the
    // same points and setting always give the same fit.
    std::string Anpassen(std::span<const double> x, std::span<const double> y);
    // The same for another setting, which the model takes over only when the fit succeeds.
    // With weights w (one per point) the fit minimises Σw·r² (see Formel_Anpassen).
    std::string Anpassen(const Formeleinstellung& einstellung, std::span<const double> x, std::span<const double> y,
                         std::span<const double> w = {}, bool absolut = false);
    [[nodiscard]] bool Angepasst() const { return m_auswertung.has_value(); }

    // The fitted curve at x; NaN before a fit. A value outside the formula's domain comes
    // out as it is (NaN or infinite).
    [[nodiscard]] double Wert(double x) const;
    // Prediction band of a new measurement (Band) and confidence band of the curve
    // (Vertrauensband) at x, by the delta method, at level stufe: 1 = 95 %, 2 = 97.5 %,
    // otherwise 99 % (two-sided). Nothing before a fit or where the band is not finite.
    // A weighted fit's prediction band takes the weight w0 of a new point at x.
    [[nodiscard]] std::optional<Formelbandgrenzen> Band(double x, int stufe, double w0 = 1) const;
    [[nodiscard]] std::optional<Formelbandgrenzen> Vertrauensband(double x, int stufe) const;
    // Every x in [xmin, xmax] at which the curve takes the value y, ascending: none, one or
    // several. Empty before a fit.
    [[nodiscard]] std::vector<double> Umkehrwerte(double y, double xmin, double xmax) const;

    // One row per parameter in the formula's order: value, standard error, 95 % interval
    // (NaN for a fixed parameter, which was not estimated), fixed flag.
    [[nodiscard]] const std::vector<Parameterergebnis>& Parameter() const { return m_ergebnis.parameter; }
    // The free parameters' names: rows and columns of the correlation matrix.
    [[nodiscard]] std::vector<std::string> Freie_Parameter() const;
    // Correlation of the a-th and b-th free parameter.
    [[nodiscard]] double Korrelation(std::size_t a, std::size_t b) const;
    // "Y = " and the formula with the fitted values put in (six significant digits, decimal
    // point, negative values in parentheses), so it reads as a formula again; before a fit
    // the formula as set up.
    [[nodiscard]] std::string Gleichung() const;

    // The fit's statistics and solver figures; meaningful after a fit.
    [[nodiscard]] const Formelergebnis& Ergebnis() const { return m_ergebnis; }
    [[nodiscard]] int Anzahl() const { return m_anzahl; }
    [[nodiscard]] double Restquadratsumme() const { return m_ergebnis.restquadratsumme; }
    [[nodiscard]] double Reststandardabweichung() const { return m_ergebnis.reststandardabweichung; }
    [[nodiscard]] int Freiheitsgrade() const { return m_ergebnis.freiheitsgrade; }
    [[nodiscard]] double R2() const { return m_ergebnis.r2; }
    [[nodiscard]] double R2_Adjustiert() const { return m_ergebnis.r2_adjustiert; }
    [[nodiscard]] double AIC() const { return m_ergebnis.aic; }
    [[nodiscard]] int Iterationen() const { return m_ergebnis.iterationen; }
    [[nodiscard]] const std::string& Abbruchgrund() const { return m_ergebnis.abbruchgrund; }
    // A warning beside a successful fit (strongly correlated parameters, residuals at the
    // limit of the arithmetic); empty when there is none.
    [[nodiscard]] const std::string& Warnung() const { return m_ergebnis.meldung; }

private:
    [[nodiscard]] std::optional<Formelbandgrenzen> Bandkanten(double x, int stufe, bool vorhersage,
                                                              double w0 = 1) const;

    Formeleinstellung m_einstellung;
    std::optional<Formelauswertung> m_auswertung;
    Formelergebnis m_ergebnis;
    std::vector<double> m_werte; // fitted values in the formula's order
    int m_anzahl = 0;
};

} // namespace fitwerk
