#include "csv/CsvRaten.h"

#include <gtest/gtest.h>

#include <string>

namespace fitwerk {
namespace {

struct Fall {
    const char* Name;
    std::string Text;
    char Trenner;
    Dezimalmodus Dezimal;
    int Startzeile, SpalteX, SpalteY;
    int SpalteAusschluss = 0;
    int SpalteU = 0;
};

// What spreadsheets and instruments write, and what the import should preselect.
TEST(CsvRaten, TypischeDateien)
{
    const Fall faelle[] = {
        {"deutsche Tabellenkalkulation", "Zeit;Temperatur\r\n0;20,5\r\n1,5;21,25\r\n3;22\r\n", ';',
         Dezimalmodus::Komma, 2, 1, 2},
        {"englisch", "time,temp\n0.5,20.5\n1.5,21.25\n2.5,22\n", ',', Dezimalmodus::Punkt, 2, 1, 2},
        {"Tabulator", "x\ty\n1.5\t2.5\n2\t3.75\n", '\t', Dezimalmodus::Punkt, 2, 1, 2},
        {"Tabulator mit Komma", "1,5\t2,5\n2,25\t3,75\n", '\t', Dezimalmodus::Komma, 1, 1, 2},
        {"Einheitenzeile", "Weg;Kraft\n[mm];[N]\n1;0,1\n2;0,2\n", ';', Dezimalmodus::Komma, 3, 1, 2},
        {"Titel und Leerzeile", "Messung vom 3. Mai\n\nNr;x;y\n1;0,5;7,25\n2;1,5;8,5\n", ';',
         Dezimalmodus::Komma, 4, 2, 3},
        // A running number beside two measured columns numbers the lines: passed over; with
        // one other column, or counting in other steps, it is a quantity of its own.
        {"laufende Nummer ab 7", "7;0,5;7,25\n8;1,5;8,5\n9;2;9\n", ';', Dezimalmodus::Komma, 1, 2, 3},
        {"Nummer und ein Wert", "Nr;y\n1;7,25\n2;8,5\n", ';', Dezimalmodus::Komma, 2, 1, 2},
        {"Zehnerschritte", "t;x;y\n10;0,5;7,25\n20;1,5;8,5\n", ';', Dezimalmodus::Komma, 2, 1, 2},
        {"Text vor den Zahlen", "Probe;x;y\nA;1.5;2.5\nB;2.5;3.5\n", ';', Dezimalmodus::Punkt, 2, 2, 3},
        {"Leerzeichen", "1.0 2.0\n2.0 4.5\n", ' ', Dezimalmodus::Punkt, 1, 1, 2},
        {"nur ganze Zahlen", "1;2\n3;4\n", ';', Dezimalmodus::Automatisch, 1, 1, 2},
        {"Komma ohne Dezimalen", "1,2,3\n4,5,6\n", ',', Dezimalmodus::Punkt, 1, 1, 2},
        // The exclusion flags of the program's own export, by name or as a column of 0 and 1
        // behind the values; they are no measured column, so the running number stays X.
        {"eigener Export", "\"[cm]\";\"[m/s]\";\"Ausschluss\"\r\n1,5;2;0\r\n3;4,25;1\r\n", ';',
         Dezimalmodus::Komma, 2, 1, 2, 3},
        {"Export ohne Kopf", "1;5,5;0\n2;7;0\n3;9;1\n", ';', Dezimalmodus::Komma, 1, 1, 2, 3},
        {"Ausschluss benannt", "Nr\tx\ty\tAUSSCHLUSS\n1\t0.5\t7\t0\n2\t1.5\t8\t0\n", '\t',
         Dezimalmodus::Punkt, 2, 2, 3, 4},
        {"Ausschluss vorn", "Ausschluss;x;y\n0;0,5;7\n1;1,5;8\n", ';', Dezimalmodus::Komma, 2, 2, 3, 1},
        {"drei Messspalten", "1;0,5;0,7\n2;1,5;0,2\n", ';', Dezimalmodus::Komma, 1, 2, 3},
        // The uncertainties of the export, under "u(…)" behind the measured columns, even
        // where most points have none; a voltage "U(V)" and a "u(…)" in front are measured.
        {"Export mit u", "c;A;Ausschluss;u(A)\r\n1;0,5;0;\r\n2;1,25;1;\r\n3;2;0;0,25\r\n", ';',
         Dezimalmodus::Komma, 2, 1, 2, 3, 4},
        {"u ohne Ausschluss", "x;y;u(y)\n1;0,5;0,1\n2;1,25;0,2\n", ';', Dezimalmodus::Komma, 2, 1, 2, 0, 3},
        {"Spannung", "U(V);I(mA)\n1;0,5\n2;1,25\n", ';', Dezimalmodus::Komma, 2, 1, 2},
        {"u vorn", "u(x);y\n1;0,5\n2;1,25\n", ';', Dezimalmodus::Komma, 2, 1, 2},
        // Beyond 2^53 a double no longer counts in ones: equal huge values are no running
        // number, and none of them is turned into an integer type on the way.
        {"riesige gleiche Werte", "1e17;1;2\n1e17;2;3\n1e17;3;4\n", ';', Dezimalmodus::Automatisch, 1, 1, 2},
        {"jenseits von long long", "1e20;2;3\n-1e300;3;4\n", ';', Dezimalmodus::Automatisch, 1, 1, 2},
    };
    for (const Fall& f : faelle) {
        const CsvFormat g = Csv_Format_Raten(Csv_Lesen(f.Text, CsvFormat{}));
        EXPECT_EQ(g.Feldtrenner, f.Trenner) << f.Name;
        EXPECT_EQ(g.Dezimal, f.Dezimal) << f.Name;
        EXPECT_EQ(g.Startzeile, f.Startzeile) << f.Name;
        EXPECT_EQ(g.SpalteX, f.SpalteX) << f.Name;
        EXPECT_EQ(g.SpalteY, f.SpalteY) << f.Name;
        EXPECT_EQ(g.SpalteAusschluss, f.SpalteAusschluss) << f.Name;
        EXPECT_EQ(g.SpalteU, f.SpalteU) << f.Name;
    }
}

// A guess that finds no flags clears a column the user had chosen for another file.
TEST(CsvRaten, AusschlussOhneSpalteWirdZurueckgesetzt)
{
    CsvFormat vorgabe;
    vorgabe.SpalteAusschluss = 4;
    EXPECT_EQ(Csv_Format_Raten(Csv_Lesen("1;2\n3;4\n", vorgabe), vorgabe).SpalteAusschluss, 0);
}

// Lines of any length are looked at field by field once: one long line of numbers, as a
// logger writes it, is guessed like a short one.
TEST(CsvRaten, LangeZeile)
{
    std::string zeile;
    for (int i = 0; i < 40000; ++i)
        zeile += std::to_string(i % 7) + ",5;";
    const CsvFormat g = Csv_Anfang_Raten(zeile + "\n" + zeile + "\n", true);
    EXPECT_EQ(g.Feldtrenner, ';');
    EXPECT_EQ(g.Dezimal, Dezimalmodus::Komma);
    EXPECT_EQ(g.SpalteX, 1);
    EXPECT_EQ(g.SpalteY, 2);
}

// Without two columns of numbers nothing can be told: the user's settings stay.
TEST(CsvRaten, OhneZahlenBleibtDieVorgabe)
{
    CsvFormat vorgabe;
    vorgabe.Feldtrenner = '\t';
    vorgabe.Startzeile = 4;
    vorgabe.SpalteX = 5;
    vorgabe.Textmarker = '\'';
    for (const char* text : {"", "nur Text\nund noch mehr\n", "1\n2\n3\n"}) {
        const CsvFormat g = Csv_Format_Raten(Csv_Lesen(text, CsvFormat{}), vorgabe);
        EXPECT_EQ(g.Feldtrenner, '\t') << text;
        EXPECT_EQ(g.Startzeile, 4) << text;
        EXPECT_EQ(g.SpalteX, 5) << text;
        EXPECT_EQ(g.Textmarker, '\'') << text;
    }
}

// The guess is read back by the import: the values come out as numbers.
TEST(CsvRaten, GeratenesFormatLiestDieWerte)
{
    const std::string text = "Zeit;Weg\n0,5;1,25\n1,5;3,75\n";
    const CsvInhalt inhalt = Csv_Lesen(text, Csv_Format_Raten(Csv_Lesen(text, CsvFormat{})));
    ASSERT_EQ(inhalt.X.size(), 2u);
    EXPECT_EQ(inhalt.X[0], 0.5);
    EXPECT_EQ(inhalt.Y[1], 3.75);
}

} // namespace
} // namespace fitwerk
