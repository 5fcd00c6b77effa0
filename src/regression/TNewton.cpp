#include "regression/TNewton.h"

namespace fitwerk {

void TNewton::Newton_Koeffizienten(const TDynDoubleArray&, const TDynDoubleArray&) {}

double TNewton::Newton_Wert(double) const
{
    return 0.0; // STUB
}

std::string TNewton::Newton_Gleichung(const Gebietsschema&) const
{
    return {}; // STUB
}

} // namespace fitwerk
