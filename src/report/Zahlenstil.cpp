#include "report/Zahlenstil.h"

#include "base/Zahlformat.h"
#include "data/Werttyp.h"

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

// The digit fields of the output settings take any count of digits. More than 18 decimals
// (4 exponent digits) are treated as 18 (4); a negative count as 0. Numbers too large for
// the fixed styles fall back to the general scientific form without exponent padding.
constexpr int Max_Stellen = 18;
constexpr int Max_Exponentstellen = 4;

// A currency pattern with "n" for the amount and "$" for the symbol.
std::string Muster_Fuellen(const std::string& muster, const std::string& zahl, const std::string& symbol)
{
    std::string text;
    for (char c : muster) {
        if (c == 'n')
            text += zahl;
        else if (c == '$')
            text += symbol;
        else
            text += c;
    }
    return text;
}

} // namespace

std::string Zahl2Text(double wert, int stil, int stellen, const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        return Sondertext(wert);
    const int nachkomma = std::clamp(stellen, 0, Max_Stellen);
    const int exponent = std::clamp(stellen, 0, Max_Exponentstellen);
    switch (stil) {
    case Exponential:
        return Exponential_Text(wert, Genauigkeit, exponent, format);
    case Festkomma:
        return Festkomma_Text(wert, Genauigkeit, nachkomma, false, format);
    case Zahl:
        return Festkomma_Text(wert, Genauigkeit, nachkomma, true, format);
    case Waehrung: {
        // The sign belongs to the pattern; an amount that rounds to zero has none.
        std::string betrag = Festkomma_Text(wert, Genauigkeit, nachkomma, true, format);
        const bool negativ = betrag.starts_with('-');
        if (negativ)
            betrag.erase(0, 1);
        return Muster_Fuellen(negativ ? format.Waehrungsmuster_Negativ : format.Waehrungsmuster, betrag,
                              format.Waehrungssymbol);
    }
    default: // "Allgmein", also for styles the settings do not know
        return Allgemein_Text(wert, Genauigkeit, -5, exponent, format);
    }
}

Ausgabeformate Ausgabeformate::Startwerte()
{
    return Ausgabeformate{Festkomma, 3, Festkomma, 3, Festkomma, 6, false};
}

Ausgabeformate& Zahlformate()
{
    static Ausgabeformate formate;
    return formate;
}

} // namespace fitwerk
