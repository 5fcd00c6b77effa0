#pragma once

#include "regression/Modell.h"
#include "regression/TNewton.h"

namespace fitwerk {

// The interpolation polynomial through the included points in Newton's form: no inverse,
// no band.
class Newtonmodell final : public Modell {
public:
    Newtonmodell();

    [[nodiscard]] std::unique_ptr<Modell> Kopie() const override { return std::make_unique<Newtonmodell>(*this); }
    bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) override;
    [[nodiscard]] Funktionsart Art() const override { return Funktionsart::Newton; }
    [[nodiscard]] double Wert(double x) const override { return FNewton.Newton_Wert(x); }
    [[nodiscard]] bool Hat_Residuen() const override { return false; }
    // The coefficients of the powers of x.
    [[nodiscard]] Koeffizientenliste Json_Koeffizienten() const override
    {
        return {FNewton.Newton_C, {}, false};
    }

    [[nodiscard]] const TNewton& Newton() const { return FNewton; }

private:
    TNewton FNewton;
};

} // namespace fitwerk
