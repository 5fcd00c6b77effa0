#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
constexpr const char* Meldung_Quadratisch_Verschiedene =
    "Quadratische Regression\r\nFehler : Mindestens 3 verschiedene X Werte sind nötig !";
constexpr const char* Meldung_Quadratisch_Singulaer =
    "Quadratische Regression\r\nFehler : Das Gleichungssystem ist numerisch singulär !";

std::string Zahl(double wert)
{
    return Format_F(wert, 3);
}

} // namespace

bool TRegression::Linearisiert_Anpassen(bool ln_x, bool ln_y, const char* ungueltig, std::string& meldung,
                                        Geradenanpassung& gerade)
{
    // A NaN in the data is an invalid operation here, as in every comparison of the sums.
    const bool gueltig = Gleitkomma_Geprueft([&] {
        return std::all_of(Feld.begin(), Feld.end(),
                           [&](const Werttyp& p) { return (!ln_x || p.X > 0) && (!ln_y || p.Y > 0); });
    });
    if (!gueltig) {
        meldung = ungueltig;
        return false;
    }
    if (Feld.empty()) {
        meldung = Meldung_Kein_Punkt;
        return false;
    }
    // The included points in the coordinates of the line: ln X and/or ln Y.
    const TDynDoubleArray& u = ln_x ? Ln_Spalte(true) : Spalten().x;
    const TDynDoubleArray& v = ln_y ? Ln_Spalte(false) : Spalten().y;
    // One X only (the logarithm keeps X apart that were apart): nothing to fit a line to.
    const auto [kleinstes, groesstes] = std::minmax_element(u.begin(), u.end());
    if (!u.empty() && *kleinstes == *groesstes) {
        meldung = Meldung_Ein_Punkt;
        return false;
    }
    // Without any included point there is nothing to fit; the earlier results stay.
    if (u.empty()) {
        meldung = Meldung_Kein_Punkt;
        return false;
    }
    // The line rests on the centred sums of the transformed points; the sums of the step
    // describe the untransformed points, as after every model, before the caller
    // transforms the coefficients back (so an overflow there leaves them right).
    gerade = Gerade_Anpassen(u, v);
    Summen_Bilden();
    return true;
}

void TRegression::Berechne_Logarithmisch(std::string& meldung)
{
    meldung.clear();
    Geradenanpassung gerade;
    if (!Linearisiert_Anpassen(true, false, Meldung_Logarithmisch, meldung, gerade))
        return;
    FGerade = gerade;
    Modell_Setzen(Funktionsart::Logarithmisch, "Y = " + Zahl(FA) + " + " + Zahl(FB) + " * ln(x)");
    R2_In_Y_Setzen();
}

void TRegression::Berechne_Exponentiell(std::string& meldung)
{
    meldung.clear();
    Geradenanpassung gerade;
    if (!Linearisiert_Anpassen(false, true, Meldung_Exponentiell, meldung, gerade))
        return;
    FA = Gleitkomma_Geprueft([&] { return std::exp(FA); });
    FGerade = gerade;
    Modell_Setzen(Funktionsart::Exponentiell, "Y = " + Zahl(FA) + " *e(" + Zahl(FB) + "*x)");
    R2_In_Y_Setzen();
}

void TRegression::Berechne_Exponentiell2(std::string& meldung)
{
    meldung.clear();
    Geradenanpassung gerade;
    if (!Linearisiert_Anpassen(false, true, Meldung_Exponentiell, meldung, gerade))
        return;
    struct Koeffizienten {
        double a, b;
    };
    const Koeffizienten k = Gleitkomma_Geprueft([&] { return Koeffizienten{std::exp(FA), std::exp(FB)}; });
    FA = k.a;
    FB = k.b;
    FGerade = gerade;
    Modell_Setzen(Funktionsart::Exponentiell2, "Y = " + Zahl(FA) + " *" + Zahl(FB) + " * e(x)");
    R2_In_Y_Setzen();
}

void TRegression::Berechne_Potentiell(std::string& meldung)
{
    meldung.clear();
    Geradenanpassung gerade;
    if (!Linearisiert_Anpassen(true, true, Meldung_Potentiell, meldung, gerade))
        return;
    FA = Gleitkomma_Geprueft([&] { return std::exp(FA); });
    FGerade = gerade;
    Modell_Setzen(Funktionsart::Potentiell, "Y = " + Zahl(FA) + " * x ^ " + Zahl(FB));
    R2_In_Y_Setzen();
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
    // The straight line of Y against u = 1/X; equal Y give the horizontal line.
    const Summen& spalten = Spalten();
    TDynDoubleArray kehrwerte(spalten.x.size());
    for (std::size_t k = 0; k < kehrwerte.size(); ++k)
        kehrwerte[k] = 1 / spalten.x[k];
    const Geradenanpassung g =
        Gleitkomma_Geprueft([&] { return Geradenanpassung::Anpassen(kehrwerte, spalten.y); });
    FA = static_cast<double>(g.a);
    FB = static_cast<double>(g.b);
    FRegression = static_cast<double>(g.r);
    FR2 = static_cast<double>(g.r * g.r);
    FNullstelle = FA != 0 && FB != 0 ? -FB / FA : 0.0;
    FGerade = g;
    Modell_Setzen(Funktionsart::Invers, "Y = " + Zahl(FA) + " + (" + Zahl(FB) + " / x)");
    R2_In_Y_Setzen();
}

// The parabola is the least-squares polynomial of degree 2, fitted like the polynomial
// model, so that both give the same A, B, C.
void TRegression::Berechne_Quadratisch(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    if (!FOk) {
        meldung = Meldung_Auswertungsfehler;
        return;
    }
    const TDynDoubleArray& x = Spalten().x;
    const TDynDoubleArray& y = Spalten().y;
    // An empty copy keeps the sums of the points before, and so the fit made from them.
    if (Feld.empty())
        return;
    if (!Mehr_Verschiedene_Als(x.data(), x.size(), 2)) {
        meldung = Meldung_Quadratisch_Verschiedene;
        FOk = false;
        return;
    }
    Polynomausgleich ausgleich = Gleitkomma_Geprueft([&] { return Polynomausgleich(x.data(), y.data(), x.size(), 2); });
    if (ausgleich.Singulaer()) {
        meldung = Meldung_Quadratisch_Singulaer;
        FOk = false;
        return;
    }
    const std::vector<double> c = Gleitkomma_Geprueft([&] { return ausgleich.Koeffizienten(); });
    FA = c[0];
    FB = c[1];
    FC = c[2];
    FAusgleich = std::move(ausgleich);
    Modell_Setzen(Funktionsart::Quadratisch, "Y = " + Zahl(FA) + " + " + Zahl(FB) + "*x + " + Zahl(FC) + "*x²");
    Gleitkomma_Geprueft([&] {
        Bestimmtheit_Setzen(true);
        return 0;
    });
}

void TRegression::R2_In_Y_Setzen()
{
    // The curve may leave the range of double at a point (e^(B·X)); then there is no R² in Y.
    Gleitkomma_Loeschen();
    Bestimmtheit_Setzen(false);
    if (Gleitkomma_Fehler()) {
        FRestquadratsumme_Y = std::numeric_limits<long double>::quiet_NaN();
        FR2_Y = std::numeric_limits<double>::quiet_NaN();
    }
    Gleitkomma_Loeschen();
}

} // namespace fitwerk
