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
    g.Monate_Kurz = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    g.Monate_Lang = {"January", "February", "March",     "April",   "May",      "June",
                     "July",    "August",   "September", "October", "November", "December"};
    g.Tage_Kurz = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    g.Tage_Lang = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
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
