#include "csv/CsvSchreiben.h"

#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "csv/CsvLesen.h"
#include "csv/Exportbeispiel.h"
#include "data/TDaten.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

class CsvSchreiben_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        daten = test::Exportbeispiel();
    }
    void TearDown() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }

    TDaten daten;
};

TEST_F(CsvSchreiben_Test, KopfUndZeilenNachDenEinstellungen)
{
    struct Fall {
        int Feldtrenner;
        int Textmarker;
        int Dezimal;
        const char* Text;
    };
    const Fall faelle[] = {
        {2, 2, 1, "\"[cm]\";\"[m/s]\";\"Ausschluss\"\r\n1,5;2;0\r\n3;4,25;1\r\n"},
        {2, 0, 1, "[cm];[m/s];Ausschluss\r\n1,5;2;0\r\n3;4,25;1\r\n"},
        {1, 1, 0, "'[cm]','[m/s]','Ausschluss'\r\n1.5,2,0\r\n3,4.25,1\r\n"},
        {0, 2, 0, "\"[cm]\"\t\"[m/s]\"\t\"Ausschluss\"\r\n1.5\t2\t0\r\n3\t4.25\t1\r\n"},
        {3, 9, 0, "[cm] [m/s] Ausschluss\r\n1.5 2 0\r\n3 4.25 1\r\n"},
        {7, 2, 1, "\"[cm]\";\"[m/s]\";\"Ausschluss\"\r\n1,5;2;0\r\n3;4,25;1\r\n"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Csv_Text(daten, CsvExportformat::Aus_Indizes(fall.Feldtrenner, fall.Textmarker, fall.Dezimal)),
                  fall.Text)
            << fall.Feldtrenner << " " << fall.Textmarker << " " << fall.Dezimal;

    // A decimal index the dialog does not know keeps the locale's separator.
    Systemformat_Setzen(Gebietsschema::Englisch());
    EXPECT_EQ(CsvExportformat::Aus_Indizes(2, 2, 5).Dezimaltrenner, ".");
}

// The comma cannot separate both the fields and the decimals: "1,5,2,0" reads back as
// four values. The format says so, and no text is made from it.
TEST_F(CsvSchreiben_Test, KommaAlsTrennerUndDezimalzeichenAbgelehnt)
{
    for (int dezimal : {1, 5}) {
        const CsvExportformat format = CsvExportformat::Aus_Indizes(1, 2, dezimal);
        EXPECT_EQ(format.Fehler(), "Das Komma kann nicht zugleich Feldtrenner und Dezimalzeichen sein: die Werte "
                                   "wären in der Datei nicht mehr zu trennen. Bitte für eines von beiden etwas "
                                   "anderes wählen.");
        EXPECT_THROW((void)Csv_Text(daten, format), std::invalid_argument);
    }
    for (int trenner : {0, 2, 3})
        EXPECT_EQ(CsvExportformat::Aus_Indizes(trenner, 2, 1).Fehler(), "");
    EXPECT_EQ(CsvExportformat::Aus_Indizes(1, 2, 0).Fehler(), "");
}

// Header fields double the marker inside them; without a marker a field that would break
// the line is quoted all the same, and a line break in a name cannot end the header.
TEST_F(CsvSchreiben_Test, KopffelderFuerJedenLeser)
{
    struct Fall {
        int Feldtrenner, Textmarker;
        const char* X;
        const char* Kopf;
    };
    const Fall faelle[] = {
        {2, 2, "<b>Kraft</b> & \"Last\" € [N]", "\"<b>Kraft</b> & \"\"Last\"\" € [N]\";\"Y\";\"Ausschluss\""},
        {2, 0, "Kraft \"F\"", "\"Kraft \"\"F\"\"\";Y;Ausschluss"},
        {2, 0, "a;b", "\"a;b\";Y;Ausschluss"},
        {2, 0, "a,b 'c'", "a,b 'c';Y;Ausschluss"},
        {3, 0, "T [s]", "\"T [s]\" Y Ausschluss"},
        {0, 1, "it's", "'it''s'\t'Y'\t'Ausschluss'"},
        {2, 2, "zwei\r\nZeilen", "\"zwei  Zeilen\";\"Y\";\"Ausschluss\""},
    };
    for (const Fall& fall : faelle) {
        TDaten d;
        d.DimensionX = fall.X;
        const std::string text = Csv_Text(d, CsvExportformat::Aus_Indizes(fall.Feldtrenner, fall.Textmarker, 0));
        EXPECT_EQ(text, std::string(fall.Kopf) + "\r\n") << fall.X;
    }
}

TEST_F(CsvSchreiben_Test, Zahlenformen)
{
    TDaten d;
    const double werte[] = {0.1 + 0.2, 1234567.5, -0.00001, 1e20, 123456789012345678.0,
                            std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 6; ++i) {
        d.SetX(i, werte[i]);
        d.SetY(i, -werte[i]);
    }
    EXPECT_EQ(Csv_Text(d, CsvExportformat::Aus_Indizes(2, 0, 1)),
              "X;Y;Ausschluss\r\n"
              "0,30000000000000004;-0,30000000000000004;0\r\n"
              "1234567,5;-1234567,5;0\r\n"
              "-1E-5;1E-5;0\r\n"
              "1E20;-1E20;0\r\n"
              "1,2345678901234568E17;-1,2345678901234568E17;0\r\n"
              "NAN;NAN;0\r\n");
}

TEST_F(CsvSchreiben_Test, LeererDatensatzNurKopf)
{
    EXPECT_EQ(Csv_Text(TDaten{}, CsvExportformat{}), "\"X\";\"Y\";\"Ausschluss\"\r\n");
}

TEST_F(CsvSchreiben_Test, DateiInWindows1252UndWiederEinlesbar)
{
    const fs::path ordner = fs::temp_directory_path() / ("fitwerk-csv-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const std::string pfad = (ordner / "aus.csv").string();
    Datei_Schreiben(pfad, "alt");
    daten.DimensionX = "T [°C]";
    Csv_Schreiben(pfad, daten, CsvExportformat{});
    const std::string bytes = Datei_Lesen(pfad);
    EXPECT_EQ(bytes.substr(0, 8), "\"T [\xB0" "C]\"");

    CsvFormat format;
    format.SpalteX = 1;
    format.SpalteY = 2;
    format.Startzeile = 2;
    const CsvInhalt inhalt = Csv_Datei_Lesen(pfad, format);
    ASSERT_EQ(inhalt.X.size(), 2u);
    EXPECT_NAHE(inhalt.X[0], 1.5);
    EXPECT_NAHE(inhalt.Y[1], 4.25);
    EXPECT_EQ(inhalt.Zeile(0), "\"T [°C]\";\"[m/s]\";\"Ausschluss\"");
    fs::remove_all(ordner);
}

TEST(CsvDateiname, EndungWirdCsv)
{
    EXPECT_EQ(Csv_Dateiname("/a/daten.txt"), "/a/daten.csv");
    EXPECT_EQ(Csv_Dateiname("/a/daten"), "/a/daten.csv");
    EXPECT_EQ(Csv_Dateiname("/a/daten.csv"), "/a/daten.csv");
    EXPECT_EQ(Csv_Dateiname("/a.b/daten"), "/a.b/daten.csv");
    EXPECT_EQ(Csv_Dateiname("/a/daten.tar.gz"), "/a/daten.tar.csv");
}

} // namespace
} // namespace fitwerk
