#include "regression/Geradenanpassung.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <vector>

namespace fitwerk {
namespace {

// Six points with exact rational weights. References: the closed forms evaluated in exact
// rational arithmetic (Python fractions.Fraction: Σw, x̄w = Σw·x/Σw, Sxx, Sxy, b = Sxy/Sxx,
// a = ȳw − b·x̄w, χ² = Σw(y − a − b·x)², s² = χ²/(n − 2)), square roots taken in
// decimal.Decimal with 40 digits.
const std::vector<double> X = {1, 2, 3, 5, 8, 13};
const std::vector<double> Y = {2.1, 3.9, 6.2, 9.7, 16.3, 25.1};
const std::vector<double> W = {4, 1, 0.25, 2, 0.5, 1.0 / 9};

TEST(Geradenanpassung, GewichteteGeradeGegenGeschlosseneFormen)
{
    for (const bool absolut : {false, true}) {
        SCOPED_TRACE(absolut);
        const Geradenanpassung g = Geradenanpassung::Anpassen(X, Y, W, absolut);
        EXPECT_TRUE(g.Gewichtet);
        EXPECT_EQ(g.Freiheitsgrade(), 4);
        EXPECT_NAHE_TOL(static_cast<double>(g.Summen.Summe_W), 7.861111111111111111111, 1e-15, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.a), 0.1021260273972602739726027397, 1e-13, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.b), 1.954816438356164383561643836, 1e-14, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.r), 0.9992672006728498754169275831, 1e-14, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.Quadratsumme), 0.2711704109589041095890410959, 1e-13, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.Restvarianz()), 0.06779260273972602739726027397, 1e-13, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.Standardfehler_a()),
                        absolut ? 0.5403871434815808498703552326 : 0.1407006688720938770082192678, 1e-13, 0);
        EXPECT_NAHE_TOL(static_cast<double>(g.Standardfehler_b()),
                        absolut ? 0.1437908171155515440677541645 : 0.03743883323255379798878347781, 1e-13, 0);
        // √(1/w0 + 1/Σw + (u − x̄w)²/Sxx) at u = 7 with w0 = 1/3.
        EXPECT_NAHE_TOL(static_cast<double>(g.Vorhersagefaktor(7, 1.0L / 3)), 1.867589465315893269533208825, 1e-14, 0);
    }
}

// The scheme's weights of the included points give the line of the columns; w = 1 for
// every point gives today's unweighted line to the bit, and so does the scheme Keine.
TEST(Geradenanpassung, GewichtungAusPunktenUndOhneGewicht)
{
    Wertefeld punkte;
    std::vector<double> gewichte;
    for (std::size_t k = 0; k < X.size(); ++k) {
        punkte.push_back(Werttyp{X[k], Y[k], false, 1 / std::sqrt(W[k])});
        gewichte.push_back(Punktgewicht(punkte.back(), Gewichtung::U2));
    }
    punkte.push_back(Werttyp{4, 100, true, 0}); // excluded, without u: does not count
    const Geradenanpassung u2 = Geradenanpassung::Anpassen(punkte, Gewichtung::U2);
    const Geradenanpassung spalten = Geradenanpassung::Anpassen(X, Y, gewichte);
    EXPECT_EQ(u2.a, spalten.a);
    EXPECT_EQ(u2.b, spalten.b);
    EXPECT_EQ(u2.Quadratsumme, spalten.Quadratsumme);
    EXPECT_NAHE_TOL(static_cast<double>(u2.b), 1.954816438356164383561643836, 1e-14, 0);

    const Geradenanpassung ohne = Geradenanpassung::Anpassen(punkte);
    const Geradenanpassung keine = Geradenanpassung::Anpassen(punkte, Gewichtung::Keine, true);
    const Geradenanpassung eins = Geradenanpassung::Anpassen(X, Y, std::vector<double>(X.size(), 1.0));
    EXPECT_FALSE(keine.Gewichtet);
    for (const Geradenanpassung* g : {&keine, &eins}) {
        EXPECT_EQ(g->a, ohne.a);
        EXPECT_EQ(g->b, ohne.b);
        EXPECT_EQ(g->Quadratsumme, ohne.Quadratsumme);
        EXPECT_EQ(g->Standardfehler_a(), ohne.Standardfehler_a());
        EXPECT_EQ(g->Standardfehler_b(), ohne.Standardfehler_b());
        EXPECT_EQ(g->Vorhersagefaktor(7), ohne.Vorhersagefaktor(7));
    }
    EXPECT_EQ(ohne.Summen.Summe_W, 6);
}

} // namespace
} // namespace fitwerk
