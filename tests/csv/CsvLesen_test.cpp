#include "csv/CsvLesen.h"

#include "base/Datei.h"
#include "data/TDaten.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fitwerk {
namespace {

CsvFormat Format(int spalte_x, int spalte_y, char trenner = ';', Dezimalmodus modus = Dezimalmodus::Automatisch,
                 int startzeile = 1)
{
    CsvFormat f;
    f.SpalteX = spalte_x;
    f.SpalteY = spalte_y;
    f.Feldtrenner = trenner;
    f.Dezimal = modus;
    f.Startzeile = startzeile;
    return f;
}

// The value pairs read and the numbers of the lines left out for want of a number.
void Erwarte_Werte(const CsvInhalt& inhalt, const std::vector<double>& x, const std::vector<double>& y,
                   const std::vector<std::size_t>& ohne_zahl = {})
{
    EXPECT_EQ(inhalt.Ohne_Zahl, ohne_zahl);
    ASSERT_EQ(inhalt.X.size(), x.size());
    ASSERT_EQ(inhalt.Y.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NAHE(inhalt.X[i], x[i]) << "Zeile " << i;
        EXPECT_NAHE(inhalt.Y[i], y[i]) << "Zeile " << i;
    }
}

TEST(CsvLesen, AutomatischEntscheidetJedeZeileFuerSich)
{
    const CsvInhalt inhalt = Csv_Lesen("1,5;2,5\n1.5;2.5\n1,5;2.5\n3;4\n1.234,5;7\n", Format(1, 2));
    Erwarte_Werte(inhalt, {1.5, 1.5, 3}, {2.5, 2.5, 4}, {3, 5});
}

TEST(CsvLesen, PunktUndKommaEntfernenGruppierung)
{
    // Tab as separator, so the grouping characters stay inside the fields.
    const std::string text = "1,234.5\t1.234,5\n-2,000,000.25\t0,5\n";
    Erwarte_Werte(Csv_Lesen(text, Format(1, 2, '\t', Dezimalmodus::Punkt)), {1234.5, -2000000.25}, {1.2345, 5});
    // With "," as the decimal separator the points are grouping: two commas are no number.
    Erwarte_Werte(Csv_Lesen(text, Format(1, 2, '\t', Dezimalmodus::Komma)), {1.2345}, {1234.5}, {2});
    // Automatic takes no grouping; X failing sends "0,5" to the point as well.
    Erwarte_Werte(Csv_Lesen(text, Format(1, 2, '\t', Dezimalmodus::Automatisch)), {}, {}, {1, 2});
}

TEST(CsvLesen, ZahlenformAlleinOhneUmgebung)
{
    struct Fall {
        const char* Text;
        char Dezimal;
        char Gruppe;
        bool Zahl;
        double Wert;
    };
    const Fall faelle[] = {
        {"1,5", ',', '\0', true, 1.5},      {"-1.5e3", '.', '\0', true, -1500},  {"+2", '.', '\0', true, 2},
        {".5", '.', '\0', true, 0.5},       {"7.", '.', '\0', true, 7},          {"1E-2", ',', '\0', true, 0.01},
        {"2e+3", '.', '\0', true, 2000},    {"1e-400", '.', '\0', true, 0},      {"1.234,5", ',', '.', true, 1234.5},
        {" 1.5", '.', '\0', false, 0},      {"1.5 ", '.', '\0', false, 0},       {"\"1.5\"", '.', '\0', false, 0},
        {"", '.', '\0', false, 0},          {"-", '.', '\0', false, 0},          {".", '.', '\0', false, 0},
        {"1e", '.', '\0', false, 0},        {"e5", '.', '\0', false, 0},         {"1.2.3", '.', '\0', false, 0},
        {"1,5", '.', '\0', false, 0},       {"1.5", ',', '\0', false, 0},        {"1e400", '.', '\0', false, 0},
        {"NAN", '.', '\0', false, 0},       {"INF", '.', '\0', false, 0},        {"0x10", '.', '\0', false, 0},
        {"1'000", '.', '\0', false, 0},     {"--1", '.', '\0', false, 0},
    };
    for (const Fall& fall : faelle) {
        double wert = -99;
        EXPECT_EQ(Csv_Zahl(fall.Text, fall.Dezimal, fall.Gruppe, wert), fall.Zahl) << fall.Text;
        EXPECT_NAHE(wert, fall.Zahl ? fall.Wert : -99) << fall.Text;
    }
    // Long digit strings are read exactly as well.
    double wert = 0;
    EXPECT_TRUE(Csv_Zahl(std::string(70, '1') + ",5", ',', '\0', wert));
    EXPECT_NAHE(wert, 1.1111111111111111e69);
}

TEST(CsvLesen, TextmarkerEntfernen)
{
    struct Fall {
        const char* Feld;
        char Marker;
        const char* Ergebnis;
    };
    const Fall faelle[] = {
        {"\"abc\"", '"', "abc"},     {"  'x y'\t", '\'', "x y"},  {"\"", '"', "\""},
        {"\"\"", '"', ""},           {"\"\"x\"\"", '"', "\"x\""}, {"'a'", '\0', "'a'"},
        {"\"abc", '"', "\"abc"},     {"'abc'", '"', "'abc'"},     {"\x01 \"1,5\" \r", '"', "1,5"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Textmarker_Entfernen(fall.Feld, fall.Marker), fall.Ergebnis) << fall.Feld;
}

TEST(CsvLesen, ZahlInMarkernIstKeineZahl)
{
    for (const Dezimalmodus modus : {Dezimalmodus::Punkt, Dezimalmodus::Komma, Dezimalmodus::Automatisch}) {
        const CsvInhalt inhalt = Csv_Lesen("\"1\";\"2,5\";'3'\n", Format(1, 3, ';', modus));
        Erwarte_Werte(inhalt, {}, {}, {1});
    }
}

TEST(CsvLesen, StartzeileLaesstTitelInDerVorschau)
{
    const CsvInhalt inhalt = Csv_Lesen("Nr;\"Weg\";\"Zeit\"\n1;0,5;2\n2;1,5;4\n", Format(2, 3, ';', Dezimalmodus::Komma, 2));
    ASSERT_EQ(inhalt.Zeilenzahl(), 3u);
    EXPECT_EQ(inhalt.Zeile(0), "Nr;\"Weg\";\"Zeit\"");
    EXPECT_EQ(Textmarker_Entfernen(Feld(inhalt.Zeile(0), ';', 1), '"'), "Weg");
    Erwarte_Werte(inhalt, {0.5, 1.5}, {2, 4});

    // A start line past the end converts nothing but still shows every line.
    const CsvInhalt hinten = Csv_Lesen("1;2;3\n", Format(2, 3, ';', Dezimalmodus::Komma, 5));
    EXPECT_EQ(hinten.Zeilenzahl(), 1u);
    EXPECT_TRUE(hinten.X.empty());
}

// Lines of nothing but separators and blanks are passed over without a word; a line
// short of a column, or with text in it, is left out and named by its number in the file.
TEST(CsvLesen, LeereZeilenUebergangenKurzeGenannt)
{
    const CsvInhalt inhalt = Csv_Lesen("1;2;3\n\n4;5\n6\n;;\n \t; \n7;8;9\n\n", Format(2, 3));
    ASSERT_EQ(inhalt.Zeilenzahl(), 4u);
    EXPECT_EQ(inhalt.Spaltenzahl, 3u);
    Erwarte_Werte(inhalt, {2, 8}, {3, 9}, {3, 4});
    const std::size_t nummern[] = {1, 3, 4, 7};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(inhalt.Zeilennummer(i), nummern[i]) << i;
    EXPECT_EQ(inhalt.Zeile(3), "7;8;9");
    EXPECT_EQ(Feldzahl(inhalt.Zeile(2), ';'), 1u);
    EXPECT_EQ(Feld(inhalt.Zeile(2), ';', 2), "");
    EXPECT_EQ(Feld(inhalt.Zeile(0), ';', 2), "3");

    // Column numbers below 1 name no field.
    Erwarte_Werte(Csv_Lesen("1;2\n", Format(0, -3)), {}, {}, {1});
    // Blank lines count towards the start line like any other.
    Erwarte_Werte(Csv_Lesen("\n\nx;y\n1;2\n", Format(1, 2, ';', Dezimalmodus::Automatisch, 4)), {1}, {2});
}

// A file of empty lines costs nothing per line: no list grows with them.
TEST(CsvLesen, LeereZeilenBelegenKeinenSpeicher)
{
    const std::string text = std::string(1000000, '\n') + "1;2\r\n" + std::string(1000, ';') + "\r\n\r\n";
    const CsvInhalt inhalt = Csv_Lesen(text, Format(1, 2));
    Erwarte_Werte(inhalt, {1}, {2});
    ASSERT_EQ(inhalt.Zeilenzahl(), 1u);
    EXPECT_EQ(inhalt.Zeilennummer(0), 1000001u);
    EXPECT_EQ(inhalt.Gelesene_Zeilen, 1000003u);
    EXPECT_LE(inhalt.X.capacity() + inhalt.Y.capacity() + inhalt.Zeilenanfaenge.capacity(), 6u);
    EXPECT_LE(inhalt.Spruenge.size(), 1u);
}

// A file as a user's spreadsheet leaves it: a heading, text in places of numbers, a line
// of separators. What has numbers comes in, in its order; the rest is named.
TEST(CsvLesen, ZeilenOhneZahlWerdenUebersprungenUndGenannt)
{
    const CsvInhalt inhalt =
        Csv_Lesen("Temp;Druck\n1;2\n2;abc\nxyz;4\n3;6,5\n;\n4;8\n", Format(1, 2, ';', Dezimalmodus::Automatisch, 2));
    Erwarte_Werte(inhalt, {1, 3, 4}, {2, 6.5, 8}, {3, 4});
    EXPECT_EQ(Csv_Hinweis(inhalt), "2 Zeilen ohne Zahl übersprungen: 3, 4");
    EXPECT_EQ(inhalt.NameX, "Temp");
    EXPECT_EQ(inhalt.NameY, "Druck");

    TDaten daten;
    daten.Titel = "Reihe";
    Csv_Uebernehmen(inhalt, daten);
    ASSERT_EQ(daten.Anzahl(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(daten.GetX(i), inhalt.X[static_cast<std::size_t>(i)]);
        EXPECT_EQ(daten.GetY(i), inhalt.Y[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(daten.GetAusschluss(i));
    }
    EXPECT_EQ(daten.DimensionX, "Temp");
    EXPECT_EQ(daten.DimensionY, "Druck");
    EXPECT_EQ(daten.Titel, "Reihe");
}

TEST(CsvLesen, HinweisNenntDieErstenZeilen)
{
    struct Fall {
        std::vector<std::size_t> Ohne;
        const char* Text;
    };
    const Fall faelle[] = {
        {{}, ""},
        {{7}, "1 Zeile ohne Zahl übersprungen: 7"},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "10 Zeilen ohne Zahl übersprungen: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "11 Zeilen ohne Zahl übersprungen: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, …"},
    };
    for (const Fall& fall : faelle) {
        CsvInhalt inhalt;
        inhalt.Ohne_Zahl = fall.Ohne;
        EXPECT_EQ(Csv_Hinweis(inhalt), fall.Text);
    }
}

// The names above the columns: the last line shown before the start line, split as any
// CSV reader does; a number or an empty field names nothing, and nothing is called X or Y.
TEST(CsvLesen, KopfzeileBenenntDieSpalten)
{
    struct Fall {
        const char* Text;
        int Startzeile;
        const char* X;
        const char* Y;
    };
    const Fall faelle[] = {
        {"Titel\n\n\"Weg; s\";\"Kraft \"\"F\"\"\"\n1;2\n", 4, "Weg; s", "Kraft \"F\""},
        {"Weg;Kraft\n[mm];[N]\n1;2\n", 3, "[mm]", "[N]"},
        {"1;Kraft\n1;2\n", 2, "", "Kraft"},
        {";  T  \n1;2\n", 2, "", "T"},
        {"Weg\n1;2\n", 2, "Weg", ""},
        {"Weg;Kraft\n1;2\n", 1, "", ""},
    };
    for (const Fall& fall : faelle) {
        const CsvInhalt inhalt = Csv_Lesen(fall.Text, Format(1, 2, ';', Dezimalmodus::Automatisch, fall.Startzeile));
        EXPECT_EQ(inhalt.NameX, fall.X) << fall.Text;
        EXPECT_EQ(inhalt.NameY, fall.Y) << fall.Text;
        TDaten daten;
        Csv_Uebernehmen(inhalt, daten);
        EXPECT_EQ(daten.DimensionX, *fall.X ? fall.X : "X") << fall.Text;
        EXPECT_EQ(daten.DimensionY, *fall.Y ? fall.Y : "Y") << fall.Text;
    }
}

TEST(CsvLesen, FelderMitMarkern)
{
    struct Fall {
        const char* Zeile;
        char Trenner;
        char Marker;
        std::vector<std::string> Felder;
    };
    const Fall faelle[] = {
        {"\"a;b\";c", ';', '"', {"a;b", "c"}},
        {"\"x \"\"y\"\"\" ; 'z'", ';', '"', {"x \"y\"", "'z'"}},
        {"'it''s'\t'a\tb'", '\t', '\'', {"it's", "a\tb"}},
        {"\"a b\" c", ' ', '"', {"a b", "c"}},
        {"\"a;b\";c", ';', '\0', {"\"a", "b\"", "c"}},
        {"\"offen;x", ';', '"', {"offen;x"}},
        {";", ';', '"', {"", ""}},
        {"", ';', '"', {}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Felder_Mit_Markern(fall.Zeile, fall.Trenner, fall.Marker), fall.Felder) << fall.Zeile;
}

// The flags of a chosen column: any number but 0 excludes; text or nothing leaves the point in.
// Equal X keep the order of the file when the points are sorted.
TEST(CsvLesen, AusschlussspalteUndStabileOrdnung)
{
    CsvFormat format = Format(1, 2, ';', Dezimalmodus::Komma, 2);
    format.SpalteAusschluss = 3;
    const CsvInhalt inhalt = Csv_Lesen("x;y;a\n3;1;1\n2;2;0\n2;3;\n2;4;x\n1;5;2\n2;6;1,0\n", format);
    ASSERT_EQ(inhalt.Ausschluss.size(), 6u);
    TDaten daten;
    Csv_Uebernehmen(inhalt, daten);
    const double x[] = {1, 2, 2, 2, 2, 3};
    const double y[] = {5, 2, 3, 4, 6, 1};
    const bool aus[] = {true, false, false, false, true, true};
    ASSERT_EQ(daten.Anzahl(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(daten.GetX(i), x[i]) << i;
        EXPECT_EQ(daten.GetY(i), y[i]) << i;
        EXPECT_EQ(daten.GetAusschluss(i), aus[i]) << i;
    }
    // Without the column every point is included.
    format.SpalteAusschluss = 0;
    const CsvInhalt ohne = Csv_Lesen("x;y;a\n3;1;1\n", format);
    EXPECT_TRUE(ohne.Ausschluss.empty());
    Csv_Uebernehmen(ohne, daten);
    EXPECT_FALSE(daten.GetAusschluss(0));
}

TEST(CsvLesen, TabulatorLeerzeichenUndKommaAlsTrenner)
{
    Erwarte_Werte(Csv_Lesen("a\t1,5\t2\n", Format(2, 3, '\t')), {1.5}, {2});
    // Two blanks in a row leave an empty field between them.
    const CsvInhalt leer = Csv_Lesen("1 2  3\n", Format(2, 4, ' '));
    EXPECT_EQ(Feldzahl(leer.Zeile(0), ' '), 4u);
    Erwarte_Werte(leer, {2}, {3});
    Erwarte_Werte(Csv_Lesen("1.5,2.5\n", Format(1, 2, ',', Dezimalmodus::Punkt)), {1.5}, {2.5});
    // A separator inside markers splits as well.
    const CsvInhalt markiert = Csv_Lesen("\"a;b\";1;2\n", Format(3, 4));
    EXPECT_EQ(markiert.Spaltenzahl, 4u);
    Erwarte_Werte(markiert, {1}, {2});
}

TEST(CsvLesen, Zeilenenden)
{
    const CsvInhalt inhalt = Csv_Lesen("1;2\r\n3;4\r5;6\n7;8", Format(1, 2));
    ASSERT_EQ(inhalt.Zeilenzahl(), 4u);
    EXPECT_EQ(inhalt.Zeile(1), "3;4");
    EXPECT_EQ(inhalt.Zeile(3), "7;8");
    Erwarte_Werte(inhalt, {1, 3, 5, 7}, {2, 4, 6, 8});
    // A line end at the end of the file starts no further line; an empty line before it does.
    EXPECT_EQ(Csv_Lesen("1;2\n", Format(1, 2)).Zeilenzahl(), 1u);
    EXPECT_EQ(Csv_Lesen("1;2\r\n\r\n", Format(1, 2)).Zeilenzahl(), 1u);
    EXPECT_EQ(Csv_Lesen("", Format(1, 2)).Zeilenzahl(), 0u);
}

// Text as UTF-16 bytes with the byte-order mark.
std::string Utf16(std::u16string_view text, bool little_endian)
{
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t c : text) {
        const char hoch = static_cast<char>(c >> 8);
        const char tief = static_cast<char>(c & 0xFF);
        bytes += little_endian ? tief : hoch;
        bytes += little_endian ? hoch : tief;
    }
    return bytes;
}

TEST(CsvLesen, Kodierungen)
{
    struct Fall {
        std::string Bytes;
        Textkodierung Kodierung;
    };
    const Fall faelle[] = {
        {"T\xE4gl.;\x80\n1;2\n", Textkodierung::Windows1252},
        {"T\xC3\xA4gl.;\xE2\x82\xAC\n1;2\n", Textkodierung::Utf8},
        {"\xEF\xBB\xBFT\xC3\xA4gl.;\xE2\x82\xAC\n1;2\n", Textkodierung::Utf8Bom},
        {Utf16(u"T\u00e4gl.;\u20ac\n1;2\n", true), Textkodierung::Utf16LeBom},
        {Utf16(u"T\u00e4gl.;\u20ac\r\n1;2\r\n", false), Textkodierung::Utf16BeBom},
    };
    for (const Fall& fall : faelle) {
        const CsvInhalt inhalt = Csv_Lesen(fall.Bytes, Format(1, 2, ';', Dezimalmodus::Automatisch, 2));
        EXPECT_EQ(inhalt.Kodierung, fall.Kodierung);
        ASSERT_EQ(inhalt.Zeilenzahl(), 2u);
        EXPECT_EQ(inhalt.Zeile(0), "T\xC3\xA4gl.;\xE2\x82\xAC");
        Erwarte_Werte(inhalt, {1}, {2});
    }
}

TEST(CsvLesen, FortschrittUndAbbruch)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i) + ";1\n";

    std::vector<std::size_t> meldungen;
    const CsvInhalt ganz = Csv_Lesen(text, Format(1, 2), [&](std::size_t erledigt, std::size_t gesamt) {
        EXPECT_EQ(gesamt, text.size());
        meldungen.push_back(erledigt);
        return true;
    });
    EXPECT_TRUE(ganz.Vollstaendig);
    EXPECT_EQ(ganz.X.size(), 100000u);
    ASSERT_GE(meldungen.size(), 2u);
    EXPECT_TRUE(std::is_sorted(meldungen.begin(), meldungen.end()));
    EXPECT_EQ(meldungen.back(), text.size());

    // Stopped at the first report: the lines read so far stay, aligned with their values.
    const CsvInhalt teil = Csv_Lesen(text, Format(1, 2), [](std::size_t, std::size_t) { return false; });
    EXPECT_FALSE(teil.Vollstaendig);
    EXPECT_GT(teil.Zeilenzahl(), 0u);
    EXPECT_LT(teil.Zeilenzahl(), 100000u);
    EXPECT_EQ(teil.X.size(), teil.Zeilenzahl());
    EXPECT_NAHE(teil.X.back(), static_cast<double>(teil.Zeilenzahl() - 1));
}

TEST(CsvLesen, FehlendeDatei)
{
    EXPECT_THROW(Csv_Datei_Lesen("/nicht/vorhanden.csv", CsvFormat{}), EDateifehler);
}

TEST(CsvLesen, IndizesDerDialoge)
{
    EXPECT_EQ(Feldtrenner_Zeichen(0), '\t');
    EXPECT_EQ(Feldtrenner_Zeichen(1), ',');
    EXPECT_EQ(Feldtrenner_Zeichen(2), ';');
    EXPECT_EQ(Feldtrenner_Zeichen(3), ' ');
    EXPECT_EQ(Feldtrenner_Zeichen(-1), ';');
    EXPECT_EQ(Textmarker_Zeichen(0), '\0');
    EXPECT_EQ(Textmarker_Zeichen(1), '\'');
    EXPECT_EQ(Textmarker_Zeichen(2), '"');
    EXPECT_EQ(Textmarker_Zeichen(7), '"');
    EXPECT_EQ(Dezimalmodus_von(0), Dezimalmodus::Punkt);
    EXPECT_EQ(Dezimalmodus_von(1), Dezimalmodus::Komma);
    EXPECT_EQ(Dezimalmodus_von(2), Dezimalmodus::Automatisch);
    EXPECT_EQ(Dezimalmodus_von(-1), Dezimalmodus::Automatisch);
}

} // namespace
} // namespace fitwerk
