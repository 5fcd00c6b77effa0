#include "formula/Nistpruefung.h"

#include <algorithm>

namespace fitwerk {

Formelergebnis Nist_Anpassen(const Nistproblem& problem, const std::vector<double>& start)
{
    const auto formel = Formel::Lesen(problem.formel);
    std::vector<Parametervorgabe> vorgaben;
    for (const double wert : Nist_Werte(start, formel.Parameter()))
        vorgaben.push_back({.start = wert});
    return Formel_Anpassen(formel, problem.x, problem.y, vorgaben);
}

Nistvergleich Nist_Vergleichen(const Nistproblem& problem, const Formelergebnis& ergebnis)
{
    Nistvergleich v;
    for (const auto& q : ergebnis.parameter) {
        const auto i = Nist_Index(q.name);
        v.parameter = std::min(v.parameter, Korrekte_Stellen(q.wert, problem.zertifiziert[i]));
        v.fehler = std::min(v.fehler, Korrekte_Stellen(q.standardfehler, problem.standardabweichung[i]));
    }
    v.rss = Korrekte_Stellen(ergebnis.restquadratsumme, problem.restquadratsumme);
    return v;
}

} // namespace fitwerk
