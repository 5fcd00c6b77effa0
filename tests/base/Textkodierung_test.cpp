#include "base/Textkodierung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fitwerk {
namespace {

// Windows-1252 as iconv knows it, byte by byte: the euro sign, umlauts, and the five bytes
// the code page leaves undefined, which keep their value; the way back gives the same bytes.
TEST(Textkodierung, Windows1252HinUndZurueck)
{
    const std::string bytes = "a\x80\x81\x8D\x8F\x90\x9D\xFC\xDF\x9C";
    Textkodierung kodierung{};
    const std::string text = Text_Dekodieren(bytes, kodierung);
    EXPECT_EQ(kodierung, Textkodierung::Windows1252);
    EXPECT_EQ(text, "a€\u0081\u008D\u008F\u0090\u009Düßœ");
    EXPECT_EQ(Text_Kodieren(text, Textkodierung::Windows1252), bytes);
    // Many bytes without a character of their own cost no more than others.
    const std::string viele(100000, '\x81');
    EXPECT_EQ(Text_Dekodieren(viele, kodierung).size(), 200000u);
}

// What the code page cannot hold is found, each character once; the Unicode encodings hold all.
TEST(Textkodierung, NichtKodierbareZeichen)
{
    const std::string text = "Widerstand [Ω] in Ω·m, µ, € und ≤ 5";
    EXPECT_EQ(Nicht_Kodierbar(text, Textkodierung::Windows1252), (std::vector<std::string>{"Ω", "≤"}));
    EXPECT_TRUE(Nicht_Kodierbar("Größe € [µm]", Textkodierung::Windows1252).empty());
    for (const Textkodierung unicode : {Textkodierung::Utf8Bom, Textkodierung::Utf16LeBom, Textkodierung::Utf16BeBom})
        EXPECT_TRUE(Nicht_Kodierbar(text, unicode).empty());
    EXPECT_EQ(Kodierung_Nach_Marke("\xEF\xBB\xBF["), Textkodierung::Utf8Bom);
    EXPECT_EQ(Kodierung_Nach_Marke("\xFF\xFE["), Textkodierung::Utf16LeBom);
    EXPECT_EQ(Kodierung_Nach_Marke("\xFE\xFF\0"), Textkodierung::Utf16BeBom);
    EXPECT_EQ(Kodierung_Nach_Marke("[Da"), Textkodierung::Windows1252);
    EXPECT_EQ(Kodierung_Nach_Marke(""), Textkodierung::Windows1252);
}

} // namespace
} // namespace fitwerk
