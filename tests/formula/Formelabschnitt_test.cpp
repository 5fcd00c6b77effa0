#include "formula/Formelabschnitt.h"

#include "data/IniBild.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fitwerk {
namespace {

Formeleinstellung Beispiel()
{
    Formeleinstellung e;
    e.Ausdruck = "D + (A - D)/(1 + (x/C)^B)";
    e.Parameter = {
        {"D", {.start = 0.1 + 0.2}},
        {"A", {.start = -2.5e10, .oben = 1e300, .fest = true}},
        {"C", {.start = 1e-300, .unten = 0}},
        {"B", {.start = 1, .unten = -3.25, .oben = 8}},
    };
    return e;
}

// Written with a decimal point whatever the locale (the German one is in force here),
// bounds only where set, and read back to the same doubles.
TEST(Formelabschnitt, HinUndZurueck)
{
    IniBild bild;
    bild.Schreiben("Regression", "Art", "12");
    Formelabschnitt_Schreiben(bild, Beispiel());
    const std::string text = bild.Als_Text();
    EXPECT_NE(text.find("[Formel]\r\nAusdruck=D + (A - D)/(1 + (x/C)^B)\r\nParameterzahl=4\r\n"
                        "Name1=D\r\nStart1=0.30000000000000004\r\nFest1=0\r\n"
                        "Name2=A\r\nStart2=-25000000000\r\nOben2=1E300\r\nFest2=1\r\n"
                        "Name3=C\r\nStart3=1E-300\r\nUnten3=0\r\nFest3=0\r\n"
                        "Name4=B\r\nStart4=1\r\nUnten4=-3.25\r\nOben4=8\r\nFest4=0\r\n"),
              std::string::npos)
        << text;

    Formeleinstellung gelesen;
    ASSERT_EQ(Formelabschnitt_Lesen(IniBild::Aus_Text(text), gelesen), "");
    EXPECT_EQ(gelesen, Beispiel());

    // Written again, the section replaces the old one.
    Formeleinstellung kurz;
    kurz.Ausdruck = "a*x";
    kurz.Parameter = {{"a", {}}};
    Formelabschnitt_Schreiben(bild, kurz);
    ASSERT_EQ(Formelabschnitt_Lesen(bild, gelesen), "");
    EXPECT_EQ(gelesen, kurz);
    EXPECT_FALSE(bild.Wert_Vorhanden("Formel", "Name2"));
    EXPECT_EQ(bild.Lesen("Regression", "Art", ""), "12");
}

// Typed by hand: names in another order, a decimal comma, no Fest entry.
TEST(Formelabschnitt, NachsichtigBeimLesen)
{
    const IniBild bild = IniBild::Aus_Text("[Formel]\r\nAusdruck=a + b*x\r\nParameterzahl=2\r\n"
                                           "Name1=b\r\nStart1=1,5\r\nName2=a\r\nStart2=-2\r\nFest2=1\r\n");
    Formeleinstellung gelesen;
    ASSERT_EQ(Formelabschnitt_Lesen(bild, gelesen), "");
    ASSERT_EQ(gelesen.Parameter.size(), 2u);
    EXPECT_EQ(gelesen.Parameter[0], (Formelparameter{"a", {.start = -2, .fest = true}}));
    EXPECT_EQ(gelesen.Parameter[1], (Formelparameter{"b", {.start = 1.5}}));
}

TEST(Formelabschnitt, BeschaedigtWirdAbgelehnt)
{
    const std::string kopf = "[Formel]\r\nAusdruck=a + b*x\r\nParameterzahl=2\r\nName1=a\r\nStart1=1\r\n";
    struct Fall {
        std::string text;
        const char* grund;
    };
    const Fall faelle[] = {
        {"[Regression]\r\nArt=12\r\n", "keinen Abschnitt [Formel]"},
        {"[Formel]\r\nAusdruck=a + * x\r\nParameterzahl=1\r\n", "Stelle 5"},
        {"[Formel]\r\nParameterzahl=0\r\n", "Die Formel ist leer"},
        {"[Formel]\r\nAusdruck=a*x\r\nParameterzahl=zwei\r\n", "Parameterzahl fehlt oder ist keine Zahl"},
        {"[Formel]\r\nAusdruck=a*x\r\nParameterzahl=2\r\n", "angegeben sind 2 Parameter, die Formel hat 1"},
        {kopf + "Name2=c\r\nStart2=1\r\n", "„c“ (Parameter 2) ist kein Parameter"},
        {kopf + "Name2=a\r\nStart2=1\r\n", "Parameter a steht zweimal"},
        {kopf + "Name2=b\r\n", "Startwert von b fehlt"},
        {kopf + "Name2=b\r\nStart2=1..5\r\n", "Startwert von b fehlt oder ist keine Zahl"},
        {kopf + "Name2=b\r\nStart2=1\r\nOben2=viel\r\n", "eine Grenze von b ist keine Zahl"},
        {kopf + "Name2=b\r\nStart2=1\r\nFest2=ja\r\n", "„ja“ bei b ist weder 0 noch 1"},
    };
    const Formeleinstellung vorher = Beispiel();
    for (const auto& fall : faelle) {
        Formeleinstellung e = vorher;
        const std::string fehler = Formelabschnitt_Lesen(IniBild::Aus_Text(fall.text), e);
        EXPECT_NE(fehler.find(fall.grund), std::string::npos) << fall.text << "\n-> " << fehler;
        EXPECT_EQ(e, vorher) << fall.text;
    }
}

} // namespace
} // namespace fitwerk
