#include "base/Gleitkomma.h"

#include <cfenv>
#include <cfloat>

namespace fitwerk {

namespace {
constexpr int Fehlerflags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

void Gleitkomma_Loeschen()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool Gleitkomma_Fehler()
{
    return std::fetestexcept(Fehlerflags) != 0;
}

void Gleitkomma_Pruefen()
{
    const int flags = std::fetestexcept(Fehlerflags);
    if (flags == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags & FE_DIVBYZERO)
        throw EGleitkomma(Text_Division);
    if (flags & FE_INVALID)
        throw EGleitkomma(Text_Ungueltig);
    throw EGleitkomma(Text_Ueberlauf);
}

double Division_durch_Null()
{
    volatile double null = 0.0;
    return 1.0 / null;
}

double Ungueltig()
{
    volatile double null = 0.0;
    return null / null;
}

double Ueberlauf()
{
    volatile double gross = DBL_MAX;
    return gross * 2.0;
}

} // namespace fitwerk
