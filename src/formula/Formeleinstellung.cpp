#include "formula/Formeleinstellung.h"

#include "base/Uebersetzung.h"
#include "formula/Formel.h"
#include "formula/Modellkatalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace fitwerk {

namespace {

// A start value is a guess: four significant digits read well in the dialog and the file
// and lead the search as far as all of them.
double Gerundet(double wert)
{
    char text[32];
    const auto ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific, 3).ptr;
    std::from_chars(text, ende, wert);
    return wert;
}

} // namespace

const Formelparameter* Formeleinstellung::Finden(std::string_view name) const
{
    const auto p = std::find_if(Parameter.begin(), Parameter.end(), [&](const Formelparameter& q) { return q.Name == name; });
    return p != Parameter.end() ? &*p : nullptr;
}

std::string Einstellung_Pruefen(const Formeleinstellung& einstellung)
{
    std::optional<Formel> formel;
    try {
        formel = Formel::Lesen(einstellung.Ausdruck);
    } catch (const EFormel& fehler) {
        return fehler.what();
    }
    if (formel->Parameter().empty())
        return Uebersetzt("Formeleinstellung", "Die Formel hat keinen Parameter: es gibt nichts anzupassen.");
    bool alle_fest = true;
    for (const std::string& name : formel->Parameter()) {
        const Formelparameter* p = einstellung.Finden(name);
        if (p == nullptr)
            return Eingesetzt(Uebersetzt("Formeleinstellung", "Für den Parameter %1 fehlt der Startwert."), {name});
        if (std::string fehler = Vorgabe_Pruefen(name, p->Vorgabe); !fehler.empty())
            return fehler;
        alle_fest = alle_fest && p->Vorgabe.fest;
    }
    if (alle_fest)
        return Uebersetzt("Formeleinstellung", "Alle Parameter sind fest: es gibt nichts anzupassen.");
    return {};
}

std::vector<Formelparameter> Parameter_Abgleichen(const std::vector<std::string>& namen,
                                                  const std::vector<Formelparameter>& bisher)
{
    std::vector<Formelparameter> neu;
    neu.reserve(namen.size());
    for (const std::string& name : namen) {
        const auto alt = std::find_if(bisher.begin(), bisher.end(),
                                      [&](const Formelparameter& p) { return p.Name == name; });
        neu.push_back(alt != bisher.end() ? *alt : Formelparameter{name, {}});
    }
    return neu;
}

Formeleinstellung Katalogeinstellung(const Katalogmodell& modell, std::span<const double> x,
                                     std::span<const double> y)
{
    Formeleinstellung einstellung;
    einstellung.Ausdruck = modell.formel;
    einstellung.Parameter = Parameter_Abgleichen(Formel::Lesen(modell.formel).Parameter(), {});
    // The heuristics read levels and widths off the curve: they need a few points, and
    // a reading that is no number tells nothing.
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(std::min(x.size(), y.size()));
    ys.reserve(std::min(x.size(), y.size()));
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            xs.push_back(x[i]);
            ys.push_back(y[i]);
        }
    constexpr std::size_t mindestens = 3;
    if (xs.size() < mindestens)
        return einstellung;
    const std::vector<double> start = modell.startwerte(xs, ys);
    for (std::size_t i = 0; i < einstellung.Parameter.size() && i < start.size(); ++i)
        if (std::isfinite(start[i]))
            einstellung.Parameter[i].Vorgabe.start = Gerundet(start[i]);
    return einstellung;
}

} // namespace fitwerk
