#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace fitwerk {

namespace {

struct Summen {
    double x = 0, y = 0, x3 = 0, x4 = 0, s1x = 0, q1x = 0, qx = 0, qy = 0, xy = 0, s1xy = 0, x2y = 0;
    double mittel_x = 0, mittel_y = 0;
    int n = 0, wiederholt = 0;
};

} // namespace

TRegression::TRegression()
{
    std::string meldung;
    Berechne_Keine(meldung);
}

void TRegression::Setdaten(const Wertefeld& daten)
{
    Feld = daten;
}

std::string TRegression::Set_Regression(int art)
{
    Modus = art;
    return Berechnen(art);
}

std::string TRegression::Berechnen(int art)
{
    std::string meldung;
    switch (art) {
    case Keine: Berechne_Keine(meldung); break;
    case L_Regression: Berechne_Linear(meldung); break;
    case Ln_Regression: Berechne_Logarithmisch(meldung); break;
    case E_Regression: Berechne_Exponentiell(meldung); break;
    case E2_Regression: Berechne_Exponentiell2(meldung); break;
    case P_Regression: Berechne_Potentiell(meldung); break;
    case I_Regression: Berechne_Invers(meldung); break;
    case Q_Regression: Berechne_Quadratisch(meldung); break;
    case Spline_Regression: Berechne_Spline(meldung); break;
    case Poly_Regress: Berechne_Polynom(meldung); break;
    case NewtonInterpolynome: Berechne_Newton(meldung); break;
    case Suche_Regression: return Suche();
    default: break; // an unknown mode computes nothing
    }
    return meldung;
}

void TRegression::Update()
{
    Set_Regression(Modus);
}

double TRegression::Funktion(double x) const
{
    // The second exponential model is the one that answers a fault with NaN.
    if (FFunktion == Funktionsart::Exponentiell2)
        return Gleitkomma_Absorbieren([&] { return FA * std::pow(FB, x); },
                                      std::numeric_limits<double>::quiet_NaN());
    return Gleitkomma_Geprueft([&] {
        switch (FFunktion) {
        case Funktionsart::Null: return 0.0;
        case Funktionsart::Linear: return FB * x + FA;
        case Funktionsart::Logarithmisch: return x <= 0 ? 0.0 : FA + FB * std::log(x);
        case Funktionsart::Exponentiell: return FA * std::exp(FB * x);
        case Funktionsart::Exponentiell2: break;
        case Funktionsart::Potentiell: return x <= 0 ? 0.0 : FA * std::pow(x, FB);
        case Funktionsart::Invers: return x == 0 ? 0.0 : FB / x + FA;
        case Funktionsart::Quadratisch: return FA + FB * x + FC * x * x;
        case Funktionsart::Spline: return Splinemodul.Spline_Wert(x);
        case Funktionsart::Polynom: return Polynommodul.Polynom_Wert(x);
        case Funktionsart::Newton: return Newtonmodul.Newton_Wert(x);
        }
        return 0.0;
    });
}

double TRegression::Umkehrfunktion(double y) const
{
    return Gleitkomma_Geprueft([&] {
        // The logarithmic inverses have no value where a logarithm would not exist.
        const auto ohne_log = [&] { return y <= 0 || FA == 0 || FB == 0; };
        switch (FUmkehrfunktion) {
        case Funktionsart::Linear: return FB != 0 ? (y - FA) / FB : 0.0;
        case Funktionsart::Logarithmisch: return FB != 0 ? std::exp((y - FA) / FB) : 0.0;
        case Funktionsart::Exponentiell: return ohne_log() ? 0.0 : (std::log(y) - std::log(FA)) / FB;
        case Funktionsart::Exponentiell2: return ohne_log() ? 0.0 : (std::log(y) - std::log(FA)) / std::log(FB);
        case Funktionsart::Potentiell: return ohne_log() ? 0.0 : std::exp((std::log(y) - std::log(FA)) / FB);
        case Funktionsart::Invers: return y == FA ? 0.0 : FB / (y - FA);
        case Funktionsart::Quadratisch: {
            // The root with the positive square root; none (NaN) where the parabola misses y.
            const double delta = FB * FB - 4 * FC * (FA - y);
            if (delta <= 0)
                return std::numeric_limits<double>::quiet_NaN();
            return (std::sqrt(delta) - FB) / (2 * FC);
        }
        case Funktionsart::Null:
        case Funktionsart::Spline:
        case Funktionsart::Polynom:
        case Funktionsart::Newton: break;
        }
        return 0.0;
    });
}

void TRegression::Zaehlen(const Wertefeld& punkte, int& eingeschlossen, int& wiederholt) const
{
    eingeschlossen = 0;
    wiederholt = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (punkte[i].Ausschluss)
            continue;
        ++eingeschlossen;
        // Compared with the point just before, whether that one is excluded or not.
        if (i > 0 && std::fabs(punkte[i].X - punkte[i - 1].X) < 1e-6)
            ++wiederholt;
    }
}

void TRegression::Summen_Bilden()
{
    Summen_Bilden(Feld);
}

void TRegression::Summen_Bilden(const Wertefeld& punkte)
{
    if (punkte.empty())
        return;
    const Summen s = Gleitkomma_Geprueft([&] {
        Summen neu;
        Zaehlen(punkte, neu.n, neu.wiederholt);
        for (const Werttyp& p : punkte) {
            if (p.Ausschluss)
                continue;
            neu.x += p.X;
            neu.y += p.Y;
            neu.qx += p.X * p.X;
            neu.qy += p.Y * p.Y;
            neu.xy += p.X * p.Y;
            neu.x2y += p.X * p.X * p.Y;
            neu.x3 += p.X * p.X * p.X;
            neu.x4 += p.X * p.X * p.X * p.X;
            if (p.X != 0) {
                const double kehrwert = 1 / p.X;
                neu.s1x += kehrwert;
                neu.q1x += kehrwert * kehrwert;
                neu.s1xy += kehrwert * p.Y;
            }
        }
        if (neu.n > 0) {
            neu.mittel_x = neu.x / neu.n;
            neu.mittel_y = neu.y / neu.n;
        }
        return neu;
    });
    FSumme_X = s.x;
    FSumme_Y = s.y;
    FQuadrat_X = s.qx;
    FQuadrat_Y = s.qy;
    FSumme_Xy = s.xy;
    FSumme_1X = s.s1x;
    FQuadrat_1X = s.q1x;
    FSumme_1Xy = s.s1xy;
    FSumme_X3 = s.x3;
    FSumme_X4 = s.x4;
    FSumme_X2Y = s.x2y;
    FN2 = s.n;
    FAusgeschlossen = static_cast<int>(punkte.size()) - s.n;
    FParalellbestimmungen = s.wiederholt;
    if (s.n > 0) {
        FMittel_X = s.mittel_x;
        FMittel_Y = s.mittel_y;
    }
    FOk = FN2 - FParalellbestimmungen >= 2;
}

void TRegression::Gerade_Anpassen()
{
    if (FN2 == 0)
        return;
    struct Gerade {
        double a, b, r;
    };
    try {
        const Gerade g = Gleitkomma_Geprueft([&] {
            const double n = FN2;
            const double zaehler = n * FSumme_Xy - FSumme_X * FSumme_Y;
            const double nenner_x = n * FQuadrat_X - FSumme_X * FSumme_X;
            const double b = zaehler / nenner_x;
            const double a = (FSumme_Y - b * FSumme_X) / n;
            const double r = zaehler / std::sqrt(nenner_x * (n * FQuadrat_Y - FSumme_Y * FSumme_Y));
            return Gerade{a, b, r};
        });
        FA = g.a;
        FB = g.b;
        FRegression = g.r;
        FR2 = g.r * g.r;
    } catch (const EGleitkomma&) {
        // Degenerate sums (all Y equal, no spread in X): the fit reports zeros, no error.
        FA = 0;
        FB = 0;
        FRegression = 0;
        FR2 = 0;
    }
}

void TRegression::Modell_Setzen(Funktionsart art, const char* funcstr, std::string gleichung, const char* art_text)
{
    FFunktion = art;
    FUmkehrfunktion = art;
    FFuncstr = funcstr;
    FGleichung = std::move(gleichung);
    FArt = art_text;
}

void TRegression::Berechne_Keine(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    Modell_Setzen(Funktionsart::Null, "Keine Auswertung", "Y = undefiniert", "Keine ");
}

void TRegression::Berechne_Linear(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    if (!FOk) {
        meldung = Meldung_Auswertungsfehler;
        return;
    }
    Gerade_Anpassen();
    struct Statistik {
        double varianz, standard_x, standard_y, nullstelle, korrelation;
    };
    const Statistik s = Gleitkomma_Geprueft([&] {
        double quadratsumme = 0;
        for (const Werttyp& p : Feld) {
            if (p.Ausschluss)
                continue;
            const double abweichung = (p.Y - FMittel_Y) - (p.X - FMittel_X) * FB;
            quadratsumme += abweichung * abweichung;
        }
        // Two points leave no degree of freedom for the scatter: it is shown as 0.
        const double varianz = FN2 > 2 ? quadratsumme / (FN2 - 2) : 0.0;
        const double standard_x = std::isless(varianz, 0.0) ? 0.0 : std::sqrt(varianz);
        const double standard_y = std::sqrt(varianz / (FQuadrat_X - FMittel_X * FSumme_X));
        const double nullstelle = FB != 0 ? -FA / FB : 0.0;
        const double korrelation = (FSumme_Xy - FN2 * FMittel_X * FMittel_Y) / (FN2 - 1);
        return Statistik{varianz, standard_x, standard_y, nullstelle, korrelation};
    });
    FVarianz = s.varianz;
    FStandard_X = s.standard_x;
    FStandard_Y = s.standard_y;
    FNullstelle = s.nullstelle;
    FKorrelation = s.korrelation;
    Modell_Setzen(Funktionsart::Linear, "Y = a + b*x", "Y = " + Format_F(FA, 3) + " + " + Format_F(FB, 3) + "*x",
                  "Lineare ");
}

std::string TRegression::Suche()
{
    std::string meldung;
    Berechne_Linear(meldung);
    double beste = FR2;
    int gewaehlt = L_Regression;
    // A rejected model leaves R² as the one before left it, so it never wins; ties keep
    // the earlier model.
    for (const int art : {Ln_Regression, E_Regression, E2_Regression, P_Regression, Q_Regression, I_Regression}) {
        Berechnen(art);
        if (std::isgreater(FR2, beste)) {
            beste = FR2;
            gewaehlt = art;
        }
    }
    return Set_Regression(gewaehlt);
}

} // namespace fitwerk
