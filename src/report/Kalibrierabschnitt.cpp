#include "report/Kalibrierabschnitt.h"

#include "calibration/Kalibriertabelle.h"
#include "calibration/Kalibriertexte.h"
#include "regression/TRegression.h"

#include <string>

namespace fitwerk {

namespace {

void Zeile(Berichtsziel& ziel, const std::string& name, const std::string& symbol, const std::string& wert)
{
    ziel.Zeile("<tr>");
    ziel.Zeile("<td>" + name + ":</td><td>" + symbol + "</td><td>" + wert + "</td>");
    ziel.Zeile("</tr>");
}

} // namespace

void Kalibrierabschnitt(Berichtsziel& ziel, const TRegression& regression, const Ausgabeformate& formate,
                        const Gebietsschema& format)
{
    ziel.Zeile("<h2>Kalibrierung nach DIN 32645</h2>");
    if (!regression.Kalibrierbar()) {
        ziel.Zeile("<p>" + Html_Text(Kalibriertext::Nur_Linear) + "</p>");
        return;
    }
    const Kalibrierung k = Kalibrieren(regression);
    if (!k.Ok) {
        ziel.Zeile("<p>" + Html_Text(k.Meldung) + "</p>");
        return;
    }
    const auto allgemein = [&](double wert) { return Zahl2Text(wert, Allgmein, 0, format); };
    const auto statistik = [&](double wert) { return Zahl2Text(wert, formate.FormatStat, formate.DigitsStat, format); };
    const auto x_wert = [&](double wert) { return Zahl2Text(wert, formate.FormatX, formate.DigitsX, format); };

    ziel.Zeile(R"(<table border="1">)");
    ziel.Zeile("<tr>");
    ziel.Zeile("<th>Kenngr&ouml;&szlig;e</th><th>Symbol</th><th>Wert</th>");
    ziel.Zeile("</tr>");
    Zeile(ziel, "Signifikanzniveau", "&alpha;", allgemein(k.Einstellungen.Alpha));
    Zeile(ziel, "Kehrwert der relativen Ergebnisunsicherheit", "k", allgemein(k.Einstellungen.K));
    Zeile(ziel, "Messungen der Analysenprobe", "m", std::to_string(k.Einstellungen.M));
    Zeile(ziel, "Anzahl der Kalibrierpunkte", "n", std::to_string(k.N));
    if (k.Gewichtet()) {
        Zeile(ziel, "Gewichtung", "", Html_Text(Gewichtungstext(k.Einstellungen.Gewichte)));
        Zeile(ziel, "Reststandardabweichung der Gewichtseinheit", "s<sub>w</sub>", statistik(k.S_w));
    }
    for (const Kalibrierzeile& z : Kalibriertabelle(k)) {
        const std::string index = *z.Index ? std::string("<sub>") + z.Index + "</sub>" : "";
        Zeile(ziel, Html_Text(z.Name), z.Symbol + index, statistik(z.Wert));
    }
    Zeile(ziel, "Arbeitsbereich", "", x_wert(k.X_Min) + " bis " + x_wert(k.X_Max));
    ziel.Zeile("</table>");
    ziel.Zeile("<p>" + Html_Text(k.BG_im_Arbeitsbereich() ? Kalibriertext::BG_Innen : Kalibriertext::BG_Aussen) +
                   "</p>");
    if (k.Gewichtet())
        ziel.Zeile("<p>" + Html_Text(Kalibriertext::Gewichtet) + "</p>");

    ziel.Zeile(R"(<table border="1">)");
    ziel.Zeile("<tr>");
    ziel.Zeile("<th>Pr&uuml;fung</th><th>Pr&uuml;fwert PW</th><th>F (99 %)</th><th>Ergebnis</th>");
    ziel.Zeile("</tr>");
    for (const Kalibrierpruefung& p : Kalibrierpruefungen(k)) {
        ziel.Zeile("<tr>");
        if (p.Ergebnis)
            ziel.Zeile("<td>" + Html_Text(p.Name) + "</td><td>" + statistik(p.Ergebnis->PW) + "</td><td>" +
                           statistik(p.Ergebnis->F) + "</td><td>" + Html_Text(p.Text) + "</td>");
        else
            ziel.Zeile("<td>" + Html_Text(p.Name) + R"(</td><td colspan="3">)" + Html_Text(p.Text) + "</td>");
        ziel.Zeile("</tr>");
    }
    ziel.Zeile("</table>");
}

} // namespace fitwerk
