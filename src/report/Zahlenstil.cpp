#include "report/Zahlenstil.h"

namespace fitwerk {

std::string Zahl2Text(double, int, int, const Gebietsschema&) { return "STUB"; }

Ausgabeformate Ausgabeformate::Startwerte()
{
    return Ausgabeformate{Festkomma, 3, Festkomma, 3, Festkomma, 6};
}

Ausgabeformate& Zahlformate()
{
    static Ausgabeformate formate;
    return formate;
}

} // namespace fitwerk
