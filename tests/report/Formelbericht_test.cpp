#include "report/Formelbericht.h"

#include "formula/Formelmodell.h"
#include "report/Zeilenziel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fitwerk {
namespace {

// The line through (1, 1), (2, 3), (3, 2), (4, 5), (5, 4) plus a constant held at 0:
// a = 0.6, b = 0.8, RSS = 3.6, s² = 1.2, SE(a) = √1.32, SE(b) = √0.12, t(0.975; 3) =
// 3.182446305284263, R² = 0.64, adjusted 1 - 1.2/2.5 = 0.52, r(a, b) = -3/√11,
// AIC = 5 ln(3.6/5) + 2·3 + 5 (ln 2π + 1) = 18.546865.
Zeilenliste Bericht(double x_verschiebung)
{
    std::vector<double> x = {1, 2, 3, 4, 5};
    for (double& w : x)
        w += x_verschiebung;
    const std::vector<double> y = {1, 3, 2, 5, 4};
    Formelmodell modell(Formeleinstellung{"a + b*x + c", {{"a", {}}, {"b", {}}, {"c", {.start = 0, .fest = true}}}});
    EXPECT_EQ(modell.Anpassen(x, y), "");
    Zeilenliste zeilen;
    Zeilenziel ziel(zeilen);
    Formelbericht(ziel, modell, Ausgabeformate::Startwerte(), Gebietsschema::Deutsch());
    return zeilen;
}

bool Enthaelt(const Zeilenliste& zeilen, const std::string& zeile)
{
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

TEST(Formelbericht, ZeilenEinerKleinenAnpassung)
{
    const Zeilenliste z = Bericht(0);
    for (const std::string zeile : {
             "<h2>Eigene Formel</h2>",
             "<td>Formel:</td><td>Y = a + b*x + c</td>",
             "<td>Gleichung:</td><td>Y = 0.6 + 0.8*x + 0</td>",
             "<td>Anzahl der Meßwerte:</td><td>5</td>",
             "<td>Freiheitsgrade:</td><td>3</td>",
             "<td>Restquadratsumme:</td><td>3,600000</td>",
             "<td>Reststandardabweichung:</td><td>1,095445</td>",
             "<td>Bestimmtheitsmaß R² in Y:</td><td>0,6400</td>",
             "<td>korrigiertes Bestimmtheitsmaß R²:</td><td>0,5200</td>",
             "<td>Akaike-Informationskriterium AIC:</td><td>18,546865</td>",
             "<th>Parameter</th><th>Wert</th><th>Standardfehler</th><th>95 % Vertrauensbereich von</th>"
             "<th>bis</th><th>fest</th>",
             R"(<td>a</td><td align="right">0,600000</td><td align="right">1,148913</td>)"
             R"(<td align="right">-3,056352</td><td align="right">4,256352</td><td></td>)",
             R"(<td>b</td><td align="right">0,800000</td><td align="right">0,346410</td>)"
             R"(<td align="right">-0,302432</td><td align="right">1,902432</td><td></td>)",
             R"(<td>c</td><td align="right">0,000000</td><td align="right">&ndash;</td>)"
             R"(<td align="right">&ndash;</td><td align="right">&ndash;</td><td>fest</td>)",
             "<h2>Korrelationen der Parameter</h2>",
             "<th></th><th>a</th><th>b</th>",
             R"(<td>a</td><td align="right">1,0000</td><td align="right">-0,9045</td>)",
         })
        EXPECT_TRUE(Enthaelt(z, zeile)) << zeile;
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const std::string& zeile) {
        return zeile.starts_with("<td>Iterationen:</td><td>") && zeile != "<td>Iterationen:</td><td>0</td>";
    }));
    EXPECT_TRUE(Enthaelt(z, "<td>Abbruch der Suche:</td><td>Die Restquadratsumme ändert sich nicht mehr "
                            "(Funktionstoleranz erreicht).</td>") ||
                Enthaelt(z, "<td>Abbruch der Suche:</td><td>Die Parameter ändern sich nicht mehr "
                            "(Schrittweitentoleranz erreicht).</td>"));
    EXPECT_FALSE(std::any_of(z.begin(), z.end(), [](const std::string& s) { return s.find("Warnung") != s.npos; }));
    EXPECT_FALSE(std::any_of(z.begin(), z.end(), [](const std::string& s) { return s.find("Hinweis") != s.npos; }));
}

// Far from the origin intercept and slope are nearly the same information:
// r(a, b) = -103/√(103² + 2) = -0.99991.
TEST(Formelbericht, StarkeKorrelationWirdGewarnt)
{
    const Zeilenliste z = Bericht(100);
    EXPECT_TRUE(Enthaelt(z, R"(<td>a</td><td align="right">1,0000</td><td align="right"><b>-0,9999</b></td>)"));
    EXPECT_TRUE(Enthaelt(z, "<p><b>Warnung:</b> Fett gedruckte Parameterpaare korrelieren stark (|r| &gt; 0,99): "
                            "die Daten bestimmen sie kaum unabhängig voneinander, das Modell hat womöglich zu "
                            "viele Parameter.</p>"));
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const std::string& s) {
        return s.starts_with("<td>Hinweis:</td><td>Warnung: die Parameter a und b korrelieren stark");
    }));
}

TEST(Formelbericht, OhneAnpassungNurDieFormel)
{
    Zeilenliste z;
    Zeilenziel ziel(z);
    Formelbericht(ziel, Formelmodell(Formeleinstellung{"a < b", {}}), Ausgabeformate::Startwerte(),
                  Gebietsschema::Deutsch());
    EXPECT_TRUE(Enthaelt(z, "<td>Formel:</td><td>Y = a &lt; b</td>"));
    EXPECT_TRUE(Enthaelt(z, "<p>Die Formel ist nicht angepasst.</p>"));
}

} // namespace
} // namespace fitwerk
