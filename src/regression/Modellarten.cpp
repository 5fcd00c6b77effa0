/*
 * Keeps the catalogue of model kinds as one constant table and answers lookups from it. Each row
 * ties a mode to its texts, its place in the search and a factory function, so a caller gets from
 * a mode through Modellart_Zu to a fresh model without knowing the class. The small factory
 * templates above the table adapt the different constructors to the one function pointer type the
 * row stores. Suchliste derives the order of the search from the same rows.
 */
#include "regression/Modellarten.h"

#include "base/Uebersetzung.h"
#include "formula/Formelregression.h"
#include "regression/Geradenfamilie.h"
#include "regression/Modustyp.h"
#include "regression/Newtonmodell.h"
#include "regression/Ohne_Modell.h"
#include "regression/Polynommodell.h"
#include "regression/Splinemodell.h"

#include <algorithm>

namespace fitwerk {

namespace {

// The mode is a template argument because Erzeugen is a plain function pointer and cannot carry
// it; each straight-line kind thus gets a function of its own. Form_Zu is dereferenced unchecked,
// so only modes that Geradenfamilie has a form for may be used here.
template <int modus>
std::unique_ptr<Modell> Gerade(const Modellvorgaben& /*vorgaben*/)
{
    return std::make_unique<Geradenfamilie>(*Geradenfamilie::Form_Zu(modus));
}

// Serves the quadratic model and the polynomial of free degree; the constructor receives the mode
// along with the chosen degree and so can tell them apart.
template <int modus>
std::unique_ptr<Modell> Polynom(const Modellvorgaben& vorgaben)
{
    return std::make_unique<Polynommodell>(modus, vorgaben.Polynomgrad);
}

// For kinds that need nothing from the user before the fit; the class must have a default
// constructor.
template <class Art>
std::unique_ptr<Modell> Einfach(const Modellvorgaben& /*vorgaben*/)
{
    return std::make_unique<Art>();
}

// The formula itself is not handed over here: the model gets the settings again as an argument of
// Anpassen.
std::unique_ptr<Modell> Eigene_Formel(const Modellvorgaben& /*vorgaben*/)
{
    return std::make_unique<Formelregression>(Formel_Regression);
}

} // namespace

const std::vector<Modellart>& Modellarten()
{
    // Built on the first call and constant from then on, so pointers and references to its rows
    // stay valid until the program ends. Fields left out at the end of a row take the defaults of
    // Modellart: the search row thus has no factory, and Erzeugen must be tested before it is
    // called for an arbitrary mode. The row of the straight line spells out two null pointers only
    // to reach Kalibriergerade behind them.
    static const std::vector<Modellart> arten = {
        {Keine, "Keine", Markiert("Modellarten", "Keine Auswertung"), Markiert("Modellarten", "Keine "), "Keine1",
         Markiert("Modellarten", "&Keine"), 0, false, &Einfach<Ohne_Modell>},
        {L_Regression, "L_Regression", "Y = a + b*x", Markiert("Modellarten", "Lineare "), "Lineare",
         Markiert("Modellarten", "&Lineare a+b*x"), 1, false, &Gerade<L_Regression>, nullptr, nullptr, true},
        {Ln_Regression, "Ln_Regression", "Y = a + b*ln(x)", Markiert("Modellarten", "Logarithmische "),
         "Logarithmische", Markiert("Modellarten", "L&ogarithmische a+b*ln(x)"), 2, false, &Gerade<Ln_Regression>},
        {E_Regression, "E_Regression", "Y = a * exp (b*x)", Markiert("Modellarten", "Exponentielle "),
         "ExponentielleHochBx", Markiert("Modellarten", "&Exponentielle a*e(bx)"), 3, false, &Gerade<E_Regression>},
        {E2_Regression, "E2_Regression", "Y = ab * exp (x)", Markiert("Modellarten", "Exponentielle "),
         "ExponentielleHochX", Markiert("Modellarten", "&Exponentielle (ab)^x"), 4, false, &Gerade<E2_Regression>},
        {P_Regression, "P_Regression", "Y = a * x^b", Markiert("Modellarten", "Potentielle "), "Potentielle",
         Markiert("Modellarten", "&Potentielle a*(x^b)"), 5, false, &Gerade<P_Regression>},
        // The search tries the inverse model last: on a tie the earlier model stays.
        {I_Regression, "I_Regression", "Y = a + (b/x)", Markiert("Modellarten", "Inverse "), "Inverse",
         Markiert("Modellarten", "Inverse a+(b/x)"), 7, false, &Gerade<I_Regression>},
        {Q_Regression, "Q_Regression", "Y = a + b*x+ c*x²", Markiert("Modellarten", "Quadratische "), "Quadratische",
         Markiert("Modellarten", "Quadratische a+b*x+c*x^2"), 6, false, &Polynom<Q_Regression>},
        {Suche_Regression, "Suche_Regression", "", "", "BesteRegressionsuchen",
         Markiert("Modellarten", "Beste &Regression suchen")},
        {Spline_Regression, "Spline_Regression", Markiert("Modellarten", "Splines"),
         Markiert("Modellarten", "Splines "), "Splines1", Markiert("Modellarten", "Splines"), 0, false,
         &Einfach<Splinemodell>},
        {Poly_Regress, "Poly_Regress", Markiert("Modellarten", "Polynomregression"),
         Markiert("Modellarten", "Polynomregression "), "Polynome1",
         Markiert("Modellarten", "Polynomregression freie Wahl"), 0, true, &Polynom<Poly_Regress>,
         &Polynommodell::Vorgaben_Schreiben, &Polynommodell::Vorgaben_Lesen},
        {NewtonInterpolynome, "NewtonInterpolynome", Markiert("Modellarten", "Interpolynome"),
         Markiert("Modellarten", "Polynomregression "), "Interpolynom1", Markiert("Modellarten", "Interpolynom"), 0,
         false, &Einfach<Newtonmodell>},
        // The user's own formula, fitted by nonlinear least squares; its section "Formel" keeps
        // the formula, start values, bounds and fixed parameters.
        {Formel_Regression, "Formel_Regression", "Y = f(x)", Markiert("Modellarten", "Nichtlineare "), "EigeneFormel1",
         Markiert("Modellarten", "Eigene &Formel …"), 0, false, &Eigene_Formel, &Formelregression::Vorgaben_Schreiben,
         &Formelregression::Vorgaben_Lesen, false, true},
    };
    return arten;
}

std::string Menuebeschriftung(const Modellart& art) { return Uebersetzt("Modellarten", art.Menuetext); }

const Modellart* Modellart_Zu(int modus)
{
    // Compares modes instead of indexing, because the rows follow the menu and not the ordinals:
    // the search has mode 11 but stands at index 8, and the spline with mode 8 follows it.
    for (const Modellart& art : Modellarten())
        if (art.Modus == modus)
            return &art;
    return nullptr;
}

std::vector<int> Suchliste()
{
    std::vector<const Modellart*> versucht;
    // Place 0 keeps a kind out of the search, as for the spline, the Newton polynomial, the user's
    // formula and the search itself.
    for (const Modellart& art : Modellarten())
        if (art.Suchfolge > 0)
            versucht.push_back(&art);
    // std::sort does not keep the order of equal elements, so each tried kind needs a place of its
    // own. With the present rows the result is the modes 1, 2, 3, 4, 5, 7, 6: the quadratic model
    // has place 6 and the inverse one place 7, although the menu lists them the other way round.
    std::sort(versucht.begin(), versucht.end(),
              [](const Modellart* a, const Modellart* b) { return a->Suchfolge < b->Suchfolge; });
    std::vector<int> modi;
    for (const Modellart* art : versucht)
        modi.push_back(art->Modus);
    return modi;
}

} // namespace fitwerk
