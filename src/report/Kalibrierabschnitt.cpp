#include "report/Kalibrierabschnitt.h"

#include "calibration/Kalibriertabelle.h"
#include "calibration/Kalibriertexte.h"
#include "base/Uebersetzung.h"
#include "report/Berichtszeilen.h"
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
    ziel.Zeile("<h2>" + Uebersetzt("Kalibrierabschnitt", "Kalibrierung nach DIN 32645") + "</h2>");
    if (!regression.Kalibrierbar()) {
        ziel.Zeile("<p>" + Html_Text(Kalibriertext::Gezeigt(Kalibriertext::Nur_Linear)) + "</p>");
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
    ziel.Zeile(Kopfzellen({Uebersetzt("Kalibrierabschnitt", "Kenngr&ouml;&szlig;e"), Uebersetzt("Kalibrierabschnitt", "Symbol"),
                           Uebersetzt("Kalibrierabschnitt", "Wert")}));
    ziel.Zeile("</tr>");
    Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Signifikanzniveau"), "&alpha;", allgemein(k.Einstellungen.Alpha));
    Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Kehrwert der relativen Ergebnisunsicherheit"), "k", allgemein(k.Einstellungen.K));
    Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Messungen der Analysenprobe"), "m", std::to_string(k.Einstellungen.M));
    Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Anzahl der Kalibrierpunkte"), "n", std::to_string(k.N));
    if (k.Gewichtet()) {
        Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Gewichtung"), "", Html_Text(Gewichtungstext(k.Einstellungen.Gewichte)));
        Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Reststandardabweichung der Gewichtseinheit"), "s<sub>w</sub>", statistik(k.S_w));
    }
    for (const Kalibrierzeile& z : Kalibriertabelle(k)) {
        const std::string index = *z.Index ? std::string("<sub>") + z.Index + "</sub>" : "";
        Zeile(ziel, Html_Text(z.Name), z.Symbol + index, statistik(z.Wert));
    }
    Zeile(ziel, Uebersetzt("Kalibrierabschnitt", "Arbeitsbereich"), "",
          Eingesetzt(Uebersetzt("Kalibrierabschnitt", "%1 bis %2"), {x_wert(k.X_Min), x_wert(k.X_Max)}));
    ziel.Zeile("</table>");
    const char* bereich = k.BG_im_Arbeitsbereich() ? Kalibriertext::BG_Innen : Kalibriertext::BG_Aussen;
    ziel.Zeile("<p>" + Html_Text(Kalibriertext::Gezeigt(bereich)) + "</p>");
    if (k.Gewichtet())
        ziel.Zeile("<p>" + Html_Text(Kalibriertext::Gezeigt(Kalibriertext::Gewichtet)) + "</p>");

    ziel.Zeile(R"(<table border="1">)");
    ziel.Zeile("<tr>");
    ziel.Zeile(Kopfzellen({Uebersetzt("Kalibrierabschnitt", "Pr&uuml;fung"), Uebersetzt("Kalibrierabschnitt", "Pr&uuml;fwert PW"),
                           "F (99 %)", Uebersetzt("Kalibrierabschnitt", "Ergebnis")}));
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
