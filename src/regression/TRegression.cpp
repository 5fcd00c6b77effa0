#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "regression/Modellarten.h"
#include "regression/Newtonmodell.h"
#include "regression/Ohne_Modell.h"
#include "regression/Polynommodell.h"
#include "regression/Splinemodell.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

namespace fitwerk {

TRegression::TRegression() : FModell(std::make_unique<Ohne_Modell>()) {}

TRegression::TRegression(const TRegression& andere)
    : FDaten(andere.FDaten), FVorgaben(andere.FVorgaben), FModell(andere.FModell->Kopie()), Modus(andere.Modus),
      FRangfolge(andere.FRangfolge)
{
}

TRegression& TRegression::operator=(const TRegression& andere)
{
    if (this != &andere) {
        FDaten = andere.FDaten;
        FVorgaben = andere.FVorgaben;
        FModell = andere.FModell->Kopie();
        Modus = andere.Modus;
        FRangfolge = andere.FRangfolge;
    }
    return *this;
}

TRegression::~TRegression() = default;

void TRegression::Setdaten(const Wertefeld& daten)
{
    // The ranking of a search holds only for the points it was made on.
    if (FDaten.Setzen(daten))
        FRangfolge.clear();
}

std::string TRegression::Set_Regression(int art)
{
    // Recomputing the model a search chose keeps the ranking; any other mode drops it.
    if (art != Suche_Regression && (FRangfolge.empty() || FRangfolge.front().Modus != art))
        FRangfolge.clear();
    Modus = art;
    return Berechnen(art);
}

std::unique_ptr<Modell> TRegression::Anpassen(int art, std::string& meldung)
{
    meldung.clear();
    const Modellart* modellart = Modellart_Zu(art);
    if (modellart == nullptr || modellart->Erzeugen == nullptr)
        return nullptr; // an unknown mode computes nothing
    std::unique_ptr<Modell> neu = modellart->Erzeugen(FVorgaben);
    neu->Werte_Uebernehmen(*FModell);
    if (neu->Gewichtbar() && FVorgaben.Gewichte != Gewichtung::Keine) {
        // A scheme that cannot weight every included point refuses the fit.
        if (std::optional<std::string> grund = Gewichtung_Pruefen(FDaten.Feld(), FVorgaben.Gewichte)) {
            meldung = std::move(*grund);
            return nullptr;
        }
        neu->Gewichtung_Setzen(FVorgaben.Gewichte, FVorgaben.Absolut, FDaten.Feld());
    }
    Modellvorgaben vorgaben = FVorgaben;
    if (!neu->Anpassen(FDaten, vorgaben, meldung))
        return nullptr;
    FVorgaben = vorgaben;
    return neu;
}

std::string TRegression::Berechnen(int art)
{
    if (art == Suche_Regression)
        return Suche();
    std::string meldung;
    if (std::unique_ptr<Modell> neu = Anpassen(art, meldung))
        FModell = std::move(neu);
    return meldung;
}

void TRegression::Update()
{
    Set_Regression(Modus);
}

bool TRegression::Kalibrierbar() const
{
    const Modellart* art = Modellart_Zu(Modus);
    return art != nullptr && art->Kalibriergerade;
}

double TRegression::Funktion(double x) const
{
    return FModell->Funktion(x);
}

double TRegression::Umkehrfunktion(double y) const
{
    // Without an inverse the answer is 0; where the curve misses y it is NaN.
    if (!FModell->Hat_Umkehrfunktion())
        return 0.0;
    const std::vector<double> werte = Umkehrwerte(y);
    return werte.empty() ? std::numeric_limits<double>::quiet_NaN() : werte.front();
}

std::vector<double> TRegression::Umkehrwerte(double y) const
{
    if (!FModell->Hat_Umkehrfunktion())
        return {};
    return Gleitkomma_Geprueft([&] { return FModell->Umkehrwerte(y); });
}

const TSpline& TRegression::Spline() const
{
    static const TSpline leer;
    const auto* spline = dynamic_cast<const Splinemodell*>(FModell.get());
    return spline != nullptr ? spline->Spline() : leer;
}

const TPolynom& TRegression::Polynom() const
{
    static const TPolynom leer;
    const auto* polynom = dynamic_cast<const Polynommodell*>(FModell.get());
    return polynom != nullptr && FModell->Modus() == Poly_Regress ? polynom->Polynom() : leer;
}

const TNewton& TRegression::Newton() const
{
    static const TNewton leer;
    const auto* newton = dynamic_cast<const Newtonmodell*>(FModell.get());
    return newton != nullptr ? newton->Newton() : leer;
}

double TRegression::Angepasstes_R2(const Modell& modell) const
{
    const long double n = FDaten.N2;
    const long double quadratsumme_y = FDaten.Zentriert(modell.Gewichte()).Syy;
    const int parameter = modell.Parameterzahl();
    if (!(quadratsumme_y > 0) || n <= parameter)
        return -std::numeric_limits<double>::infinity();
    const long double r2 = 1 - (modell.Restquadratsumme_Y() / (n - parameter)) / (quadratsumme_y / (n - 1));
    return std::isnan(r2) ? -std::numeric_limits<double>::infinity() : static_cast<double>(r2);
}

std::string TRegression::Suche()
{
    // Every model is judged by the same measure, in Y; the quadratic model pays for its
    // third coefficient. A model that refuses the data or faults is passed over. The
    // trials leave the current model alone; the chosen model is then fitted afresh, so its
    // result is that of fitting it directly.
    const bool ok_vorher = FDaten.Ok;
    // Rounding must not let a model win that describes the points just as well (the two
    // exponential models are the same curve): a later model must be better by more.
    constexpr double Gleichstand = 1e-12;
    std::vector<Modellrang> rangfolge;
    int gewaehlt = Keine;
    double beste = 0.0;
    // The best trial so far, with what its fit started from and what it left: fitting the
    // chosen model again from the same start would only repeat it.
    struct Versuch {
        std::unique_ptr<Modell> modell;
        Modellvorgaben vorgaben_vorher;
        Modellvorgaben vorgaben_nachher;
        Anpassungsdaten::Zaehlung zaehlung;
        int flaggen = 0;
    } bester;
    bool ln_vorbereitet = false;
    for (const int art : Suchliste()) {
        // Four models fit their lines to ln X and ln Y: both taken at once, once the first
        // trial has made the columns.
        if (!ln_vorbereitet && FDaten.Spalten_Gebildet() != nullptr) {
            ln_vorbereitet = true;
            FDaten.Ln_Spalten_Vorbereiten();
        }
        Modellrang rang{art, std::numeric_limits<double>::quiet_NaN(), {}};
        Versuch versuch{nullptr, FVorgaben, {}, {}, 0};
        try {
            versuch.modell = Anpassen(art, rang.Meldung);
            versuch.vorgaben_nachher = FVorgaben;
            versuch.zaehlung = FDaten.Zaehlung_Lesen();
            versuch.flaggen = std::fetestexcept(FE_ALL_EXCEPT);
            if (versuch.modell)
                rang.Guete = Gleitkomma_Geprueft([&] { return Angepasstes_R2(*versuch.modell); });
            else if (rang.Meldung.empty())
                rang.Guete = Gleitkomma_Geprueft([&] { return Angepasstes_R2(*FModell); });
        } catch (const EGleitkomma& fehler) {
            rang.Meldung = fehler.what();
            rang.Guete = std::numeric_limits<double>::quiet_NaN();
        }
        if (rang.Meldung.empty() && (gewaehlt == Keine || rang.Guete > beste + Gleichstand)) {
            gewaehlt = art;
            beste = rang.Guete;
            bester = std::move(versuch);
        }
        rangfolge.push_back(std::move(rang));
    }
    FDaten.Ok = ok_vorher;
    // Only when every model failed does the search fail, with the linear model's answer.
    if (gewaehlt == Keine)
        return Set_Regression(L_Regression);
    std::string meldung;
    if (bester.modell && FVorgaben == bester.vorgaben_vorher) {
        // Same points, same settings, same model before it: the trial is the direct fit.
        // It takes its place as Set_Regression would put it there, with the counts, the
        // settings and the floating-point flags that fit left.
        Modus = gewaehlt;
        FModell = std::move(bester.modell);
        FVorgaben = bester.vorgaben_nachher;
        FDaten.Zaehlung_Setzen(bester.zaehlung);
        std::feraiseexcept(bester.flaggen);
    } else {
        meldung = Set_Regression(gewaehlt);
    }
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
