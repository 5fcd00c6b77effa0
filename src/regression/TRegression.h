#pragma once

#include "base/Uebersetzung.h"
#include "data/Werttyp.h"
#include "regression/Anpassungsdaten.h"
#include "regression/Modell.h"
#include "regression/Modustyp.h"
#include "regression/TNewton.h"
#include "regression/TPolynom.h"
#include "regression/TSpline.h"

#include <memory>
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

// The regression object the windows use: its own copy of the points, the mode, the counts
// of the sums step and the current model (Modell), which answers for coefficients,
// statistics, texts, curve, inverse and band. A fit works on a fresh model that replaces
// the current one only when it succeeds.
class TRegression final {
public:
    TRegression();
    TRegression(const TRegression& andere);
    TRegression& operator=(const TRegression& andere);
    // A regression moved from holds no model: it is only to be assigned anew or destroyed.
    TRegression(TRegression&&) noexcept = default;
    TRegression& operator=(TRegression&&) noexcept = default;
    ~TRegression();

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
    // Whether the current model is a least-squares fit with a band (spline, Newton
    // polynomial and no evaluation have none, nor has a fit without a degree of freedom).
    [[nodiscard]] bool Hat_Band() const;
    // A least-squares fit with as many coefficients as points (two points on a line):
    // its scatter and so its band are undefined.
    [[nodiscard]] bool Ohne_Freiheitsgrad() const;

    // Section "Regression" of a measurement file: the mode and the keys of its kind.
    // LoadfromFile returns the message of the model it computed (the program drops it; the
    // command line tool shows it).
    void SaveToFile(const std::string& dateiname) const;
    std::string LoadfromFile(const std::string& dateiname);
    // The same from the image that opening the data set returned (TDaten::LoadfromFile).
    std::string Laden(const IniBild& bild);
    // The mode of the image and the keys of its kind (the polynomial's degree), without a
    // fit: Laden is Set_Regression(Vorgaben_Lesen(bild)).
    int Vorgaben_Lesen(const IniBild& bild);
    // The weighting the image's section keeps (none without the key, or with one no scheme
    // has), into the settings.
    static void Gewichtung_Aus_Bild(const IniBild& bild, Modellvorgaben& vorgaben);
    // Writes the mode and the keys of its kind into the image's section.
    void Vorgaben_Schreiben(IniBild& bild) const;

    // The fitted model and its inverse; raise EGleitkomma where the model faults.
    [[nodiscard]] double Funktion(double x) const;
    [[nodiscard]] double Umkehrfunktion(double y) const;
    // Every X where the curve takes y (a formula may give several, or none in the range of
    // the data); raises EGleitkomma where the model faults. Empty without an inverse.
    [[nodiscard]] std::vector<double> Umkehrwerte(double y) const;

    // The current model; every figure below is its answer.
    [[nodiscard]] const Modell& Aktuelles_Modell() const { return *FModell; }

    [[nodiscard]] double A() const { return FModell->Werte().A; }
    [[nodiscard]] double B() const { return FModell->Werte().B; }
    [[nodiscard]] double C() const { return FModell->Werte().C; }
    [[nodiscard]] double Nullstelle() const { return FModell->Werte().Nullstelle; }
    [[nodiscard]] double Korrelation() const { return FModell->Werte().Korrelation; }
    [[nodiscard]] double Varianz() const { return FModell->Werte().Varianz; }
    [[nodiscard]] double Regression() const { return FModell->Werte().Regression; }
    [[nodiscard]] double R2() const { return FModell->Werte().R2; }
    // The coefficient of determination on the scale of the data, 1 − Σ(Y − F(X))²/Σ(Y − Ȳ)²:
    // for the transformed models beside R2, which is that of their straight line; NaN where
    // it is undefined (every Y equal) and for the interpolating models and none.
    [[nodiscard]] double R2_Y() const { return FModell->R2_Y(); }
    [[nodiscard]] double Standard_X() const { return FModell->Werte().Standard_X; }
    [[nodiscard]] double Standard_Y() const { return FModell->Werte().Standard_Y; }
    [[nodiscard]] int Paralellbestimmungen() const { return FDaten.Paralellbestimmungen; }
    [[nodiscard]] int N2() const { return FDaten.N2; }
    [[nodiscard]] int Ausgeschlossen() const { return FDaten.Ausgeschlossen; }
    [[nodiscard]] bool Ok() const { return FDaten.Ok; }
    [[nodiscard]] std::string Art() const { return Uebersetzt("Modellarten", FModell->Artname()); }
    [[nodiscard]] std::string Funcstr() const { return Uebersetzt("Modellarten", FModell->Funcstr()); }
    [[nodiscard]] const std::string& Gleichung() const { return FModell->Gleichung(); }
    [[nodiscard]] int Mode() const { return Modus; }
    // Whether the mode is the straight line the calibration after DIN 32645 rests on.
    [[nodiscard]] bool Kalibrierbar() const;
    [[nodiscard]] int Anzahl() const { return static_cast<int>(FDaten.Feld().size()); }
    [[nodiscard]] const Wertefeld& Punkte() const { return FDaten.Feld(); }
    [[nodiscard]] Funktionsart FunktionsArt() const { return FModell->Art(); }
    // The models of the last search, best first, failed ones last; empty unless the
    // current fit is the one a search chose on the points held now.
    [[nodiscard]] const std::vector<Modellrang>& Rangfolge() const { return FRangfolge; }

    // Degree of the regression polynomial (0 = automatic), set before Set_Regression(9).
    [[nodiscard]] std::uint8_t Polynomgrad() const { return FVorgaben.Polynomgrad; }
    void SetPolynomgrad(std::uint8_t grad) { FVorgaben.Polynomgrad = grad; }
    // Everything chosen before a fit (degree, formula), set before Set_Regression.
    [[nodiscard]] const Modellvorgaben& Vorgaben() const { return FVorgaben; }
    void Vorgaben_Setzen(const Modellvorgaben& vorgaben) { FVorgaben = vorgaben; }

    // Tables of the interpolating and polynomial models, read by tests and benchmarks;
    // empty tables while another model is current.
    [[nodiscard]] const TSpline& Spline() const;
    [[nodiscard]] const TPolynom& Polynom() const;
    [[nodiscard]] const TNewton& Newton() const;

private:
    // Fits a fresh model of a mode's kind, without touching Modus; it replaces the current
    // model only on success. The search runs the models this way.
    std::string Berechnen(int art);
    // The fresh model of a kind fitted on the points held; nothing where it refused them.
    std::unique_ptr<Modell> Anpassen(int art, std::string& meldung);
    std::string Suche();
    // 1 − (SS_res/(n − p))/(SS_tot/(n − 1)) of a model in Y; −∞ without a degree of
    // freedom or without spread in Y.
    [[nodiscard]] double Angepasstes_R2(const Modell& modell) const;

    Anpassungsdaten FDaten;
    Modellvorgaben FVorgaben;
    std::unique_ptr<Modell> FModell;
    int Modus = Keine;
    std::vector<Modellrang> FRangfolge;
};

} // namespace fitwerk
