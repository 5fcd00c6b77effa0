#include "chart/Plotdaten.h"

#include "data/TDaten.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "support/Vergleich.h"

#include "support/Anpassung.h"
#include "support/Datensatz.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fitwerk {
namespace {

using test::Anpassung;

struct Vorschlagsfall {
    const char* Name;
    std::vector<Werttyp> Punkte;
    int Modus;
    double Xmin, Xmax, Ymin, Ymax;
    double Rand_Xmin, Rand_Xmax, Rand_Ymin, Rand_Ymax;
};

TEST(Plotdaten, VorschlaegeUmschliessenPunkteUndKurveAnDenEnden)
{
    const Vorschlagsfall faelle[] = {
        // The labels take the first and the last point only.
        {"ohne Modell", {{1, 5}, {2, 1}, {3, 4}}, Keine, 1, 3, 1, 5, 1, 3, 4, 5},
        {"ein Punkt", {{2, 7}}, Keine, 2, 2, 7, 7, 2, 2, 7, 7},
        {"unsortiert", {{2, 5}, {5, 9}, {0, -1}, {3, 4}}, Keine, 0, 5, -1, 9, 2, 3, 4, 5},
        // The line through (0,0), (1,3), (2,3) reaches 3.5 at the last X: above every point.
        {"Kurve oben", {{0, 0}, {1, 3}, {2, 3}}, L_Regression, 0, 2, 0, 3.5, 0, 2, 0, 3},
        {"Kurve nicht befragt", {{0, 0}, {1, 3}, {2, 3}}, Keine, 0, 2, 0, 3, 0, 2, 0, 3},
        // Excluded points count like all others.
        {"ausgeschlossen", {{1, 1}, {2, 20, true}, {3, 3}}, Keine, 1, 3, 1, 20, 1, 3, 1, 3},
    };
    for (const Vorschlagsfall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TDaten daten;
        for (int i = 0; i < static_cast<int>(f.Punkte.size()); ++i) {
            daten.SetX(i, f.Punkte[i].X);
            daten.SetY(i, f.Punkte[i].Y);
            daten.SetAusschluss(i, f.Punkte[i].Ausschluss);
        }
        TRegression r;
        r.Setdaten(daten.Feld());
        r.Set_Regression(f.Modus);
        const Bereichsvorschlag v = Bereich_Vorschlagen(daten, r);
        EXPECT_NAHE(v.Xmin, f.Xmin);
        EXPECT_NAHE(v.Xmax, f.Xmax);
        EXPECT_NAHE(v.Ymin, f.Ymin);
        EXPECT_NAHE(v.Ymax, f.Ymax);
        EXPECT_NAHE(v.Rand_Xmin, f.Rand_Xmin);
        EXPECT_NAHE(v.Rand_Xmax, f.Rand_Xmax);
        EXPECT_NAHE(v.Rand_Ymin, f.Rand_Ymin);
        EXPECT_NAHE(v.Rand_Ymax, f.Rand_Ymax);
    }
}

// The Y range reaches to the ends of the error bars, also of an excluded point; the
// labels stay with the values of the first and last point.
TEST(Plotdaten, VorschlaegeUmschliessenDieFehlerbalken)
{
    TDaten daten;
    daten.SetPunkt(0, {1, 5, false, 0.5});
    daten.SetPunkt(1, {2, 1, true, 2});
    daten.SetPunkt(2, {3, 4});
    const TRegression r;
    const Bereichsvorschlag v = Bereich_Vorschlagen(daten, r);
    EXPECT_EQ(v.Ymin, -1.0);
    EXPECT_EQ(v.Ymax, 5.5);
    EXPECT_EQ(v.Rand_Ymin, 4.0);
    EXPECT_EQ(v.Rand_Ymax, 5.0);
    EXPECT_EQ(v.Xmin, 1.0);
    EXPECT_EQ(v.Xmax, 3.0);
}

TEST(Plotdaten, LeereMengeMeldetDenIndexfehler)
{
    const TDaten leer;
    const TRegression r;
    try {
        (void)Bereich_Vorschlagen(leer, r);
        FAIL() << "kein Fehler";
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "Index 0 ist größer als die Obergrenze (-1)");
    }
}

TEST(Plotdaten, PunktOhneZahlWeitetNichts)
{
    const TDaten daten = test::Datensatz({{1, 2}, {NAN, 50}, {3, NAN}, {4, 8}});
    const Bereichsvorschlag v = Bereich_Vorschlagen(daten, TRegression());
    EXPECT_NAHE(v.Xmin, 1);
    EXPECT_NAHE(v.Xmax, 4);
    EXPECT_NAHE(v.Ymin, 2);
    EXPECT_NAHE(v.Ymax, 50);
}

TEST(Plotdaten, LogarithmischeUntergrenzeEineZehnerpotenzUnterDemKleinstenPositiven)
{
    const TDaten daten = test::Datensatz({{0, 1000}, {-3, 250}, {0.03, 1e-300}, {NAN, 0.5}, {2.5e-7, -1}, {7, 10}});
    EXPECT_EQ(Logarithmische_Untergrenze(daten, true), std::optional<double>(1e-7));
    EXPECT_EQ(Logarithmische_Untergrenze(daten, false), std::optional<double>(1e-300));
    EXPECT_EQ(Logarithmische_Untergrenze(test::Datensatz({{1000, 0.03}}), true), std::optional<double>(1000));
    EXPECT_EQ(Logarithmische_Untergrenze(test::Datensatz({{1000, 0.03}}), false), std::optional<double>(0.01));
    EXPECT_EQ(Logarithmische_Untergrenze(test::Datensatz({{0, -1}, {-2, 0}}), true), std::nullopt);
    EXPECT_EQ(Logarithmische_Untergrenze(test::Datensatz({{0, -1}, {-2, 0}}), false), std::nullopt);
}

TEST(Plotdaten, HundertAbtastungenEinenSchrittVorDemEnde)
{
    const std::vector<double> x = Abtastpunkte(0, 10);
    ASSERT_EQ(x.size(), 100u);
    EXPECT_EQ(x.front(), 0.0);
    // Built by adding the step: the last sample is 99 additions of 0.1, not 9.9 exactly.
    double summe = 0.0;
    for (int k = 0; k < 99; ++k)
        summe += 0.1;
    EXPECT_EQ(x.back(), summe);
    EXPECT_NAHE_TOL(x.back(), 9.9, 1e-12, 1e-12);

    const std::vector<double> gleich = Abtastpunkte(2, 2);
    ASSERT_EQ(gleich.size(), 100u);
    for (const double w : gleich)
        EXPECT_EQ(w, 2.0);
}

TEST(Plotdaten, BandLiegtSymmetrischUmDieKurve)
{
    const TDaten daten = test::Datensatz({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}, {5, 10.1}});
    const TRegression r = Anpassung(daten, L_Regression);
    const Plotlinien l = Linien_Berechnen(r, 1, 5, true, 3);
    ASSERT_EQ(l.Kurve.size(), 100u);
    ASSERT_EQ(l.Oben.size(), 100u);
    ASSERT_EQ(l.Unten.size(), 100u);
    EXPECT_EQ(l.Kurve.front().X, 1.0);
    EXPECT_NAHE(l.Kurve.back().X, 5.0 - 0.04);
    for (std::size_t k = 0; k < l.Kurve.size(); ++k) {
        EXPECT_NAHE(l.Kurve[k].Y, r.Funktion(l.Kurve[k].X));
        EXPECT_NAHE_TOL(l.Oben[k].Y - l.Kurve[k].Y, l.Kurve[k].Y - l.Unten[k].Y, 1e-9, 1e-12);
        EXPECT_EQ(l.Oben[k].Y, r.Xpm(l.Kurve[k].X, 3));
        EXPECT_GT(l.Oben[k].Y, l.Kurve[k].Y);
    }
    EXPECT_TRUE(Linien_Berechnen(r, 1, 5, false, 3).Oben.empty());
}

TEST(Plotdaten, BandDerModelleMitIhrenEchtenGrenzen)
{
    // The exponential model's band is carried back from ln Y: wider above the curve.
    const TDaten daten = test::Datensatz({{1, 2}, {2, 5.5}, {3, 9}, {4, 17}, {5, 30}});
    const TRegression r = Anpassung(daten, E_Regression);
    const Plotlinien l = Linien_Berechnen(r, 1, 5, true, 3);
    ASSERT_EQ(l.Oben.size(), 100u);
    for (std::size_t k = 0; k < l.Kurve.size(); ++k) {
        const auto grenzen = r.Band(l.Kurve[k].X, 3);
        ASSERT_TRUE(grenzen.has_value());
        EXPECT_EQ(l.Oben[k].Y, grenzen->Oben);
        EXPECT_EQ(l.Unten[k].Y, grenzen->Unten);
        EXPECT_GT(l.Oben[k].Y - l.Kurve[k].Y, l.Kurve[k].Y - l.Unten[k].Y);
    }
    // Spline and Newton polynomial have no band, nor has a parabola through three points.
    for (const auto& [punkte, art] : {std::pair{daten, Spline_Regression}, std::pair{daten, NewtonInterpolynome},
                                      std::pair{test::Datensatz({{1, 2}, {2, 5}, {3, 10}}), Q_Regression}}) {
        const Plotlinien ohne = Linien_Berechnen(Anpassung(punkte, art), 1, 4, true, 3);
        EXPECT_EQ(ohne.Kurve.size(), 100u) << art;
        EXPECT_TRUE(ohne.Oben.empty()) << art;
        EXPECT_TRUE(ohne.Unten.empty()) << art;
    }
}

TEST(Plotdaten, AbtastungenMitFehlerFallenWeg)
{
    // The exponential curve overflows far to the right: those samples are left out.
    const TDaten daten = test::Datensatz({{0, 1}, {1, 2.7}, {2, 7.4}, {3, 20.1}});
    const TRegression r = Anpassung(daten, E_Regression);
    const Plotlinien l = Linien_Berechnen(r, 0, 1000, true, 3);
    EXPECT_GT(l.Kurve.size(), 10u);
    EXPECT_LT(l.Kurve.size(), 100u);
    EXPECT_GT(l.Oben.size(), 10u);
    EXPECT_LE(l.Oben.size(), l.Kurve.size());
    for (const Plotpunkt& p : l.Kurve)
        EXPECT_TRUE(std::isfinite(p.Y));
}

TEST(Plotdaten, KurvenwerteAnDenGrenzenKleinererZuerst)
{
    const TDaten daten = test::Datensatz({{0, 10}, {1, 8}, {2, 6}});
    const TRegression r = Anpassung(daten, L_Regression);
    const auto werte = Kurvenwerte_An_Grenzen(r, 0, 2);
    ASSERT_TRUE(werte.has_value());
    EXPECT_NAHE(werte->Unten, 6.0);
    EXPECT_NAHE(werte->Oben, 10.0);
}

TEST(Plotdaten, AchsenteilungAufRundeWerte)
{
    struct Fall {
        double Min, Max;
        int Striche;
        double Schritt, Anker;
        int Stellen;
        bool Exponent;
    };
    const Fall faelle[] = {
        {0, 10, 10, 1, 0, 0, false},         {0, 1, 5, 0.2, 0, 1, false},
        {0, 10, 4, 2.5, 0, 1, false},        {0.5, 5.25, 8, 1, 0, 0, false},
        {-3.2, 7.9, 6, 2, -4, 0, false},     {3e7, 5e7, 4, 5e6, 3e7, 0, true},
        {0.000012, 0.000013, 5, 2e-7, 0.000012, 7, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Min << " .. " << f.Max);
        const Achsenteilung t = Teilung_Berechnen(f.Min, f.Max, f.Striche);
        EXPECT_NAHE(t.Schritt, f.Schritt);
        EXPECT_NAHE_TOL(t.Anker, f.Anker, 1e-9, 1e-15);
        EXPECT_EQ(t.Nachkommastellen, f.Stellen);
        EXPECT_EQ(t.Exponent, f.Exponent);
    }
}

TEST(Plotdaten, AnzeigebereichUmEinenEinzelnenWert)
{
    EXPECT_EQ(Anzeigebereich(1, 3).Min, 1.0);
    EXPECT_EQ(Anzeigebereich(1, 3).Max, 3.0);
    EXPECT_NAHE(Anzeigebereich(2, 2).Min, 1.8);
    EXPECT_NAHE(Anzeigebereich(2, 2).Max, 2.2);
    EXPECT_NAHE(Anzeigebereich(0, 0).Min, -1.0);
    EXPECT_NAHE(Anzeigebereich(0, 0).Max, 1.0);
}

} // namespace
} // namespace fitwerk
