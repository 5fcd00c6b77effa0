#include "regression/TPolynom.h"

namespace fitwerk {

void TPolynom::Polynom_Anpassen(const TDynDoubleArray&, const TDynDoubleArray&) {}

TPolynom::Statistik TPolynom::Polynom_Statistik(const TDynDoubleArray&, const TDynDoubleArray&) const
{
    return {};
}

double TPolynom::Polynom_Wert(double) const
{
    return 0.0; // STUB
}

std::string TPolynom::Polynom_Gleichung(const Gebietsschema&) const
{
    return {}; // STUB
}

} // namespace fitwerk
