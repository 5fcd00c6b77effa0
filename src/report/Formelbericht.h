#pragma once

#include "base/Gebietsschema.h"
#include "report/Berichtsziel.h"
#include "report/Zahlenstil.h"

namespace fitwerk {

class Formelmodell;

// The report's section for the formula model: formula and equation, the fit's figures
// (residual sum of squares and standard deviation, degrees of freedom, R² in Y and its
// adjusted form, AIC, iterations and why the search stopped, the solver's note), the
// parameter table with standard errors, 95 % intervals and the fixed ones marked, and the
// correlation matrix of the free parameters with pairs above |r| = 0.99 flagged.
// Statistics in the report's statistics style.
void Formelbericht(Berichtsziel& ziel, const Formelmodell& modell, const Ausgabeformate& formate,
                   const Gebietsschema& format);

} // namespace fitwerk
