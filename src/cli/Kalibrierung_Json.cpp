#include "cli/Kalibrierung_Json.h"

#include "cli/Json.h"

#include <optional>

namespace fitwerk {

namespace {

std::string Pruefung_Json(const std::optional<Pruefung>& p, const char* urteil)
{
    if (!p)
        return "null";
    return "{\"PW\":" + Json_Zahl(p->PW) + ",\"F\":" + Json_Zahl(p->F) + ",\"" + urteil +
           "\":" + (p->Bestanden ? "true" : "false") + "}";
}

// Without a refusal, the message names the tests the data could not carry.
std::string Meldung(const Kalibrierung& k)
{
    if (!k.Ok)
        return k.Meldung;
    std::string m = k.Mandel_Hinweis;
    if (!k.Varianz_Hinweis.empty())
        m += (m.empty() ? "" : " ") + k.Varianz_Hinweis;
    return m;
}

} // namespace

std::string Kalibrierung_Json(const Kalibrierung& k, const std::vector<double>& signale)
{
    std::string ergebnisse = "[";
    for (const double y : signale) {
        const Analysenergebnis e = k.Ergebnis(y);
        ergebnisse += (ergebnisse.size() > 1 ? "," : "");
        ergebnisse += "{\"Y\":" + Json_Zahl(e.Y) + ",\"X\":" + Json_Zahl(e.X) + ",\"Delta\":" + Json_Zahl(e.Delta) +
                      ",\"Unten\":" + Json_Zahl(e.Unten) + ",\"Oben\":" + Json_Zahl(e.Oben) + "}";
    }
    ergebnisse += "]";
    // Weighted only, so that an unweighted calibration's output stays as it was.
    const std::string gewichtung =
        k.Gewichtet() ? ",\"Gewichtung\":" + Json_Text(Gewichtungsschluessel(k.Einstellungen.Gewichte)) : "";
    return "{\"n\":" + std::to_string(k.N) + gewichtung + ",\"a\":" + Json_Zahl(k.A) + ",\"b\":" + Json_Zahl(k.B) +
           ",\"s_y\":" + Json_Zahl(k.S_y) + ",\"s_x0\":" + Json_Zahl(k.S_x0) + ",\"V_x0\":" + Json_Zahl(k.V_x0) +
           ",\"y_k\":" + Json_Zahl(k.Y_k) + ",\"x_NG\":" + Json_Zahl(k.X_NG) + ",\"x_EG\":" + Json_Zahl(k.X_EG) +
           ",\"x_BG\":" + Json_Zahl(k.X_BG) + ",\"Mandel\":" + Pruefung_Json(k.Mandel, "linear") +
           ",\"Varianzhomogenitaet\":" + Pruefung_Json(k.Varianzhomogenitaet, "homogen") +
           ",\"Ergebnisse\":" + ergebnisse + ",\"Ok\":" + (k.Ok ? "true" : "false") +
           ",\"Meldung\":" + Json_Text(Meldung(k)) + "}\n";
}

} // namespace fitwerk
