#include "regression/TRegression.h"

#include "data/IniBild.h"

namespace fitwerk {

namespace {
constexpr std::string_view Abschnitt = "Regression";
}

void TRegression::SaveToFile(const std::string& dateiname) const
{
    IniBild bild = IniBild::Laden(dateiname);
    bild.Abschnitt_Loeschen(Abschnitt);
    bild.Schreiben_Ganzzahl(Abschnitt, "Art", Modus);
    bild.Speichern(dateiname);
}

std::string TRegression::LoadfromFile(const std::string& dateiname)
{
    const IniBild bild = IniBild::Laden(dateiname);
    // Only the low eight bits of the stored value name the mode.
    const int art = bild.Lesen_Ganzzahl(Abschnitt, "Art", 0) & 0xFF;
    return Set_Regression(art);
}

} // namespace fitwerk
