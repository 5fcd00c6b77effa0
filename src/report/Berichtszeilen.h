#pragma once

#include "base/Gebietsschema.h"
#include "report/Berichtsziel.h"
#include "report/Zahlenstil.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace fitwerk {

// Small pieces the report's sections build their tables from.

// A statistic in the report's format; an undefined one (NaN) is a dash.
std::string Statistiktext(double wert, const Ausgabeformate& formate, const Gebietsschema& format);
// A right-aligned table cell.
std::string Rechte_Zelle(const std::string& inhalt);
// A row of header cells, the texts as they are (already fit for the page).
std::string Kopfzellen(std::initializer_list<std::string> texte);
// One row of a two-column table: "<tr>", the row's line, "</tr>".
void Namenszeile(Berichtsziel& ziel, const std::string& name, const std::string& wert);

} // namespace fitwerk
