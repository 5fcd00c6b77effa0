#include "report/Berichtszeilen.h"

#include <cmath>

namespace fitwerk {

std::string Statistiktext(double wert, const Ausgabeformate& formate, const Gebietsschema& format)
{
    return std::isnan(wert) ? "&ndash;" : Zahl2Text(wert, formate.FormatStat, formate.DigitsStat, format);
}

std::string Rechte_Zelle(const std::string& inhalt)
{
    return "<td align=\"right\">" + inhalt + "</td>";
}

std::string Kopfzellen(std::initializer_list<std::string> texte)
{
    std::string zeile;
    for (const std::string& text : texte)
        zeile += "<th>" + text + "</th>";
    return zeile;
}

void Namenszeile(Berichtsziel& ziel, const std::string& name, const std::string& wert)
{
    ziel.Zeile("<tr>");
    ziel.Zeile("<td>" + name + "</td><td>" + wert + "</td>");
    ziel.Zeile("</tr>");
}

} // namespace fitwerk
