#include "regression/TRegression.h"

#include "data/IniBild.h"
#include "data/Messdatei.h"
#include "regression/Regressionsabschnitt.h"

namespace fitwerk {

namespace {
constexpr std::string_view Abschnitt = "Regression";
}

void TRegression::SaveToFile(const std::string& dateiname) const
{
    IniBild bild = IniBild::Laden(dateiname);
    Regressionsabschnitt_Schreiben(bild, *this);
    bild.Speichern(dateiname);
}

void Regressionsabschnitt_Schreiben(IniBild& bild, const TRegression& regression)
{
    bild.Abschnitt_Loeschen(Abschnitt);
    bild.Schreiben_Ganzzahl(Abschnitt, "Art", regression.Mode());
}

std::string TRegression::LoadfromFile(const std::string& dateiname)
{
    // The data section, nearly all of a large file, is passed over unread.
    return Laden(Messdatei_Abschnitte_Lesen(dateiname));
}

std::string TRegression::Laden(const IniBild& bild)
{
    // Only the low eight bits of the stored value name the mode.
    const int art = bild.Lesen_Ganzzahl(Abschnitt, "Art", 0) & 0xFF;
    return Set_Regression(art);
}

} // namespace fitwerk
