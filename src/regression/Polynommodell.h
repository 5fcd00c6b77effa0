#pragma once

#include "regression/Modell.h"
#include "regression/Polynomausgleich.h"
#include "regression/TPolynom.h"

namespace fitwerk {

class IniBild;

// The least-squares polynomial: the quadratic model (coefficients A, B, C, with an inverse)
// and the polynomial of a chosen degree (coefficients c[k], degree kept in the file).
class Polynommodell final : public Modell {
public:
    // Mode Q_Regression or Poly_Regress.
    explicit Polynommodell(int modus, std::uint8_t grad);

    [[nodiscard]] std::unique_ptr<Modell> Kopie() const override { return std::make_unique<Polynommodell>(*this); }
    [[nodiscard]] bool Gewichtbar() const override { return true; }
    bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) override;
    [[nodiscard]] Funktionsart Art() const override
    {
        return FQuadratisch ? Funktionsart::Quadratisch : Funktionsart::Polynom;
    }
    // Evaluated in the centred powers it was fitted in.
    [[nodiscard]] double Wert(double x) const override { return static_cast<double>(FAusgleich.Wert(x)); }
    [[nodiscard]] bool Hat_Umkehrfunktion() const override { return FQuadratisch; }
    [[nodiscard]] std::vector<double> Umkehrwerte(double y) const override;
    [[nodiscard]] bool Ist_Ausgleichsmodell() const override { return FAusgleich.Grad() >= 0; }
    [[nodiscard]] bool Ohne_Freiheitsgrad() const override
    {
        return Ist_Ausgleichsmodell() && FAusgleich.Freiheitsgrade() <= 0;
    }
    [[nodiscard]] std::optional<Bandgrenzen> Modellband(double x, int stufe) const override;
    [[nodiscard]] std::vector<Koeffizient> Koeffizienten() const override;
    [[nodiscard]] std::vector<double> Parameterwerte() const override;
    [[nodiscard]] int Parameterzahl() const override { return FAusgleich.Grad() + 1; }
    [[nodiscard]] std::vector<Berichtszeile> Koeffizientenzeilen() const override;

    // The coefficient table of the free-degree polynomial.
    [[nodiscard]] const TPolynom& Polynom() const { return FPolynom; }

    // The degree as the key "Grad" of the file's section, for the free-degree polynomial.
    static void Vorgaben_Schreiben(IniBild& bild, const Modellvorgaben& vorgaben);
    static void Vorgaben_Lesen(const IniBild& bild, Modellvorgaben& vorgaben);

private:
    [[nodiscard]] long double Quadratsumme_Der_Reste(const Anpassungsdaten& /*daten*/) const override
    {
        return FAusgleich.Restquadratsumme();
    }
    bool Parabel(Anpassungsdaten& daten, std::string& meldung);
    // The weights of the included points, null without weighting.
    [[nodiscard]] const double* Gewichte_Der_Punkte(Anpassungsdaten& daten) const;
    // The covariance's factor: the residual variance, 1 for absolute weights.
    [[nodiscard]] long double Streuungsquadrat() const;
    bool Freier_Grad(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung);

    bool FQuadratisch;
    TPolynom FPolynom;
    Polynomausgleich FAusgleich;
};

} // namespace fitwerk
