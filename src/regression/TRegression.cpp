#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstddef>
#include <limits>
#include <utility>

namespace fitwerk {

namespace {

} // namespace

TRegression::TRegression()
{
    std::string meldung;
    Berechne_Keine(meldung);
}

void TRegression::Setdaten(const Wertefeld& daten)
{
    const auto gleich = [](const Werttyp& a, const Werttyp& b) {
        return a.Ausschluss == b.Ausschluss && std::memcmp(&a.X, &b.X, sizeof a.X) == 0 &&
               std::memcmp(&a.Y, &b.Y, sizeof a.Y) == 0;
    };
    // The ranking of a search holds only for the points it was made on.
    if (!std::equal(daten.begin(), daten.end(), Feld.begin(), Feld.end(), gleich)) {
        FRangfolge.clear();
        FSummen.reset();
    }
    Feld = daten;
}

std::string TRegression::Set_Regression(int art)
{
    // Recomputing the model a search chose keeps the ranking; any other mode drops it.
    if (art != Suche_Regression && (FRangfolge.empty() || FRangfolge.front().Modus != art))
        FRangfolge.clear();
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
        return Gleitkomma_Absorbieren([&] { return Modellwert(x); }, std::numeric_limits<double>::quiet_NaN());
    return Gleitkomma_Geprueft([&] { return Modellwert(x); });
}

double TRegression::Modellwert(double x) const
{
    switch (FFunktion) {
    case Funktionsart::Null: return 0.0;
    case Funktionsart::Linear: return FB * x + FA;
    case Funktionsart::Logarithmisch: return x <= 0 ? 0.0 : FA + FB * std::log(x);
    case Funktionsart::Exponentiell: return FA * std::exp(FB * x);
    case Funktionsart::Exponentiell2: return FA * std::pow(FB, x);
    case Funktionsart::Potentiell: return x <= 0 ? 0.0 : FA * std::pow(x, FB);
    case Funktionsart::Invers: return x == 0 ? 0.0 : FB / x + FA;
    case Funktionsart::Quadratisch: return FA + FB * x + FC * x * x;
    case Funktionsart::Spline: return Splinemodul.Spline_Wert(x);
    case Funktionsart::Polynom: return Polynommodul.Polynom_Wert(x);
    case Funktionsart::Newton: return Newtonmodul.Newton_Wert(x);
    }
    return 0.0;
}

long double TRegression::Restquadratsumme() const
{
    long double summe = 0.0L;
    for (const Werttyp& p : Feld) {
        if (p.Ausschluss)
            continue;
        const long double rest = p.Y - static_cast<long double>(Modellwert(p.X));
        summe += rest * rest;
    }
    return summe;
}

void TRegression::Bestimmtheit_Setzen()
{
    const Zentrierte_Summen s = Zentriert_Summieren(Feld);
    const long double r2 = 1 - Restquadratsumme() / s.Syy;
    // Every Y equal leaves nothing to explain: R and R² are 0, as for the straight line.
    if (!(s.Syy > 0) || std::isnan(r2)) {
        FR2 = 0;
        FRegression = 0;
        return;
    }
    FR2 = static_cast<double>(std::fmax(r2, 0.0L));
    FRegression = std::sqrt(FR2);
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
    const Wertefeld& punkte = Feld;
    if (punkte.empty())
        return;
    // Every model starts with this step on the same points: the search runs seven of them.
    if (!FSummen)
        FSummen = Gleitkomma_Geprueft([&] {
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
    const Summen& s = *FSummen;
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

Geradenanpassung TRegression::Gerade_Anpassen(const Wertefeld& punkte)
{
    try {
        const Geradenanpassung g = Gleitkomma_Geprueft([&] { return Geradenanpassung::Anpassen(punkte); });
        if (g.Summen.N == 0)
            return g;
        FA = static_cast<double>(g.a);
        FB = static_cast<double>(g.b);
        FRegression = static_cast<double>(g.r);
        FR2 = static_cast<double>(g.r * g.r);
        return g;
    } catch (const EGleitkomma&) {
        // Degenerate sums (all Y equal, no spread in X): the fit reports zeros, no error.
        FA = 0;
        FB = 0;
        FRegression = 0;
        FR2 = 0;
        Geradenanpassung ohne;
        ohne.Summen = Zentriert_Summieren(punkte);
        return ohne;
    }
}

void TRegression::Modell_Setzen(Funktionsart art, std::string gleichung)
{
    const Modelltext text = Modelltexte(static_cast<int>(art));
    FFunktion = art;
    FUmkehrfunktion = art;
    FFuncstr = text.Funcstr;
    FGleichung = std::move(gleichung);
    FArt = text.Art;
}

void TRegression::Berechne_Keine(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    Modell_Setzen(Funktionsart::Null, "Y = undefiniert");
}

void TRegression::Berechne_Linear(std::string& meldung)
{
    meldung.clear();
    Summen_Bilden();
    if (!FOk) {
        meldung = Meldung_Auswertungsfehler;
        return;
    }
    const Geradenanpassung g = Gerade_Anpassen(Feld);
    // An empty copy keeps the sums of the points before, and so the fit made from them.
    if (g.Summen.N == 0)
        return;
    struct Statistik {
        double varianz, standard_x, standard_y, nullstelle, korrelation;
    };
    const Statistik s = Gleitkomma_Geprueft([&] {
        // A fit that faulted reports B = 0; its residuals are then the spread of Y.
        const long double quadratsumme = g.Vorhanden ? g.Quadratsumme : g.Summen.Syy;
        // Two points leave no degree of freedom for the scatter: it is shown as 0.
        const long double varianz = FN2 > 2 ? quadratsumme / (FN2 - 2) : 0.0L;
        const double standard_x = std::isless(varianz, 0.0L) ? 0.0 : static_cast<double>(std::sqrt(varianz));
        const double standard_y = static_cast<double>(std::sqrt(varianz / g.Summen.Sxx));
        const double nullstelle = FB != 0 ? -FA / FB : 0.0;
        const double korrelation = static_cast<double>(g.Summen.Sxy / (FN2 - 1));
        return Statistik{static_cast<double>(varianz), standard_x, standard_y, nullstelle, korrelation};
    });
    FGerade = g;
    FVarianz = s.varianz;
    FStandard_X = s.standard_x;
    FStandard_Y = s.standard_y;
    FNullstelle = s.nullstelle;
    FKorrelation = s.korrelation;
    Modell_Setzen(Funktionsart::Linear, "Y = " + Format_F(FA, 3) + " + " + Format_F(FB, 3) + "*x");
}

double TRegression::Angepasstes_R2(int parameter, long double quadratsumme_y) const
{
    const long double n = FN2;
    if (!(quadratsumme_y > 0) || n <= parameter)
        return -std::numeric_limits<double>::infinity();
    const long double r2 = 1 - (Restquadratsumme() / (n - parameter)) / (quadratsumme_y / (n - 1));
    return std::isnan(r2) ? -std::numeric_limits<double>::infinity() : static_cast<double>(r2);
}

std::string TRegression::Suche()
{
    // Every model is judged by the same measure, in Y; the quadratic model pays for its
    // third coefficient. A model that refuses the data or faults is passed over.
    const long double quadratsumme_y = Gleitkomma_Geprueft([&] { return Zentriert_Summieren(Feld).Syy; });
    // Rounding must not let a model win that describes the points just as well (the two
    // exponential models are the same curve): a later model must be better by more.
    constexpr double Gleichstand = 1e-12;
    std::vector<Modellrang> rangfolge;
    int gewaehlt = Keine;
    double beste = 0.0;
    for (const int art : {L_Regression, Ln_Regression, E_Regression, E2_Regression, P_Regression, Q_Regression,
                          I_Regression}) {
        Modellrang rang{art, std::numeric_limits<double>::quiet_NaN(), {}};
        try {
            rang.Meldung = Berechnen(art);
            if (rang.Meldung.empty())
                rang.Guete = Gleitkomma_Geprueft([&] {
                    return Angepasstes_R2(art == Q_Regression ? 3 : 2, quadratsumme_y);
                });
        } catch (const EGleitkomma& fehler) {
            rang.Meldung = fehler.what();
            rang.Guete = std::numeric_limits<double>::quiet_NaN();
        }
        if (rang.Meldung.empty() && (gewaehlt == Keine || rang.Guete > beste + Gleichstand)) {
            gewaehlt = art;
            beste = rang.Guete;
        }
        rangfolge.push_back(std::move(rang));
    }
    // Only when every model failed does the search fail, with the linear model's answer.
    if (gewaehlt == Keine)
        return Set_Regression(L_Regression);
    const std::string meldung = Set_Regression(gewaehlt);
    // Best first; failed models (NaN) last, in the order they were tried.
    std::stable_sort(rangfolge.begin(), rangfolge.end(), [gewaehlt](const Modellrang& a, const Modellrang& b) {
        if (a.Modus == gewaehlt || b.Modus == gewaehlt)
            return a.Modus == gewaehlt && b.Modus != gewaehlt;
        return std::isgreater(a.Guete, b.Guete) || (!std::isnan(a.Guete) && std::isnan(b.Guete));
    });
    FRangfolge = std::move(rangfolge);
    return meldung;
}

} // namespace fitwerk
