#pragma once

#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <gtest/gtest.h>

namespace fitwerk::test {

// The data set fitted in the mode, which must accept it.
inline TRegression Anpassung(const TDaten& daten, int modus)
{
    TRegression r;
    r.Setdaten(daten.Feld());
    EXPECT_EQ(r.Set_Regression(modus), "");
    return r;
}

} // namespace fitwerk::test
