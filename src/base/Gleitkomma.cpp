#include "base/Gleitkomma.h"

#include <cfenv>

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

} // namespace fitwerk
