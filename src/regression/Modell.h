#pragma once

#include "formula/Formeleinstellung.h"
#include "regression/Anpassungsdaten.h"
#include "regression/Gewichtung.h"
#include "regression/Unsicherheitsverlauf.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fitwerk {

// One row of the coefficient table: the coefficient, its standard error and the 95 %
// confidence interval (exact t quantile); NaN where the fit leaves no degree of freedom.
struct Koeffizient {
    std::string Name;
    double Wert = 0.0;
    double Standardfehler = 0.0;
    double Untergrenze = 0.0;
    double Obergrenze = 0.0;
};

// Lower and upper edge of a prediction band at one X.
struct Bandgrenzen {
    double Unten = 0.0;
    double Oben = 0.0;
};

// Which plain function a model's curve is; kept for callers that tell the models apart.
enum class Funktionsart {
    Null,
    Linear,
    Logarithmisch,
    Exponentiell,
    Exponentiell2,
    Potentiell,
    Invers,
    Quadratisch,
    Spline,
    Polynom,
    Newton,
    Formel,
};

// What the user chooses for a model kind before the fit, kept in the measurement file by
// the kind that uses it.
struct Modellvorgaben {
    // Degree of the regression polynomial; 0 lays it through every point and becomes the
    // degree that fit resolved.
    std::uint8_t Polynomgrad = 0;
    // The user's formula with its parameters' start values, bounds and fixed flags.
    Formeleinstellung Formel;
    // Why the file's formula could not be read; said when the formula model is fitted.
    std::string Formelfehler;
    // Weights of the least-squares models, and whether the points' u are known standard
    // uncertainties (covariance unscaled) rather than relative weights (scaled by χ²/ν).
    Gewichtung Gewichte = Gewichtung::Keine;
    bool Absolut = false;

    bool operator==(const Modellvorgaben&) const = default;
};

// The figures of a fit that report and command line show for every model. A model sets
// those it computes; the others keep the values of the model before it, as they always have.
struct Kennzahlen {
    double A = 0, B = 0, C = 0;
    double Nullstelle = 0, Korrelation = 0;
    double Varianz = 0, Regression = 0, R2 = 0;
    double Standard_X = 0, Standard_Y = 0;
};

// One row of the report's table of statistical values: a number in the report's format,
// or a figure with four places that reads "undefiniert" where it is NaN.
struct Berichtszeile {
    std::string Name;
    double Wert = 0.0;
    bool Kennzahl = false;
    // A row that shows a text (a formula, a whole number) instead of Wert.
    std::optional<std::string> Text = std::nullopt;
};

// A further table a model adds to the report below its coefficients: a cell holds a text
// or a number in the report's format.
struct Berichtszelle {
    std::string Text;
    std::optional<double> Zahl;
};
struct Berichtstabelle {
    std::string Titel;
    std::vector<std::string> Kopf;
    std::vector<std::vector<Berichtszelle>> Zeilen;
};

// The coefficients the command line lists for a model, with their standard errors where
// the model has them.
struct Koeffizientenliste {
    std::vector<double> Werte;
    std::vector<double> Standardfehler;
    bool Mit_Standardfehlern = true;
};

// A model kind of the catalogue (Modellarten), fitted to the included points. A fit works
// on a fresh object that replaces the current model only when it succeeds.
class Modell {
public:
    virtual ~Modell() = default;
    [[nodiscard]] virtual std::unique_ptr<Modell> Kopie() const = 0;

    // Fits the model. True when it is to replace the model before; false with the model's
    // message when it refuses the data (without one where an empty copy of the points keeps
    // the fit before). Floating-point faults raise EGleitkomma; the caller drops the model.
    // The fit may set the counts of `daten` and resolve `vorgaben` (the automatic degree).
    virtual bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) = 0;

    // The mode of the catalogue this model is, and its plain function.
    [[nodiscard]] int Modus() const { return FModus; }
    [[nodiscard]] virtual Funktionsart Art() const = 0;
    // Short name with trailing blank ("Lineare ") and general form, as the catalogue keeps them
    // (German: TRegression and Modelltexte give them in the interface language), and the
    // fitted equation.
    [[nodiscard]] const char* Artname() const;
    [[nodiscard]] const char* Funcstr() const;
    [[nodiscard]] const std::string& Gleichung() const { return FGleichung; }

    // The curve at x; Funktion raises EGleitkomma where it faults (or answers NaN where
    // the model says so), Wert does not look at the floating-point status.
    [[nodiscard]] double Funktion(double x) const;
    [[nodiscard]] virtual double Wert(double x) const = 0;
    // Wert at every x[i] into f[i]; a kind whose curve is cheap overrides it with a loop
    // that needs no call per point.
    virtual void Werte(std::span<const double> x, std::span<double> f) const;
    // The X where the curve takes y: several where the model finds several, none (empty)
    // where it misses y. Models without an inverse say so in Hat_Umkehrfunktion.
    [[nodiscard]] virtual bool Hat_Umkehrfunktion() const { return false; }
    [[nodiscard]] virtual std::vector<double> Umkehrwerte(double /*y*/) const { return {}; }
    // What an estimate of X says where the curve misses y; empty: the missing number as such.
    [[nodiscard]] virtual std::string Ohne_Umkehrwert() const { return {}; }

    // A least-squares fit whose scatter is known, and one without a degree of freedom left.
    [[nodiscard]] virtual bool Ist_Ausgleichsmodell() const { return false; }
    [[nodiscard]] virtual bool Ohne_Freiheitsgrad() const { return false; }
    // The prediction band at x for level Stufe (1 = 95 %, 2 = 97.5 %, otherwise 99 %)
    // without looking at the floating-point status; only asked of a model with a band.
    [[nodiscard]] virtual std::optional<Bandgrenzen> Modellband(double /*x*/, int /*stufe*/) const
    {
        return std::nullopt;
    }
    // The coefficient table (for a transformed model that of its straight line) and what
    // it describes, empty where the coefficients are the model's own.
    [[nodiscard]] virtual std::vector<Koeffizient> Koeffizienten() const { return {}; }
    [[nodiscard]] virtual std::string Koeffizientenbezug() const { return {}; }
    // The model's own coefficients in the order of its equation.
    [[nodiscard]] virtual std::vector<double> Parameterwerte() const { return {}; }
    // Coefficients fitted, for the adjusted R² of the search.
    [[nodiscard]] virtual int Parameterzahl() const { return 0; }
    // Whether the points scatter about the curve (the interpolating models and none: no).
    [[nodiscard]] virtual bool Hat_Residuen() const { return true; }
    // Whether R² is that of a straight line in other coordinates, so that the R² in Y is
    // shown beside it.
    [[nodiscard]] virtual bool Zeigt_R2_In_Y() const { return false; }

    // The report's rows: the coefficients below the equation, the model's figures below R².
    [[nodiscard]] virtual std::vector<Berichtszeile> Koeffizientenzeilen() const;
    [[nodiscard]] virtual std::vector<Berichtszeile> Guetezeilen() const { return {}; }
    [[nodiscard]] virtual std::vector<Berichtstabelle> Berichtstabellen() const { return {}; }
    // The command line's coefficient list.
    [[nodiscard]] virtual Koeffizientenliste Json_Koeffizienten() const;
    // A kind with a result of its own shape (the formula's parameter list) writes the command
    // line's whole JSON object itself; empty where the common object serves.
    [[nodiscard]] virtual std::string Eigenes_Json() const { return {}; }

    // Whether the kind fits with weights (the least-squares kinds; spline and Newton
    // polynomial pass through the points and fit as they are).
    [[nodiscard]] virtual bool Gewichtbar() const { return false; }
    // The weighting the next fit uses, set by the regression before it (only on a kind that
    // weights), with the points for the uncertainty at a new X (1/u²).
    void Gewichtung_Setzen(Gewichtung g, bool absolut, const Wertefeld& punkte);
    [[nodiscard]] Gewichtung Gewichte() const { return FGewichte; }
    [[nodiscard]] bool Gewichtet() const { return FGewichte != Gewichtung::Keine; }
    // Standard errors from the covariance unscaled (the weights are 1/σ² of known σ).
    [[nodiscard]] bool Absolut() const { return Gewichtet() && FAbsolut; }
    // χ² = Σw·r² of a weighted fit in the coordinates it was fitted in, and its degrees of
    // freedom; NaN (and 0) without weights.
    [[nodiscard]] double Chi2() const { return FChi2; }
    [[nodiscard]] long long Chi2_Freiheitsgrade() const { return FChi2_Freiheitsgrade; }
    // The weight a new point at x would have in Y: 1/x and 1/x² known, 1/y and 1/y² from
    // the fitted curve, 1/u² with u interpolated linearly in X between the neighbouring
    // included points that have one (the nearest one's u beyond them). 1 without weights;
    // NaN where the scheme gives none there.
    [[nodiscard]] double Gewicht_Bei(double x) const;

    [[nodiscard]] const Kennzahlen& Werte() const { return K; }
    // Takes over the figures of the model before; a fit then overwrites those it computes.
    void Werte_Uebernehmen(const Modell& vorher) { K = vorher.K; }
    // R² in Y, 1 − Σ(Y − F(X))²/Σ(Y − Ȳ)², and the residual sum it rests on; NaN where
    // undefined (every Y equal) and for the interpolating models and none.
    [[nodiscard]] double R2_Y() const { return FR2_Y; }
    [[nodiscard]] long double Restquadratsumme_Y() const { return FRestquadratsumme_Y; }

protected:
    explicit Modell(int modus) : FModus(modus) {}
    Modell(const Modell&) = default;
    Modell& operator=(const Modell&) = default;

    // Fault answer of Funktion: NaN instead of the fault.
    [[nodiscard]] virtual bool Fehler_Als_NaN() const { return false; }
    // Σ (Y − F(X))² over the included points, in long double.
    [[nodiscard]] virtual long double Quadratsumme_Der_Reste(const Anpassungsdaten& daten) const;
    // R2_Y and the residual sum; with `auch_r` also Regression and R2 (the models whose
    // R² is the one in Y). Every Y equal leaves R² undefined: NaN.
    void Bestimmtheit_Setzen(const Anpassungsdaten& daten, bool auch_r);
    // R2_Y of a transformed model; a fault on the way leaves it undefined.
    void R2_In_Y_Setzen(const Anpassungsdaten& daten);
    // The interpolating models and none have no R² in Y.
    void Ohne_R2_In_Y();
    // A row of the coefficient table with its interval ± t·standard error, and the
    // two-sided 95 % quantile t (NaN without a degree of freedom).
    static Koeffizient Zeile(std::string name, long double wert, long double standardfehler, double t);
    static double T_95(double freiheitsgrade);

    // χ² and its degrees of freedom of a weighted fit.
    void Chi2_Setzen(long double chi2, long long freiheitsgrade);

    Kennzahlen K;
    std::string FGleichung;
    double FR2_Y = std::numeric_limits<double>::quiet_NaN();
    long double FRestquadratsumme_Y = std::numeric_limits<long double>::quiet_NaN();

private:
    int FModus;
    Gewichtung FGewichte = Gewichtung::Keine;
    bool FAbsolut = false;
    // u over X of the included points, for the weight of a new point under 1/u².
    Unsicherheitsverlauf FU_Verlauf;
    double FChi2 = std::numeric_limits<double>::quiet_NaN();
    long long FChi2_Freiheitsgrade = 0;
};

} // namespace fitwerk
