#include "chart/Ausschnitt.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <limits>

namespace fitwerk {
namespace {

void Erwarte(const Ausschnitt& a, double xmin, double xmax, double ymin, double ymax)
{
    EXPECT_NAHE(a.Xmin, xmin);
    EXPECT_NAHE(a.Xmax, xmax);
    EXPECT_NAHE(a.Ymin, ymin);
    EXPECT_NAHE(a.Ymax, ymax);
}

TEST(Ausschnitt, RechteckInBeliebigerEckenfolge)
{
    const Ausschnitt a{0, 10, -5, 5};
    Erwarte(Rechteck_Zoomen(a, 0.2, 0.5, 0.6, 0.9), 2, 6, 0, 4);
    Erwarte(Rechteck_Zoomen(a, 0.6, 0.9, 0.2, 0.5), 2, 6, 0, 4);
}

TEST(Ausschnitt, ZoomHaeltDenWertUnterDemZeiger)
{
    const Ausschnitt a{0, 10, 0, 100};
    const Ausschnitt naeher = Zoomen(a, 0.3, 0.8, 0.5);
    Erwarte(naeher, 1.5, 6.5, 40, 90);
    EXPECT_NAHE(Wert_An(naeher.Xmin, naeher.Xmax, false, 0.3), 3.0);
    EXPECT_NAHE(Wert_An(naeher.Ymin, naeher.Ymax, false, 0.8), 80.0);
    // Zooming out by the inverse factor returns to the start.
    Erwarte(Zoomen(naeher, 0.3, 0.8, 2.0), 0, 10, 0, 100);
}

TEST(Ausschnitt, VerschiebenFolgtDemZeiger)
{
    const Ausschnitt a{0, 10, 0, 100};
    // Pointer moved right by a tenth and up by a quarter: what lay left and below comes in.
    Erwarte(Verschieben(a, 0.1, 0.25), -1, 9, -25, 75);
}

TEST(Ausschnitt, LogarithmischeAchseInDekaden)
{
    const Ausschnitt a{1, 10000, 0.1, 1000, true, true};
    EXPECT_NAHE(Anteil_Von(a.Xmin, a.Xmax, true, 100), 0.5);
    EXPECT_NAHE(Wert_An(a.Ymin, a.Ymax, true, 0.25), 1.0);
    // Halving around the middle keeps one decade on each side.
    Erwarte(Zoomen(a, 0.5, 0.5, 0.5), 10, 1000, 1, 100);
    // One decade further on a four-decade axis; never below zero.
    Erwarte(Verschieben(a, 0.25, 0.25), 0.1, 1000, 0.01, 100);
}

TEST(Ausschnitt, DarstellbarNurMitBreiteUndEndlichenEnden)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Ausschnitt A;
        bool Erwartet;
    } faelle[] = {
        {{0, 1, 0, 1}, true},
        {{1e6, 1e6 + 1e-3, 0, 1}, true},
        {{1, 1, 0, 1}, false},
        {{1, 1 + 1e-15, 0, 1}, false},
        {{0, nan, 0, 1}, false},
        {{0, 1, 0, std::numeric_limits<double>::infinity()}, false},
        {{0, 10, 1, 10, true, false}, false},
        {{1e-3, 10, -1, 10, true, false}, true},
        {{1, 10, -1, 10, false, true}, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Darstellbar(f.A), f.Erwartet) << f.A.Xmin << " " << f.A.Xmax << " " << f.A.Ymin << " " << f.A.Ymax;
}

} // namespace
} // namespace fitwerk
