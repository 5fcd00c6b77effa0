/*
 * Turns a data set and a fit into the list of points for the residual plot; a point that yields no
 * finite value is dropped without ending the run.
 */
#include "chart/Residuen.h"

#include "base/Gleitkomma.h"
#include "data/TDaten.h"
#include "regression/Gewichtung.h"
#include "regression/TRegression.h"

#include <cmath>

namespace fitwerk {

bool Hat_Residuen(const TRegression& regression)
{
    return regression.Aktuelles_Modell().Hat_Residuen() && regression.Ok();
}

std::vector<Residuum> Residuen_Berechnen(const TDaten& daten, const TRegression& regression, bool gewichtet)
{
    const Gewichtung g = gewichtet ? regression.Vorgaben().Gewichte : Gewichtung::Keine;
    std::vector<Residuum> residuen;
    residuen.reserve(static_cast<std::size_t>(daten.Anzahl()));
    int nummer = 0;
    for (const Werttyp& p : daten.Feld()) {
        // Counted before the skips, so that the numbers stay those of the data set: when point 1
        // is left out, the list holds 0, 2, 3.
        const int n = nummer++;
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            continue;
        try {
            const double r = g == Gewichtung::Keine ? p.Y - regression.Funktion(p.X)
                                                    : (p.Y - regression.Funktion(p.X)) * std::sqrt(Punktgewicht(p, g));
            if (std::isfinite(r))
                residuen.push_back({n, p.X, r, p.Ausschluss});
        } catch (const EGleitkomma&) {
        }
    }
    return residuen;
}

} // namespace fitwerk
