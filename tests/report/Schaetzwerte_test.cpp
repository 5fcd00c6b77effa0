#include "report/Schaetzwerte.h"

#include "base/Gebietsschema.h"
#include "base/Zahlformat.h"
#include "regression/TRegression.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fitwerk {
namespace {

class Schaetzwerte : public ::testing::Test {
protected:
    Schaetzwerte()
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        r.Setdaten({{0, 1}, {1, 3}, {2, 5}}); // Y = 1 + 2 X
        EXPECT_EQ(r.Set_Regression(L_Regression), "");
    }
    TRegression r;
};

TEST_F(Schaetzwerte, BeideRichtungen)
{
    EXPECT_EQ(Schaetzwert_Text(r, 3, true), "7");
    EXPECT_EQ(Schaetzwert_Text(r, 7, false), "3");
    EXPECT_EQ(Schaetzwert_Text(r, 0.1, true), "1,2");
    EXPECT_EQ(Schaetzwert_Text(r, 1e20, true), "2E20");
    EXPECT_EQ(Schaetzwert_Text(r, std::numeric_limits<double>::quiet_NaN(), true), "NAN");

    // A curve that faults gives no estimate, and the other values still get theirs.
    TRegression e;
    e.Setdaten({{1, std::exp(1.0)}, {2, std::exp(2.0)}, {3, std::exp(3.0)}});
    ASSERT_EQ(e.Set_Regression(E_Regression), "");
    const auto paare = Schaetzpaare(e, {1000, 0}, true);
    ASSERT_EQ(paare.size(), 2U);
    EXPECT_EQ(paare[0].X, "1000");
    EXPECT_EQ(paare[0].Y, "NAN");
    double a = 0;
    ASSERT_TRUE(Text2Zahl(paare[1].Y, a));
    EXPECT_NAHE_TOL(a, 1, 1e-9, 0); // A is 1 up to rounding
}

TEST_F(Schaetzwerte, TextblockBekanntesX)
{
    const Zeilenliste block = Schaetzwerte_Block(r, {3, 10.25, -100000}, true, "Feder");
    const Zeilenliste erwartet = {
        "Lineare Schätzwerte von Feder",
        "",
        "Schätzwerte X",
        "",
        "Nr:    X-Werte  Y-Werte",
        "-----------------------",
        "    0        3        7",
        "    1    10,25     21,5",
        "    2  -100000  -199999",
    };
    EXPECT_EQ(block, erwartet);
}

TEST_F(Schaetzwerte, TextblockBekanntesYUndLeer)
{
    const Zeilenliste block = Schaetzwerte_Block(r, {123456789, 5}, false, "Reihe");
    ASSERT_EQ(block.size(), 8U);
    EXPECT_EQ(block[2], "Schätzwerte Y");
    // The X column holds the estimates, the Y column the values given.
    EXPECT_EQ(block[4], "Nr:     X-Werte    Y-Werte");
    EXPECT_EQ(block[6], "    0  61728394  123456789");
    EXPECT_EQ(block[7], "    1         2          5");

    const Zeilenliste leer = Schaetzwerte_Block(r, {}, true, "");
    ASSERT_EQ(leer.size(), 6U);
    // Short numbers or none: the columns keep the width of their headings.
    EXPECT_EQ(leer[4], "Nr:    X-Werte  Y-Werte");
    EXPECT_EQ(leer[5], std::string(23, '-'));
}

TEST_F(Schaetzwerte, CsvUndHtml)
{
    const auto paare = Schaetzpaare(r, {3, 0.5}, true);
    EXPECT_EQ(Schaetzwerte_Csv(paare, ";"), "X-Werte;Y-Werte\r\n3;7\r\n0,5;2\r\n");

    const Zeilenliste seite = Schaetzwerte_Html(r, paare, true, "<Feder & Co>");
    std::string text;
    for (const std::string& zeile : seite)
        text += zeile + "\n";
    EXPECT_NE(text.find("<title>&lt;Feder &amp; Co&gt;</title>"), std::string::npos);
    EXPECT_NE(text.find("<h2>Schätzwerte X</h2>"), std::string::npos);
    EXPECT_NE(text.find("<p>Lineare Schätzwerte von &lt;Feder &amp; Co&gt;</p>"), std::string::npos);
    EXPECT_NE(text.find("<td align=\"right\">0,5</td>\n<td align=\"right\">2</td>"), std::string::npos);
    EXPECT_EQ(seite.back(), "</html>");
}

} // namespace
} // namespace fitwerk
