#include "data/TDaten.h"

#include "support/Datensatz.h"

#include <gtest/gtest.h>

#include <limits>

namespace fitwerk {
namespace {

TEST(TDaten, NeuUndClearBehaltenTexte)
{
    TDaten d;
    EXPECT_EQ(d.Anzahl(), 0);
    EXPECT_EQ(d.DimensionX, "X");
    EXPECT_EQ(d.DimensionY, "Y");
    EXPECT_EQ(d.Titel, "Messreihe");
    d.SetX(2, 5.0);
    d.Titel = "Feder";
    d.Clear();
    EXPECT_EQ(d.Anzahl(), 0);
    EXPECT_EQ(d.Titel, "Feder");
}

TEST(TDaten, AnzahlWachsenUndSchrumpfen)
{
    TDaten d = test::Datensatz({{1, 10, true}, {2, 20, false}, {3, 30, false}});
    d.SetAnzahl(5);
    ASSERT_EQ(d.Anzahl(), 5);
    EXPECT_EQ(d.GetX(0), 1);
    EXPECT_TRUE(d.GetAusschluss(0));
    EXPECT_EQ(d.GetX(4), 0);
    EXPECT_EQ(d.GetY(4), 0);
    EXPECT_FALSE(d.GetAusschluss(4));
    d.SetAnzahl(2);
    EXPECT_EQ(d.Anzahl(), 2);
    EXPECT_EQ(d.GetX(1), 2);
    EXPECT_EQ(d.AnzahlAusschluss(), 1);
}

TEST(TDaten, SchreibenHinterDemEndeWaechstLesenWirft)
{
    TDaten d;
    d.SetY(4, 7.0);
    ASSERT_EQ(d.Anzahl(), 5);
    EXPECT_EQ(d.GetX(4), 0);
    EXPECT_EQ(d.GetY(4), 7);
    EXPECT_EQ(d.GetY(3), 0);
    try {
        (void)d.GetX(5);
        FAIL() << "kein Bereichsfehler";
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "Index 5 ist größer als die Obergrenze (4)");
    }
    EXPECT_EQ(d.Anzahl(), 5);
}

TEST(TDaten, SortierenTraegtPunkteMit)
{
    TDaten d = test::Datensatz({{3, 30, true}, {1, 10, false}, {2, 20, false}});
    d.Sort(true);
    EXPECT_EQ(d.GetX(0), 1);
    EXPECT_EQ(d.GetX(1), 2);
    EXPECT_EQ(d.GetX(2), 3);
    EXPECT_EQ(d.GetY(2), 30);
    EXPECT_TRUE(d.GetAusschluss(2));
    d.Sort(false);
    EXPECT_EQ(d.GetX(0), 3);
    EXPECT_EQ(d.GetY(0), 30);
    EXPECT_TRUE(d.GetAusschluss(0));
    EXPECT_EQ(d.GetX(2), 1);

    TDaten eins = test::Datensatz({{5, 1, false}});
    eins.Sort(true);
    EXPECT_EQ(eins.GetX(0), 5);
}

TEST(TDaten, SortierenGrosseUndNaNMengen)
{
    TDaten d;
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        d.SetX(i, static_cast<double>((i * 7919) % n));
    d.SetX(n / 2, std::numeric_limits<double>::quiet_NaN());
    d.Sort(true);
    ASSERT_EQ(d.Anzahl(), n);
    // The NaN takes a place somewhere; every value is still there.
    int nans = 0;
    double summe = 0;
    for (int i = 0; i < n; ++i) {
        const double x = d.GetX(i);
        if (x != x)
            ++nans;
        else
            summe += x;
    }
    const double erwartet = static_cast<double>(n) * (n - 1) / 2 - static_cast<double>((n / 2 * 7919) % n);
    EXPECT_EQ(summe, erwartet);
    EXPECT_EQ(nans, 1);

    TDaten sortiert;
    for (int i = 0; i < n; ++i)
        sortiert.SetX(i, static_cast<double>(n - i));
    sortiert.Sort(true);
    for (int i = 1; i < n; ++i)
        ASSERT_LT(sortiert.GetX(i - 1), sortiert.GetX(i));
}

TEST(TDaten, SortierenSteigendDannFallend)
{
    // A load and unload series: the order that makes a middle pivot fail at every step.
    for (const int n : {2, 3, 17, 64, 100, 301, 300000}) {
        TDaten d;
        for (int i = 0; i < n; ++i) {
            const int x = i < (n + 1) / 2 ? 2 * i : 2 * (n - 1 - i) + 1; // 0, 2, 4, ..., 5, 3, 1
            d.SetX(i, x);
            d.SetY(i, -x);
            d.SetAusschluss(i, x % 3 == 0);
        }
        for (const bool steigend : {true, false}) {
            d.Sort(steigend);
            for (int i = 0; i < n; ++i) {
                const int x = steigend ? i : n - 1 - i;
                ASSERT_EQ(d.GetX(i), x) << "n = " << n << ", Stelle " << i;
                ASSERT_EQ(d.GetY(i), -x);
                ASSERT_EQ(d.GetAusschluss(i), x % 3 == 0);
            }
        }
    }
}

TEST(TDaten, SortierenGleicherWerte)
{
    // Equal X in any order: every point stays, the X are in order.
    TDaten d;
    for (int i = 0; i < 5000; ++i) {
        d.SetX(i, (i * 37) % 5);
        d.SetY(i, i);
    }
    d.Sort(true);
    double summe = 0;
    for (int i = 0; i < d.Anzahl(); ++i) {
        if (i > 0) {
            ASSERT_LE(d.GetX(i - 1), d.GetX(i));
        }
        summe += d.GetY(i);
    }
    EXPECT_EQ(summe, 4999.0 * 5000 / 2);
}

TEST(TDaten, TauschenUndErsetzen)
{
    TDaten d = test::Datensatz({{1, 5, true}, {0, 9, false}});
    d.Swap_XY();
    EXPECT_EQ(d.GetX(0), 5);
    EXPECT_EQ(d.GetY(0), 1);
    EXPECT_TRUE(d.GetAusschluss(0));
    EXPECT_EQ(d.GetX(1), 9);
    EXPECT_EQ(d.DimensionX, "X");
    EXPECT_EQ(TDaten::Replacepoint2Komma("1.5.2"), "1,5,2");
    EXPECT_EQ(TDaten::Replacekomma2Point("1,5"), "1.5");
}

// Whether an edit changed a point is asked of the whole point: the sign of a zero counts
// (1/x tells them apart), a NaN equals the same NaN, and SetPunkt writes every field.
TEST(TDaten, PunktGleichheitUndGanzerPunkt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ((Werttyp{1, nan, false}), (Werttyp{1, nan, false}));
    EXPECT_NE((Werttyp{0.0, 1, false}), (Werttyp{-0.0, 1, false}));
    EXPECT_NE((Werttyp{1, 2, false}), (Werttyp{1, 2, true}));
    EXPECT_NE((Werttyp{1, 2, false}), (Werttyp{1, 2.0000000000000004, false}));

    TDaten d = test::Datensatz({{1, 5, false}, {2, 6, false}});
    d.SetPunkt(1, {7, 8, true});
    EXPECT_EQ(d.Feld()[1], (Werttyp{7, 8, true}));
    EXPECT_EQ(d.Feld()[0], (Werttyp{1, 5, false}));
}

} // namespace
} // namespace fitwerk
