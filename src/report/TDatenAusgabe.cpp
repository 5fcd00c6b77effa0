#include "report/TDatenAusgabe.h"

#include "base/Datumstext.h"
#include "base/Textkodierung.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/Berichtszeilen.h"
#include "report/Kalibrierabschnitt.h"
#include "report/Seitenstrom.h"
#include "report/Statustext.h"
#include "report/Zeilenziel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace fitwerk {

void TDatenAusgabe::Prepare(Berichtsziel& ziel) const
{
    int tag = Tag, monat = Monat, jahr = Jahr;
    if (jahr == 0) {
        const std::time_t jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm ortszeit{};
        localtime_r(&jetzt, &ortszeit);
        tag = ortszeit.tm_mday;
        monat = ortszeit.tm_mon + 1;
        jahr = ortszeit.tm_year + 1900;
    }
    const std::string titel = Html_Text(Daten->Titel);
    const Gebietsschema& format = Format ? *Format : Systemformat();

    for (const std::string& zeile : {
             std::string(R"(<!doctype html public "-//w3c//dtd html 4.0 transitional//en">)"),
             std::string("<html>"),
             std::string("<head>"),
             std::string(R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)"),
             std::string(R"(<meta name="generator" content="Fitwerk">)"),
             R"(<meta name="description" content=")" +
                 Eingesetzt(Uebersetzt("TDatenAusgabe", "%1, Auswertung vom %2"),
                            {titel, Datum_Text(format, tag, monat, jahr)}) +
                 R"(">)",
             std::string(R"(<meta name="keywords" content="Fitwerk">)"),
             std::string(R"(<meta name="author" content="Quistel">)"),
             std::string(R"(<meta name="Classification" content="misc">)"),
             std::string(R"(<meta name="revisit-after" content="7 days">)"),
             "<title>" + titel + "</title>",
             std::string("<style>table{    color: #111111;    line-height: 1.4em;    text-align: left;    margin-bottom: 1em;"
                         "    border-style: solid;    border-collapse: collapse;    border-width: 1px;    font-size: small;"
                         "    background-color: #EEEEEE;}th{    background-color: #C0C0C0;    border-style: solid;"
                         "    border-width: 1px;}tr{    border-style: solid;    border-width: 1px;}</style>"),
             std::string("</head>"),
             std::string("<body>"),
         })
        ziel.Zeile(zeile);
}

void TDatenAusgabe::WerteTabelle(Berichtsziel& ziel) const
{
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();

    for (const std::string& zeile : {
             "<h2>" + Uebersetzt("TDatenAusgabe", "Wertetabelle") + "</h2>",
             std::string(R"(<table border="1">)"),
             std::string("<tr>"),
             R"(<th border="1">)" + Uebersetzt("TDatenAusgabe", "Nr") + "</th>",
             "<th>" + Html_Text(Daten->DimensionX) + "</th>",
             "<th>" + Html_Text(Daten->DimensionY) + "</th>",
             "<th>" + Uebersetzt("TDatenAusgabe", "Ausschluss") + "</th>",
             "<th>" + Html_Text(Regression->Funcstr()) + "</th>",
             std::string("</tr>"),
         })
        ziel.Zeile(zeile);

    // One line buffer for all cells: a table of millions of points makes no string per cell.
    constexpr std::string_view anfang = R"(<td align="right">)";
    constexpr std::string_view ende = "</td>";
    std::string zelle(anfang);
    const auto rechts = [&](std::string_view inhalt) {
        zelle.resize(anfang.size());
        zelle += inhalt;
        zelle += ende;
        ziel.Zeile(zelle);
    };
    char nummer[16];
    std::size_t i = 0;
    const std::size_t gezeigt = Tabellenzeilen < 0 ? Daten->Feld().size()
                                                   : std::min(Daten->Feld().size(), static_cast<std::size_t>(Tabellenzeilen));
    for (const Werttyp& punkt : Daten->Feld()) {
        if (i == gezeigt)
            break;
        ziel.Zeile("<tr>");
        rechts(std::string_view(nummer, static_cast<std::size_t>(std::to_chars(nummer, nummer + sizeof nummer, ++i).ptr - nummer)));
        rechts(Zahl2Text(punkt.X, formate.FormatX, formate.DigitsX, format));
        rechts(Zahl2Text(punkt.Y, formate.FormatY, formate.DigitsY, format));
        if (punkt.Ausschluss)
            rechts("&radic;");
        else
            ziel.Zeile("<td></td>");
        // A fault of the curve ends the table here; the caller abandons the report.
        rechts(Zahl2Text(Regression->Funktion(punkt.X), formate.FormatY, formate.DigitsY, format));
        ziel.Zeile("</tr>");
    }
    ziel.Zeile("</table>");
    if (gezeigt < Daten->Feld().size())
        ziel.Zeile("<p><i>" +
                   Eingesetzt(Uebersetzt("TDatenAusgabe",
                                         "Angezeigt sind die ersten %1 von %2 Zeilen der Wertetabelle. Die "
                                         "vollständige Auswertung schreibt „Datei › Speichern unter…“."),
                              {std::to_string(gezeigt), std::to_string(Daten->Feld().size())}) +
                   "</i></p>");
}

void TDatenAusgabe::StatistischeWerte(Berichtsziel& ziel) const
{
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();
    const TRegression& r = *Regression;
    const auto statistik = [&](double wert) { return Statistiktext(wert, formate, format); };

    ziel.Zeile("<h2>" + Uebersetzt("TDatenAusgabe", "Statistische Werte") + "</h2>");
    ziel.Zeile(R"(<table border="1">)");
    ziel.Zeile("<tr>");
    ziel.Zeile("<th>" + Uebersetzt("TDatenAusgabe", "Regressionsart") + "</th><th>" + Html_Text(r.Art()) +
               "</th>");
    ziel.Zeile("</tr>");
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Gleichungstyp:"), Html_Text(r.Funcstr()));
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Gleichung:"), Html_Text(r.Gleichung()));
    const Modell& modell = r.Aktuelles_Modell();
    const auto zeilen = [&](const std::vector<Berichtszeile>& liste) {
        for (const Berichtszeile& z : liste)
            Namenszeile(ziel, z.Name,
                  z.Text ? Html_Text(*z.Text) : z.Kennzahl ? Kennzahl_Text(z.Wert, 4, format) : statistik(z.Wert));
    };
    zeilen(modell.Koeffizientenzeilen());
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Anzahl der Meßwerte:"), std::to_string(r.Anzahl()));
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "davon ausgeschlossen:"), std::to_string(r.Ausgeschlossen()));
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Paralellbestimmungen:"), std::to_string(r.Paralellbestimmungen()));
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Korrelationsoeffizient R:"), Kennzahl_Text(r.Regression(), 4, format));
    Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Bestimmtheitmaß R²:"), Kennzahl_Text(r.R2(), 4, format));
    zeilen(modell.Guetezeilen());
    // Only a weighting adds rows, so the report of an unweighted fit stays as it was.
    const std::optional<std::string> gewichtung = Gewichtungstext(r);
    if (gewichtung)
        Namenszeile(ziel, Uebersetzt("TDatenAusgabe", "Gewichtung:"), Html_Text(*gewichtung));
    if (modell.Gewichtet()) {
        Namenszeile(ziel, Html_Text(Uebersetzt("TDatenAusgabe", "χ²:")), statistik(modell.Chi2()));
        Namenszeile(ziel, Html_Text(Uebersetzt("TDatenAusgabe", "reduziertes χ²:")),
                    statistik(Reduziertes_Chi2(modell.Chi2(), modell.Chi2_Freiheitsgrade())));
    }
    ziel.Zeile("</table>");
    if (modell.Gewichtet() && modell.Gewichte() == Gewichtung::U2)
        ziel.Zeile("<p>" + Html_Text(Uebersetzt("Statustext", Bandannahme_U2)) + "</p>");
    if (formate.Kalibrierung)
        Kalibrierabschnitt(ziel, r, formate, format);
    Koeffiziententabelle(ziel);
    Modelltabellen(ziel);
    Modellvergleich(ziel);
}

void TDatenAusgabe::Modelltabellen(Berichtsziel& ziel) const
{
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();
    for (const Berichtstabelle& tabelle : Regression->Aktuelles_Modell().Berichtstabellen()) {
        ziel.Zeile("<h2>" + Html_Text(tabelle.Titel) + "</h2>");
        ziel.Zeile(R"(<table border="1">)");
        std::string kopf;
        for (const std::string& spalte : tabelle.Kopf)
            kopf += "<th>" + Html_Text(spalte) + "</th>";
        ziel.Zeile("<tr>");
        ziel.Zeile(kopf);
        ziel.Zeile("</tr>");
        for (const std::vector<Berichtszelle>& zeile : tabelle.Zeilen) {
            std::string zellen;
            for (const Berichtszelle& zelle : zeile)
                zellen += zelle.Zahl ? Rechte_Zelle(Statistiktext(*zelle.Zahl, formate, format))
                                     : "<td>" + Html_Text(zelle.Text) + "</td>";
            ziel.Zeile("<tr>");
            ziel.Zeile(zellen);
            ziel.Zeile("</tr>");
        }
        ziel.Zeile("</table>");
    }
}

void TDatenAusgabe::Koeffiziententabelle(Berichtsziel& ziel) const
{
    const std::vector<Koeffizient> koeffizienten = Regression->Koeffizienten();
    if (koeffizienten.empty())
        return;
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();
    const auto statistik = [&](double wert) { return Statistiktext(wert, formate, format); };
    ziel.Zeile("<h2>" + Uebersetzt("TDatenAusgabe", "Koeffizienten") + "</h2>");
    if (const std::string bezug = Regression->Koeffizientenbezug(); !bezug.empty())
        ziel.Zeile("<p>" +
                   Eingesetzt(Uebersetzt("TDatenAusgabe", "Koeffizienten der angepassten Geraden %1"),
                              {Html_Text(bezug)}) +
                   "</p>");
    ziel.Zeile(R"(<table border="1">)");
    ziel.Zeile("<tr>");
    ziel.Zeile(Kopfzellen({Uebersetzt("TDatenAusgabe", "Koeffizient"), Uebersetzt("TDatenAusgabe", "Wert"),
                           Uebersetzt("TDatenAusgabe", "Standardfehler"),
                           Uebersetzt("TDatenAusgabe", "95 % Vertrauensbereich von"), Uebersetzt("TDatenAusgabe", "bis")}));
    ziel.Zeile("</tr>");
    for (const Koeffizient& k : koeffizienten) {
        ziel.Zeile("<tr>");
        ziel.Zeile("<td>" + Html_Text(k.Name) + "</td>" + Rechte_Zelle(statistik(k.Wert)) + Rechte_Zelle(statistik(k.Standardfehler)) +
                   Rechte_Zelle(statistik(k.Untergrenze)) + Rechte_Zelle(statistik(k.Obergrenze)));
        ziel.Zeile("</tr>");
    }
    ziel.Zeile("</table>");
}

void TDatenAusgabe::Modellvergleich(Berichtsziel& ziel) const
{
    const std::vector<Modellrang>& rangfolge = Regression->Rangfolge();
    if (rangfolge.empty())
        return;
    const Gebietsschema& format = Format ? *Format : Systemformat();
    ziel.Zeile("<h2>" + Uebersetzt("TDatenAusgabe", "Modellvergleich") + "</h2>");
    ziel.Zeile(R"(<table border="1">)");
    ziel.Zeile("<tr>");
    ziel.Zeile(Kopfzellen({Uebersetzt("TDatenAusgabe", "Rang"), Uebersetzt("TDatenAusgabe", "Regressionsart"),
                           Uebersetzt("TDatenAusgabe", "Gleichungstyp"),
                           Uebersetzt("TDatenAusgabe", "korrigiertes Bestimmtheitsmaß R²")}));
    ziel.Zeile("</tr>");
    int rang = 0;
    for (const Modellrang& modell : rangfolge) {
        const Modelltext modelltext = Modelltexte(modell.Modus);
        const std::string guete = std::isnan(modell.Guete)   ? Uebersetzt("TDatenAusgabe", "nicht anwendbar")
                                  : std::isinf(modell.Guete) ? Uebersetzt("TDatenAusgabe", "nicht bestimmbar")
                                                             : Format_F(modell.Guete, 6, format);
        ziel.Zeile("<tr>");
        ziel.Zeile(Rechte_Zelle(std::isnan(modell.Guete) ? "" : std::to_string(++rang)) + "<td>" +
                   Html_Text(modelltext.Art) + "</td><td>" + Html_Text(modelltext.Funcstr) + "</td>" + Rechte_Zelle(guete));
        ziel.Zeile("</tr>");
    }
    ziel.Zeile("</table>");
}

void TDatenAusgabe::Finish(Berichtsziel& ziel) const
{
    ziel.Zeile("</body>");
    ziel.Zeile("</html>");
}

void TDatenAusgabe::Prepare(Zeilenliste& text) const
{
    text.clear();
    Zeilenziel ziel(text);
    Prepare(ziel);
}

void TDatenAusgabe::WerteTabelle(Zeilenliste& text) const
{
    Zeilenziel ziel(text);
    WerteTabelle(ziel);
}

void TDatenAusgabe::StatistischeWerte(Zeilenliste& text) const
{
    Zeilenziel ziel(text);
    StatistischeWerte(ziel);
}

void TDatenAusgabe::Finish(Zeilenliste& text) const
{
    Zeilenziel ziel(text);
    Finish(ziel);
}

void TDatenAusgabe::Seite(Berichtsziel& ziel) const
{
    Prepare(ziel);
    WerteTabelle(ziel);
    StatistischeWerte(ziel);
    Finish(ziel);
}

Zeilenliste TDatenAusgabe::Seite() const
{
    Zeilenliste z;
    Zeilenziel ziel(z);
    Seite(ziel);
    return z;
}

void TDatenAusgabe::Seite_Kodiert(const Dateistrom& ausgabe) const
{
    Seitenstrom strom(ausgabe);
    Seite(strom);
    strom.Abschliessen();
}

void TDatenAusgabe::Seite_Schreiben(const std::string& pfad) const
{
    Datei_Strom_Schreiben(pfad, [this](const Dateistrom& ausgabe) { Seite_Kodiert(ausgabe); });
}

std::string Html_Text(const std::string& text)
{
    std::string maskiert;
    for (char c : text) {
        switch (c) {
        case '&': maskiert += "&amp;"; break;
        case '<': maskiert += "&lt;"; break;
        case '>': maskiert += "&gt;"; break;
        case '"': maskiert += "&quot;"; break;
        default: maskiert += c;
        }
    }
    // Characters beyond ISO-8859-1 become references; the rest goes back to UTF-8.
    return Latin1_Als_Utf8(Latin1_Html_Kodieren(maskiert));
}

std::string Seite_Kodieren(const Zeilenliste& text)
{
    std::string seite;
    Seitenstrom strom([&seite](std::string_view stueck) { seite += stueck; });
    for (const std::string& zeile : text)
        strom.Zeile(zeile);
    strom.Abschliessen();
    return seite;
}

} // namespace fitwerk
