#include "regression/Zentrierte_Summen.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

// Time stamps around 1.7e9 s: n·Σx² − (Σx)² loses every digit of Sxx here in double.
TEST(Zentrierte_Summen, BehaeltDieStellenFernerX)
{
    Wertefeld punkte;
    for (int i = 0; i < 30; ++i)
        punkte.push_back({1.7e9 + 60.0 * i, 2.0 * i + 1, false});
    punkte.push_back({0.0, 1e6, true}); // excluded: must not count
    const Zentrierte_Summen s = Zentriert_Summieren(punkte);
    EXPECT_EQ(s.N, 30);
    // Σ(i − 14.5)² for i = 0..29 is 2247.5; X steps by 60, Y by 2.
    EXPECT_NAHE_TOL(static_cast<double>(s.Mittel_X), 1.7e9 + 60.0 * 14.5, 1e-15, 0);
    EXPECT_NAHE_TOL(static_cast<double>(s.Sxx), 2247.5 * 3600, 1e-15, 0);
    EXPECT_NAHE_TOL(static_cast<double>(s.Sxy), 2247.5 * 120, 1e-15, 0);
    EXPECT_NAHE_TOL(static_cast<double>(s.Syy), 2247.5 * 4, 1e-15, 0);
}

TEST(Zentrierte_Summen, OhneEingeschlossenenPunktNull)
{
    const Zentrierte_Summen s = Zentriert_Summieren({{1, 2, true}});
    EXPECT_EQ(s.N, 0);
    EXPECT_EQ(s.Sxx, 0);
}

} // namespace
} // namespace fitwerk
