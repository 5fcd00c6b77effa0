/*
 * Holds what the model kinds share: the checked evaluation of the curve, the weighting, the
 * residual sum and the R² derived from it. All of it rests on the virtual Wert that a kind
 * supplies. Gewichtung_Setzen has to run before the fit, because the residual sum, the centred sum
 * and the weight at a new X all read the stored scheme. The catalogue texts are looked up by the
 * mode the object was constructed with.
 */
#include "regression/Modell.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "regression/Modellarten.h"
#include "regression/Quantile.h"

#include <cmath>

namespace fitwerk {

const char* Modell::Artname() const
{
    const Modellart* art = Modellart_Zu(FModus);
    return art != nullptr ? art->Art : "";
}

const char* Modell::Funcstr() const
{
    const Modellart* art = Modellart_Zu(FModus);
    return art != nullptr ? art->Funcstr : "";
}

double Modell::Funktion(double x) const
{
    // Both branches evaluate Wert under watch of the floating-point status; the kind's
    // Fehler_Als_NaN decides whether a fault ends as NaN or as an exception.
    if (Fehler_Als_NaN())
        return Gleitkomma_Absorbieren([&] { return Wert(x); }, std::numeric_limits<double>::quiet_NaN());
    return Gleitkomma_Geprueft([&] { return Wert(x); });
}

std::vector<Berichtszeile> Modell::Koeffizientenzeilen() const
{
    return {{Uebersetzt("Modell", "mit A:"), K.A}, {Uebersetzt("Modell", "mit B:"), K.B}};
}

Koeffizientenliste Modell::Json_Koeffizienten() const
{
    Koeffizientenliste liste;
    for (const Koeffizient& k : Koeffizienten()) {
        liste.Werte.push_back(k.Wert);
        liste.Standardfehler.push_back(k.Standardfehler);
    }
    return liste;
}

void Modell::Gewichtung_Setzen(Gewichtung g, bool absolut, const Wertefeld& punkte)
{
    FGewichte = g;
    FAbsolut = absolut;
    // Any other scheme resets the course of u, so that nothing from an earlier 1/u² setting stays
    // behind.
    FU_Verlauf = g == Gewichtung::U2 ? Unsicherheitsverlauf(punkte) : Unsicherheitsverlauf();
}

void Modell::Chi2_Setzen(long double chi2, long long freiheitsgrade)
{
    FChi2 = static_cast<double>(chi2);
    FChi2_Freiheitsgrade = freiheitsgrade;
}

double Modell::Gewicht_Bei(double x) const
{
    if (!Gewichtet())
        return 1.0;
    // The curve is evaluated only for the schemes that weight by Y; for the others Wert could
    // fault at x for a number nobody uses.
    const bool nach_y = FGewichte == Gewichtung::Y || FGewichte == Gewichtung::Y2;
    // The namespace is needed here: the member of the same name hides the free function.
    return fitwerk::Gewicht_Bei(FGewichte, x, nach_y ? Wert(x) : 0.0, FU_Verlauf);
}

void Modell::Werte(std::span<const double> x, std::span<double> f) const
{
    for (std::size_t i = 0; i < x.size(); ++i)
        f[i] = Wert(x[i]);
}

long double Modell::Quadratsumme_Der_Reste(const Anpassungsdaten& daten) const
{
    long double summe = 0.0L;
    // Unweighted over the columns of the included points: the same sum in the same order,
    // without the weight and the excluded points to look at for every point.
    if (const Anpassungsdaten::Summen* spalten = daten.Spalten_Gebildet(); spalten && !Gewichtet()) {
        const std::size_t n = spalten->x.size();
        double f[256];
        // Works in blocks of 256 so the values fit a fixed buffer and Werte is called once per
        // block: 600 points give blocks of 256, 256 and 88.
        for (std::size_t a = 0; a < n; a += std::size(f)) {
            const std::size_t anzahl = std::min(std::size(f), n - a);
            Werte(std::span<const double>(spalten->x).subspan(a, anzahl), std::span<double>(f, anzahl));
            for (std::size_t k = 0; k < anzahl; ++k) {
                const long double rest = spalten->y[a + k] - static_cast<long double>(f[k]);
                summe += rest * rest;
            }
        }
        return summe;
    }
    for (const Werttyp& p : daten.Feld()) {
        if (p.Ausschluss)
            continue;
        const long double rest = p.Y - static_cast<long double>(Wert(p.X));
        summe += Punktgewicht(p, FGewichte) * rest * rest;
    }
    return summe;
}

void Modell::Bestimmtheit_Setzen(const Anpassungsdaten& daten, bool auch_r)
{
    // Weighted: 1 − Σw(Y − F)²/Σw(Y − Ȳw)².
    FRestquadratsumme_Y = Quadratsumme_Der_Reste(daten);
    const long double syy = daten.Zentriert(FGewichte).Syy;
    double r2 = std::numeric_limits<double>::quiet_NaN();
    // The NaN test matters because std::fmax drops a NaN operand and would turn an undefined sum
    // into R² = 0. The lower limit catches a curve worse than the mean: residual sum 12 against
    // Syy 10 gives -0.2, kept as 0.
    if (syy > 0 && !std::isnan(FRestquadratsumme_Y))
        r2 = static_cast<double>(std::fmax(1 - FRestquadratsumme_Y / syy, 0.0L));
    FR2_Y = r2;
    // For a transformed model K.R2 and K.Regression stay as they are, since they belong to its
    // straight line.
    if (!auch_r)
        return;
    K.R2 = r2;
    K.Regression = std::sqrt(r2);
}

void Modell::R2_In_Y_Setzen(const Anpassungsdaten& daten)
{
    // The curve may leave the range of double at a point (e^(B·X)); then there is no R² in Y.
    Gleitkomma_Loeschen();
    // The status is cleared before, so that an older fault is not blamed on this sum, and again
    // after, so that a fault here does not reach the caller.
    Bestimmtheit_Setzen(daten, false);
    if (Gleitkomma_Fehler())
        Ohne_R2_In_Y();
    Gleitkomma_Loeschen();
}

void Modell::Ohne_R2_In_Y()
{
    FR2_Y = std::numeric_limits<double>::quiet_NaN();
    FRestquadratsumme_Y = std::numeric_limits<long double>::quiet_NaN();
}

Koeffizient Modell::Zeile(std::string name, long double wert, long double standardfehler, double t)
{
    const auto d = [](long double w) { return static_cast<double>(w); };
    // Value 2 with standard error 0.5 and t = 2 gives the interval 1 to 3. A NaN t makes both
    // limits NaN but leaves value and error intact.
    return {std::move(name), d(wert), d(standardfehler), d(wert - t * standardfehler), d(wert + t * standardfehler)};
}

double Modell::T_95(double freiheitsgrade)
{
    // 0.975 leaves 2.5 % in each tail, which makes the interval two-sided at 95 %.
    return freiheitsgrade > 0 ? T_Quantil(freiheitsgrade, 0.975) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace fitwerk
