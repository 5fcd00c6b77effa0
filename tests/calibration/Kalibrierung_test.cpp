#include "calibration/Kalibrierung.h"
#include "calibration/Kalibriertexte.h"
#include "regression/Polynomausgleich.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fitwerk {
namespace {

Wertefeld Punkte(std::initializer_list<double> x, std::initializer_list<double> y)
{
    Wertefeld p;
    auto iy = y.begin();
    for (const double xi : x)
        p.push_back({xi, *iy++, false});
    return p;
}

// Fluorescence calibration of J. N. Miller and J. C. Miller, "Statistics and Chemometrics
// for Analytical Chemistry" (Pearson), chapter 5, worked examples on the regression line
// and on concentrations read from it: b = 1.93, a = 1.52, s(y/x) = 0.4329; a signal of 13.5
// gives x0 = 6.21 with s(x0) = 0.24 and 95 % limits 6.21 ± 0.62, and ± 0.36 when it is the
// mean of four readings; signals 2.9 and 23.0 give 0.72 and 11.13 with s(x0) = 0.26.
Wertefeld Fluoreszenz()
{
    return Punkte({0, 2, 4, 6, 8, 10, 12}, {2.1, 5.0, 9.0, 12.6, 17.3, 21.0, 24.7});
}

TEST(Kalibrierung, LehrbuchbeispielDerFluoreszenz)
{
    const Kalibrierung k = Kalibrieren(Fluoreszenz(), {0.05, 3, 1});
    ASSERT_TRUE(k.Ok) << k.Meldung;
    EXPECT_EQ(k.N, 7);
    EXPECT_NAHE_TOL(k.B, 1.93, 0, 0.005);
    EXPECT_NAHE_TOL(k.A, 1.52, 0, 0.005);
    EXPECT_NAHE_TOL(k.S_y, 0.4329, 0, 0.0001);
    const Analysenergebnis e = k.Ergebnis(13.5);
    EXPECT_NAHE_TOL(e.X, 6.21, 0, 0.005);
    EXPECT_NAHE_TOL(e.Delta / k.T_zweiseitig, 0.24, 0, 0.005);
    EXPECT_NAHE_TOL(e.Delta, 0.62, 0, 0.005);
    EXPECT_EQ(e.Unten, e.X - e.Delta);
    EXPECT_EQ(e.Oben, e.X + e.Delta);
    for (const auto& [y, x, s] : {std::tuple{2.9, 0.72, 0.26}, {23.0, 11.13, 0.26}}) {
        EXPECT_NAHE_TOL(k.Ergebnis(y).X, x, 0, 0.005) << y;
        EXPECT_NAHE_TOL(k.Ergebnis(y).Delta / k.T_zweiseitig, s, 0, 0.005) << y;
    }
    EXPECT_NAHE_TOL(Kalibrieren(Fluoreszenz(), {0.05, 3, 4}).Ergebnis(13.5).Delta, 0.36, 0, 0.005);
}

// The same data to full precision against an independent evaluation in 40-digit
// arithmetic (the limits solved there by bisection, the parabola by its normal equations).
TEST(Kalibrierung, GrenzenUndTestsVollGenau)
{
    struct Fall {
        Kalibriereinstellungen e;
        double t1, t2, y_k, x_ng, x_bg, delta;
    };
    const Fall faelle[] = {
        {{0.05, 3, 1}, 2.0150483733330242378, 2.5705818356363155147, 2.5732970626788355899,
         0.54675888538404063860, 1.9627859706953442967, 0.61630784989741212593},
        {{0.05, 3, 4}, 2.0150483733330242378, 2.5705818356363155147, 2.2550083582252276164,
         0.38187297003342041181, 1.3258973755915487335, 0.36145815372619957864},
        {{0.01, 3, 1}, 3.3649299989072185928, 4.0321429835552280784, 3.2803366422340518671,
         0.91303285814159948713, 2.9999005489890561988, 0.96672330684960199216},
    };
    for (const Fall& fall : faelle) {
        const Kalibrierung k = Kalibrieren(Fluoreszenz(), fall.e);
        ASSERT_TRUE(k.Ok) << k.Meldung;
        EXPECT_NAHE(k.B, 1.9303571428571428571);
        EXPECT_NAHE(k.A, 1.5178571428571428571);
        EXPECT_NAHE(k.S_y, 0.43284771324005265806);
        EXPECT_NAHE(k.S_x0, 0.22423193285331127522);
        EXPECT_NAHE(k.V_x0, 3.7371988808885212537);
        EXPECT_NAHE(k.T_einseitig, fall.t1);
        EXPECT_NAHE(k.T_zweiseitig, fall.t2);
        EXPECT_NAHE(k.Y_k, fall.y_k);
        EXPECT_NAHE(k.X_NG, fall.x_ng);
        EXPECT_EQ(k.X_EG, 2 * k.X_NG);
        EXPECT_NAHE(k.X_BG, fall.x_bg);
        EXPECT_NAHE(k.Ergebnis(13.5).Delta, fall.delta);
        // x_BG solves its defining equation.
        const double r = 1.0 / fall.e.M + 1.0 / k.N;
        EXPECT_NAHE(k.X_BG, fall.e.K * k.S_x0 * k.T_zweiseitig *
                                std::sqrt(r + std::pow(k.X_BG - k.Mittel_X, 2) / k.Q_x));
        ASSERT_TRUE(k.Mandel);
        EXPECT_NAHE(k.Mandel->PW, 1.5611307420494699647);
        EXPECT_NAHE(k.Mandel->F, 21.197689584391310669);
        EXPECT_TRUE(k.Mandel->Bestanden);
        EXPECT_FALSE(k.Varianzhomogenitaet);
        EXPECT_EQ(k.Varianz_Hinweis, Kalibriertext::Varianz_Fehlt);
        EXPECT_EQ(k.X_Min, 0);
        EXPECT_EQ(k.X_Max, 12);
        EXPECT_TRUE(k.BG_im_Arbeitsbereich());
    }
    // The parabola behind Mandel's test, on its own.
    std::vector<double> x;
    std::vector<double> y;
    for (const Werttyp& p : Fluoreszenz()) {
        x.push_back(p.X);
        y.push_back(p.Y);
    }
    const Polynomausgleich parabel(x.data(), y.data(), x.size(), 2);
    EXPECT_NAHE(static_cast<double>(std::sqrt(parabel.Restvarianz())), 0.41042950789676532757);
}

TEST(Kalibrierung, WiederholungenAnDenEndenPruefenDieVarianzen)
{
    Wertefeld p = Punkte({1, 1, 1, 2, 3, 4, 5, 5, 5}, {2.0, 2.1, 1.9, 4.1, 6.0, 7.9, 10.2, 9.7, 10.4});
    const Kalibrierung k = Kalibrieren(p);
    ASSERT_TRUE(k.Ok) << k.Meldung;
    EXPECT_NAHE(k.X_NG, 0.38022907194005901689);
    EXPECT_NAHE(k.X_BG, 1.2244634399372325590);
    EXPECT_NAHE(k.Mandel->PW, 0.094262096969111035916);
    ASSERT_TRUE(k.Varianzhomogenitaet);
    EXPECT_NAHE(k.Varianzhomogenitaet->PW, 13.0);
    EXPECT_NAHE(k.Varianzhomogenitaet->F, 99.0);
    EXPECT_TRUE(k.Varianzhomogenitaet->Bestanden);
    EXPECT_TRUE(k.Varianz_Hinweis.empty());

    // Excluded points do not count: without the two lower replicates the test is gone.
    p[1].Ausschluss = p[2].Ausschluss = true;
    const Kalibrierung ohne = Kalibrieren(p);
    EXPECT_EQ(ohne.N, 7);
    EXPECT_FALSE(ohne.Varianzhomogenitaet);

    // Scatter only at the top end is as inhomogeneous as it gets.
    const Kalibrierung oben = Kalibrieren(Punkte({1, 1, 2, 3, 3}, {1, 1, 2.1, 2.9, 3.2}));
    ASSERT_TRUE(oben.Varianzhomogenitaet);
    EXPECT_TRUE(std::isinf(oben.Varianzhomogenitaet->PW));
    EXPECT_FALSE(oben.Varianzhomogenitaet->Bestanden);
}

// Points on a parabola: Mandel's test prefers the quadratic function, and the line is too
// poor for any determination limit.
TEST(Kalibrierung, GekruemmteDaten)
{
    const Kalibrierung k = Kalibrieren(Punkte({1, 2, 3, 4, 5, 6}, {1.02, 3.98, 9.01, 16.03, 24.98, 36.01}));
    EXPECT_FALSE(k.Ok);
    EXPECT_EQ(k.Meldung, Kalibriertext::Keine_BG);
    EXPECT_TRUE(std::isnan(k.X_BG));
    EXPECT_NAHE(k.X_NG, 2.2357820331024004966);
    ASSERT_TRUE(k.Mandel);
    EXPECT_NAHE_TOL(k.Mandel->PW, 52726.921397379912664, 1e-10, 0);
    EXPECT_NAHE(k.Mandel->F, 34.116221564529803983);
    EXPECT_FALSE(k.Mandel->Bestanden);
}

TEST(Kalibrierung, Ablehnungen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        Wertefeld punkte;
        Kalibriereinstellungen e;
        const char* meldung;
    };
    const Fall faelle[] = {
        {Punkte({1, 2}, {1, 2}), {}, Kalibriertext::Zu_wenige},
        {{{1, 1, false}, {2, 2, false}, {3, 9, true}}, {}, Kalibriertext::Zu_wenige},
        {Punkte({2, 2, 2, 2}, {1, 2, 3, 4}), {}, Kalibriertext::Ein_X},
        {Punkte({1, 2, 3, 4}, {5, 6, 6, 5}), {}, Kalibriertext::Steigung_Null},
        {Punkte({1, 2, 3}, {2, 4, 6}), {}, Kalibriertext::Ohne_Streuung},
        {Punkte({1, 2, nan}, {2, 4, 5}), {}, Kalibriertext::Keine_Zahlen},
        {Fluoreszenz(), {0.5, 3, 1}, Kalibriertext::Einstellungen},
        {Fluoreszenz(), {0, 3, 1}, Kalibriertext::Einstellungen},
        {Fluoreszenz(), {0.01, 0, 1}, Kalibriertext::Einstellungen},
        {Fluoreszenz(), {0.01, 3, 0}, Kalibriertext::Einstellungen},
    };
    for (const Fall& fall : faelle) {
        const Kalibrierung k = Kalibrieren(fall.punkte, fall.e);
        EXPECT_FALSE(k.Ok) << fall.meldung;
        EXPECT_EQ(k.Meldung, fall.meldung);
        EXPECT_TRUE(std::isnan(k.X_NG)) << fall.meldung;
        EXPECT_TRUE(std::isnan(k.Ergebnis(3).X)) << fall.meldung;
    }
}

TEST(Kalibrierung, TestsDieNichtMoeglichSind)
{
    // Three points carry the limits but not Mandel's test.
    const Kalibrierung drei = Kalibrieren(Punkte({1, 2, 3}, {2.0, 4.001, 5.999}), {0.05, 3, 1});
    EXPECT_TRUE(drei.Ok) << drei.Meldung;
    EXPECT_FALSE(drei.Mandel);
    EXPECT_EQ(drei.Mandel_Hinweis, Kalibriertext::Mandel_Wenige);
    // Replicates at two levels only: no parabola to compare with.
    const Kalibrierung zwei = Kalibrieren(Punkte({1, 1, 1, 4, 4, 4}, {1.0, 1.2, 0.9, 4.1, 3.7, 4.0}));
    EXPECT_TRUE(zwei.Ok) << zwei.Meldung;
    EXPECT_FALSE(zwei.Mandel);
    EXPECT_EQ(zwei.Mandel_Hinweis, Kalibriertext::Mandel_Stufen);
    ASSERT_TRUE(zwei.Varianzhomogenitaet);
    EXPECT_NAHE(zwei.Varianzhomogenitaet->PW, 13.0 / 7.0);
}

// A falling line gives positive standard deviations and limits; its critical signal lies
// below the blank. Far from zero, the centred sums keep the figures of the shifted line.
TEST(Kalibrierung, FallendeUndVerschobeneGeraden)
{
    const Wertefeld steigend = Fluoreszenz();
    Wertefeld fallend = steigend;
    for (Werttyp& p : fallend)
        p.Y = 30 - p.Y;
    const Kalibrierung s = Kalibrieren(steigend);
    const Kalibrierung f = Kalibrieren(fallend);
    ASSERT_TRUE(f.Ok) << f.Meldung;
    EXPECT_NAHE(f.S_x0, s.S_x0);
    EXPECT_NAHE(f.X_NG, s.X_NG);
    EXPECT_NAHE(f.X_BG, s.X_BG);
    EXPECT_LT(f.Y_k, f.A);
    EXPECT_NAHE(f.Ergebnis(30 - 13.5).X, s.Ergebnis(13.5).X);
    EXPECT_NAHE(f.Ergebnis(30 - 13.5).Delta, s.Ergebnis(13.5).Delta);

    Wertefeld weit = steigend;
    for (Werttyp& p : weit)
        p.Y += 1e9;
    const Kalibrierung w = Kalibrieren(weit);
    EXPECT_NAHE_TOL(w.S_y, s.S_y, 1e-6, 0);
    EXPECT_NAHE_TOL(w.Mandel->PW, s.Mandel->PW, 1e-5, 0);
}

// Mandel's test value does not depend on the unit of Y; extreme X either give finite
// figures or a refusal, never Ok with a figure that is no number.
TEST(Kalibrierung, ExtremeWerte)
{
    const Kalibrierung einheit = Kalibrieren(Fluoreszenz());
    ASSERT_TRUE(einheit.Mandel);
    for (const double faktor : {1e-300, 1e-160, 1e160, 1e300}) {
        Wertefeld skaliert = Fluoreszenz();
        for (Werttyp& p : skaliert)
            p.Y *= faktor;
        const Kalibrierung k = Kalibrieren(skaliert);
        ASSERT_TRUE(k.Ok) << faktor << " " << k.Meldung;
        ASSERT_TRUE(k.Mandel) << faktor;
        EXPECT_NAHE_TOL(k.Mandel->PW, einheit.Mandel->PW, 1e-12, 0) << faktor;
        EXPECT_NAHE_TOL(k.X_NG, einheit.X_NG, 1e-13, 0) << faktor;
    }

    // Sums of X² beyond the range of double: refused in words, no Ok with NaN or ∞.
    const Kalibrierung weit = Kalibrieren(Punkte({0, 1, 2, 1e200}, {1, 2.1, 2.9, 4}));
    EXPECT_FALSE(weit.Ok);
    EXPECT_FALSE(weit.Meldung.empty());

    // X ≈ 1e160 with a spread of 5e150: x̄² alone leaves double. 50-digit references.
    Wertefeld fern;
    const double y[] = {1.02, 2.05, 2.93, 4.1, 4.96, 6.04};
    for (int k = 0; k < 6; ++k)
        fern.push_back({1e160 + k * 1e150, y[k], false});
    const Kalibrierung k = Kalibrieren(fern);
    ASSERT_TRUE(k.Ok) << k.Meldung;
    EXPECT_NAHE_TOL(k.B, 1.0000000805433337e-150, 1e-9, 0);
    EXPECT_NAHE_TOL(k.S_y, 0.069521785815226857, 1e-9, 0);
    EXPECT_NAHE_TOL(k.X_NG, 6.2270089150993339e+158, 1e-9, 0);
    EXPECT_NAHE_TOL(k.X_BG, 1.8669086274948179e+159, 1e-9, 0);
    ASSERT_TRUE(k.Mandel);
    EXPECT_NAHE_TOL(k.Mandel->PW, 0.0543546236882705, 1e-6, 0);
    const Analysenergebnis e = k.Ergebnis(3);
    EXPECT_TRUE(std::isfinite(e.X) && std::isfinite(e.Delta));
}

// The weighted example of the same book (Miller & Miller, chapter 5, weighted regression
// lines): signals with standard deviations growing with the concentration; the weighted
// line is y = 0.0738x + 0.0091 and the signals 0.100 and 0.600 give 1.23 and 8.01. The
// figures to 12 digits: tests/daten/kalibrierung_gewichtet_referenz.py, in exact
// arithmetic (the limits from the scatter at the blank, σ̂/√w(0)).
Wertefeld Gewichtetes_Beispiel()
{
    const double x[] = {0, 2, 4, 6, 8, 10};
    const double y[] = {0.009, 0.158, 0.301, 0.472, 0.577, 0.739};
    const double u[] = {0.001, 0.004, 0.010, 0.013, 0.017, 0.022};
    Wertefeld p;
    for (int i = 0; i < 6; ++i)
        p.push_back({x[i], y[i], false, u[i]});
    return p;
}

TEST(Kalibrierung, GewichtetNachLehrbuchUndExakterRechnung)
{
    struct Fall {
        Gewichtung g;
        double a, b, s_y, s_x0, x_ng, y_k, x_bg, mandel;
        double x1, delta1, x2, delta2; // signals 0.100 and 0.600
    } faelle[] = {
        {Gewichtung::U2, 0.009083907773170434, 0.07375996623705021, 0.0010606741690863553, 0.014380079373647686,
         0.0757332245700548, 0.014669987860480618, 0.3619498767418628, 0.47677191463010543, 1.2325940054614843,
         0.20989791871437868, 8.011338973878324, 1.2418252617450876},
        {Gewichtung::Y, 0.009192552825107113, 0.0733022965858984, 0.0020201486183660097, 0.02755914497165479,
         0.14402240283807516, 0.019749725712957432, 1.3745096183364947, 0.4786826179927019, 1.2388076691223622,
         0.4375877518146965, 8.05987635711471, 1.1559451548305766},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Gewichtungsschluessel(f.g));
        Kalibriereinstellungen e;
        e.Gewichte = f.g;
        const Kalibrierung k = Kalibrieren(Gewichtetes_Beispiel(), e);
        ASSERT_TRUE(k.Ok) << k.Meldung;
        for (const auto& [wert, soll] : {std::pair{k.A, f.a}, {k.B, f.b}, {k.S_y, f.s_y}, {k.S_x0, f.s_x0},
                                         {k.X_NG, f.x_ng}, {k.Y_k, f.y_k}, {k.X_BG, f.x_bg}})
            EXPECT_NAHE_TOL(wert, soll, 1e-12, 0);
        ASSERT_TRUE(k.Mandel.has_value());
        EXPECT_NAHE_TOL(k.Mandel->PW, f.mandel, 1e-10, 0);
        const Analysenergebnis r1 = k.Ergebnis(0.100);
        const Analysenergebnis r2 = k.Ergebnis(0.600);
        EXPECT_NAHE_TOL(r1.X, f.x1, 1e-12, 0);
        EXPECT_NAHE_TOL(r1.Delta, f.delta1, 1e-12, 0);
        EXPECT_NAHE_TOL(r2.X, f.x2, 1e-12, 0);
        EXPECT_NAHE_TOL(r2.Delta, f.delta2, 1e-12, 0);
    }
    // The book's weighted line and readings, to its digits.
    Kalibriereinstellungen e;
    e.Gewichte = Gewichtung::U2;
    const Kalibrierung k = Kalibrieren(Gewichtetes_Beispiel(), e);
    EXPECT_NAHE_TOL(k.B, 0.0738, 0, 5e-5);
    EXPECT_NAHE_TOL(k.A, 0.0091, 0, 5e-5);
    EXPECT_NAHE_TOL(k.Ergebnis(0.100).X, 1.23, 0, 5e-3);
    EXPECT_NAHE_TOL(k.Ergebnis(0.600).X, 8.01, 0, 5e-3);
}

TEST(Kalibrierung, GewichtungOhneGewichtAmLeerwertOderOhneUWirdAbgelehnt)
{
    Kalibriereinstellungen e;
    for (const Gewichtung g : {Gewichtung::X, Gewichtung::X2}) {
        e.Gewichte = g;
        Wertefeld p = Gewichtetes_Beispiel();
        p.front().Ausschluss = true; // X = 0 cannot be weighted by 1/x
        const Kalibrierung k = Kalibrieren(p, e);
        EXPECT_FALSE(k.Ok);
        EXPECT_EQ(k.Meldung, Kalibriertext::Leerwert_Ohne_Gewicht(g));
    }
    e.Gewichte = Gewichtung::X;
    EXPECT_EQ(Kalibrieren(Gewichtetes_Beispiel(), e).Meldung,
              *Gewichtung_Pruefen(Gewichtetes_Beispiel(), Gewichtung::X));
    Wertefeld ohne_u = Gewichtetes_Beispiel();
    ohne_u[3].U = 0;
    e.Gewichte = Gewichtung::U2;
    const Kalibrierung k = Kalibrieren(ohne_u, e);
    EXPECT_FALSE(k.Ok);
    EXPECT_EQ(k.Meldung, *Gewichtung_Pruefen(ohne_u, Gewichtung::U2));
}

} // namespace
} // namespace fitwerk
