#include "report/Kalibrierabschnitt.h"

#include "calibration/Kalibriertabelle.h"
#include "calibration/Kalibriertexte.h"
#include "regression/TRegression.h"

#include <string>

namespace fitwerk {

namespace {

void Zeile(Zeilenliste& text, const std::string& name, const std::string& symbol, const std::string& wert)
{
    text.emplace_back("<tr>");
    text.push_back("<td>" + name + ":</td><td>" + symbol + "</td><td>" + wert + "</td>");
    text.emplace_back("</tr>");
}

} // namespace

void Kalibrierabschnitt(Zeilenliste& text, const TRegression& regression, const Ausgabeformate& formate,
                        const Gebietsschema& format)
{
    text.emplace_back("<h2>Kalibrierung nach DIN 32645</h2>");
    if (regression.Mode() != L_Regression) {
        text.push_back("<p>" + Html_Text(Kalibriertext::Nur_Linear) + "</p>");
        return;
    }
    const Kalibrierung k = Kalibrieren(regression.Punkte(), Kalibriervorgaben());
    if (!k.Ok) {
        text.push_back("<p>" + Html_Text(k.Meldung) + "</p>");
        return;
    }
    const auto allgemein = [&](double wert) { return Zahl2Text(wert, Allgmein, 0, format); };
    const auto statistik = [&](double wert) { return Zahl2Text(wert, formate.FormatStat, formate.DigitsStat, format); };
    const auto x_wert = [&](double wert) { return Zahl2Text(wert, formate.FormatX, formate.DigitsX, format); };

    text.emplace_back(R"(<table border="1">)");
    text.emplace_back("<tr>");
    text.emplace_back("<th>Kenngr&ouml;&szlig;e</th><th>Symbol</th><th>Wert</th>");
    text.emplace_back("</tr>");
    Zeile(text, "Signifikanzniveau", "&alpha;", allgemein(k.Einstellungen.Alpha));
    Zeile(text, "Kehrwert der relativen Ergebnisunsicherheit", "k", allgemein(k.Einstellungen.K));
    Zeile(text, "Messungen der Analysenprobe", "m", std::to_string(k.Einstellungen.M));
    Zeile(text, "Anzahl der Kalibrierpunkte", "n", std::to_string(k.N));
    for (const Kalibrierzeile& z : Kalibriertabelle(k)) {
        const std::string index = *z.Index ? std::string("<sub>") + z.Index + "</sub>" : "";
        Zeile(text, Html_Text(z.Name), z.Symbol + index, statistik(z.Wert));
    }
    Zeile(text, "Arbeitsbereich", "", x_wert(k.X_Min) + " bis " + x_wert(k.X_Max));
    text.emplace_back("</table>");
    text.push_back("<p>" + Html_Text(k.BG_im_Arbeitsbereich() ? Kalibriertext::BG_Innen : Kalibriertext::BG_Aussen) +
                   "</p>");

    text.emplace_back(R"(<table border="1">)");
    text.emplace_back("<tr>");
    text.emplace_back("<th>Pr&uuml;fung</th><th>Pr&uuml;fwert PW</th><th>F (99 %)</th><th>Ergebnis</th>");
    text.emplace_back("</tr>");
    for (const Kalibrierpruefung& p : Kalibrierpruefungen(k)) {
        text.emplace_back("<tr>");
        if (p.Ergebnis)
            text.push_back("<td>" + Html_Text(p.Name) + "</td><td>" + statistik(p.Ergebnis->PW) + "</td><td>" +
                           statistik(p.Ergebnis->F) + "</td><td>" + Html_Text(p.Text) + "</td>");
        else
            text.push_back("<td>" + Html_Text(p.Name) + R"(</td><td colspan="3">)" + Html_Text(p.Text) + "</td>");
        text.emplace_back("</tr>");
    }
    text.emplace_back("</table>");
}

} // namespace fitwerk
