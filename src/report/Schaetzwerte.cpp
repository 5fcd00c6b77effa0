#include "report/Schaetzwerte.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/Zahlenstil.h"

#include <algorithm>
#include <limits>

namespace fitwerk {

namespace {

// The CSV file's header keeps them in German whatever the language; the report and the
// output window show them translated.
constexpr const char* Kopf_X = Markiert("Schaetzwerte", "X-Werte");
constexpr const char* Kopf_Y = Markiert("Schaetzwerte", "Y-Werte");

// Right-aligned in a field of that width; a longer text keeps its length.
std::string Rechts(const std::string& text, std::size_t breite)
{
    return text.size() >= breite ? text : std::string(breite - text.size(), ' ') + text;
}

std::string Titelzeile(const TRegression& regression, const std::string& ueberschrift)
{
    return Eingesetzt(Uebersetzt("Schaetzwerte", "%1Schätzwerte von %2"), {regression.Art(), ueberschrift});
}

std::string Art_Zeile(bool x_bekannt)
{
    return x_bekannt ? Uebersetzt("Schaetzwerte", "Schätzwerte X") : Uebersetzt("Schaetzwerte", "Schätzwerte Y");
}

} // namespace

double Schaetzwert(const TRegression& regression, double wert, bool x_bekannt)
{
    try {
        return x_bekannt ? regression.Funktion(wert) : regression.Umkehrfunktion(wert);
    } catch (const EGleitkomma&) {
        // One estimate without a value must not stop the others.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

std::string Schaetzwert_Text(const TRegression& regression, double wert, bool x_bekannt, const Gebietsschema& format)
{
    const auto zahl = [&](double x) { return Zahl2Text(x, Allgmein, 0, format); };
    // A curve that takes the value more than once gives every X; one that misses it in the
    // range of the data says so. The search for X runs once.
    if (!x_bekannt && regression.Aktuelles_Modell().Hat_Umkehrfunktion()) {
        std::vector<double> werte;
        try {
            werte = regression.Umkehrwerte(wert);
        } catch (const EGleitkomma&) {
            return zahl(std::numeric_limits<double>::quiet_NaN());
        }
        if (werte.empty()) {
            const std::string ohne = regression.Aktuelles_Modell().Ohne_Umkehrwert();
            return ohne.empty() ? zahl(std::numeric_limits<double>::quiet_NaN()) : ohne;
        }
        std::string text;
        for (const double x : werte)
            text = text.empty() ? zahl(x) : Eingesetzt(Uebersetzt("Schaetzwerte", "%1 oder %2"), {text, zahl(x)});
        return text;
    }
    return zahl(Schaetzwert(regression, wert, x_bekannt));
}

std::vector<Schaetzpaar> Schaetzpaare(const TRegression& regression, const std::vector<double>& werte, bool x_bekannt,
                                      const Gebietsschema& format)
{
    std::vector<Schaetzpaar> paare;
    paare.reserve(werte.size());
    for (double wert : werte) {
        std::string gegeben = Zahl2Text(wert, Allgmein, 0, format);
        std::string geschaetzt = Schaetzwert_Text(regression, wert, x_bekannt, format);
        if (x_bekannt)
            paare.push_back({std::move(gegeben), std::move(geschaetzt)});
        else
            paare.push_back({std::move(geschaetzt), std::move(gegeben)});
    }
    return paare;
}

Zeilenliste Schaetzwerte_Block(const TRegression& regression, const std::vector<double>& werte, bool x_bekannt,
                               const std::string& ueberschrift, const Gebietsschema& format)
{
    const std::vector<Schaetzpaar> paare = Schaetzpaare(regression, werte, x_bekannt, format);
    // Each column at least as wide as its heading, so the columns stay apart.
    const std::string kopf_x = Uebersetzt("Schaetzwerte", Kopf_X);
    const std::string kopf_y = Uebersetzt("Schaetzwerte", Kopf_Y);
    std::size_t wx = kopf_x.size();
    std::size_t wy = kopf_y.size();
    for (const Schaetzpaar& paar : paare) {
        wx = std::max(wx, paar.X.size());
        wy = std::max(wy, paar.Y.size());
    }
    Zeilenliste block{Titelzeile(regression, ueberschrift), "", Art_Zeile(x_bekannt), ""};
    // The number column is five wide, as its values below.
    std::string nummer = Uebersetzt("Schaetzwerte", "Nr:");
    nummer.resize(std::max<std::size_t>(nummer.size(), 5), ' ');
    const std::string kopf = nummer + Rechts(kopf_x, wx + 2) + Rechts(kopf_y, wy + 2);
    block.push_back(kopf);
    block.emplace_back(kopf.size(), '-');
    for (std::size_t i = 0; i < paare.size(); ++i)
        block.push_back(Rechts(std::to_string(i), 5) + Rechts(paare[i].X, wx + 2) + Rechts(paare[i].Y, wy + 2));
    return block;
}

std::string Schaetzwerte_Csv(const std::vector<Schaetzpaar>& paare, const std::string& trenner)
{
    std::string text = std::string(Kopf_X) + trenner + Kopf_Y + "\r\n";
    for (const Schaetzpaar& paar : paare)
        text += paar.X + trenner + paar.Y + "\r\n";
    return text;
}

Zeilenliste Schaetzwerte_Html(const TRegression& regression, const std::vector<Schaetzpaar>& paare, bool x_bekannt,
                              const std::string& ueberschrift)
{
    // Head and foot are the report's, so the page looks like it.
    TDaten titel;
    titel.Titel = ueberschrift;
    TDatenAusgabe ausgabe;
    ausgabe.Daten = &titel;
    ausgabe.Regression = &regression;
    Zeilenliste seite;
    ausgabe.Prepare(seite);
    seite.push_back("<h2>" + Html_Text(Art_Zeile(x_bekannt)) + "</h2>");
    seite.push_back("<p>" + Html_Text(Titelzeile(regression, ueberschrift)) + "</p>");
    seite.insert(seite.end(), {R"(<table border="1">)", "<tr>", "<th>" + Uebersetzt("Schaetzwerte", "Nr") + "</th>",
                               "<th>" + Uebersetzt("Schaetzwerte", Kopf_X) + "</th>",
                               "<th>" + Uebersetzt("Schaetzwerte", Kopf_Y) + "</th>", "</tr>"});
    int nummer = 0;
    for (const Schaetzpaar& paar : paare) {
        seite.emplace_back("<tr>");
        seite.push_back("<td align=\"right\">" + std::to_string(++nummer) + "</td>");
        seite.push_back("<td align=\"right\">" + Html_Text(paar.X) + "</td>");
        seite.push_back("<td align=\"right\">" + Html_Text(paar.Y) + "</td>");
        seite.emplace_back("</tr>");
    }
    seite.emplace_back("</table>");
    ausgabe.Finish(seite);
    return seite;
}

} // namespace fitwerk
