#include "chart/Punktsuche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fitwerk {
namespace {

// X and Y from 0 to 10 across a plot area of 100 x 100 pixels at (50, 20): one unit is
// ten pixels, Y = 0 lies at row 120.
const Flaechenabbildung Linear{{0, 10, 0, 10, false, false}, 50, 20, 100, 100};

TEST(Punktsuche, NaechsterPunktInnerhalbDerReichweite)
{
    const Wertefeld punkte{{1, 1}, {5, 5}, {5.4, 5}};
    // (5, 5) lies at (100, 70); the pointer 3 pixels right of it is 1 pixel from (5.4, 5).
    EXPECT_EQ(Naechster_Punkt(punkte, Linear, {103, 70}, 6), std::optional<std::size_t>(2));
    EXPECT_EQ(Naechster_Punkt(punkte, Linear, {101, 70}, 6), std::optional<std::size_t>(1));
    // Exactly at the reach still hits; beyond it nothing.
    EXPECT_EQ(Naechster_Punkt(punkte, Linear, {60, 104}, 6), std::optional<std::size_t>(0));
    EXPECT_EQ(Naechster_Punkt(punkte, Linear, {60, 103.5}, 6), std::nullopt);
}

TEST(Punktsuche, GleicherAbstandTrifftDenSpaeterGezeichneten)
{
    const Wertefeld punkte{{2, 2}, {2, 2, true}, {8, 8}};
    EXPECT_EQ(Naechster_Punkt(punkte, Linear, {70, 100}, 6), std::optional<std::size_t>(1));
}

TEST(Punktsuche, KeineZahlenUndPunkteAusserhalbZaehlenNicht)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // (10.2, 5) lies 2 pixels right of the plot area's edge, the pointer right on it.
    const Wertefeld punkte{{nan, 5}, {5, inf}, {10.2, 5}};
    EXPECT_EQ(Naechster_Punkt(punkte, Linear, {152, 70}, 6), std::nullopt);
    EXPECT_EQ(Naechster_Punkt({}, Linear, {100, 70}, 6), std::nullopt);
}

TEST(Punktsuche, LogarithmischeAchsen)
{
    // Decades 1 to 1000 across 300 pixels in both directions: 100 at (200, 120).
    const Flaechenabbildung log{{1, 1000, 1, 1000, true, true}, 0, 0, 300, 300};
    const Wertefeld punkte{{10, 10}, {100, 100}, {0, 100}};
    EXPECT_EQ(Naechster_Punkt(punkte, log, {202, 101}, 6), std::optional<std::size_t>(1));
    EXPECT_EQ(Naechster_Punkt(punkte, log, {100, 200}, 1), std::optional<std::size_t>(0));
    // X = 0 has no place on a logarithmic axis.
    EXPECT_EQ(Naechster_Punkt(punkte, log, {0, 100}, 50), std::nullopt);
}

} // namespace
} // namespace fitwerk
