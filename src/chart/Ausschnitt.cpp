#include "chart/Ausschnitt.h"

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

double Mass(double wert, bool log)
{
    return log ? std::log10(wert) : wert;
}

double Zurueck(double mass, bool log)
{
    return log ? std::pow(10.0, mass) : mass;
}

struct Spanne {
    double Min;
    double Max;
};

Spanne Bereich(double min, double max, bool log, double anteil0, double anteil1)
{
    return {Wert_An(min, max, log, std::min(anteil0, anteil1)), Wert_An(min, max, log, std::max(anteil0, anteil1))};
}

bool Darstellbar(double min, double max, bool log)
{
    if (!std::isfinite(min) || !std::isfinite(max) || (log && !(min > 0.0)))
        return false;
    const double a = Mass(min, log);
    const double b = Mass(max, log);
    // Some hundred distinct doubles between the ends, or the axis labels repeat.
    return b > a && (b - a) > 1e-12 * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

} // namespace

double Anteil_Von(double min, double max, bool log, double wert)
{
    const double a = Mass(min, log);
    return (Mass(wert, log) - a) / (Mass(max, log) - a);
}

double Wert_An(double min, double max, bool log, double anteil)
{
    const double a = Mass(min, log);
    return Zurueck(a + anteil * (Mass(max, log) - a), log);
}

Ausschnitt Rechteck_Zoomen(const Ausschnitt& a, double ax0, double ay0, double ax1, double ay1)
{
    Ausschnitt neu = a;
    const Spanne x = Bereich(a.Xmin, a.Xmax, a.LogX, ax0, ax1);
    const Spanne y = Bereich(a.Ymin, a.Ymax, a.LogY, ay0, ay1);
    neu.Xmin = x.Min;
    neu.Xmax = x.Max;
    neu.Ymin = y.Min;
    neu.Ymax = y.Max;
    return neu;
}

Ausschnitt Zoomen(const Ausschnitt& a, double ax, double ay, double faktor)
{
    // The position stays at the same share of the new part.
    return Rechteck_Zoomen(a, ax - ax * faktor, ay - ay * faktor, ax + (1.0 - ax) * faktor, ay + (1.0 - ay) * faktor);
}

Ausschnitt Verschieben(const Ausschnitt& a, double dx, double dy)
{
    return Rechteck_Zoomen(a, -dx, -dy, 1.0 - dx, 1.0 - dy);
}

bool Darstellbar(const Ausschnitt& a)
{
    return Darstellbar(a.Xmin, a.Xmax, a.LogX) && Darstellbar(a.Ymin, a.Ymax, a.LogY);
}

} // namespace fitwerk
