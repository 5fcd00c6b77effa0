#include "calibration/Kalibriertabelle.h"

#include "calibration/Kalibriertexte.h"
#include "regression/TRegression.h"

namespace fitwerk {

std::vector<Kalibrierzeile> Kalibriertabelle(const Kalibrierung& k)
{
    return {
        {"Achsenabschnitt", "a", "", k.A},
        {"Steigung", "b", "", k.B},
        {"Reststandardabweichung", "s", "y", k.S_y},
        {"Verfahrensstandardabweichung", "s", "x0", k.S_x0},
        {"Relative Verfahrensstandardabweichung (%)", "V", "x0", k.V_x0},
        {"Kritischer Wert der Messgröße", "y", "k", k.Y_k},
        {"Nachweisgrenze", "x", "NG", k.X_NG},
        {"Erfassungsgrenze", "x", "EG", k.X_EG},
        {"Bestimmungsgrenze", "x", "BG", k.X_BG},
    };
}

std::vector<Kalibrierpruefung> Kalibrierpruefungen(const Kalibrierung& k)
{
    const auto urteil = [](const std::optional<Pruefung>& p, const std::string& hinweis, const char* ja,
                           const char* nein) { return p ? std::string(p->Bestanden ? ja : nein) : hinweis; };
    return {
        {"Linearitätstest nach Mandel", k.Mandel,
         urteil(k.Mandel, k.Mandel_Hinweis, Kalibriertext::Linear, Kalibriertext::Quadratisch)},
        {"Varianzhomogenität", k.Varianzhomogenitaet,
         urteil(k.Varianzhomogenitaet, k.Varianz_Hinweis, Kalibriertext::Homogen, Kalibriertext::Inhomogen)},
    };
}

Kalibriereinstellungen& Kalibriervorgaben()
{
    static Kalibriereinstellungen vorgaben;
    return vorgaben;
}

Kalibrierung Kalibrieren(const TRegression& regression)
{
    Kalibriereinstellungen e = Kalibriervorgaben();
    e.Gewichte = regression.Vorgaben().Gewichte;
    return Kalibrieren(regression.Punkte(), e);
}

} // namespace fitwerk
