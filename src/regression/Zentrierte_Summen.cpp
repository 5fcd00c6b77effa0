#include "regression/Zentrierte_Summen.h"

namespace fitwerk {

Zentrierte_Summen Zentriert_Summieren(const Wertefeld& punkte)
{
    Zentrierte_Summen s;
    long double summe_x = 0;
    long double summe_y = 0;
    for (const Werttyp& p : punkte) {
        if (p.Ausschluss)
            continue;
        ++s.N;
        summe_x += p.X;
        summe_y += p.Y;
    }
    if (s.N == 0)
        return s;
    s.Mittel_X = summe_x / s.N;
    s.Mittel_Y = summe_y / s.N;
    for (const Werttyp& p : punkte) {
        if (p.Ausschluss)
            continue;
        const long double dx = p.X - s.Mittel_X;
        const long double dy = p.Y - s.Mittel_Y;
        s.Sxx += dx * dx;
        s.Sxy += dx * dy;
        s.Syy += dy * dy;
    }
    return s;
}

} // namespace fitwerk
