#include "report/Statustext.h"

#include "base/Zahlformat.h"
#include "regression/TRegression.h"

#include <cmath>

namespace fitwerk {

std::string Kennzahl_Text(double wert, int stellen, const Gebietsschema& format)
{
    return std::isnan(wert) ? "undefiniert" : Format_F(wert, stellen, format);
}

std::string Statustext(const TRegression& regression, const Gebietsschema& format)
{
    std::string text = regression.Gleichung() + " (R=" + Kennzahl_Text(regression.Regression(), 4, format);
    if (regression.Aktuelles_Modell().Zeigt_R2_In_Y())
        text += "; R² in Y=" + Kennzahl_Text(regression.R2_Y(), 4, format);
    text += ")";
    if (regression.Ohne_Freiheitsgrad())
        text += " – kein Vertrauensband: kein Freiheitsgrad";
    return text;
}

} // namespace fitwerk
