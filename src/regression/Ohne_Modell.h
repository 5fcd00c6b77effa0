#pragma once

#include "regression/Modell.h"

namespace fitwerk {

// "Keine Auswertung": the curve is 0, there is nothing to refuse.
class Ohne_Modell final : public Modell {
public:
    Ohne_Modell();

    [[nodiscard]] std::unique_ptr<Modell> Kopie() const override { return std::make_unique<Ohne_Modell>(*this); }
    bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) override;
    [[nodiscard]] Funktionsart Art() const override { return Funktionsart::Null; }
    [[nodiscard]] double Wert(double /*x*/) const override { return 0.0; }
    [[nodiscard]] bool Hat_Residuen() const override { return false; }
};

} // namespace fitwerk
