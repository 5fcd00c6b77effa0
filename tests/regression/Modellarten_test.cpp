#include "regression/Modellarten.h"

#include "regression/Modustyp.h"
#include "regression/TRegression.h"

#include <gtest/gtest.h>

#include <set>

namespace fitwerk {
namespace {

// Each mode once, found by its number and its identifier; every kind but the search makes
// a model of its own mode.
TEST(Modellarten, JederModusEinmalMitEigenemModell)
{
    std::set<int> modi;
    for (const Modellart& art : Modellarten()) {
        SCOPED_TRACE(art.Name);
        EXPECT_TRUE(modi.insert(art.Modus).second);
        EXPECT_EQ(Modellart_Zu(art.Modus), &art);
        EXPECT_EQ(Modus_Lesen(art.Name), art.Modus);
        EXPECT_EQ(Modus_Lesen(std::to_string(art.Modus)), art.Modus);
        EXPECT_EQ(Modusname(art.Modus), art.Name);
        if (art.Modus == Suche_Regression) {
            EXPECT_EQ(art.Erzeugen, nullptr);
            continue;
        }
        ASSERT_NE(art.Erzeugen, nullptr);
        const std::unique_ptr<Modell> modell = art.Erzeugen(Modellvorgaben{});
        EXPECT_EQ(modell->Modus(), art.Modus);
        EXPECT_STREQ(modell->Artname(), art.Art);
        EXPECT_STREQ(modell->Funcstr(), art.Funcstr);
    }
    for (int modus = Keine; modus <= Suche_Regression; ++modus)
        EXPECT_EQ(modi.count(modus), 1u) << modus;
    EXPECT_EQ(Modellart_Zu(200), nullptr);
    EXPECT_EQ(Modus_Lesen("200"), std::nullopt);
    EXPECT_EQ(Modusname(-1), "");
}

// The search tries the inverse model after the quadratic one: on a tie the earlier stays.
TEST(Modellarten, SuchlisteInDerReihenfolgeDerVersuche)
{
    EXPECT_EQ(Suchliste(), (std::vector<int>{L_Regression, Ln_Regression, E_Regression, E2_Regression, P_Regression,
                                             Q_Regression, I_Regression}));
}

// A copy of the regression holds its own model: fitting the original anew leaves it.
TEST(Modellarten, KopieHaeltEigenesModell)
{
    TRegression original;
    original.Setdaten({{0, 0, false}, {1, 1, false}, {2, 0, false}, {3, 1, false}});
    ASSERT_EQ(original.Set_Regression(Spline_Regression), "");
    const TRegression kopie = original;
    const double wert = kopie.Funktion(0.5);
    ASSERT_EQ(original.Set_Regression(L_Regression), "");
    EXPECT_EQ(kopie.FunktionsArt(), Funktionsart::Spline);
    EXPECT_EQ(kopie.Funktion(0.5), wert);
    EXPECT_EQ(kopie.Spline().Spline_X(), (TDynDoubleArray{0, 1, 2, 3}));
    EXPECT_NE(original.Funktion(0.5), wert);
}

} // namespace
} // namespace fitwerk
