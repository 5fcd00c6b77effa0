#pragma once

#include "data/Werttyp.h"
#include "regression/Geradenanpassung.h"
#include "regression/Modustyp.h"
#include "regression/TNewton.h"
#include "regression/TPolynom.h"
#include "regression/TSpline.h"
#include "regression/Zentrierte_Summen.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace fitwerk {

class IniBild;

// One model tried by the search for the best regression: its adjusted coefficient of
// determination in Y (−∞ where it cannot be assessed, NaN where the model failed) and
// the message or fault text of a failed model.
struct Modellrang {
    int Modus = Keine;
    double Guete = 0.0;
    std::string Meldung;
};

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

// Which plain function Funktion / Umkehrfunktion currently stand for. Only the model
// computed last is live; a rejected model leaves the previous functions in place.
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
};

// The regression object: its own copy of the points, the mode, sums, coefficients,
// statistics, texts and the fitted function with its inverse.
class TRegression final {
public:
    TRegression();

    // Replaces the copy of the points; computes nothing.
    void Setdaten(const Wertefeld& daten);
    // Stores the mode, computes it and returns the model's message (empty on success).
    // Floating-point faults outside the absorbing steps raise EGleitkomma.
    std::string Set_Regression(int art);
    void Update();

    // Upper edge of the current model's prediction band, Enge 0, 1, 2 for 95 %, 97.5 %,
    // 99 % and Sigma 1, 2, 3 likewise; 0 where the model has no band. Faults yield 0.
    [[nodiscard]] double Vertrauensband(double x, int enge) const;
    [[nodiscard]] double Xpm(double x, int sigma) const;
    // Both edges of the current model's prediction band at level Stufe (1 = 95 %,
    // 2 = 97.5 %, otherwise 99 %); nothing where the model has no band or it cannot be
    // computed at x. The band of a transformed model is that of its straight line carried
    // back, so it need not be symmetric about the curve.
    [[nodiscard]] std::optional<Bandgrenzen> Band(double x, int stufe) const;
    // The coefficients of the current least-squares model with their standard errors and
    // 95 % confidence intervals; for a transformed model those of its straight line
    // (named "ln A" and so on). Empty for spline, Newton polynomial and no evaluation.
    [[nodiscard]] std::vector<Koeffizient> Koeffizienten() const;
    // What the table's coefficients describe: the fitted straight line of a transformed
    // model ("ln(Y) = ln(A) + B*x"), empty where they are the model's own.
    [[nodiscard]] std::string Koeffizientenbezug() const;
    // Standard error of A of the linear model: s·√(1/n + x̄²/Sxx), s² the residual variance.
    [[nodiscard]] double Standardfehler_A() const;
    // Whether the current model is a least-squares fit with a band (spline, Newton
    // polynomial and no evaluation have none, nor has a fit without a degree of freedom).
    [[nodiscard]] bool Hat_Band() const;
    // A least-squares fit with as many coefficients as points (two points on a line):
    // its scatter and so its band are undefined.
    [[nodiscard]] bool Ohne_Freiheitsgrad() const;

    // Section "Regression" of a measurement file. LoadfromFile returns the message of
    // the model it computed (the program drops it; the command line tool shows it).
    void SaveToFile(const std::string& dateiname) const;
    std::string LoadfromFile(const std::string& dateiname);
    // The same from the image that opening the data set returned (TDaten::LoadfromFile).
    std::string Laden(const IniBild& bild);

    // The fitted model and its inverse; raise EGleitkomma where the model faults.
    [[nodiscard]] double Funktion(double x) const;
    [[nodiscard]] double Umkehrfunktion(double y) const;

    [[nodiscard]] double A() const { return FA; }
    [[nodiscard]] double B() const { return FB; }
    [[nodiscard]] double C() const { return FC; }
    [[nodiscard]] double Nullstelle() const { return FNullstelle; }
    [[nodiscard]] double Korrelation() const { return FKorrelation; }
    [[nodiscard]] double Varianz() const { return FVarianz; }
    [[nodiscard]] double Regression() const { return FRegression; }
    [[nodiscard]] double R2() const { return FR2; }
    // The coefficient of determination on the scale of the data, 1 − Σ(Y − F(X))²/Σ(Y − Ȳ)²:
    // for the transformed models beside R2, which is that of their straight line; NaN where
    // it is undefined (every Y equal) and for the interpolating models and none.
    [[nodiscard]] double R2_Y() const { return FR2_Y; }
    [[nodiscard]] double Standard_X() const { return FStandard_X; }
    [[nodiscard]] double Standard_Y() const { return FStandard_Y; }
    [[nodiscard]] int Paralellbestimmungen() const { return FParalellbestimmungen; }
    [[nodiscard]] int N2() const { return FN2; }
    [[nodiscard]] int Ausgeschlossen() const { return FAusgeschlossen; }
    [[nodiscard]] bool Ok() const { return FOk; }
    [[nodiscard]] const std::string& Art() const { return FArt; }
    [[nodiscard]] const std::string& Funcstr() const { return FFuncstr; }
    [[nodiscard]] const std::string& Gleichung() const { return FGleichung; }
    [[nodiscard]] int Mode() const { return Modus; }
    [[nodiscard]] int Anzahl() const { return static_cast<int>(Feld.size()); }
    [[nodiscard]] const Wertefeld& Punkte() const { return Feld; }
    [[nodiscard]] Funktionsart FunktionsArt() const { return FFunktion; }
    // The models of the last search, best first, failed ones last; empty unless the
    // current fit is the one a search chose on the points held now.
    [[nodiscard]] const std::vector<Modellrang>& Rangfolge() const { return FRangfolge; }

    // Degree of the regression polynomial (0 = automatic), set before Set_Regression(9).
    [[nodiscard]] std::uint8_t Polynomgrad() const { return Polynommodul.Polynomgrad; }
    void SetPolynomgrad(std::uint8_t grad) { Polynommodul.Polynomgrad = grad; }

    // Model tables of the interpolating and polynomial modes, read by the report and CLI.
    [[nodiscard]] const TSpline& Spline() const { return Splinemodul; }
    [[nodiscard]] const TPolynom& Polynom() const { return Polynommodul; }
    [[nodiscard]] const TNewton& Newton() const { return Newtonmodul; }

private:
    static constexpr const char* Meldung_Auswertungsfehler =
        "Auswertungsfehler : Alle Meßwerte liegen in einem Punkt !";

    // The current model at x without looking at the floating-point status.
    [[nodiscard]] double Modellwert(double x) const;
    // Σ (Y − F(X))² over the included points, F the current model, in long double.
    [[nodiscard]] long double Restquadratsumme() const;
    // R2_Y of the current model and its residual sum in Y; with `auch_r` also Regression
    // and R2 (the models whose R² is the one in Y). Every Y equal leaves R² undefined: NaN.
    void Bestimmtheit_Setzen(bool auch_r);
    // R2_Y of a transformed model; a fault on the way leaves it undefined.
    void R2_In_Y_Setzen();
    // The centred sums of the untransformed points (after the sums step).
    [[nodiscard]] const Zentrierte_Summen& Zentriert() const { return FSummen->zentriert; }
    // X and Y of the included points of a list, in order.
    static void Eingeschlossene(const Wertefeld& punkte, TDynDoubleArray& x, TDynDoubleArray& y);

    // The model of a mode, without touching Modus; the search runs the models this way.
    std::string Berechnen(int art);
    void Summen_Bilden();
    // The straight line through the pairs (u, v); a fault sets A, B, R and R² to 0 and the
    // line is then missing. No included point leaves everything as it was.
    Geradenanpassung Gerade_Anpassen(const std::vector<double>& u, const std::vector<double>& v);
    Geradenanpassung Gerade_Uebernehmen(const std::function<Geradenanpassung()>& anpassen,
                                        const std::function<Zentrierte_Summen()>& summen);
    // Validity, transformation, counts and straight-line fit of the logarithmic, both
    // exponential and the power model; false with the message when the data do not fit.
    bool Linearisiert_Anpassen(bool ln_x, bool ln_y, const char* ungueltig, std::string& meldung,
                               Geradenanpassung& gerade);
    // Functions and texts of a model that has been computed.
    void Modell_Setzen(Funktionsart art, std::string gleichung);
    [[nodiscard]] bool Ist_Ausgleichsmodell() const;
    // The band of the current model at x; nothing where there is none.
    [[nodiscard]] std::optional<Bandgrenzen> Modellband(double x, int stufe) const;
    // Repeated X among the X of the included points, counted as the sums step counts them.
    static int Wiederholte_X(const TDynDoubleArray& x);
    // X and Y of the included points, in order, as knots of the spline module.
    void Stuetzstellen_Setzen();

    void Berechne_Keine(std::string& meldung);
    void Berechne_Linear(std::string& meldung);
    void Berechne_Logarithmisch(std::string& meldung);
    void Berechne_Exponentiell(std::string& meldung);
    void Berechne_Exponentiell2(std::string& meldung);
    void Berechne_Potentiell(std::string& meldung);
    void Berechne_Invers(std::string& meldung);
    void Berechne_Quadratisch(std::string& meldung);
    void Berechne_Spline(std::string& meldung);
    void Berechne_Polynom(std::string& meldung);
    void Berechne_Newton(std::string& meldung);
    std::string Suche();
    // 1 − (SS_res/(n − p))/(SS_tot/(n − 1)) of the current model in Y; −∞ without a
    // degree of freedom or without spread in Y.
    [[nodiscard]] double Angepasstes_R2(int parameter) const;

    // Everything a model computation may change; the search puts it back before it fits
    // the chosen model, so that its result is that of fitting this model directly.
    struct Modellstand;
    [[nodiscard]] Modellstand Stand() const;
    void Stand_Setzen(const Modellstand& stand);

    double FStandard_X = 0, FStandard_Y = 0;
    double FNullstelle = 0, FKorrelation = 0;
    int FParalellbestimmungen = 0;
    double FA = 0, FB = 0, FC = 0;
    double FVarianz = 0, FRegression = 0, FR2 = 0;
    // R² = 1 − Σ(Y − F(X))²/Σ(Y − Ȳ)² of the current model in Y, and the residual sum
    // it rests on (long double: squares of any double stay in range).
    double FR2_Y = std::numeric_limits<double>::quiet_NaN();
    long double FRestquadratsumme_Y = std::numeric_limits<long double>::quiet_NaN();
    int FN2 = 0, FAusgeschlossen = 0;
    bool FOk = false;
    Funktionsart FFunktion = Funktionsart::Null;
    Funktionsart FUmkehrfunktion = Funktionsart::Null;
    Wertefeld Feld;
    std::string FArt, FFuncstr, FGleichung;
    int Modus = Keine;

    // The straight line of the current closed-form model, in its fitted coordinates, and
    // the decomposition of the current quadratic or polynomial fit.
    Geradenanpassung FGerade;
    Polynomausgleich FAusgleich;

    std::vector<Modellrang> FRangfolge;

    // What the sums step finds in the points held, kept until other points come: the
    // included points as columns (and their logarithms once a model needs them), counts,
    // and the centred sums of the untransformed points (Σ(Y − Ȳ)² for every R² in Y).
    struct Summen {
        TDynDoubleArray x, y;
        std::optional<TDynDoubleArray> ln_x, ln_y;
        int n = 0, wiederholt = 0;
        Zentrierte_Summen zentriert;
    };
    // The cache of the points held, made on first use.
    Summen& Spalten();
    // ln X or ln Y of the included points, all of which are positive.
    const TDynDoubleArray& Ln_Spalte(bool von_x);
    std::optional<Summen> FSummen;

    TSpline Splinemodul;
    TPolynom Polynommodul;
    TNewton Newtonmodul;
};

} // namespace fitwerk
