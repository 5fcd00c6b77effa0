/*
 * Fits the Newton polynomial that interpolates the included points. The points are checked first,
 * then the coefficients are computed from their columns and the equation is taken from them; each
 * refusal returns a translated message before the equation is set.
 */
#include "regression/Newtonmodell.h"

#include "base/Uebersetzung.h"
#include "regression/Modustyp.h"

namespace fitwerk {

namespace {
constexpr const char* Meldung_Leer =
    Markiert("Newtonmodell", "Newton Interpolation\r\nFehler : Es ist kein Meßwert eingeschlossen !");
constexpr const char* Meldung_Gleich =
    Markiert("Newtonmodell", "Newton Interpolation\r\nFehler : Die X Werte müssen verschieden sein !");
constexpr const char* Meldung_Zahlenbereich = Markiert(
    "Newtonmodell", "Newton Interpolation\r\nFehler : Die Koeffizienten des Polynoms übersteigen den Zahlenbereich !");
} // namespace

Newtonmodell::Newtonmodell() : Modell(NewtonInterpolynome) {}

bool Newtonmodell::Anpassen(Anpassungsdaten& daten, Modellvorgaben& /*vorgaben*/, std::string& meldung)
{
    daten.Summen_Bilden();
    const Anpassungsdaten::Knotenbefund befund = daten.Knoten_Pruefen();
    // The count is tested first, so that an empty set gets its own message and not the one about
    // equal X. The empty text means the points are usable.
    meldung = befund.anzahl == 0 ? Uebersetzt("Newtonmodell", Meldung_Leer)
              : befund.steigend  ? ""
                                 : Uebersetzt("Newtonmodell", Meldung_Gleich);
    if (!meldung.empty())
        return false;
    // Different X values alone are not enough: the coefficients can still leave the range of
    // numbers, which shows only while they are computed.
    if (!FNewton.Newton_Koeffizienten(daten.Spalten().x, daten.Spalten().y)) {
        meldung = Uebersetzt("Newtonmodell", Meldung_Zahlenbereich);
        return false;
    }
    FGleichung = FNewton.Newton_Gleichung();
    Ohne_R2_In_Y();
    return true;
}

} // namespace fitwerk
