#include "chart/Flaechenabbildung.h"

namespace fitwerk {

Ort Flaechenabbildung::operator()(double x, double y) const
{
    return {Links + Anteil_Von(A.Xmin, A.Xmax, A.LogX, x) * Breite,
            Oben + Hoehe - Anteil_Von(A.Ymin, A.Ymax, A.LogY, y) * Hoehe};
}

bool Flaechenabbildung::Innen(double x, double y) const
{
    const double ax = Anteil_Von(A.Xmin, A.Xmax, A.LogX, x);
    const double ay = Anteil_Von(A.Ymin, A.Ymax, A.LogY, y);
    return ax >= -1e-9 && ax <= 1 + 1e-9 && ay >= -1e-9 && ay <= 1 + 1e-9;
}

} // namespace fitwerk
