#include "regression/Splinemodell.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "regression/Modustyp.h"

namespace fitwerk {

namespace {
constexpr const char* Meldung_Zuwenig = Markiert(
    "Splinemodell", "Spline Regression\r\nFehler : Mindestens 3 Meßwerte mit verschiedenen X Werten sind nötig !");
constexpr const char* Meldung_Gleich =
    Markiert("Splinemodell", "Spline Regression\r\nFehler : Die X Werte müssen verschieden sein !");
} // namespace

Splinemodell::Splinemodell() : Modell(Spline_Regression) { FGleichung = Uebersetzt("Splinemodell", "Y = dynamisch"); }

bool Splinemodell::Anpassen(Anpassungsdaten& daten, Modellvorgaben& /*vorgaben*/, std::string& meldung)
{
    daten.Summen_Bilden();
    const Anpassungsdaten::Knotenbefund befund = daten.Knoten_Pruefen();
    meldung = befund.anzahl < 3 ? Uebersetzt("Splinemodell", Meldung_Zuwenig)
              : befund.steigend ? ""
                                : Uebersetzt("Splinemodell", Meldung_Gleich);
    if (!meldung.empty())
        return false;
    FSpline.Spline_Daten_Setzen(daten.Geteilte_Spalte(true), daten.Geteilte_Spalte(false));
    Gleitkomma_Loeschen();
    FSpline.Spline_Berechnen();
    Gleitkomma_Pruefen();
    Ohne_R2_In_Y();
    return true;
}

} // namespace fitwerk
