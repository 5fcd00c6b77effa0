#include "regression/TRegression.h"

#include "data/IniBild.h"
#include "data/Messdatei.h"
#include "regression/Modellarten.h"
#include "regression/Regressionsabschnitt.h"

namespace fitwerk {

namespace {
constexpr std::string_view Abschnitt = "Regression";
constexpr std::string_view Schluessel_Gewichtung = "Gewichtung";
constexpr std::string_view Schluessel_Absolut = "Absolut";
} // namespace

void TRegression::SaveToFile(const std::string& dateiname) const
{
    IniBild bild = IniBild::Laden(dateiname);
    Regressionsabschnitt_Schreiben(bild, *this);
    bild.Speichern(dateiname);
}

void Regressionsabschnitt_Schreiben(IniBild& bild, const TRegression& regression)
{
    regression.Vorgaben_Schreiben(bild);
}

void TRegression::Vorgaben_Schreiben(IniBild& bild) const
{
    bild.Abschnitt_Loeschen(Abschnitt);
    bild.Schreiben_Ganzzahl(Abschnitt, "Art", Modus);
    // Only a weighting writes its keys, so files of unweighted fits stay as they were.
    if (FVorgaben.Gewichte != Gewichtung::Keine) {
        bild.Schreiben(Abschnitt, Schluessel_Gewichtung, Gewichtungsschluessel(FVorgaben.Gewichte));
        if (FVorgaben.Absolut)
            bild.Schreiben_Ganzzahl(Abschnitt, Schluessel_Absolut, 1);
    }
    if (const Modellart* art = Modellart_Zu(Modus); art != nullptr && art->Vorgaben_Schreiben != nullptr)
        art->Vorgaben_Schreiben(bild, FVorgaben);
}

std::string TRegression::LoadfromFile(const std::string& dateiname)
{
    // The data section, nearly all of a large file, is passed over unread.
    return Laden(Messdatei_Abschnitte_Lesen(dateiname));
}

int TRegression::Vorgaben_Lesen(const IniBild& bild)
{
    // Only the low eight bits of the stored value name the mode.
    const int art = bild.Lesen_Ganzzahl(Abschnitt, "Art", 0) & 0xFF;
    Gewichtung_Aus_Bild(bild, FVorgaben);
    if (const Modellart* modellart = Modellart_Zu(art); modellart != nullptr && modellart->Vorgaben_Lesen != nullptr)
        modellart->Vorgaben_Lesen(bild, FVorgaben);
    return art;
}

void TRegression::Gewichtung_Aus_Bild(const IniBild& bild, Modellvorgaben& vorgaben)
{
    // A key no scheme has (a later program's) reads as no weighting, as a file without one.
    vorgaben.Gewichte =
        Gewichtung_Lesen(bild.Lesen(Abschnitt, Schluessel_Gewichtung, "keine")).value_or(Gewichtung::Keine);
    vorgaben.Absolut =
        vorgaben.Gewichte != Gewichtung::Keine && bild.Lesen_Ganzzahl(Abschnitt, Schluessel_Absolut, 0) != 0;
}

std::string TRegression::Laden(const IniBild& bild)
{
    return Set_Regression(Vorgaben_Lesen(bild));
}

} // namespace fitwerk
