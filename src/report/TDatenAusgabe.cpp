#include "report/TDatenAusgabe.h"

#include "base/Datumstext.h"
#include "base/Textkodierung.h"
#include "base/Zahlformat.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/Kalibrierabschnitt.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fitwerk {

namespace {

std::string Zelle(const std::string& inhalt)
{
    return "<td align=\"right\">" + inhalt + "</td>";
}

// One row of the statistics table: "<tr>", the row's line, "</tr>".
void Zeile(Zeilenliste& text, const std::string& name, const std::string& wert)
{
    text.emplace_back("<tr>");
    text.push_back("<td>" + name + "</td><td>" + wert + "</td>");
    text.emplace_back("</tr>");
}

} // namespace

void TDatenAusgabe::Prepare(Zeilenliste& text) const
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

    text.clear();
    text.insert(text.end(), {
        R"(<!doctype html public "-//w3c//dtd html 4.0 transitional//en">)",
        "<html>",
        "<head>",
        R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)",
        R"(<meta name="generator" content="Fitwerk">)",
        R"(<meta name="description" content=")" + titel + ", Auswertung vom " +
            Datum_Text(format, tag, monat, jahr) + R"(">)",
        R"(<meta name="keywords" content="Fitwerk">)",
        R"(<meta name="author" content="Quistel">)",
        R"(<meta name="Classification" content="misc">)",
        R"(<meta name="revisit-after" content="7 days">)",
        "<title>" + titel + "</title>",
        "<style>table{    color: #111111;    line-height: 1.4em;    text-align: left;    margin-bottom: 1em;"
        "    border-style: solid;    border-collapse: collapse;    border-width: 1px;    font-size: small;"
        "    background-color: #EEEEEE;}th{    background-color: #C0C0C0;    border-style: solid;"
        "    border-width: 1px;}tr{    border-style: solid;    border-width: 1px;}</style>",
        "</head>",
        "<body>",
    });
}

void TDatenAusgabe::WerteTabelle(Zeilenliste& text) const
{
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();

    text.insert(text.end(), {
        "<h2>Wertetabelle</h2>",
        R"(<table border="1">)",
        "<tr>",
        R"(<th border="1">Nr</th>)",
        "<th>" + Html_Text(Daten->DimensionX) + "</th>",
        "<th>" + Html_Text(Daten->DimensionY) + "</th>",
        "<th>Ausschluss</th>",
        "<th>" + Html_Text(Regression->Funcstr()) + "</th>",
        "</tr>",
    });
    int nummer = 0;
    for (const Werttyp& punkt : Daten->Feld()) {
        text.emplace_back("<tr>");
        text.push_back(Zelle(std::to_string(++nummer)));
        text.push_back(Zelle(Zahl2Text(punkt.X, formate.FormatX, formate.DigitsX, format)));
        text.push_back(Zelle(Zahl2Text(punkt.Y, formate.FormatY, formate.DigitsY, format)));
        text.emplace_back(punkt.Ausschluss ? Zelle("&radic;") : "<td></td>");
        // A fault of the curve ends the table here; the caller abandons the report.
        text.push_back(Zelle(Zahl2Text(Regression->Funktion(punkt.X), formate.FormatY, formate.DigitsY, format)));
        text.emplace_back("</tr>");
    }
    text.emplace_back("</table>");
}

void TDatenAusgabe::StatistischeWerte(Zeilenliste& text) const
{
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();
    const TRegression& r = *Regression;
    const auto statistik = [&](double wert) { return Zahl2Text(wert, formate.FormatStat, formate.DigitsStat, format); };

    text.emplace_back("<h2>Statistische Werte</h2>");
    text.emplace_back(R"(<table border="1">)");
    text.emplace_back("<tr>");
    text.push_back("<th>Regressionsart</th><th>" + Html_Text(r.Art()) + "</th>");
    text.emplace_back("</tr>");
    Zeile(text, "Gleichungstyp:", Html_Text(r.Funcstr()));
    Zeile(text, "Gleichung:", Html_Text(r.Gleichung()));
    Zeile(text, "mit A:", statistik(r.A()));
    Zeile(text, "mit B:", statistik(r.B()));
    if (r.Mode() == Q_Regression)
        Zeile(text, "mit C:", statistik(r.C()));
    Zeile(text, "Anzahl der Meßwerte:", std::to_string(r.Anzahl()));
    Zeile(text, "davon ausgeschlossen:", std::to_string(r.Ausgeschlossen()));
    Zeile(text, "Paralellbestimmungen:", std::to_string(r.Paralellbestimmungen()));
    Zeile(text, "Korrelationsoeffizient R:", Format_F(r.Regression(), 4, format));
    Zeile(text, "Bestimmtheitmaß R²:", Format_F(r.R2(), 4, format));
    if (r.Mode() == L_Regression) {
        Zeile(text, "mit Y=0:", statistik(r.Nullstelle()));
        Zeile(text, "Standardabweichung A:", statistik(r.Standardfehler_A()));
        Zeile(text, "Reststandardabweichung:", statistik(r.Standard_X()));
        Zeile(text, "Standardabweichung B:", statistik(r.Standard_Y()));
        Zeile(text, "Kovarianz:", statistik(r.Korrelation()));
        Zeile(text, "Varianz:", statistik(r.Varianz()));
    }
    text.emplace_back("</table>");
    if (formate.Kalibrierung)
        Kalibrierabschnitt(text, r, formate, format);
    Koeffiziententabelle(text);
    Modellvergleich(text);
}

void TDatenAusgabe::Koeffiziententabelle(Zeilenliste& text) const
{
    const std::vector<Koeffizient> koeffizienten = Regression->Koeffizienten();
    if (koeffizienten.empty())
        return;
    const Ausgabeformate& formate = Formate ? *Formate : Zahlformate();
    const Gebietsschema& format = Format ? *Format : Systemformat();
    const auto statistik = [&](double wert) { return Zahl2Text(wert, formate.FormatStat, formate.DigitsStat, format); };
    text.emplace_back("<h2>Koeffizienten</h2>");
    if (const std::string bezug = Regression->Koeffizientenbezug(); !bezug.empty())
        text.push_back("<p>Koeffizienten der angepassten Geraden " + Html_Text(bezug) + "</p>");
    text.emplace_back(R"(<table border="1">)");
    text.emplace_back("<tr>");
    text.emplace_back("<th>Koeffizient</th><th>Wert</th><th>Standardfehler</th>"
                      "<th>95 % Vertrauensbereich von</th><th>bis</th>");
    text.emplace_back("</tr>");
    for (const Koeffizient& k : koeffizienten) {
        text.emplace_back("<tr>");
        text.push_back("<td>" + Html_Text(k.Name) + "</td>" + Zelle(statistik(k.Wert)) + Zelle(statistik(k.Standardfehler)) +
                       Zelle(statistik(k.Untergrenze)) + Zelle(statistik(k.Obergrenze)));
        text.emplace_back("</tr>");
    }
    text.emplace_back("</table>");
}

void TDatenAusgabe::Modellvergleich(Zeilenliste& text) const
{
    const std::vector<Modellrang>& rangfolge = Regression->Rangfolge();
    if (rangfolge.empty())
        return;
    const Gebietsschema& format = Format ? *Format : Systemformat();
    text.emplace_back("<h2>Modellvergleich</h2>");
    text.emplace_back(R"(<table border="1">)");
    text.emplace_back("<tr>");
    text.emplace_back("<th>Rang</th><th>Regressionsart</th><th>Gleichungstyp</th>"
                      "<th>korrigiertes Bestimmtheitsmaß R²</th>");
    text.emplace_back("</tr>");
    int rang = 0;
    for (const Modellrang& modell : rangfolge) {
        const Modelltext modelltext = Modelltexte(modell.Modus);
        const std::string guete = std::isnan(modell.Guete)   ? "nicht anwendbar"
                                  : std::isinf(modell.Guete) ? "nicht bestimmbar"
                                                             : Format_F(modell.Guete, 6, format);
        text.emplace_back("<tr>");
        text.push_back(Zelle(std::isnan(modell.Guete) ? "" : std::to_string(++rang)) + "<td>" +
                       Html_Text(modelltext.Art) + "</td><td>" + Html_Text(modelltext.Funcstr) + "</td>" +
                       Zelle(guete));
        text.emplace_back("</tr>");
    }
    text.emplace_back("</table>");
}

void TDatenAusgabe::Finish(Zeilenliste& text) const
{
    text.emplace_back("</body>");
    text.emplace_back("</html>");
}

Zeilenliste TDatenAusgabe::Seite() const
{
    Zeilenliste z;
    Prepare(z);
    WerteTabelle(z);
    StatistischeWerte(z);
    Finish(z);
    return z;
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
    std::string utf8;
    for (const char c : Latin1_Html_Kodieren(maskiert)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string Seite_Kodieren(const Zeilenliste& text)
{
    std::string seite;
    for (const std::string& zeile : text)
        seite += zeile + "\r\n";
    return Latin1_Html_Kodieren(seite);
}

} // namespace fitwerk
