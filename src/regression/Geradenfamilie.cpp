#include "regression/Geradenfamilie.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "regression/Modustyp.h"
#include "regression/T_Faktor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fitwerk {

namespace {

constexpr const char* Meldung_Auswertungsfehler =
    Markiert("Geradenfamilie", "Auswertungsfehler : Alle Meßwerte liegen in einem Punkt !");
constexpr const char* Meldung_Ein_Punkt = Markiert("Geradenfamilie", "Fehler : Alle Meßwerte liegen in einem Punkt !");
constexpr const char* Meldung_Kein_Punkt = Markiert("Geradenfamilie", "Fehler : Es ist kein Meßwert eingeschlossen !");

// The logarithmic inverses have no value where a logarithm would not exist.
bool Ohne_Log(double a, double b, double y)
{
    return y <= 0 || a == 0 || b == 0;
}

// Each form's curve at x, and the same over a block of points, with the curve compiled
// into the loop instead of called through a pointer for every point.
constexpr auto Kurve_Linear = [](double a, double b, double x) { return b * x + a; };
constexpr auto Kurve_Logarithmisch = [](double a, double b, double x) { return x <= 0 ? 0.0 : a + b * std::log(x); };
constexpr auto Kurve_Exponentiell = [](double a, double b, double x) { return a * std::exp(b * x); };
constexpr auto Kurve_Exponentiell2 = [](double a, double b, double x) { return a * std::pow(b, x); };
constexpr auto Kurve_Potentiell = [](double a, double b, double x) { return x <= 0 ? 0.0 : a * std::pow(x, b); };
constexpr auto Kurve_Invers = [](double a, double b, double x) { return x == 0 ? 0.0 : b / x + a; };

template <auto Kurve>
void Alle(double a, double b, const double* x, double* f, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        f[i] = Kurve(a, b, x[i]);
}

using V = Geradenform::Verfahren;

const std::array<Geradenform, 6> Formen = {{
    {L_Regression, Funktionsart::Linear, V::Gerade, false, false, false, false, "", "A", "B", "", " + ", "*x",
     Kurve_Linear, Alle<Kurve_Linear>,
     [](double a, double b, double y) { return b != 0 ? (y - a) / b : 0.0; }},
    {Ln_Regression, Funktionsart::Logarithmisch, V::Linearisiert, true, false, false, false,
     Markiert("Geradenfamilie", "Logarithmische Regression\r\nFehler : Alle X Werte müssen größer 0 sein !"), "A", "B",
     "Y = A + B*ln(x)", " + ", " * ln(x)",
     Kurve_Logarithmisch, Alle<Kurve_Logarithmisch>,
     [](double a, double b, double y) { return b != 0 ? std::exp((y - a) / b) : 0.0; }},
    {E_Regression, Funktionsart::Exponentiell, V::Linearisiert, false, false, true, false,
     Markiert("Geradenfamilie", "Exponentielle Regression\r\nFehler : Alle Y Werte müssen größer 0 sein !"), "ln A",
     "B", "ln(Y) = ln(A) + B*x", " *e(", "*x)", Kurve_Exponentiell, Alle<Kurve_Exponentiell>,
     [](double a, double b, double y) { return Ohne_Log(a, b, y) ? 0.0 : (std::log(y) - std::log(a)) / b; }},
    {E2_Regression, Funktionsart::Exponentiell2, V::Linearisiert, false, false, true, true,
     Markiert("Geradenfamilie", "Exponentielle Regression\r\nFehler : Alle Y Werte müssen größer 0 sein !"), "ln A",
     "ln B", "ln(Y) = ln(A) + ln(B)*x", " *", " * e(x)",
     Kurve_Exponentiell2, Alle<Kurve_Exponentiell2>,
     [](double a, double b, double y) { return Ohne_Log(a, b, y) ? 0.0 : (std::log(y) - std::log(a)) / std::log(b); }},
    {P_Regression, Funktionsart::Potentiell, V::Linearisiert, true, false, true, false,
     Markiert("Geradenfamilie", "Potentielle Regression\r\nFehler : Alle X und Y Werte müssen größer 0 sein !"), "ln A",
     "B", "ln(Y) = ln(A) + B*ln(x)", " * x ^ ", "",
     Kurve_Potentiell, Alle<Kurve_Potentiell>,
     [](double a, double b, double y) { return Ohne_Log(a, b, y) ? 0.0 : std::exp((std::log(y) - std::log(a)) / b); }},
    {I_Regression, Funktionsart::Invers, V::Kehrwert, false, true, false, false,
     Markiert("Geradenfamilie", "Inverse Regression\r\nFehler : x=0 ist nicht erlaubt!"), "A", "B", "Y = A + B*(1/x)",
     " + (", " / x)", Kurve_Invers, Alle<Kurve_Invers>,
     [](double a, double b, double y) { return y == a ? 0.0 : b / (y - a); }},
}};

} // namespace

const Geradenform* Geradenfamilie::Form_Zu(int modus)
{
    for (const Geradenform& form : Formen)
        if (form.Modus == modus)
            return &form;
    return nullptr;
}

bool Geradenfamilie::Anpassen(Anpassungsdaten& daten, Modellvorgaben& /*vorgaben*/, std::string& meldung)
{
    meldung.clear();
    switch (Form->Weg) {
    case V::Gerade: return Gerade(daten, meldung);
    case V::Linearisiert: return Linearisiert(daten, meldung);
    case V::Kehrwert: return Kehrwert(daten, meldung);
    }
    return false;
}

void Geradenfamilie::Gleichung_Setzen()
{
    FGleichung = "Y = " + Format_F(K.A, 3) + Form->Zwischen + Format_F(K.B, 3) + Form->Ende;
}

Geradenanpassung Geradenfamilie::Gerade_Uebernehmen(const std::function<Geradenanpassung()>& anpassen,
                                                    const std::function<Zentrierte_Summen()>& summen)
{
    Geradenanpassung g;
    try {
        g = Gleitkomma_Geprueft(anpassen);
    } catch (const EGleitkomma&) {
        K.A = 0;
        K.B = 0;
        K.Regression = 0;
        K.R2 = 0;
        Geradenanpassung ohne;
        ohne.Summen = summen();
        return ohne;
    }
    if (g.Summen.N == 0)
        return g;
    // A coefficient beyond the range of double (a steep line through nearly equal X)
    // cannot be shown: an overflow, not a line of zeros.
    Gleitkomma_Geprueft([&] {
        K.A = static_cast<double>(g.a);
        K.B = static_cast<double>(g.b);
        return 0;
    });
    K.Regression = static_cast<double>(g.r);
    K.R2 = static_cast<double>(g.r * g.r);
    return g;
}

bool Geradenfamilie::Gerade(Anpassungsdaten& daten, std::string& meldung)
{
    daten.Summen_Bilden();
    if (!daten.Ok) {
        meldung = Uebersetzt("Geradenfamilie", Meldung_Auswertungsfehler);
        return false;
    }
    // The columns and centred sums of the sums step serve the line as they are.
    const Anpassungsdaten::Summen& spalten = daten.Spalten();
    // The cached weights (the column is not looked at without a weighting).
    const TDynDoubleArray& w = Gewichtet() ? daten.Gewichtsspalte(Gewichte()) : spalten.w;
    const Geradenanpassung g =
        Gerade_Uebernehmen([&] { return Gerade_Durch(spalten.x, spalten.y, w, &spalten.zentriert); },
                           [&] { return Summen_Durch(spalten.x, spalten.y, w, &spalten.zentriert); });
    // An empty copy keeps the sums of the points before, and so the fit made from them.
    if (g.Summen.N == 0)
        return false;
    const int n = daten.N2;
    constexpr long double unbestimmt = std::numeric_limits<long double>::quiet_NaN();
    Gleitkomma_Geprueft([&] {
        // A fit that faulted reports B = 0; its residuals are then the spread of Y.
        const long double quadratsumme = g.Vorhanden ? g.Quadratsumme : g.Summen.Syy;
        // Two points leave no degree of freedom for the scatter: it is undefined.
        const long double varianz = n > 2 ? quadratsumme / (n - 2) : unbestimmt;
        const long double standard_x = std::sqrt(varianz);
        // Absolute weights: the error of B from the unscaled covariance.
        const long double standard_y = Absolut() ? std::sqrt(1 / g.Summen.Sxx)
                                       : n > 2   ? std::sqrt(varianz / g.Summen.Sxx)
                                                 : unbestimmt;
        const double nullstelle = K.B != 0 ? -K.A / K.B : 0.0;
        // Weighted, the covariance of X and Y with the weights normalised to sum n, so that
        // it keeps the units of X·Y whatever the scale of the weights.
        const long double korrelation =
            Gewichtet() ? g.Summen.Sxy / g.Summen.Summe_W * n / (n - 1) : g.Summen.Sxy / (n - 1);
        // Squares of values beyond 1e154 are out of the range of double, not faults.
        K.Varianz = Gerundet(varianz);
        K.Standard_X = Gerundet(standard_x);
        K.Standard_Y = Gerundet(standard_y);
        K.Nullstelle = nullstelle;
        K.Korrelation = Gerundet(korrelation);
        return 0;
    });
    FGerade = g;
    FRestquadratsumme_Y = g.Vorhanden ? g.Quadratsumme : g.Summen.Syy;
    FR2_Y = K.R2;
    Chi2_Uebernehmen();
    Gleichung_Setzen();
    return true;
}

bool Geradenfamilie::Linearisiert(Anpassungsdaten& daten, std::string& meldung)
{
    const bool ln_x = Form->Ln_X, ln_y = Form->Ln_Y;
    const Wertefeld& feld = daten.Feld();
    // A NaN in the data is an invalid operation here, as in every comparison of the sums.
    const bool gueltig = Gleitkomma_Geprueft([&] {
        return std::all_of(feld.begin(), feld.end(),
                           [&](const Werttyp& p) { return (!ln_x || p.X > 0) && (!ln_y || p.Y > 0); });
    });
    if (!gueltig) {
        meldung = Uebersetzt("Geradenfamilie", Form->Ungueltig);
        return false;
    }
    if (feld.empty()) {
        meldung = Uebersetzt("Geradenfamilie", Meldung_Kein_Punkt);
        return false;
    }
    // The included points in the coordinates of the line: ln X and/or ln Y.
    const TDynDoubleArray& u = ln_x ? daten.Ln_Spalte(true) : daten.Spalten().x;
    const TDynDoubleArray& v = ln_y ? daten.Ln_Spalte(false) : daten.Spalten().y;
    // One X only (the logarithm keeps X apart that were apart): nothing to fit a line to.
    const auto [kleinstes, groesstes] = std::minmax_element(u.begin(), u.end());
    if (!u.empty() && *kleinstes == *groesstes) {
        meldung = Uebersetzt("Geradenfamilie", Meldung_Ein_Punkt);
        return false;
    }
    // Without any included point there is nothing to fit; the earlier results stay.
    if (u.empty()) {
        meldung = Uebersetzt("Geradenfamilie", Meldung_Kein_Punkt);
        return false;
    }
    // The line rests on the centred sums of the transformed points; the sums of the step
    // describe the untransformed points, as after every model, before the coefficients are
    // carried back (so an overflow there leaves them right).
    const TDynDoubleArray w = Gewichte_Der_Gerade(daten);
    std::optional<Geradenanpassung>* const geteilt =
        !ln_x && ln_y && !Gewichtet() ? &daten.Spalten().gerade_x_ln_y : nullptr;
    FGerade = Gerade_Uebernehmen([&] { return geteilt && *geteilt ? **geteilt : Gerade_Durch(u, v, w); },
                                 [&] { return Summen_Durch(u, v, w); });
    if (geteilt && FGerade.Vorhanden)
        *geteilt = FGerade;
    Chi2_Uebernehmen();
    daten.Summen_Bilden();
    if (ln_y) {
        struct Zurueck {
            double a, b;
        };
        const Zurueck z = Gleitkomma_Geprueft(
            [&] { return Zurueck{std::exp(K.A), Form->Exp_B ? std::exp(K.B) : K.B}; });
        K.A = z.a;
        K.B = z.b;
    }
    Gleichung_Setzen();
    R2_In_Y_Setzen(daten);
    return true;
}

bool Geradenfamilie::Kehrwert(Anpassungsdaten& daten, std::string& meldung)
{
    daten.Summen_Bilden();
    if (daten.Paralellbestimmungen + 1 == daten.N2) {
        meldung = Uebersetzt("Geradenfamilie", Meldung_Ein_Punkt);
        return false;
    }
    const Wertefeld& feld = daten.Feld();
    if (std::any_of(feld.begin(), feld.end(), [](const Werttyp& p) { return p.X == 0; })) {
        meldung = Uebersetzt("Geradenfamilie", Form->Ungueltig);
        return false;
    }
    // The straight line of Y against u = 1/X; equal Y give the horizontal line.
    const Anpassungsdaten::Summen& spalten = daten.Spalten();
    TDynDoubleArray kehrwerte(spalten.x.size());
    for (std::size_t k = 0; k < kehrwerte.size(); ++k)
        kehrwerte[k] = 1 / spalten.x[k];
    const TDynDoubleArray w = Gewichte_Der_Gerade(daten);
    const Geradenanpassung g = Gleitkomma_Geprueft([&] { return Gerade_Durch(kehrwerte, spalten.y, w); });
    K.A = static_cast<double>(g.a);
    K.B = static_cast<double>(g.b);
    K.Regression = static_cast<double>(g.r);
    K.R2 = static_cast<double>(g.r * g.r);
    K.Nullstelle = K.A != 0 && K.B != 0 ? -K.B / K.A : 0.0;
    FGerade = g;
    Chi2_Uebernehmen();
    Gleichung_Setzen();
    R2_In_Y_Setzen(daten);
    return true;
}

long double Geradenfamilie::Quadratsumme_Der_Reste(const Anpassungsdaten& daten) const
{
    // The logarithmic curve at the included points from the logarithms its line was fitted
    // to, instead of taking each again: the same values, as its curve computes them.
    const Anpassungsdaten::Summen* spalten = daten.Spalten_Gebildet();
    if (Form->Art != Funktionsart::Logarithmisch || Gewichtet() || spalten == nullptr || !spalten->ln_x)
        return Modell::Quadratsumme_Der_Reste(daten);
    const TDynDoubleArray& ln_x = *spalten->ln_x;
    long double summe = 0.0L;
    for (std::size_t k = 0; k < ln_x.size(); ++k) {
        const double f = K.A + K.B * ln_x[k];
        const long double rest = spalten->y[k] - static_cast<long double>(f);
        summe += rest * rest;
    }
    return summe;
}

TDynDoubleArray Geradenfamilie::Gewichte_Der_Gerade(Anpassungsdaten& daten) const
{
    if (!Gewichtet())
        return {};
    // A weight is 1/σ² of Y; ln Y has the standard deviation σ/Y (error propagation), so
    // its weight is w·Y². A transformed X does not change the scatter of the line's v.
    TDynDoubleArray w = daten.Gewichtsspalte(Gewichte());
    if (Form->Ln_Y) {
        const TDynDoubleArray& y = daten.Spalten().y;
        for (std::size_t k = 0; k < w.size(); ++k)
            w[k] *= y[k] * y[k];
    }
    return w;
}

Geradenanpassung Geradenfamilie::Gerade_Durch(const TDynDoubleArray& u, const TDynDoubleArray& v,
                                              const TDynDoubleArray& w, const Zentrierte_Summen* summen) const
{
    return Gewichtet() ? Geradenanpassung::Anpassen(u, v, w, Absolut()) : Geradenanpassung::Anpassen(u, v, summen);
}

Zentrierte_Summen Geradenfamilie::Summen_Durch(const TDynDoubleArray& u, const TDynDoubleArray& v,
                                               const TDynDoubleArray& w, const Zentrierte_Summen* summen) const
{
    if (Gewichtet())
        return Gewichtet_Summieren_Mit(Spaltentripel(u, v, w));
    return summen ? *summen : Zentriert_Summieren_Mit(Spaltenpaare(u, v));
}

void Geradenfamilie::Chi2_Uebernehmen()
{
    if (Gewichtet() && FGerade.Vorhanden)
        Chi2_Setzen(FGerade.Quadratsumme, FGerade.Freiheitsgrade());
}

// The prediction band of the straight line, v̂(u) ± t·s·√(1 + 1/n + (u − ū)²/Suu), in the
// model's own coordinates and carried back to Y; where u does not exist (ln of X <= 0,
// 1/0) the model has no band. Weighted, 1 becomes 1/w0 with the weight of a new point at
// x (carried to ln Y as w0·F(x)²), n becomes Σw and s the scatter factor of the weights.
std::optional<Bandgrenzen> Geradenfamilie::Modellband(double x, int stufe) const
{
    if ((Form->Ln_X && !(x > 0)) || (Form->Kehrwert_X && x == 0))
        return std::nullopt;
    const long double u = Form->Ln_X        ? std::log(static_cast<long double>(x))
                          : Form->Kehrwert_X ? 1 / static_cast<long double>(x)
                                             : x;
    long double w0 = 1;
    if (Gewichtet()) {
        w0 = Gewicht_Bei(x);
        if (Form->Ln_Y)
            w0 *= static_cast<long double>(Wert(x)) * Wert(x);
        if (!std::isfinite(w0) || !(w0 > 0))
            return std::nullopt;
    }
    const long double t = T_Faktor(stufe, FGerade.Freiheitsgrade());
    const long double halb = t * std::sqrt(FGerade.Streuungsquadrat()) * FGerade.Vorhersagefaktor(u, w0);
    const long double mitte = FGerade.Wert(u);
    if (Form->Ln_Y)
        return Bandgrenzen{static_cast<double>(std::exp(mitte - halb)), static_cast<double>(std::exp(mitte + halb))};
    return Bandgrenzen{static_cast<double>(mitte - halb), static_cast<double>(mitte + halb)};
}

std::vector<Koeffizient> Geradenfamilie::Koeffizienten() const
{
    if (!FGerade.Vorhanden)
        return {};
    const double t = T_95(FGerade.Freiheitsgrade());
    return {Zeile(Form->Name_A, FGerade.a, FGerade.Standardfehler_a(), t),
            Zeile(Form->Name_B, FGerade.b, FGerade.Standardfehler_b(), t)};
}

double Geradenfamilie::Standardfehler_A() const
{
    const Zentrierte_Summen& s = FGerade.Summen;
    if (s.N == 0)
        return 0.0;
    if (FGerade.Gewichtet)
        return Gleitkomma_Absorbieren([&] { return static_cast<double>(FGerade.Standardfehler_a()); }, 0.0);
    return Gleitkomma_Absorbieren(
        [&] { return static_cast<double>(std::sqrt(K.Varianz * (1.0L / s.N + s.Mittel_X * s.Mittel_X / s.Sxx))); },
        0.0);
}

std::vector<Berichtszeile> Geradenfamilie::Guetezeilen() const
{
    if (Zeigt_R2_In_Y())
        return {{Uebersetzt("Geradenfamilie", "Bestimmtheitsmaß R² in Y:"), FR2_Y, true}};
    // The straight line itself: its zero, the errors of its coefficients and its scatter.
    return {{Uebersetzt("Geradenfamilie", "mit Y=0:"), K.Nullstelle},
            {Uebersetzt("Geradenfamilie", "Standardabweichung A:"), Standardfehler_A()},
            {Uebersetzt("Geradenfamilie", "Reststandardabweichung:"), K.Standard_X},
            {Uebersetzt("Geradenfamilie", "Standardabweichung B:"), K.Standard_Y},
            {Uebersetzt("Geradenfamilie", "Kovarianz:"), K.Korrelation},
            {Uebersetzt("Geradenfamilie", "Varianz:"), K.Varianz}};
}

} // namespace fitwerk
