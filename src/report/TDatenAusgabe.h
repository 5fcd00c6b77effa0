#pragma once

#include "base/Gebietsschema.h"
#include "report/Zahlenstil.h"

#include <string>
#include <vector>

namespace fitwerk {

class TDaten;
class TRegression;

using Zeilenliste = std::vector<std::string>; // UTF-8 lines without line ends

// Writes the HTML report page as a list of lines: head, value table, statistics, foot.
class TDatenAusgabe final {
public:
    const TDaten* Daten = nullptr;
    const TRegression* Regression = nullptr;
    // Number settings and locale used; default to the process-wide ones.
    const Ausgabeformate* Formate = nullptr;
    const Gebietsschema* Format = nullptr;
    // Date shown in the description line, as day, month, year; today when year is 0.
    int Tag = 0, Monat = 0, Jahr = 0;

    void Prepare(Zeilenliste& text) const;
    void WerteTabelle(Zeilenliste& text) const;
    void StatistischeWerte(Zeilenliste& text) const;
    void Finish(Zeilenliste& text) const;

    // The complete page: Prepare, WerteTabelle, StatistischeWerte, Finish.
    [[nodiscard]] Zeilenliste Seite() const;

private:
    // After the statistics: the coefficients with standard errors and confidence
    // intervals of a least-squares model, and the ranking of a search.
    void Koeffiziententabelle(Zeilenliste& text) const;
    void Modellvergleich(Zeilenliste& text) const;
};

// Escapes a user text for the page: &, <, >, " become entities, characters outside
// ISO-8859-1 numeric character references.
std::string Html_Text(const std::string& text);

// The page as the report command writes it: every line followed by CR LF, encoded in
// ISO-8859-1 (characters outside it as numeric references), no byte-order mark.
std::string Seite_Kodieren(const Zeilenliste& text);

} // namespace fitwerk
