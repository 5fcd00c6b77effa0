#include "regression/Genauigkeitspruefung.h"

#include "base/Gleitkomma.h"
#include "regression/TRegression.h"

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

constexpr double Hoechste_Stellen = 15.0;

Pruefergebnis Pruefen(const Referenzfall& fall)
{
    Pruefergebnis ergebnis;
    ergebnis.Fall = &fall;
    TRegression r;
    r.Setdaten(fall.Punkte);
    r.SetPolynomgrad(static_cast<std::uint8_t>(fall.Grad));
    try {
        ergebnis.Meldung = r.Set_Regression(fall.Modus);
    } catch (const EGleitkomma& fehler) {
        ergebnis.Meldung = fehler.what();
    }
    if (!ergebnis.Meldung.empty())
        return ergebnis;
    ergebnis.Berechnet = r.Aktuelles_Modell().Parameterwerte();
    ergebnis.Stellen = Hoechste_Stellen;
    for (std::size_t k = 0; k < fall.Zertifiziert.size(); ++k) {
        const double stellen = Richtige_Stellen(ergebnis.Berechnet[k], fall.Zertifiziert[k]);
        ergebnis.Stellen_Je_Koeffizient.push_back(stellen);
        ergebnis.Stellen = std::min(ergebnis.Stellen, stellen);
    }
    ergebnis.Bestanden = ergebnis.Stellen >= fall.Schwelle;
    return ergebnis;
}

} // namespace

double Richtige_Stellen(double berechnet, double zertifiziert)
{
    const double fehler = std::fabs(berechnet - zertifiziert) / std::fabs(zertifiziert);
    if (std::isnan(fehler))
        return 0.0;
    if (fehler == 0.0)
        return Hoechste_Stellen;
    return std::clamp(-std::log10(fehler), 0.0, Hoechste_Stellen);
}

std::vector<Pruefergebnis> Genauigkeit_Pruefen()
{
    std::vector<Pruefergebnis> ergebnisse;
    for (const Referenzfall& fall : Referenzfaelle())
        ergebnisse.push_back(Pruefen(fall));
    return ergebnisse;
}

} // namespace fitwerk
