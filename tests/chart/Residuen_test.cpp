#include "chart/Residuen.h"

#include "base/Gleitkomma.h"
#include "data/TDaten.h"
#include "regression/Gewichtung.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "support/Anpassung.h"
#include "support/Datensatz.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <limits>

namespace fitwerk {
namespace {

using test::Anpassung;

// The line through the included points (0, 1), (1, 3), (2, 5): y = 1 + 2x. The excluded
// point keeps its residual against that line.
TEST(Residuen, YMinusKurveJedesPunktesAuchDerAusgeschlossenen)
{
    const TDaten daten = test::Datensatz({{0, 1}, {1, 3}, {1.5, 7, true}, {2, 5}});
    const TRegression r = Anpassung(daten, L_Regression);
    ASSERT_TRUE(Hat_Residuen(r));
    const std::vector<Residuum> res = Residuen_Berechnen(daten, r);
    ASSERT_EQ(res.size(), 4U);
    const double erwartet[] = {0, 0, 3, 0};
    for (std::size_t i = 0; i < res.size(); ++i) {
        EXPECT_EQ(res[i].Nummer, static_cast<int>(i));
        EXPECT_NAHE_TOL(res[i].R, erwartet[i], 1e-12, 1e-12);
    }
    EXPECT_NAHE(res[2].X, 1.5);
    EXPECT_TRUE(res[2].Ausschluss);
    EXPECT_FALSE(res[0].Ausschluss);
}

// A quadratic fit of a parabola with one point off:
// a least-squares fit with a constant term leaves residuals that sum to zero.
TEST(Residuen, SummeNullBeiKleinstenQuadraten)
{
    const TDaten daten = test::Datensatz({{0, 0}, {1, 1}, {2, 4.5}, {3, 9}, {4, 16}, {5, 25}});
    const TRegression r = Anpassung(daten, Q_Regression);
    double summe = 0;
    for (const Residuum& p : Residuen_Berechnen(daten, r))
        summe += p.R;
    EXPECT_NAHE_TOL(summe, 0.0, 0, 1e-12);
}

TEST(Residuen, PunkteOhneZahlOderMitFehlerFallenWeg)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The exponential curve leaves the doubles far to the right of its data.
    const TDaten daten = test::Datensatz({{0, 1}, {1, 2.7}, {2, 7.4}, {nan, 3, true}, {1e6, 1, true}});
    const TRegression r = Anpassung(daten, E_Regression);
    const std::vector<Residuum> res = Residuen_Berechnen(daten, r);
    std::vector<int> nummern;
    for (const Residuum& p : res)
        nummern.push_back(p.Nummer);
    EXPECT_EQ(nummern, (std::vector<int>{0, 1, 2}));
}

// The included points lie on y = 1 + 2x; the excluded ones are 3 and 1 off it. Weighted,
// a residual is multiplied by the root of its point's weight; a point the scheme cannot
// weight (no u for 1/u²) is left out, and without weighting nothing changes.
TEST(Residuen, GewichteteResiduen)
{
    const TDaten daten =
        test::Datensatz({{1, 3, false, 0.2}, {1.5, 7, true, 0.5}, {2, 5, false, 0.4}, {3, 8, true, 0}});
    TRegression r = Anpassung(daten, L_Regression);
    const struct {
        Gewichtung G;
        std::vector<int> Nummern;
        std::vector<double> R;
    } faelle[] = {
        {Gewichtung::Keine, {0, 1, 2, 3}, {0, 3, 0, 1}},
        {Gewichtung::U2, {0, 1, 2}, {0, 6, 0}},
        // 3 / sqrt(1.5) = sqrt(6), 1 / sqrt(3).
        {Gewichtung::X, {0, 1, 2, 3}, {0, 2.449489742783178098, 0, 0.5773502691896257645}},
        {Gewichtung::Y2, {0, 1, 2, 3}, {0, 3.0 / 7.0, 0, 1.0 / 8.0}},
    };
    for (const auto& f : faelle) {
        Modellvorgaben vorgaben = r.Vorgaben();
        vorgaben.Gewichte = f.G;
        r.Vorgaben_Setzen(vorgaben);
        const std::vector<Residuum> res = Residuen_Berechnen(daten, r, true);
        ASSERT_EQ(res.size(), f.Nummern.size()) << Gewichtungsschluessel(f.G);
        for (std::size_t i = 0; i < res.size(); ++i) {
            EXPECT_EQ(res[i].Nummer, f.Nummern[i]);
            EXPECT_NAHE_TOL(res[i].R, f.R[i], 1e-15, 1e-12) << Gewichtungsschluessel(f.G);
        }
        // Unweighted asked, the plain residuals whatever the scheme.
        EXPECT_NAHE_TOL(Residuen_Berechnen(daten, r)[1].R, 3.0, 1e-15, 1e-12);
    }
}

TEST(Residuen, KeineFuerKeinModellUndInterpolationen)
{
    const TDaten daten = test::Datensatz({{0, 1}, {1, 3}, {2, 4}, {3, 8}});
    const struct {
        int Modus;
        bool Erwartet;
    } faelle[] = {
        {Keine, false},         {L_Regression, true},        {Q_Regression, true}, {Poly_Regress, true},
        {Spline_Regression, false}, {NewtonInterpolynome, false}, {Suche_Regression, true},
    };
    for (const auto& f : faelle) {
        TRegression r;
        r.Setdaten(daten.Feld());
        r.Set_Regression(f.Modus);
        EXPECT_EQ(Hat_Residuen(r), f.Erwartet) << Modusname(f.Modus);
    }
}

} // namespace
} // namespace fitwerk
