#pragma once

#include "regression/Geradenanpassung.h"
#include "regression/Modell.h"

#include <functional>

namespace fitwerk {

// How a closed-form model sits on its straight line v = a + b·u, and everything else that
// tells the models of the straight-line family apart: one row per model.
struct Geradenform {
    int Modus;
    Funktionsart Art;
    // The way the line is fitted: through the points as they are (with the statistics of
    // the linear model), through transformed points after a validity check, or against 1/X.
    enum class Verfahren { Gerade, Linearisiert, Kehrwert } Weg;
    bool Ln_X = false;       // u = ln X
    bool Kehrwert_X = false; // u = 1/X
    bool Ln_Y = false;       // v = ln Y, carried back by exp
    bool Exp_B = false;      // B = e^b (A = e^a whenever v = ln Y)
    const char* Ungueltig;   // message for points outside the transformation's domain
    const char* Name_A;      // the line's coefficients in the coefficient table
    const char* Name_B;
    const char* Bezug;       // what they describe; empty for the model's own
    const char* Zwischen;    // the equation: "Y = " A Zwischen B Ende
    const char* Ende;
    double (*Wert)(double a, double b, double x);
    void (*Werte)(double a, double b, const double* x, double* f, std::size_t n);
    double (*Umkehrwert)(double a, double b, double y);
};

// The linear, logarithmic, both exponential, the power and the inverse model: a straight
// line fitted in transformed coordinates and carried back, driven by their Geradenform.
class Geradenfamilie final : public Modell {
public:
    explicit Geradenfamilie(const Geradenform& form) : Modell(form.Modus), Form(&form) {}
    // The row of a mode of the family; nothing for the other modes.
    static const Geradenform* Form_Zu(int modus);

    [[nodiscard]] std::unique_ptr<Modell> Kopie() const override { return std::make_unique<Geradenfamilie>(*this); }
    [[nodiscard]] bool Gewichtbar() const override { return true; }
    bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) override;
    [[nodiscard]] Funktionsart Art() const override { return Form->Art; }
    [[nodiscard]] double Wert(double x) const override { return Form->Wert(K.A, K.B, x); }
    void Werte(std::span<const double> x, std::span<double> f) const override
    {
        Form->Werte(K.A, K.B, x.data(), f.data(), x.size());
    }
    [[nodiscard]] bool Hat_Umkehrfunktion() const override { return true; }
    [[nodiscard]] std::vector<double> Umkehrwerte(double y) const override
    {
        return {Form->Umkehrwert(K.A, K.B, y)};
    }
    [[nodiscard]] bool Ist_Ausgleichsmodell() const override { return FGerade.Vorhanden; }
    [[nodiscard]] bool Ohne_Freiheitsgrad() const override
    {
        return Ist_Ausgleichsmodell() && FGerade.Freiheitsgrade() <= 0;
    }
    [[nodiscard]] std::optional<Bandgrenzen> Modellband(double x, int stufe) const override;
    [[nodiscard]] std::vector<Koeffizient> Koeffizienten() const override;
    [[nodiscard]] std::string Koeffizientenbezug() const override { return Form->Bezug; }
    [[nodiscard]] std::vector<double> Parameterwerte() const override { return {K.A, K.B}; }
    [[nodiscard]] int Parameterzahl() const override { return 2; }
    [[nodiscard]] bool Zeigt_R2_In_Y() const override { return Form->Weg != Geradenform::Verfahren::Gerade; }
    [[nodiscard]] std::vector<Berichtszeile> Guetezeilen() const override;

    // Standard error of A of the linear model: s·√(1/n + x̄²/Sxx), s² the residual variance.
    [[nodiscard]] double Standardfehler_A() const;

protected:
    [[nodiscard]] long double Quadratsumme_Der_Reste(const Anpassungsdaten& daten) const override;

private:
    [[nodiscard]] bool Fehler_Als_NaN() const override { return Form->Art == Funktionsart::Exponentiell2; }
    bool Gerade(Anpassungsdaten& daten, std::string& meldung);
    bool Linearisiert(Anpassungsdaten& daten, std::string& meldung);
    bool Kehrwert(Anpassungsdaten& daten, std::string& meldung);
    // The line of anpassen taken over as A and B; degenerate sums (no spread in u, NaN)
    // report zeros, no error.
    Geradenanpassung Gerade_Uebernehmen(const std::function<Geradenanpassung()>& anpassen,
                                        const std::function<Zentrierte_Summen()>& summen);
    void Gleichung_Setzen();
    // The weights of the included points for the line's v (empty without weighting).
    [[nodiscard]] TDynDoubleArray Gewichte_Der_Gerade(Anpassungsdaten& daten) const;
    // The line through (u, v), with the weights w when the model weights, and the centred
    // sums it rests on; `summen` are the unweighted ones where they are known already.
    [[nodiscard]] Geradenanpassung Gerade_Durch(const TDynDoubleArray& u, const TDynDoubleArray& v,
                                                const TDynDoubleArray& w,
                                                const Zentrierte_Summen* summen = nullptr) const;
    [[nodiscard]] Zentrierte_Summen Summen_Durch(const TDynDoubleArray& u, const TDynDoubleArray& v,
                                                 const TDynDoubleArray& w,
                                                 const Zentrierte_Summen* summen = nullptr) const;
    void Chi2_Uebernehmen();

    const Geradenform* Form;
    Geradenanpassung FGerade;
};

} // namespace fitwerk
