#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstddef>
#include <functional>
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
    // Both polynomial models are evaluated in the centred powers they were fitted in.
    case Funktionsart::Quadratisch:
    case Funktionsart::Polynom: return static_cast<double>(FAusgleich.Wert(x));
    case Funktionsart::Spline: return Splinemodul.Spline_Wert(x);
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

void TRegression::Bestimmtheit_Setzen(bool auch_r)
{
    // The polynomial models know their residuals from the decomposition.
    const bool polynom = FFunktion == Funktionsart::Quadratisch || FFunktion == Funktionsart::Polynom;
    FRestquadratsumme_Y = polynom ? FAusgleich.Restquadratsumme() : Restquadratsumme();
    const long double syy = Zentriert().Syy;
    // Every Y equal leaves nothing to explain: R² is undefined, not 0 or 1.
    double r2 = std::numeric_limits<double>::quiet_NaN();
    if (syy > 0 && !std::isnan(FRestquadratsumme_Y))
        r2 = static_cast<double>(std::fmax(1 - FRestquadratsumme_Y / syy, 0.0L));
    FR2_Y = r2;
    if (!auch_r)
        return;
    FR2 = r2;
    FRegression = std::sqrt(r2);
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
        // The root with the positive square root; none (NaN) where the parabola misses y.
        case Funktionsart::Quadratisch: return FAusgleich.Parabel_Umkehrwert(y);
        case Funktionsart::Null:
        case Funktionsart::Spline:
        case Funktionsart::Polynom:
        case Funktionsart::Newton: break;
        }
        return 0.0;
    });
}

int TRegression::Wiederholte_X(const TDynDoubleArray& x)
{
    if (x.empty())
        return 0;
    // A NaN X can be no neighbour of anything: an invalid operation, as every comparison.
    if (std::any_of(x.begin(), x.end(), [](double w) { return std::isnan(w); })) {
        (void)Ungueltig();
        return 0;
    }
    // Repeated X are neighbours in ascending order, whatever the order of the rows; they
    // count as one X when closer than a small part of the spread, so the count does not
    // depend on the unit (mol/L and mmol/L give the same).
    TDynDoubleArray sortiert;
    const TDynDoubleArray* folge = &x;
    if (!std::is_sorted(x.begin(), x.end())) {
        sortiert = x;
        std::sort(sortiert.begin(), sortiert.end());
        folge = &sortiert;
    }
    const TDynDoubleArray& s = *folge;
    const long double toleranz = Gleiches_X * (static_cast<long double>(s.back()) - s.front());
    int wiederholt = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (static_cast<long double>(s[i]) - s[i - 1] <= toleranz)
            ++wiederholt;
    return wiederholt;
}

TRegression::Summen& TRegression::Spalten()
{
    // Every model starts with the sums step on the same points: the search runs seven.
    if (!FSummen)
        FSummen = Gleitkomma_Geprueft([&] {
            Summen neu;
            Eingeschlossene(Feld, neu.x, neu.y);
            neu.n = static_cast<int>(neu.x.size());
            neu.wiederholt = Wiederholte_X(neu.x);
            neu.zentriert = Zentriert_Summieren_Mit(Spaltenpaare(neu.x, neu.y));
            return neu;
        });
    return *FSummen;
}

const TDynDoubleArray& TRegression::Ln_Spalte(bool von_x)
{
    Summen& s = Spalten();
    std::optional<TDynDoubleArray>& ln = von_x ? s.ln_x : s.ln_y;
    if (!ln) {
        const TDynDoubleArray& werte = von_x ? s.x : s.y;
        TDynDoubleArray neu(werte.size());
        for (std::size_t k = 0; k < werte.size(); ++k)
            neu[k] = std::log(werte[k]);
        ln = std::move(neu);
    }
    return *ln;
}

void TRegression::Summen_Bilden()
{
    if (Feld.empty())
        return;
    const Summen& s = Spalten();
    FN2 = s.n;
    FAusgeschlossen = static_cast<int>(Feld.size()) - s.n;
    FParalellbestimmungen = s.wiederholt;
    FOk = FN2 - FParalellbestimmungen >= 2;
}

Geradenanpassung TRegression::Gerade_Anpassen(const std::vector<double>& u, const std::vector<double>& v)
{
    return Gerade_Uebernehmen([&] { return Geradenanpassung::Anpassen(u, v); },
                              [&] { return Zentriert_Summieren_Mit(Spaltenpaare(u, v)); });
}

Geradenanpassung TRegression::Gerade_Uebernehmen(const std::function<Geradenanpassung()>& anpassen,
                                                 const std::function<Zentrierte_Summen()>& summen)
{
    Geradenanpassung g;
    try {
        g = Gleitkomma_Geprueft(anpassen);
    } catch (const EGleitkomma&) {
        // Degenerate sums (no spread in X, NaN in X): the fit reports zeros, no error.
        FA = 0;
        FB = 0;
        FRegression = 0;
        FR2 = 0;
        Geradenanpassung ohne;
        ohne.Summen = summen();
        return ohne;
    }
    if (g.Summen.N == 0)
        return g;
    // A coefficient beyond the range of double (a steep line through nearly equal X)
    // cannot be shown: an overflow, not a line of zeros.
    Gleitkomma_Geprueft([&] {
        FA = static_cast<double>(g.a);
        FB = static_cast<double>(g.b);
        return 0;
    });
    FRegression = static_cast<double>(g.r);
    FR2 = static_cast<double>(g.r * g.r);
    return g;
}

void TRegression::Modell_Setzen(Funktionsart art, std::string gleichung)
{
    // The interpolating models and none have no R² in Y; the others set it afterwards.
    if (art == Funktionsart::Null || art == Funktionsart::Spline || art == Funktionsart::Newton) {
        FR2_Y = std::numeric_limits<double>::quiet_NaN();
        FRestquadratsumme_Y = std::numeric_limits<long double>::quiet_NaN();
    }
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
    // The columns and centred sums of the sums step serve the line as they are.
    const Summen& spalten = Spalten();
    const Geradenanpassung g = Gerade_Uebernehmen(
        [&] { return Geradenanpassung::Anpassen(spalten.x, spalten.y, &spalten.zentriert); },
        [&] { return spalten.zentriert; });
    // An empty copy keeps the sums of the points before, and so the fit made from them.
    if (g.Summen.N == 0)
        return;
    struct Statistik {
        double varianz, standard_x, standard_y, nullstelle, korrelation;
    };
    constexpr long double unbestimmt = std::numeric_limits<long double>::quiet_NaN();
    const Statistik s = Gleitkomma_Geprueft([&] {
        // A fit that faulted reports B = 0; its residuals are then the spread of Y.
        const long double quadratsumme = g.Vorhanden ? g.Quadratsumme : g.Summen.Syy;
        // Two points leave no degree of freedom for the scatter: it is undefined.
        const long double varianz = FN2 > 2 ? quadratsumme / (FN2 - 2) : unbestimmt;
        const long double standard_x = std::sqrt(varianz);
        const long double standard_y = FN2 > 2 ? std::sqrt(varianz / g.Summen.Sxx) : unbestimmt;
        const double nullstelle = FB != 0 ? -FA / FB : 0.0;
        const long double korrelation = g.Summen.Sxy / (FN2 - 1);
        // Squares of values beyond 1e154 are out of the range of double, not faults.
        return Statistik{Gerundet(varianz), Gerundet(standard_x), Gerundet(standard_y), nullstelle,
                         Gerundet(korrelation)};
    });
    FGerade = g;
    FVarianz = s.varianz;
    FStandard_X = s.standard_x;
    FStandard_Y = s.standard_y;
    FNullstelle = s.nullstelle;
    FKorrelation = s.korrelation;
    FRestquadratsumme_Y = g.Vorhanden ? g.Quadratsumme : g.Summen.Syy;
    FR2_Y = FR2;
    Modell_Setzen(Funktionsart::Linear, "Y = " + Format_F(FA, 3) + " + " + Format_F(FB, 3) + "*x");
}

double TRegression::Angepasstes_R2(int parameter) const
{
    const long double n = FN2;
    const long double quadratsumme_y = Zentriert().Syy;
    if (!(quadratsumme_y > 0) || n <= parameter)
        return -std::numeric_limits<double>::infinity();
    const long double r2 = 1 - (FRestquadratsumme_Y / (n - parameter)) / (quadratsumme_y / (n - 1));
    return std::isnan(r2) ? -std::numeric_limits<double>::infinity() : static_cast<double>(r2);
}

struct TRegression::Modellstand {
    double Nullstelle, Korrelation, A, B, C, Varianz, Regression, R2, R2_Y, Standard_X, Standard_Y;
    long double Restquadratsumme_Y;
    bool Ok;
    Funktionsart Funktion, Umkehrfunktion;
    std::string Art, Funcstr, Gleichung;
    Geradenanpassung Gerade;
    Polynomausgleich Ausgleich;
};

TRegression::Modellstand TRegression::Stand() const
{
    return {FNullstelle, FKorrelation, FA, FB, FC, FVarianz, FRegression, FR2, FR2_Y, FStandard_X, FStandard_Y,
            FRestquadratsumme_Y, FOk, FFunktion, FUmkehrfunktion, FArt, FFuncstr, FGleichung, FGerade, FAusgleich};
}

void TRegression::Stand_Setzen(const Modellstand& s)
{
    FNullstelle = s.Nullstelle;
    FKorrelation = s.Korrelation;
    FA = s.A;
    FB = s.B;
    FC = s.C;
    FVarianz = s.Varianz;
    FRegression = s.Regression;
    FR2 = s.R2;
    FR2_Y = s.R2_Y;
    FStandard_X = s.Standard_X;
    FStandard_Y = s.Standard_Y;
    FRestquadratsumme_Y = s.Restquadratsumme_Y;
    FOk = s.Ok;
    FFunktion = s.Funktion;
    FUmkehrfunktion = s.Umkehrfunktion;
    FArt = s.Art;
    FFuncstr = s.Funcstr;
    FGleichung = s.Gleichung;
    FGerade = s.Gerade;
    FAusgleich = s.Ausgleich;
}

std::string TRegression::Suche()
{
    // Every model is judged by the same measure, in Y; the quadratic model pays for its
    // third coefficient. A model that refuses the data or faults is passed over.
    // What the trials leave behind must not show in the result: the chosen model is
    // fitted afresh on the state from before the search.
    const Modellstand vorher = Stand();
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
                rang.Guete = Gleitkomma_Geprueft([&] { return Angepasstes_R2(art == Q_Regression ? 3 : 2); });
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
    Stand_Setzen(vorher);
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
