#include "base/Gebietsschema.h"

namespace fitwerk {

Gebietsschema Gebietsschema::Deutsch()
{
    return Gebietsschema{};
}

Gebietsschema Gebietsschema::Englisch()
{
    Gebietsschema g;
    g.Dezimaltrenner = ".";
    g.Tausendertrenner = ",";
    g.Waehrungssymbol = "$";
    g.Waehrungsmuster = "$n";
    g.Waehrungsmuster_Negativ = "-$n";
    g.Datumsformat = "M/d/yyyy";
    return g;
}

namespace {
Gebietsschema& Aktuell()
{
    static Gebietsschema format = Gebietsschema::Deutsch();
    return format;
}
} // namespace

const Gebietsschema& Systemformat()
{
    return Aktuell();
}

void Systemformat_Setzen(const Gebietsschema& format)
{
    Aktuell() = format;
}

} // namespace fitwerk
