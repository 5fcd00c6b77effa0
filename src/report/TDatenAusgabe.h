#pragma once

#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "report/Berichtsziel.h"
#include "report/Zahlenstil.h"

#include <string>

namespace fitwerk {

class TDaten;
class TRegression;

// Writes the HTML report page line by line: head, value table, statistics, foot. The
// lines go to a target as they are made (the page file, or a line list).
class TDatenAusgabe final {
public:
    const TDaten* Daten = nullptr;
    const TRegression* Regression = nullptr;
    // Number settings and locale used; default to the process-wide ones.
    const Ausgabeformate* Formate = nullptr;
    const Gebietsschema* Format = nullptr;
    // Date shown in the description line, as day, month, year; today when year is 0.
    int Tag = 0, Monat = 0, Jahr = 0;
    // At most this many rows of the value table, followed by a note of how many are left
    // out; all when negative. The viewer's copy of a page too long for it to lay out.
    int Tabellenzeilen = -1;

    void Prepare(Berichtsziel& ziel) const;
    void WerteTabelle(Berichtsziel& ziel) const;
    void StatistischeWerte(Berichtsziel& ziel) const;
    void Finish(Berichtsziel& ziel) const;
    // The same on a line list; Prepare empties it first.
    void Prepare(Zeilenliste& text) const;
    void WerteTabelle(Zeilenliste& text) const;
    void StatistischeWerte(Zeilenliste& text) const;
    void Finish(Zeilenliste& text) const;

    // The complete page: Prepare, WerteTabelle, StatistischeWerte, Finish.
    void Seite(Berichtsziel& ziel) const;
    [[nodiscard]] Zeilenliste Seite() const;
    // The page's file bytes (as Seite_Kodieren gives them), handed on in pieces as made.
    void Seite_Kodiert(const Dateistrom& ausgabe) const;
    // Writes the page file atomically, never holding the page whole; raises EDateifehler,
    // and passes on a fault of the curve, leaving an earlier file as it was.
    void Seite_Schreiben(const std::string& pfad) const;

private:
    // After the statistics: the coefficients with standard errors and confidence
    // intervals of a least-squares model, and the ranking of a search.
    void Koeffiziententabelle(Berichtsziel& ziel) const;
    // The further tables the current model adds below its coefficients.
    void Modelltabellen(Berichtsziel& ziel) const;
    void Modellvergleich(Berichtsziel& ziel) const;
};

// Escapes a user text for the page: &, <, >, " become entities, characters outside
// ISO-8859-1 numeric character references.
std::string Html_Text(const std::string& text);

// The page as the report command writes it: every line followed by CR LF, encoded in
// ISO-8859-1 (characters outside it as numeric references), no byte-order mark.
std::string Seite_Kodieren(const Zeilenliste& text);

} // namespace fitwerk
