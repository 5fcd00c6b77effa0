#include "regression/TRegression.h"

#include "base/Gleitkomma.h"

#include <cmath>

namespace fitwerk {

bool TRegression::Ohne_Freiheitsgrad() const
{
    return FModell->Ohne_Freiheitsgrad();
}

bool TRegression::Hat_Band() const
{
    return FModell->Ist_Ausgleichsmodell() && !FModell->Ohne_Freiheitsgrad();
}

std::optional<Bandgrenzen> TRegression::Band(double x, int stufe) const
{
    if (!Hat_Band())
        return std::nullopt;
    Gleitkomma_Loeschen();
    const std::optional<Bandgrenzen> band = FModell->Modellband(x, stufe);
    const bool fehler = Gleitkomma_Fehler();
    Gleitkomma_Loeschen();
    if (fehler || !band || !std::isfinite(band->Unten) || !std::isfinite(band->Oben))
        return std::nullopt;
    return band;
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

std::vector<Koeffizient> TRegression::Koeffizienten() const
{
    Gleitkomma_Loeschen();
    std::vector<Koeffizient> zeilen = FModell->Koeffizienten();
    // Without a degree of freedom the errors are NaN; that is no fault of the caller's.
    Gleitkomma_Loeschen();
    return zeilen;
}

std::string TRegression::Koeffizientenbezug() const
{
    return FModell->Koeffizientenbezug();
}

} // namespace fitwerk
