#include "regression/Ohne_Modell.h"

#include "base/Uebersetzung.h"
#include "regression/Modustyp.h"

namespace fitwerk {

Ohne_Modell::Ohne_Modell() : Modell(Keine) { FGleichung = Uebersetzt("Ohne_Modell", "Y = undefiniert"); }

bool Ohne_Modell::Anpassen(Anpassungsdaten& daten, Modellvorgaben& /*vorgaben*/, std::string& meldung)
{
    meldung.clear();
    daten.Summen_Bilden();
    return true;
}

} // namespace fitwerk
