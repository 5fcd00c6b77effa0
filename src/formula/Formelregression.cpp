/*
 * Fits the user's own formula to the data and turns the outcome into what the regression's common
 * interface asks for: coefficients, report lines and tables, confidence band, inverse values and
 * JSON. Anpassen does the deciding work: it refuses with a message when there is no formula or no
 * point, hands the columns to FFormel, and only then takes over the X range, equation and quality
 * figures. The other members mostly read the state FFormel holds after that, so their answers
 * belong to the last successful fit rather than to the current settings. Two static functions
 * carry the formula settings to and from an IniBild, and a read error kept there resurfaces as the
 * message of the next fit.
 */
#include "formula/Formelregression.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "formula/Formelabschnitt.h"
#include "formula/Formelbefehl.h"

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

constexpr const char* Meldung_Kein_Punkt =
    Markiert("Formelregression", "Eigene Formel\r\nFehler : Es ist kein Meßwert eingeschlossen !");
constexpr const char* Meldung_Keine_Formel =
    Markiert("Formelregression", "Eigene Formel\r\nFehler : Es ist keine Formel angegeben.");

} // namespace

Formelregression::Formelregression(int modus) : Modell(modus) {}

bool Formelregression::Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung)
{
    meldung.clear();
    daten.Summen_Bilden();
    // An empty expression has two causes: no formula was given, or reading its section failed.
    // Formelfehler tells them apart, and its text goes into the message when there is one.
    if (vorgaben.Formel.Ausdruck.empty()) {
        meldung =
            vorgaben.Formelfehler.empty()
                ? Uebersetzt("Formelregression", Meldung_Keine_Formel)
                : Eingesetzt(Uebersetzt("Formelregression", "Eigene Formel\r\nFehler : %1"), {vorgaben.Formelfehler});
        return false;
    }
    const Anpassungsdaten::Summen& s = daten.Spalten();
    // Also protects the range search below: minmax_element on an empty column returns end
    // iterators, which must not be dereferenced.
    if (s.n == 0) {
        meldung = Uebersetzt("Formelregression", Meldung_Kein_Punkt);
        return false;
    }
    // The solver tries steps where the formula overflows or has no value; those are
    // answered inside the fit and are no fault of the user's command.
    // A refused fit leaves the formula model as it was.
    std::span<const double> w;
    // Without weighting w stays an empty span and is passed on like that.
    if (Gewichtet())
        w = daten.Gewichtsspalte(Gewichte());
    const std::string fehler = FFormel.Anpassen(vorgaben.Formel, s.x, s.y, w, Absolut());
    // Stands ahead of the error check so that a refused fit passes through it as well.
    Gleitkomma_Loeschen();
    if (!fehler.empty()) {
        meldung = fehler;
        return false;
    }
    // Set only after success, so a refused fit keeps the old range together with the old formula.
    // The search over the whole column needs no sorted X.
    const auto [kleinstes, groesstes] = std::minmax_element(s.x.begin(), s.x.end());
    FX_Min = *kleinstes;
    FX_Max = *groesstes;
    FGleichung = FFormel.Gleichung();
    const double s_rest = FFormel.Reststandardabweichung();
    // The variance is the square of the residual standard deviation: 0.5 gives 0.25.
    K.Varianz = s_rest * s_rest;
    K.Standard_X = s_rest;
    if (Gewichtet())
        Chi2_Setzen(FFormel.Restquadratsumme(), FFormel.Freiheitsgrade());
    // Every figure of a formula fit is on the scale of the data: R² is the one in Y.
    Bestimmtheit_Setzen(daten, true);
    Gleitkomma_Loeschen();
    return true;
}

std::vector<double> Formelregression::Umkehrwerte(double y) const
{
    return FFormel.Umkehrwerte(y, FX_Min, FX_Max);
}

std::optional<Bandgrenzen> Formelregression::Modellband(double x, int stufe) const
{
    // The band depends on the weight at x itself. A weight that is zero, negative, infinite or NaN
    // yields no band.
    const double w0 = Gewicht_Bei(x);
    if (!std::isfinite(w0) || !(w0 > 0))
        return std::nullopt;
    const std::optional<Formelbandgrenzen> band = FFormel.Band(x, stufe, w0);
    if (!band)
        return std::nullopt;
    return Bandgrenzen{band->Unten, band->Oben};
}

std::string Formelregression::Ohne_Umkehrwert() const
{
    return Uebersetzt("Formelregression", "keine Lösung im Datenbereich");
}

// Fixed parameters are listed too, marked in the name, and Parameterwerte keeps the same order and
// length. Parameterzahl counts the free ones only: with three parameters, one of them fixed, there
// are three rows and three values but a count of 2.
std::vector<Koeffizient> Formelregression::Koeffizienten() const
{
    std::vector<Koeffizient> zeilen;
    for (const Parameterergebnis& p : FFormel.Parameter())
        zeilen.push_back({p.fest ? Eingesetzt(Uebersetzt("Formelregression", "%1 (fest)"), {p.name}) : p.name, p.wert,
                          p.standardfehler, p.untergrenze, p.obergrenze});
    return zeilen;
}

std::vector<double> Formelregression::Parameterwerte() const
{
    std::vector<double> werte;
    for (const Parameterergebnis& p : FFormel.Parameter())
        werte.push_back(p.wert);
    return werte;
}

int Formelregression::Parameterzahl() const
{
    return static_cast<int>(FFormel.Freie_Parameter().size());
}

// The parameters stand in the coefficient table; below the equation the formula as typed.
std::vector<Berichtszeile> Formelregression::Koeffizientenzeilen() const
{
    return {{Uebersetzt("Formelregression", "Formel:"), 0.0, false, "Y = " + FFormel.Einstellung().Ausdruck}};
}

std::vector<Berichtszeile> Formelregression::Guetezeilen() const
{
    return {
        {Uebersetzt("Formelregression", "Freiheitsgrade:"), static_cast<double>(FFormel.Freiheitsgrade()), false,
         std::to_string(FFormel.Freiheitsgrade())},
        {Uebersetzt("Formelregression", "Restquadratsumme:"), FFormel.Restquadratsumme()},
        {Uebersetzt("Formelregression", "Reststandardabweichung:"), FFormel.Reststandardabweichung()},
        {Uebersetzt("Formelregression", "korrigiertes Bestimmtheitsmaß R²:"), FFormel.R2_Adjustiert(), true},
        {Uebersetzt("Formelregression", "Akaike-Informationskriterium AIC:"), FFormel.AIC()},
        {Uebersetzt("Formelregression", "Iterationen:"), static_cast<double>(FFormel.Iterationen()), false,
         std::to_string(FFormel.Iterationen())},
        {Uebersetzt("Formelregression", "Abbruch der Suche:"), 0.0, false, FFormel.Abbruchgrund()},
    };
}

std::vector<Berichtstabelle> Formelregression::Berichtstabellen() const
{
    std::vector<Berichtstabelle> tabellen;
    const std::vector<std::string> namen = FFormel.Freie_Parameter();
    // A single free parameter has no partner to correlate with, so the table starts at two. The
    // head begins with an empty cell above the row names: two free parameters give three head
    // cells and rows of a name plus two numbers.
    if (namen.size() >= 2) {
        Berichtstabelle korrelationen{Uebersetzt("Formelregression", "Korrelationen der Parameter"), {""}, {}};
        korrelationen.Kopf.insert(korrelationen.Kopf.end(), namen.begin(), namen.end());
        for (std::size_t a = 0; a < namen.size(); ++a) {
            std::vector<Berichtszelle> zeile{{namen[a], std::nullopt}};
            // Both indices count positions among the free parameters, not among all of them.
            for (std::size_t b = 0; b < namen.size(); ++b)
                zeile.push_back({{}, FFormel.Korrelation(a, b)});
            korrelationen.Zeilen.push_back(std::move(zeile));
        }
        tabellen.push_back(std::move(korrelationen));
    }
    if (!FFormel.Warnung().empty()) {
        const std::string hinweis = Uebersetzt("Formelregression", "Hinweis");
        tabellen.push_back({hinweis, {hinweis}, {{{FFormel.Warnung(), std::nullopt}}}});
    }
    return tabellen;
}

std::string Formelregression::Eigenes_Json() const
{
    // The expression comes from the fitted model, so it matches the result written beside it even
    // if the settings have changed since.
    return Json_Formel(FFormel.Einstellung().Ausdruck, FFormel.Ergebnis(), Gewichte());
}

void Formelregression::Vorgaben_Schreiben(IniBild& bild, const Modellvorgaben& vorgaben)
{
    Formelabschnitt_Schreiben(bild, vorgaben.Formel);
}

void Formelregression::Vorgaben_Lesen(const IniBild& bild, Modellvorgaben& vorgaben)
{
    // A broken section leaves no formula: the fit then refuses with the reason.
    Formeleinstellung einstellung;
    // Reading into a fresh object means no setting of an earlier formula survives, and
    // Formelfehler is replaced on every read.
    vorgaben.Formelfehler = Formelabschnitt_Lesen(bild, einstellung);
    vorgaben.Formel = std::move(einstellung);
}

} // namespace fitwerk
