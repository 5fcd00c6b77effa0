#include "chart/Balkensieb.h"

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

TEST(Balkensieb, GleicherBalkenImSelbenPixelEinmal)
{
    Balkensieb sieb(10, 100);
    EXPECT_TRUE(sieb.Zeichnen(3, 40, 60));
    EXPECT_FALSE(sieb.Zeichnen(3, 40, 60));
    // The same bar one column on is new.
    EXPECT_TRUE(sieb.Zeichnen(4, 40, 60));
}

TEST(Balkensieb, LangerBalkenNachKurzemBleibt)
{
    // Two points in one pixel: the second one's bar is longer and must be drawn.
    Balkensieb sieb(10, 100);
    EXPECT_TRUE(sieb.Zeichnen(5, 48, 52));
    EXPECT_TRUE(sieb.Zeichnen(5, 30, 70));
    // Within the covered run and with ends already drawn: nothing new.
    EXPECT_FALSE(sieb.Zeichnen(5, 48, 52));
    EXPECT_FALSE(sieb.Zeichnen(5, 30, 70));
    // Inside the run, but its caps fall on pixels not drawn yet.
    EXPECT_TRUE(sieb.Zeichnen(5, 40, 60));
    EXPECT_FALSE(sieb.Zeichnen(5, 40, 60));
}

TEST(Balkensieb, LaufWaechstUeberBeruehrendeBalken)
{
    Balkensieb sieb(1, 100);
    EXPECT_TRUE(sieb.Zeichnen(0, 10, 20));
    EXPECT_TRUE(sieb.Zeichnen(0, 21, 30));
    // 10..30 is one run now: a bar from 10 to 30 adds only caps at 10 and 30, both drawn.
    EXPECT_FALSE(sieb.Zeichnen(0, 10, 30));
    // A bar apart from the run, shorter than it, leaves the run as it is; a longer one
    // apart from it takes its place.
    EXPECT_TRUE(sieb.Zeichnen(0, 50, 55));
    EXPECT_FALSE(sieb.Zeichnen(0, 10, 30));
    EXPECT_TRUE(sieb.Zeichnen(0, 60, 99));
    EXPECT_FALSE(sieb.Zeichnen(0, 60, 99));
    EXPECT_TRUE(sieb.Zeichnen(0, 10, 21));
}

TEST(Balkensieb, BalkenOhneLaengeIstEinPixel)
{
    Balkensieb sieb(2, 2);
    EXPECT_TRUE(sieb.Zeichnen(1, 1, 1));
    EXPECT_FALSE(sieb.Zeichnen(1, 1, 1));
    EXPECT_TRUE(sieb.Zeichnen(0, 0, 1));
}

} // namespace
} // namespace fitwerk
