#include "report/Genauigkeitsbericht.h"

#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "regression/Modellarten.h"
#include "regression/Modustyp.h"
#include "report/Berichtszeilen.h"

#include <algorithm>

namespace fitwerk {

namespace {

constexpr const char* Titel = Markiert("Genauigkeitsbericht", "Genauigkeitsprüfung");
constexpr const char* Einleitung = Markiert(
    "Genauigkeitsbericht",
    "Die linearen Referenzdatensätze des NIST (Statistical Reference Datasets), angepasst mit den Modellen dieses "
    "Programms und verglichen mit den zertifizierten Koeffizienten. Stellen: übereinstimmende signifikante "
    "Stellen des ungenauesten Koeffizienten.");

// A kind fitted with a chosen degree names it and counts its coefficients c[0], c[1] ...
bool Mit_Grad(const Referenzfall& fall)
{
    const Modellart* art = Modellart_Zu(fall.Modus);
    return art != nullptr && art->Mit_Grad;
}

std::string Modellname(const Referenzfall& fall)
{
    const std::string art = Modelltexte(fall.Modus).Art;
    return Mit_Grad(fall) ? Eingesetzt(Uebersetzt("Genauigkeitsbericht", "%1Grad %2"), {art, std::to_string(fall.Grad)})
                          : Eingesetzt(Uebersetzt("Genauigkeitsbericht", "%1Regression"), {art});
}

std::string Koeffizientenname(const Referenzfall& fall, std::size_t k)
{
    if (Mit_Grad(fall))
        return "c[" + std::to_string(k) + "]";
    return std::string(1, static_cast<char>('A' + k));
}

std::string Stellen(double stellen, const Gebietsschema& format)
{
    return Format_F(stellen, 1, format);
}

std::string Koeffizient_Text(double wert, const Gebietsschema& format)
{
    return Exponential_Text(wert, 15, 2, format);
}

std::string Ergebnis(const Pruefergebnis& e)
{
    if (!e.Meldung.empty())
        return Eingesetzt(Uebersetzt("Genauigkeitsbericht", "abgelehnt: %1"), {e.Meldung});
    return e.Bestanden ? Uebersetzt("Genauigkeitsbericht", "bestanden") : Uebersetzt("Genauigkeitsbericht", "nicht bestanden");
}

std::string Spalte(std::string text, std::size_t breite)
{
    // Widths in characters, not bytes: the texts hold umlauts.
    std::size_t zeichen = 0;
    for (const char c : text)
        zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (zeichen < breite)
        text.append(breite - zeichen, ' ');
    return text;
}

} // namespace

std::string Genauigkeit_Text(const std::vector<Pruefergebnis>& ergebnisse, const Gebietsschema& format)
{
    std::string text = Uebersetzt("Genauigkeitsbericht", Titel) + "\n\n" + Uebersetzt("Genauigkeitsbericht", Einleitung) + "\n\n";
    text += Spalte(Uebersetzt("Genauigkeitsbericht", "Datensatz"), 11) + Spalte(Uebersetzt("Genauigkeitsbericht", "Modell"), 27) +
            Spalte(Uebersetzt("Genauigkeitsbericht", "Stellen"), 9) + Spalte(Uebersetzt("Genauigkeitsbericht", "verlangt"), 10) +
            Uebersetzt("Genauigkeitsbericht", "Ergebnis") + "\n";
    for (const Pruefergebnis& e : ergebnisse)
        text += Spalte(e.Fall->Name, 11) + Spalte(Modellname(*e.Fall), 27) + Spalte(Stellen(e.Stellen, format), 9) +
                Spalte(Stellen(e.Fall->Schwelle, format), 10) + Ergebnis(e) + "\n";
    for (const Pruefergebnis& e : ergebnisse) {
        text += "\n" + e.Fall->Name + ", " + Modellname(*e.Fall) + "\n";
        text += "  " + Spalte("", 7) + Spalte(Uebersetzt("Genauigkeitsbericht", "zertifiziert"), 23) +
                Spalte(Uebersetzt("Genauigkeitsbericht", "berechnet"), 23) + Uebersetzt("Genauigkeitsbericht", "Stellen") + "\n";
        for (std::size_t k = 0; k < e.Berechnet.size(); ++k)
            text += "  " + Spalte(Koeffizientenname(*e.Fall, k), 7) + Spalte(Koeffizient_Text(e.Fall->Zertifiziert[k], format), 23) +
                    Spalte(Koeffizient_Text(e.Berechnet[k], format), 23) + Stellen(e.Stellen_Je_Koeffizient[k], format) + "\n";
    }
    return text;
}

Zeilenliste Genauigkeit_Html(const std::vector<Pruefergebnis>& ergebnisse, const Gebietsschema& format)
{
    const auto zelle = [](const std::string& inhalt) { return "<td>" + Html_Text(inhalt) + "</td>"; };
    const auto rechts = [](const std::string& inhalt) { return "<td align=\"right\">" + Html_Text(inhalt) + "</td>"; };
    Zeilenliste z = {
        R"(<!doctype html public "-//w3c//dtd html 4.0 transitional//en">)",
        "<html>",
        "<head>",
        R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)",
        "<title>" + Html_Text(Uebersetzt("Genauigkeitsbericht", Titel)) + "</title>",
        "</head>",
        "<body>",
        "<h2>" + Html_Text(Uebersetzt("Genauigkeitsbericht", Titel)) + "</h2>",
        "<p>" + Html_Text(Uebersetzt("Genauigkeitsbericht", Einleitung)) + "</p>",
        R"(<table border="1">)",
        "<tr>" +
            Kopfzellen({Uebersetzt("Genauigkeitsbericht", "Datensatz"), Uebersetzt("Genauigkeitsbericht", "Modell"),
                        Uebersetzt("Genauigkeitsbericht", "Stellen"), Uebersetzt("Genauigkeitsbericht", "verlangt"),
                        Uebersetzt("Genauigkeitsbericht", "Ergebnis")}) +
            "</tr>",
    };
    for (const Pruefergebnis& e : ergebnisse)
        z.push_back("<tr>" + zelle(e.Fall->Name) + zelle(Modellname(*e.Fall)) + rechts(Stellen(e.Stellen, format)) +
                    rechts(Stellen(e.Fall->Schwelle, format)) + zelle(Ergebnis(e)) + "</tr>");
    z.emplace_back("</table>");
    for (const Pruefergebnis& e : ergebnisse) {
        z.push_back("<h3>" + Html_Text(e.Fall->Name + ", " + Modellname(*e.Fall)) + "</h3>");
        z.emplace_back(R"(<table border="1">)");
        z.push_back("<tr>" +
                    Kopfzellen({Uebersetzt("Genauigkeitsbericht", "Koeffizient"), Uebersetzt("Genauigkeitsbericht", "zertifiziert"),
                                Uebersetzt("Genauigkeitsbericht", "berechnet"), Uebersetzt("Genauigkeitsbericht", "Stellen")}) +
                    "</tr>");
        for (std::size_t k = 0; k < e.Berechnet.size(); ++k)
            z.push_back("<tr>" + zelle(Koeffizientenname(*e.Fall, k)) + rechts(Koeffizient_Text(e.Fall->Zertifiziert[k], format)) +
                        rechts(Koeffizient_Text(e.Berechnet[k], format)) + rechts(Stellen(e.Stellen_Je_Koeffizient[k], format)) +
                        "</tr>");
        z.emplace_back("</table>");
    }
    z.emplace_back("</body>");
    z.emplace_back("</html>");
    return z;
}

} // namespace fitwerk
