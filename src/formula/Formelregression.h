#pragma once

#include "formula/Formelmodell.h"
#include "regression/Modell.h"

namespace fitwerk {

class IniBild;

// The user's own formula as a model kind of the regression: fitted by nonlinear least
// squares from the start values set up, with the delta-method band, the inverse by a root
// search over the data's X range, and the parameters as its coefficient table.
class Formelregression final : public Modell {
public:
    explicit Formelregression(int modus);

    [[nodiscard]] std::unique_ptr<Modell> Kopie() const override { return std::make_unique<Formelregression>(*this); }
    [[nodiscard]] bool Gewichtbar() const override { return true; }
    bool Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung) override;
    [[nodiscard]] Funktionsart Art() const override { return Funktionsart::Formel; }
    [[nodiscard]] double Wert(double x) const override { return FFormel.Wert(x); }
    [[nodiscard]] bool Hat_Umkehrfunktion() const override { return true; }
    [[nodiscard]] std::vector<double> Umkehrwerte(double y) const override;
    [[nodiscard]] std::string Ohne_Umkehrwert() const override;
    [[nodiscard]] bool Ist_Ausgleichsmodell() const override { return FFormel.Angepasst(); }
    [[nodiscard]] bool Ohne_Freiheitsgrad() const override { return FFormel.Freiheitsgrade() <= 0; }
    [[nodiscard]] std::optional<Bandgrenzen> Modellband(double x, int stufe) const override;
    [[nodiscard]] std::vector<Koeffizient> Koeffizienten() const override;
    [[nodiscard]] std::vector<double> Parameterwerte() const override;
    [[nodiscard]] int Parameterzahl() const override;
    [[nodiscard]] std::vector<Berichtszeile> Koeffizientenzeilen() const override;
    [[nodiscard]] std::vector<Berichtszeile> Guetezeilen() const override;
    [[nodiscard]] std::vector<Berichtstabelle> Berichtstabellen() const override;
    [[nodiscard]] std::string Eigenes_Json() const override;

    [[nodiscard]] const Formelmodell& Formel() const { return FFormel; }

    // The formula and its parameters' settings as the section "Formel" of the file.
    static void Vorgaben_Schreiben(IniBild& bild, const Modellvorgaben& vorgaben);
    static void Vorgaben_Lesen(const IniBild& bild, Modellvorgaben& vorgaben);

private:
    // A formula undefined at some X answers NaN there instead of a fault.
    [[nodiscard]] bool Fehler_Als_NaN() const override { return true; }

    Formelmodell FFormel;
    // The X range of the included points: where the inverse looks for roots.
    double FX_Min = 0.0;
    double FX_Max = 0.0;
};

} // namespace fitwerk
