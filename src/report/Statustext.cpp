#include "report/Statustext.h"

#include "base/Zahlformat.h"
#include "regression/TRegression.h"

#include <cmath>

namespace fitwerk {

std::string Kennzahl_Text(double wert, int stellen, const Gebietsschema& format)
{
    return std::isnan(wert) ? Uebersetzt("Statustext", "undefiniert") : Format_F(wert, stellen, format);
}

std::optional<std::string> Gewichtungstext(const TRegression& regression)
{
    const Modellvorgaben& vorgaben = regression.Vorgaben();
    if (vorgaben.Gewichte == Gewichtung::Keine)
        return std::nullopt;
    std::string text = Gewichtungstext(vorgaben.Gewichte);
    const Modell& modell = regression.Aktuelles_Modell();
    if (!modell.Gewichtet())
        return Eingesetzt(modell.Gewichtbar()
                              ? Uebersetzt("Statustext", "%1 (nicht angewandt)")
                              : Uebersetzt("Statustext", "%1 (nicht angewandt: dieses Modell wird ungewichtet angepasst)"),
                          {text});
    if (modell.Absolut())
        text = Eingesetzt(Uebersetzt("Statustext", "%1, Unsicherheiten absolut"), {text});
    return text;
}

std::string Statustext(const TRegression& regression, const Gebietsschema& format)
{
    std::string text = regression.Gleichung() + " (R=" + Kennzahl_Text(regression.Regression(), 4, format);
    if (regression.Aktuelles_Modell().Zeigt_R2_In_Y())
        text += "; R² in Y=" + Kennzahl_Text(regression.R2_Y(), 4, format);
    text += ")";
    if (regression.Ohne_Freiheitsgrad())
        text += Uebersetzt("Statustext", " – kein Vertrauensband: kein Freiheitsgrad");
    if (const std::optional<std::string> gewichtung = Gewichtungstext(regression))
        text += Eingesetzt(Uebersetzt("Statustext", " – Gewichtung %1"), {*gewichtung});
    return text;
}

} // namespace fitwerk
