#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

constexpr const char* Meldung_Ein_Punkt = "Fehler : Alle Meßwerte liegen in einem Punkt !";
constexpr const char* Meldung_Kein_Punkt = "Fehler : Es ist kein Meßwert eingeschlossen !";
constexpr const char* Meldung_Logarithmisch =
    "Logarithmische Regression\r\nFehler : Alle X Werte müssen größer 0 sein !";
constexpr const char* Meldung_Exponentiell = "Exponentielle Regression\r\nFehler : Alle Y Werte müssen größer 0 sein !";
constexpr const char* Meldung_Potentiell =
    "Potentielle Regression\r\nFehler : Alle X und Y Werte müssen größer 0 sein !";
constexpr const char* Meldung_Invers = "Inverse Regression\r\nFehler : x=0 ist nicht erlaubt!";

std::string Zahl(double wert)
{
    return Format_F(wert, 3);
}

} // namespace

bool TRegression::Linearisiert_Anpassen(bool ln_x, bool ln_y, const char* ungueltig, std::string& meldung)
{
    Wertefeld punkte = Feld;
    int eingeschlossen = 0;
    int wiederholt = 0;
    // A NaN in the data is an invalid operation here, as in every comparison of the sums.
    const bool gueltig = Gleitkomma_Geprueft([&] {
        const bool alle = std::all_of(Feld.begin(), Feld.end(), [&](const Werttyp& p) {
            return (!ln_x || p.X > 0) && (!ln_y || p.Y > 0);
        });
        if (!alle)
            return false;
        for (Werttyp& p : punkte) {
            if (p.Ausschluss)
                continue;
            if (ln_x)
                p.X = std::log(p.X);
            if (ln_y)
                p.Y = std::log(p.Y);
        }
        Zaehlen(punkte, eingeschlossen, wiederholt);
        return true;
    });
    if (!gueltig) {
        meldung = ungueltig;
        return false;
    }
    if (wiederholt + 1 == eingeschlossen) {
        meldung = Meldung_Ein_Punkt;
        return false;
    }
    // Without any included point there is nothing to fit; the earlier results stay.
    if (eingeschlossen == 0) {
        meldung = Meldung_Kein_Punkt;
        return false;
    }
    Summen_Bilden(punkte);
    Gerade_Anpassen();
    // The sums describe the untransformed points again before the caller transforms the
    // coefficients back, so an overflow there leaves them right.
    Summen_Bilden();
    return true;
}

void TRegression::Berechne_Logarithmisch(std::string& meldung)
{
    meldung.clear();
    if (!Linearisiert_Anpassen(true, false, Meldung_Logarithmisch, meldung))
        return;
    Modell_Setzen(Funktionsart::Logarithmisch, "Y = a + b*ln(x)", "Y = " + Zahl(FA) + " + " + Zahl(FB) + " * ln(x)",
                  "Logarithmische ");
}

void TRegression::Berechne_Exponentiell(std::string& meldung)
{
    meldung.clear();
    if (!Linearisiert_Anpassen(false, true, Meldung_Exponentiell, meldung))
        return;
    FA = Gleitkomma_Geprueft([&] { return std::exp(FA); });
    Modell_Setzen(Funktionsart::Exponentiell, "Y = a * exp (b*x)", "Y = " + Zahl(FA) + " *e(" + Zahl(FB) + "*x)",
                  "Exponentielle ");
}

void TRegression::Berechne_Exponentiell2(std::string& meldung)
{
    meldung.clear();
    if (!Linearisiert_Anpassen(false, true, Meldung_Exponentiell, meldung))
        return;
    struct Koeffizienten {
        double a, b;
    };
    const Koeffizienten k = Gleitkomma_Geprueft([&] { return Koeffizienten{std::exp(FA), std::exp(FB)}; });
    FA = k.a;
    FB = k.b;
    Modell_Setzen(Funktionsart::Exponentiell2, "Y = ab * exp (x)", "Y = " + Zahl(FA) + " *" + Zahl(FB) + " * e(x)",
                  "Exponentielle ");
}

void TRegression::Berechne_Potentiell(std::string& meldung)
{
    meldung.clear();
    if (!Linearisiert_Anpassen(true, true, Meldung_Potentiell, meldung))
        return;
    FA = Gleitkomma_Geprueft([&] { return std::exp(FA); });
    Modell_Setzen(Funktionsart::Potentiell, "Y = a * x^b", "Y = " + Zahl(FA) + " * x ^ " + Zahl(FB), "Potentielle ");
}

void TRegression::Berechne_Invers(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    if (FParalellbestimmungen + 1 == FN2) {
        meldung = Meldung_Ein_Punkt;
        return;
    }
    if (std::any_of(Feld.begin(), Feld.end(), [](const Werttyp& p) { return p.X == 0; })) {
        meldung = Meldung_Invers;
        return;
    }
    // No fault guard: equal Y make R 0/0, and that reaches the caller.
    struct Ergebnis {
        double a, b, r, nullstelle;
    };
    const Ergebnis e = Gleitkomma_Geprueft([&] {
        const double n = FN2;
        const double suu = FQuadrat_1X - FSumme_1X * FSumme_1X / n;
        const double syy = FQuadrat_Y - FSumme_Y * FSumme_Y / n;
        const double suy = FSumme_1Xy - FSumme_1X * FSumme_Y / n;
        const double b = suy / suu;
        const double a = (FSumme_Y - b * FSumme_1X) / n;
        const double r = suy / std::sqrt(suu * syy);
        return Ergebnis{a, b, r, a != 0 ? -b / a : 0.0};
    });
    FA = e.a;
    FB = e.b;
    FRegression = e.r;
    FR2 = e.r * e.r;
    FNullstelle = e.nullstelle;
    Modell_Setzen(Funktionsart::Invers, "Y = a + (b/x)", "Y = " + Zahl(FA) + " + (" + Zahl(FB) + " / x)", "Inverse ");
}

void TRegression::Berechne_Quadratisch(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    if (!FOk) {
        meldung = Meldung_Auswertungsfehler;
        return;
    }
    struct Koeffizienten {
        double a, b, c;
    };
    const Koeffizienten k = Gleitkomma_Geprueft([&] {
        const double n = FN2;
        const double sxx = FQuadrat_X - FSumme_X * FSumme_X / n;
        const double sxy = FSumme_Xy - FSumme_X * FSumme_Y / n;
        const double sx3 = FSumme_X3 - FQuadrat_X * FSumme_X / n;
        const double sx4 = FSumme_X4 - FQuadrat_X * FQuadrat_X / n;
        const double sx2y = FSumme_X2Y - FQuadrat_X * FSumme_Y / n;
        const double d = sxx * sx4 - sx3 * sx3;
        // Fewer than three distinct X make D zero; rounding may leave a trace of it, which
        // would give meaningless coefficients instead of the division by zero.
        if (d == 0 || FN2 - FParalellbestimmungen < 3)
            throw EGleitkomma(Text_Division);
        const double b = (sxy * sx4 - sx2y * sx3) / d;
        const double c = (sx2y * sxx - sxy * sx3) / d;
        const double a = FSumme_Y / n - b * FSumme_X / n - c * FQuadrat_X / n;
        return Koeffizienten{a, b, c};
    });
    FA = k.a;
    FB = k.b;
    FC = k.c;
    FRegression = 0;
    FR2 = 0;
    Modell_Setzen(Funktionsart::Quadratisch, "Y = a + b*x+ c*x²",
                  "Y = " + Zahl(FA) + " + " + Zahl(FB) + "*x + " + Zahl(FC) + "*x²", "Quadratische ");
}

} // namespace fitwerk
