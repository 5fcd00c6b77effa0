#include "regression/Newtonmodell.h"

#include "regression/Modustyp.h"

namespace fitwerk {

namespace {
constexpr const char* Meldung_Leer = "Newton Interpolation\r\nFehler : Es ist kein Meßwert eingeschlossen !";
constexpr const char* Meldung_Gleich = "Newton Interpolation\r\nFehler : Die X Werte müssen verschieden sein !";
constexpr const char* Meldung_Zahlenbereich =
    "Newton Interpolation\r\nFehler : Die Koeffizienten des Polynoms übersteigen den Zahlenbereich !";
} // namespace

Newtonmodell::Newtonmodell() : Modell(NewtonInterpolynome) {}

bool Newtonmodell::Anpassen(Anpassungsdaten& daten, Modellvorgaben& /*vorgaben*/, std::string& meldung)
{
    daten.Summen_Bilden();
    const Anpassungsdaten::Knotenbefund befund = daten.Knoten_Pruefen();
    meldung = befund.anzahl == 0 ? Meldung_Leer : befund.steigend ? "" : Meldung_Gleich;
    if (!meldung.empty())
        return false;
    if (!FNewton.Newton_Koeffizienten(daten.Spalten().x, daten.Spalten().y)) {
        meldung = Meldung_Zahlenbereich;
        return false;
    }
    FGleichung = FNewton.Newton_Gleichung();
    Ohne_R2_In_Y();
    return true;
}

} // namespace fitwerk
