#include "formula/Umkehrung.h"

#include <cmath>

namespace fitwerk {

std::vector<double> Umkehrung_Suchen(const Formelauswertung& auswertung, std::span<const double> p, double y, double von,
                                     double bis)
{
    constexpr int stuetzstellen = 4096;
    std::vector<double> x(stuetzstellen + 1);
    for (int i = 0; i <= stuetzstellen; ++i)
        x[static_cast<std::size_t>(i)] = von + (bis - von) * i / stuetzstellen;
    x.back() = bis;
    std::vector<double> f(x.size());
    auswertung.Werte(p, x, f);

    std::vector<double> wurzeln;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double d = f[i] - y;
        if (d == 0) {
            wurzeln.push_back(x[i]);
            continue;
        }
        if (i + 1 == x.size())
            break;
        const double e = f[i + 1] - y;
        if (!std::isfinite(d) || !std::isfinite(e) || e == 0 || (d < 0) == (e < 0))
            continue;
        double links = x[i];
        double rechts = x[i + 1];
        double d_links = d;
        for (int schritt = 0; schritt < 200; ++schritt) {
            const double mitte = 0.5 * (links + rechts);
            if (mitte <= links || mitte >= rechts)
                break;
            const double d_mitte = auswertung.Wert(p, mitte) - y;
            if (d_mitte == 0) {
                links = rechts = mitte;
                break;
            }
            if ((d_mitte < 0) == (d_links < 0)) {
                links = mitte;
                d_links = d_mitte;
            } else {
                rechts = mitte;
            }
        }
        wurzeln.push_back(0.5 * (links + rechts));
    }
    return wurzeln;
}

} // namespace fitwerk
