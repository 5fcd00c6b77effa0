#include "regression/Unsicherheitsverlauf.h"

#include <algorithm>
#include <iterator>

namespace fitwerk {

Unsicherheitsverlauf::Unsicherheitsverlauf(const Wertefeld& punkte)
{
    std::vector<std::pair<double, double>> alle;
    for (const Werttyp& p : punkte)
        if (!p.Ausschluss && p.Hat_U())
            alle.emplace_back(p.X, p.U);
    std::sort(alle.begin(), alle.end());
    for (std::size_t i = 0; i < alle.size();) {
        std::size_t j = i;
        long double summe = 0;
        for (; j < alle.size() && alle[j].first == alle[i].first; ++j)
            summe += alle[j].second;
        FStuetzen.emplace_back(alle[i].first, static_cast<double>(summe / static_cast<long double>(j - i)));
        i = j;
    }
}

double Unsicherheitsverlauf::U_Bei(double x) const
{
    if (FStuetzen.empty())
        return 0.0;
    const auto rechts = std::lower_bound(FStuetzen.begin(), FStuetzen.end(), std::make_pair(x, 0.0));
    if (rechts == FStuetzen.begin())
        return rechts->second;
    if (rechts == FStuetzen.end())
        return std::prev(rechts)->second;
    const auto& [x1, u1] = *std::prev(rechts);
    const auto& [x2, u2] = *rechts;
    return x2 == x ? u2 : u1 + (u2 - u1) * ((x - x1) / (x2 - x1));
}

double Gewicht_Bei(Gewichtung g, double x, double y, const Unsicherheitsverlauf& verlauf)
{
    const Werttyp neu{x, y, false, g == Gewichtung::U2 ? verlauf.U_Bei(x) : 0.0};
    return Punktgewicht(neu, g);
}

} // namespace fitwerk
