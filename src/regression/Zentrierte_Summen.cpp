#include "regression/Zentrierte_Summen.h"

namespace fitwerk {

Zentrierte_Summen Zentriert_Summieren(const Wertefeld& punkte)
{
    return Zentriert_Summieren_Mit(Eingeschlossene_Punkte(punkte));
}

} // namespace fitwerk
