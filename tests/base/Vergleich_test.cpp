#include "support/Vergleich.h"

#include <limits>

namespace {

TEST(Vergleich, NaNUndToleranz)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(fitwerk::test::Nahe(nan, nan));
    EXPECT_FALSE(fitwerk::test::Nahe(nan, 0.0));
    EXPECT_TRUE(fitwerk::test::Nahe(inf, inf));
    EXPECT_FALSE(fitwerk::test::Nahe(inf, -inf));
    EXPECT_TRUE(fitwerk::test::Nahe(1.0, 1.0 + 1e-13));
    EXPECT_FALSE(fitwerk::test::Nahe(1.0, 1.001));
    EXPECT_TRUE(fitwerk::test::Nahe(0.0, 1e-13));
    EXPECT_NAHE_TOL(100.0, 100.5, 1e-2, 0.0);
}

} // namespace
