#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "data/Lesebericht.h"
#include "formula/Formel.h"
#include "formula/Modellkatalog.h"
#include "regression/Gewichtung.h"
#include "regression/Modellarten.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace fitwerk
{
namespace
{

// Stands in for the English translation: every text comes back with its context in front,
// so a test sees which texts pass through the hook, under which context, and that the
// values are put into the translated pattern.
std::string Markiert_Mit_Kontext(const char* kontext, const char* text)
{
    return std::string("[") + kontext + "]" + text;
}

class Kerntexte : public ::testing::Test
{
protected:
    void SetUp() override { Uebersetzer_Setzen(&Markiert_Mit_Kontext); }
    void TearDown() override { Uebersetzer_Setzen(nullptr); }
};

std::string Formelfehler(const char* text)
{
    try {
        (void)Formel::Lesen(text);
    } catch (const EFormel& fehler) {
        return fehler.what();
    }
    return {};
}

// exp(A) beyond the range of double.
std::string Ueberlauf_Beim_Anpassen()
{
    TRegression r;
    r.Setdaten({{1000, 1}, {1001, 1 / std::numbers::e}});
    try {
        r.Set_Regression(E_Regression);
    } catch (const EGleitkomma& fehler) {
        return fehler.what();
    }
    return {};
}

TEST_F(Kerntexte, MeldungenUndNamenGehenDurchDenUebersetzer)
{
    TRegression ln;
    ln.Setdaten({{-1, 1}, {2, 3}, {3, 4}});
    Lesebericht bericht;
    bericht.Anzahl_Setzen(5, 3);
    const Wertefeld negativ = {{-1, 1}, {2, 3}};
    const Modellart& quadratisch = *Modellart_Zu(Q_Regression);

    struct Fall {
        const char* bereich;
        std::string text;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Ablehnung einer Regression", ln.Set_Regression(Ln_Regression),
         "[Geradenfamilie]Logarithmische Regression\r\nFehler : Alle X Werte müssen größer 0 sein !"},
        {"Ablehnung einer Gewichtung", Gewichtung_Pruefen(negativ, Gewichtung::X).value_or(""),
         "[Gewichtung]Die Gewichtung [Gewichtung]1/x braucht für jeden einbezogenen Punkt [Gewichtung]ein positives X "
         "(und ein endliches Gewicht)."},
        {"Hinweis beim Lesen", bericht.Hinweise("a.tab").at(0),
         "[Lesebericht]Die Datei „a.tab“ gibt 5 Meßwerte an, enthält aber nur 3 mit x- und y-Eintrag; die "
         "fehlenden Werte sind 0."},
        {"Syntaxfehler mit Stelle", Formelfehler("a*x + "),
         "[Formel]Fehler in der Formel an Stelle 6: [Formel]die Formel endet unerwartet."},
        {"Zeichen mit Stelle", Formelfehler("a * x²"),
         "[Formel]Fehler in der Formel an Stelle 6: [Formel]das Zeichen „²“ ist in einer Formel nicht erlaubt."},
        {"Modellname", Modelltexte(P_Regression).Art, "[Modellarten]Potentielle "},
        {"Modell der Regression", TRegression().Art() + TRegression().Funcstr() + TRegression().Gleichung(),
         "[Modellarten]Keine [Modellarten]Keine Auswertung[Ohne_Modell]Y = undefiniert"},
        {"Menüeintrag", Menuebeschriftung(quadratisch), "[Modellarten]Quadratische a+b*x+c*x^2"},
        {"Katalogmodell", Katalogtitel(*Katalogmodell_Finden("exp_abfall")),
         "[Modellkatalog]Exponentieller Abfall mit Offset"},
        {"Gewichtung", Gewichtungstext(Gewichtung::Keine), "[Gewichtung]keine"},
        {"Gleitkommafehler", Ueberlauf_Beim_Anpassen(), "[Gleitkomma]Gleitkommaüberlauf"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(fall.text, fall.erwartet) << fall.bereich;
}

TEST_F(Kerntexte, SchluesselBleibenWieSieSind)
{
    // What files and the command line read is never translated.
    EXPECT_STREQ(Gewichtungsschluessel(Gewichtung::Keine), "keine");
    EXPECT_EQ(Modusname(L_Regression), "L_Regression");
    EXPECT_EQ(Katalogmodell_Finden("exp_abfall")->formel, "y0 + A*exp(-x/tau)");
}

} // namespace
} // namespace fitwerk
