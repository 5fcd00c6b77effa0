#include "calibration/Kalibrierung.h"

#include "base/Gleitkomma.h"
#include "calibration/Kalibriertexte.h"
#include "regression/Geradenanpassung.h"
#include "regression/Polynomausgleich.h"
#include "regression/Quantile.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace fitwerk {

namespace {

// The level of both tests, fixed by DIN 38402-51 whatever α the limits use.
constexpr double Pruefniveau = 0.99;

// The smallest positive x with x = c·√(r + (x − x̄)²/Q), from the squared equation
// (1 − c²/Q)·x² + (2c²x̄/Q)·x − c²(r + x̄²/Q) = 0; NaN when there is none.
double Bestimmungsgrenze(double c, double r, long double x_mittel, long double q)
{
    const long double c2q = static_cast<long double>(c) * c / q;
    const long double qa = 1 - c2q;
    const long double qb = 2 * c2q * x_mittel;
    const long double qc = -(static_cast<long double>(c) * c * r + c2q * x_mittel * x_mittel);
    std::vector<long double> wurzeln;
    if (qa == 0) {
        if (qb != 0)
            wurzeln.push_back(-qc / qb);
    } else {
        const long double d = qb * qb - 4 * qa * qc;
        if (d >= 0) {
            // The form without cancellation: q = −(B + sign(B)·√D)/2, roots q/A and C/q.
            const long double h = -(qb + std::copysign(std::sqrt(d), qb)) / 2;
            wurzeln.push_back(h / qa);
            if (h != 0)
                wurzeln.push_back(qc / h);
        }
    }
    long double beste = -1;
    for (const long double x : wurzeln)
        if (x > 0 && (beste < 0 || x < beste))
            beste = x;
    return beste > 0 ? static_cast<double>(beste) : Kalibrierung::Keine;
}

// Weighted, the determination limit solves x = c·√(1/(m·w(x)) + 1/Σw + (x − x̄w)²/Q) with
// the weight w(x) of a measurement at x, which has no closed form: the smallest positive
// root, bracketed in steps of 1 % from far below any limit and halved to the last bit.
double Gewichtete_Bestimmungsgrenze(const Kalibrierung& k, double c)
{
    const auto abstand = [&](double x) {
        const long double w = k.Gewicht_Bei(x, k.A + k.B * x);
        const long double d = x - static_cast<long double>(k.Mittel_X);
        return static_cast<double>(c * std::sqrt(1 / (k.Einstellungen.M * w) + 1 / k.Summe_W + d * d / k.Q_x)) - x;
    };
    const double groesse = std::fmax(std::fmax(std::fabs(k.X_Min), std::fabs(k.X_Max)), k.X_Max - k.X_Min);
    double unten = 0;
    double oben = 1e-12 * groesse;
    for (int schritt = 0; schritt < 6000; ++schritt) {
        const double d = abstand(oben);
        if (std::isnan(d))
            return Kalibrierung::Keine;
        if (d <= 0)
            break;
        unten = oben;
        oben *= 1.01;
    }
    if (!(abstand(oben) <= 0))
        return Kalibrierung::Keine;
    for (;;) {
        const double mitte = unten + (oben - unten) / 2;
        if (mitte <= unten || mitte >= oben)
            return oben;
        (abstand(mitte) > 0 ? unten : oben) = mitte;
    }
}

struct Gruppe {
    int N = 0;
    long double Varianz = 0;
};

// Sample variance of the included Y measured at x.
Gruppe Wiederholungen(const Wertefeld& punkte, double x, double toleranz)
{
    Gruppe g;
    long double summe = 0;
    for (const Werttyp& p : punkte)
        if (!p.Ausschluss && std::fabs(p.X - x) <= toleranz) {
            ++g.N;
            summe += p.Y;
        }
    if (g.N < 2)
        return g;
    const long double mittel = summe / g.N;
    for (const Werttyp& p : punkte)
        if (!p.Ausschluss && std::fabs(p.X - x) <= toleranz)
            g.Varianz += (p.Y - mittel) * (p.Y - mittel);
    g.Varianz /= g.N - 1;
    return g;
}

void Varianzen_Pruefen(const Wertefeld& punkte, Kalibrierung& k)
{
    const double toleranz = Gleiches_X * (k.X_Max - k.X_Min);
    const Gruppe unten = Wiederholungen(punkte, k.X_Min, toleranz);
    const Gruppe oben = Wiederholungen(punkte, k.X_Max, toleranz);
    if (unten.N < 2 || oben.N < 2) {
        k.Varianz_Hinweis = Kalibriertext::Gezeigt(Kalibriertext::Varianz_Fehlt);
        return;
    }
    const Gruppe& gross = unten.Varianz >= oben.Varianz ? unten : oben;
    const Gruppe& klein = unten.Varianz >= oben.Varianz ? oben : unten;
    Pruefung p;
    // Two groups without any scatter are as alike as can be.
    p.PW = gross.Varianz == 0 ? 1.0
           : klein.Varianz == 0 ? std::numeric_limits<double>::infinity()
                                : static_cast<double>(gross.Varianz / klein.Varianz);
    p.F = F_Quantil(gross.N - 1, klein.N - 1, Pruefniveau);
    p.Bestanden = p.PW <= p.F;
    k.Varianzhomogenitaet = p;
}

// Residual sum of squares of the least-squares parabola through the included points;
// NaN when fewer than 3 distinct X leave no square term.
long double Parabel_Restquadratsumme(const Wertefeld& punkte, Gewichtung g)
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> w;
    for (const Werttyp& p : punkte)
        if (!p.Ausschluss) {
            x.push_back(p.X);
            y.push_back(p.Y);
            w.push_back(Punktgewicht(p, g));
        }
    if (!Mehr_Verschiedene_Als(x.data(), x.size(), 2))
        return std::numeric_limits<long double>::quiet_NaN();
    const Polynomausgleich parabel(x.data(), y.data(), x.size(), 2, g == Gewichtung::Keine ? nullptr : w.data());
    if (parabel.Singulaer())
        return std::numeric_limits<long double>::quiet_NaN();
    return parabel.Restquadratsumme();
}

// PW = (SS_line − SS_parabola) / (SS_parabola/(N − 3)) from the sums of squares in long
// double, where the squares of any double stay in range: the test value does not depend
// on the unit of Y. Weighted, both sums are the weighted ones (χ² of line and parabola).
void Mandel_Pruefen(const Wertefeld& punkte, long double quadratsumme_gerade, Kalibrierung& k)
{
    if (k.N < 4) {
        k.Mandel_Hinweis = Kalibriertext::Gezeigt(Kalibriertext::Mandel_Wenige);
        return;
    }
    const long double quadratsumme_parabel = Parabel_Restquadratsumme(punkte, k.Einstellungen.Gewichte);
    if (std::isnan(quadratsumme_parabel)) {
        k.Mandel_Hinweis = Kalibriertext::Gezeigt(Kalibriertext::Mandel_Stufen);
        return;
    }
    const long double ds2 = std::fmax(quadratsumme_gerade - quadratsumme_parabel, 0.0L);
    const long double s2 = quadratsumme_parabel / (k.N - 3);
    Pruefung p;
    p.PW = ds2 == 0 ? 0.0 : s2 == 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(ds2 / s2);
    p.F = F_Quantil(1, k.N - 3, Pruefniveau);
    p.Bestanden = p.PW <= p.F;
    k.Mandel = p;
}

// Whether every figure the calibration reports is a finite number (an infinite PW of the
// variance test is a verdict: one group without scatter).
bool Endlich(const Kalibrierung& k)
{
    for (const double w : {k.A, k.B, k.S_y, k.S_x0, k.V_x0, k.Y_k, k.X_NG, k.X_EG, k.X_BG, k.Mittel_X, k.Mittel_Y})
        if (!std::isfinite(w))
            return false;
    return !k.Mandel || std::isfinite(k.Mandel->PW);
}

bool Gueltig(const Kalibriereinstellungen& e)
{
    return e.Alpha > 0 && e.Alpha < 0.5 && e.K > 0 && std::isfinite(e.K) && e.M >= 1;
}

} // namespace

Kalibrierung Kalibrieren(const Wertefeld& punkte, const Kalibriereinstellungen& einstellungen)
{
    Kalibrierung k;
    k.Einstellungen = einstellungen;
    const auto ablehnen = [&k](const char* meldung) {
        k.Meldung = Kalibriertext::Gezeigt(meldung);
        return k;
    };
    if (!Gueltig(einstellungen))
        return ablehnen(Kalibriertext::Einstellungen);
    bool zahlen = true;
    for (const Werttyp& p : punkte) {
        if (p.Ausschluss)
            continue;
        zahlen = zahlen && std::isfinite(p.X) && std::isfinite(p.Y);
        k.X_Min = std::isnan(k.X_Min) ? p.X : std::min(k.X_Min, p.X);
        k.X_Max = std::isnan(k.X_Max) ? p.X : std::max(k.X_Max, p.X);
        ++k.N;
    }
    // Refused before any work on the points.
    if (!zahlen)
        return ablehnen(Kalibriertext::Keine_Zahlen);
    const Gewichtung gewichte = einstellungen.Gewichte;
    if (auto grund = Gewichtung_Pruefen(punkte, gewichte)) {
        k.Meldung = std::move(*grund);
        return k;
    }
    const Geradenanpassung g = Geradenanpassung::Anpassen(punkte, gewichte);
    // Without spread the line's formulas flag a division; the refusals below say it in words.
    Gleitkomma_Loeschen();
    const Zentrierte_Summen& s = g.Summen;
    k.N = s.N;
    if (k.N < 3)
        return ablehnen(Kalibriertext::Zu_wenige);
    if (!(s.Sxx > 0))
        return ablehnen(Kalibriertext::Ein_X);

    k.Mittel_X = static_cast<double>(s.Mittel_X);
    k.Mittel_Y = static_cast<double>(s.Mittel_Y);
    k.Q_x = s.Sxx;
    k.B = static_cast<double>(g.b);
    k.A = static_cast<double>(g.a);
    const long double rest = g.Quadratsumme;
    const int f = k.N - 2;
    k.S_y = static_cast<double>(std::sqrt(rest / f));
    if (k.B == 0)
        return ablehnen(Kalibriertext::Steigung_Null);
    if (k.S_y == 0)
        return ablehnen(Kalibriertext::Ohne_Streuung);
    // Weighted, s_y above is the scatter of unit weight; the limits need the scatter of a
    // measurement of the blank, σ̂/√w(0). Without weights w(0) = 1 and nothing changes.
    long double w0 = 1;
    if (k.Gewichtet()) {
        k.Summe_W = s.Summe_W;
        k.S_w = k.S_y;
        k.U_Verlauf = Unsicherheitsverlauf(punkte);
        w0 = k.Gewicht_Bei(0.0, k.A);
        if (std::isnan(w0)) {
            k.Meldung = Kalibriertext::Leerwert_Ohne_Gewicht(gewichte);
            return k;
        }
        k.S_y = static_cast<double>(k.S_w / std::sqrt(w0));
    }

    const Kalibriereinstellungen& e = einstellungen;
    // A standard deviation is positive also on a falling line.
    k.S_x0 = k.S_y / std::fabs(k.B);
    k.V_x0 = 100 * k.S_x0 / k.Mittel_X;
    k.T_einseitig = T_Quantil(f, 1 - e.Alpha);
    k.T_zweiseitig = T_Quantil(f, 1 - e.Alpha / 2);
    // w(0)/Σw is 1/n without weights, computed as such.
    const double r = 1.0 / e.M + static_cast<double>(w0) / static_cast<double>(s.Summe_W);
    // x̄²/Q_x in long double: far from zero or with a wide range its parts leave double.
    k.X_NG = static_cast<double>(k.S_x0 * k.T_einseitig * std::sqrt(r + w0 * s.Mittel_X * s.Mittel_X / k.Q_x));
    // The signal that belongs to the decision limit: above the blank on a rising line.
    k.Y_k = k.A + k.B * k.X_NG;
    k.X_EG = 2 * k.X_NG;
    k.X_BG = k.Gewichtet() ? Gewichtete_Bestimmungsgrenze(k, e.K * k.S_w / std::fabs(k.B) * k.T_zweiseitig)
                           : Bestimmungsgrenze(e.K * k.S_x0 * k.T_zweiseitig, r, s.Mittel_X, k.Q_x);

    Mandel_Pruefen(punkte, rest, k);
    Varianzen_Pruefen(punkte, k);
    if (std::isnan(k.X_BG))
        return ablehnen(Kalibriertext::Keine_BG);
    if (!Endlich(k))
        return ablehnen(Kalibriertext::Zahlenbereich);
    k.Ok = true;
    return k;
}

Analysenergebnis Kalibrierung::Ergebnis(double y) const
{
    Analysenergebnis a;
    a.Y = y;
    if (!Ok) {
        a.X = a.Delta = a.Unten = a.Oben = Keine;
        return a;
    }
    a.X = (y - A) / B;
    const long double dy = y - Mittel_Y;
    const long double b = B;
    if (Gewichtet()) {
        // The sample's m measurements with the weight at its signal and content.
        const long double w = Gewicht_Bei(a.X, y);
        a.Delta = static_cast<double>(S_w / std::fabs(b) * T_zweiseitig *
                                      std::sqrt(1 / (Einstellungen.M * w) + 1 / Summe_W + dy * dy / (b * b * Q_x)));
    } else {
        a.Delta = static_cast<double>(S_x0 * T_zweiseitig *
                                      std::sqrt(1.0L / Einstellungen.M + 1.0L / N + dy * dy / (b * b * Q_x)));
    }
    a.Unten = a.X - a.Delta;
    a.Oben = a.X + a.Delta;
    return a;
}

} // namespace fitwerk
