#include "regression/T_Faktor.h"

#include "base/Gleitkomma.h"
#include "regression/Quantile.h"

#include <cmath>

namespace fitwerk {

double T_Faktor(int stufe, double f)
{
    if (stufe == 2) {
        // Level 2 is the 0.9875 quantile: a one-sided tail of 1.25 %.
        if (std::isnan(f))
            return f;
        if (f <= 0)
            return Division_durch_Null();
        return T_Quantil(f, 0.9875);
    }
    const double f2 = f * f;
    const double f3 = f2 * f;
    const double f9 = f3 * f3 * f3;
    if (stufe == 1)
        return 1.958788 + 2.429953 / f + 2.189891 / f2 + 4.630189 / f3 + 1.398179 / f9;
    const double f10 = f9 * f;
    return 2.56378 + 5.49054 / f + 2.72654 / f2 + 31.2446 / f3 + 21.67425 / f10;
}

} // namespace fitwerk
