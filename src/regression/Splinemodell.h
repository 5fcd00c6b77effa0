#pragma once

#include "regression/Modell.h"
#include "regression/TSpline.h"

namespace fitwerk {

// The natural cubic spline through the included points: no inverse, no band.
class Splinemodell final : public Modell {
public:
    Splinemodell();

    [[nodiscard]] std::unique_ptr<Modell> Kopie() const override { return std::make_unique<Splinemodell>(*this); }
    bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) override;
    [[nodiscard]] Funktionsart Art() const override { return Funktionsart::Spline; }
    [[nodiscard]] double Wert(double x) const override { return FSpline.Spline_Wert(x); }
    [[nodiscard]] bool Hat_Residuen() const override { return false; }
    // The second derivatives at the knots.
    [[nodiscard]] Koeffizientenliste Json_Koeffizienten() const override
    {
        return {FSpline.Spline_M, {}, false};
    }

    [[nodiscard]] const TSpline& Spline() const { return FSpline; }

private:
    TSpline FSpline;
};

} // namespace fitwerk
