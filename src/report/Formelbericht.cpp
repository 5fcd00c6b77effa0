#include "report/Formelbericht.h"

#include "formula/Formelmodell.h"
#include "report/Berichtszeilen.h"
#include "report/Statustext.h"
#include "report/TDatenAusgabe.h"

#include <cmath>

namespace fitwerk {

namespace {

// Beyond this the two parameters can hardly be told apart by the data.
constexpr double Starke_Korrelation = 0.99;

void Kennzahlen(Berichtsziel& ziel, const Formelmodell& modell, const Ausgabeformate& formate,
                const Gebietsschema& format)
{
    const auto statistik = [&](double wert) { return Statistiktext(wert, formate, format); };
    Namenszeile(ziel, "Gleichung:", Html_Text(modell.Gleichung()));
    Namenszeile(ziel, "Anzahl der Meßwerte:", std::to_string(modell.Anzahl()));
    Namenszeile(ziel, "Freiheitsgrade:", std::to_string(modell.Freiheitsgrade()));
    Namenszeile(ziel, "Restquadratsumme:", statistik(modell.Restquadratsumme()));
    Namenszeile(ziel, "Reststandardabweichung:", statistik(modell.Reststandardabweichung()));
    Namenszeile(ziel, "Bestimmtheitsmaß R² in Y:", Kennzahl_Text(modell.R2(), 4, format));
    Namenszeile(ziel, "korrigiertes Bestimmtheitsmaß R²:", Kennzahl_Text(modell.R2_Adjustiert(), 4, format));
    Namenszeile(ziel, "Akaike-Informationskriterium AIC:", statistik(modell.AIC()));
    Namenszeile(ziel, "Iterationen:", std::to_string(modell.Iterationen()));
    Namenszeile(ziel, "Abbruch der Suche:", Html_Text(modell.Abbruchgrund()));
    if (!modell.Warnung().empty())
        Namenszeile(ziel, "Hinweis:", Html_Text(modell.Warnung()));
}

void Parametertabelle(Berichtsziel& ziel, const Formelmodell& modell, const Ausgabeformate& formate,
                      const Gebietsschema& format)
{
    const auto statistik = [&](double wert) { return Statistiktext(wert, formate, format); };
    ziel.Zeile("<h2>Parameter</h2>");
    Tabellenkopf(ziel, {"Parameter", "Wert", "Standardfehler", "95 % Vertrauensbereich von", "bis", "fest"});
    for (const Parameterergebnis& p : modell.Parameter()) {
        ziel.Zeile("<tr>");
        ziel.Zeile("<td>" + Html_Text(p.name) + "</td>" + Rechte_Zelle(statistik(p.wert)) +
                   Rechte_Zelle(statistik(p.standardfehler)) + Rechte_Zelle(statistik(p.untergrenze)) +
                   Rechte_Zelle(statistik(p.obergrenze)) + "<td>" + (p.fest ? "fest" : "") + "</td>");
        ziel.Zeile("</tr>");
    }
    ziel.Zeile("</table>");
}

void Korrelationsmatrix(Berichtsziel& ziel, const Formelmodell& modell, const Gebietsschema& format)
{
    const std::vector<std::string> namen = modell.Freie_Parameter();
    if (namen.size() < 2)
        return;
    ziel.Zeile("<h2>Korrelationen der Parameter</h2>");
    std::vector<std::string> kopf = {""};
    for (const std::string& name : namen)
        kopf.push_back(Html_Text(name));
    Tabellenkopf(ziel, kopf);
    bool stark = false;
    for (std::size_t a = 0; a < namen.size(); ++a) {
        std::string zeile = "<td>" + Html_Text(namen[a]) + "</td>";
        for (std::size_t b = 0; b < namen.size(); ++b) {
            const double r = modell.Korrelation(a, b);
            const std::string text = Kennzahl_Text(r, 4, format);
            const bool markiert = a != b && std::fabs(r) > Starke_Korrelation;
            stark = stark || markiert;
            zeile += Rechte_Zelle(markiert ? "<b>" + text + "</b>" : text);
        }
        ziel.Zeile("<tr>");
        ziel.Zeile(zeile);
        ziel.Zeile("</tr>");
    }
    ziel.Zeile("</table>");
    if (stark)
        ziel.Zeile("<p><b>Warnung:</b> Fett gedruckte Parameterpaare korrelieren stark (|r| &gt; 0" +
                   format.Dezimaltrenner +
                   "99): die Daten bestimmen sie kaum unabhängig voneinander, das Modell hat womöglich zu viele "
                   "Parameter.</p>");
}

} // namespace

void Formelbericht(Berichtsziel& ziel, const Formelmodell& modell, const Ausgabeformate& formate,
                   const Gebietsschema& format)
{
    ziel.Zeile("<h2>Eigene Formel</h2>");
    ziel.Zeile(R"(<table border="1">)");
    Namenszeile(ziel, "Formel:", Html_Text("Y = " + modell.Einstellung().Ausdruck));
    if (!modell.Angepasst()) {
        ziel.Zeile("</table>");
        ziel.Zeile("<p>Die Formel ist nicht angepasst.</p>");
        return;
    }
    Kennzahlen(ziel, modell, formate, format);
    ziel.Zeile("</table>");
    Parametertabelle(ziel, modell, formate, format);
    Korrelationsmatrix(ziel, modell, format);
}

} // namespace fitwerk
