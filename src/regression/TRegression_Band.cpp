#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "regression/T_Faktor.h"

#include <cmath>

namespace fitwerk {

namespace {

// How a closed-form model sits on its straight line v = a + b·u.
struct Linienform {
    bool Ln_X = false;      // u = ln X
    bool Kehrwert_X = false; // u = 1/X
    bool Ln_Y = false;      // v = ln Y, carried back by exp
};

std::optional<Linienform> Form_Der_Linie(Funktionsart art)
{
    switch (art) {
    case Funktionsart::Linear: return Linienform{};
    case Funktionsart::Logarithmisch: return Linienform{true, false, false};
    case Funktionsart::Exponentiell:
    case Funktionsart::Exponentiell2: return Linienform{false, false, true};
    case Funktionsart::Potentiell: return Linienform{true, false, true};
    case Funktionsart::Invers: return Linienform{false, true, false};
    default: return std::nullopt;
    }
}

bool Ist_Polynom(Funktionsart art)
{
    return art == Funktionsart::Quadratisch || art == Funktionsart::Polynom;
}

} // namespace

bool TRegression::Ist_Ausgleichsmodell() const
{
    if (Ist_Polynom(FFunktion))
        return FAusgleich.Grad() >= 0;
    return Form_Der_Linie(FFunktion).has_value() && FGerade.Vorhanden;
}

bool TRegression::Ohne_Freiheitsgrad() const
{
    if (!Ist_Ausgleichsmodell())
        return false;
    return Ist_Polynom(FFunktion) ? FAusgleich.Freiheitsgrade() <= 0 : FGerade.Freiheitsgrade() <= 0;
}

bool TRegression::Hat_Band() const
{
    return Ist_Ausgleichsmodell() && !Ohne_Freiheitsgrad();
}

std::optional<Bandgrenzen> TRegression::Band(double x, int stufe) const
{
    if (!Hat_Band())
        return std::nullopt;
    Gleitkomma_Loeschen();
    const std::optional<Bandgrenzen> band = Modellband(x, stufe);
    const bool fehler = Gleitkomma_Fehler();
    Gleitkomma_Loeschen();
    if (fehler || !band || !std::isfinite(band->Unten) || !std::isfinite(band->Oben))
        return std::nullopt;
    return band;
}

// The prediction band of the straight line, v̂(u) ± t·s·√(1 + 1/n + (u − ū)²/Suu), in the
// model's own coordinates and carried back to Y; where u does not exist (ln of X <= 0,
// 1/0) the model has no band.
std::optional<Bandgrenzen> TRegression::Modellband(double x, int stufe) const
{
    if (Ist_Polynom(FFunktion)) {
        // P(x) ± t·s·√(1 + ‖R⁻ᵀφ(x)‖²) with n − d − 1 degrees of freedom.
        const long double t = T_Faktor(stufe, static_cast<double>(FAusgleich.Freiheitsgrade()));
        const long double halb = t * std::sqrt(FAusgleich.Restvarianz() * (1 + FAusgleich.Varianzfaktor(x)));
        const long double mitte = Modellwert(x);
        return Bandgrenzen{static_cast<double>(mitte - halb), static_cast<double>(mitte + halb)};
    }
    const Linienform form = *Form_Der_Linie(FFunktion);
    if ((form.Ln_X && !(x > 0)) || (form.Kehrwert_X && x == 0))
        return std::nullopt;
    const long double u = form.Ln_X ? std::log(static_cast<long double>(x))
                          : form.Kehrwert_X ? 1 / static_cast<long double>(x)
                                            : x;
    const long double t = T_Faktor(stufe, FGerade.Freiheitsgrade());
    const long double halb = t * std::sqrt(FGerade.Restvarianz()) * FGerade.Vorhersagefaktor(u);
    const long double mitte = FGerade.Wert(u);
    if (form.Ln_Y)
        return Bandgrenzen{static_cast<double>(std::exp(mitte - halb)), static_cast<double>(std::exp(mitte + halb))};
    return Bandgrenzen{static_cast<double>(mitte - halb), static_cast<double>(mitte + halb)};
}

double TRegression::Vertrauensband(double x, int enge) const
{
    // Enge 0, 1, 2 are the levels 1, 2, 3; every other value is the 99 % level.
    const int stufe = enge == 0 ? 1 : enge == 1 ? 2 : 3;
    return Xpm(x, stufe);
}

double TRegression::Xpm(double x, int sigma) const
{
    const std::optional<Bandgrenzen> band = Band(x, sigma);
    return band ? band->Oben : 0.0;
}

} // namespace fitwerk
