#include "base/Gleitkomma.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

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
        throw EGleitkomma(Uebersetzt("Gleitkomma", Text_Division));
    if (flags & FE_INVALID)
        throw EGleitkomma(Uebersetzt("Gleitkomma", Text_Ungueltig));
    throw EGleitkomma(Uebersetzt("Gleitkomma", Text_Ueberlauf));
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

double Gerundet(long double wert)
{
    if (std::isgreater(std::fabs(wert), static_cast<long double>(std::numeric_limits<double>::max())))
        return std::signbit(wert) ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return static_cast<double>(wert);
}

} // namespace fitwerk
