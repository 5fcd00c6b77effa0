#include "calibration/Kalibriertabelle.h"

#include "calibration/Kalibriertexte.h"
#include "regression/TRegression.h"

namespace fitwerk {

std::vector<Kalibrierzeile> Kalibriertabelle(const Kalibrierung& k)
{
    return {
        {Uebersetzt("Kalibriertabelle", "Achsenabschnitt"), "a", "", k.A},
        {Uebersetzt("Kalibriertabelle", "Steigung"), "b", "", k.B},
        {Uebersetzt("Kalibriertabelle", "Reststandardabweichung"), "s", "y", k.S_y},
        {Uebersetzt("Kalibriertabelle", "Verfahrensstandardabweichung"), "s", "x0", k.S_x0},
        {Uebersetzt("Kalibriertabelle", "Relative Verfahrensstandardabweichung (%)"), "V", "x0", k.V_x0},
        {Uebersetzt("Kalibriertabelle", "Kritischer Wert der Messgröße"), "y", "k", k.Y_k},
        {Uebersetzt("Kalibriertabelle", "Nachweisgrenze"), "x", "NG", k.X_NG},
        {Uebersetzt("Kalibriertabelle", "Erfassungsgrenze"), "x", "EG", k.X_EG},
        {Uebersetzt("Kalibriertabelle", "Bestimmungsgrenze"), "x", "BG", k.X_BG},
    };
}

std::vector<Kalibrierpruefung> Kalibrierpruefungen(const Kalibrierung& k)
{
    const auto urteil = [](const std::optional<Pruefung>& p, const std::string& hinweis, const char* ja,
                           const char* nein) { return p ? Kalibriertext::Gezeigt(p->Bestanden ? ja : nein) : hinweis; };
    return {
        {Uebersetzt("Kalibriertabelle", "Linearitätstest nach Mandel"), k.Mandel,
         urteil(k.Mandel, k.Mandel_Hinweis, Kalibriertext::Linear, Kalibriertext::Quadratisch)},
        {Uebersetzt("Kalibriertabelle", "Varianzhomogenität"), k.Varianzhomogenitaet,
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
