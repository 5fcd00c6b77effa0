#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "data/Lesebericht.h"
#include "data/Messdatei.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <filesystem>
#include <fstream>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

class Messdatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        ordner = fs::temp_directory_path() / ("fitwerk-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
        datei = (ordner / "reihe.tab").string();
    }
    void TearDown() override { fs::remove_all(ordner); }

    void Schreiben(const std::string& bytes) const
    {
        std::ofstream(datei, std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string Lesen() const { return Datei_Lesen(datei); }

    // Saves as the main window does: data set first, then the regression mode.
    void Speichern(const TDaten& d, int modus) const
    {
        d.SaveToFile(datei);
        TRegression r;
        r.Setdaten(d.Feld());
        r.Set_Regression(modus);
        r.SaveToFile(datei);
    }

    fs::path ordner;
    std::string datei;
};

TDaten Beispiel()
{
    TDaten d;
    d.SetX(0, 1);
    d.SetY(0, 2.5);
    d.SetX(1, 2);
    d.SetY(1, 4.75);
    d.SetAusschluss(1, true);
    d.SetX(2, 3);
    d.SetY(2, 7);
    d.DimensionX = "Zeit [s]";
    d.DimensionY = "Weg [m]";
    d.Titel = "Messreihe";
    return d;
}

const std::string Beispieldatei = "[Daten]\r\nAnzahl=3\r\nx0=1\r\ny0=2,5\r\na0=0\r\nx1=2\r\ny1=4,75\r\na1=1\r\n"
                                  "x2=3\r\ny2=7\r\na2=0\r\n\r\n[Einstellungen]\r\nDimensionX=Zeit [s]\r\n"
                                  "Dimensiony=Weg [m]\r\nTitel=Messreihe\r\n\r\n[Regression]\r\nArt=1\r\n\r\n";

TEST_F(Messdatei, BeispielWirdByteGenauGeschrieben)
{
    Speichern(Beispiel(), L_Regression);
    EXPECT_EQ(Lesen(), Beispieldatei);
}

// The polynomial keeps its degree in the file; it comes back whatever degree is current
// when the file is opened, and a file without it (written before) fits the current one.
TEST_F(Messdatei, PolynomgradKommtZurueck)
{
    TDaten d;
    const double x[] = {0, 1, 2, 3, 4, 5}, y[] = {1.1, 1.9, 5.2, 9.8, 17.1, 26.2};
    for (int k = 0; k < 6; ++k) {
        d.SetX(k, x[k]);
        d.SetY(k, y[k]);
    }
    d.SaveToFile(datei);
    TRegression gespeichert;
    gespeichert.Setdaten(d.Feld());
    gespeichert.SetPolynomgrad(2);
    ASSERT_EQ(gespeichert.Set_Regression(Poly_Regress), "");
    gespeichert.SaveToFile(datei);
    EXPECT_NE(Lesen().find("[Regression]\r\nArt=9\r\nGrad=2\r\n\r\n"), std::string::npos);

    TRegression geoeffnet;
    geoeffnet.SetPolynomgrad(5);
    geoeffnet.Setdaten(d.Feld());
    ASSERT_EQ(geoeffnet.LoadfromFile(datei), "");
    EXPECT_EQ(geoeffnet.Mode(), Poly_Regress);
    EXPECT_EQ(geoeffnet.Polynomgrad(), 2);
    EXPECT_EQ(geoeffnet.Polynom().Polynom_C, gespeichert.Polynom().Polynom_C);
    EXPECT_EQ(geoeffnet.Gleichung(), gespeichert.Gleichung());

    Schreiben("[Regression]\r\nArt=9\r\n");
    TRegression alt;
    alt.SetPolynomgrad(1);
    alt.Setdaten(d.Feld());
    ASSERT_EQ(alt.LoadfromFile(datei), "");
    EXPECT_EQ(alt.Polynomgrad(), 1);
}

// Only the polynomial has a key of its own; every other mode writes its number alone.
TEST_F(Messdatei, NurDasPolynomSchreibtEinenGrad)
{
    for (int modus = Keine; modus <= Suche_Regression; ++modus) {
        if (modus == Poly_Regress)
            continue;
        Speichern(Beispiel(), modus);
        const std::string text = Lesen();
        const std::string abschnitt = text.substr(text.find("[Regression]\r\nArt="));
        EXPECT_EQ(abschnitt.find("Grad"), std::string::npos) << modus;
        EXPECT_TRUE(abschnitt.ends_with("\r\n\r\n") && std::count(abschnitt.begin(), abschnitt.end(), '=') == 1)
            << modus;
    }
}

TEST_F(Messdatei, ZweimalGespeichertOrdnetAbschnitte)
{
    Schreiben("; Kommentar\r\nvorher=1\r\n[Fremd]\r\nschluessel=wert\r\n[Einstellungen]\r\nFarbe=blau\r\n"
              "Titel=alt\r\n\r\n[Daten]\r\nAnzahl=10\r\nx9=4\r\n");
    Speichern(Beispiel(), L_Regression);
    Speichern(Beispiel(), L_Regression);
    const std::string text = Lesen();
    EXPECT_EQ(text.find("Kommentar"), std::string::npos);
    EXPECT_EQ(text.find("vorher"), std::string::npos);
    EXPECT_EQ(text.find("x9"), std::string::npos);
    EXPECT_EQ(text.find("x3="), std::string::npos);
    EXPECT_NE(text.find("[Fremd]\r\nschluessel=wert\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("Farbe=blau\r\nTitel=Messreihe\r\n"), std::string::npos);
    EXPECT_LT(text.find("[Einstellungen]"), text.find("[Daten]"));
    EXPECT_LT(text.find("[Daten]"), text.find("[Regression]"));
}

TEST_F(Messdatei, LesenSortiertUndFaelltAufVorgabenZurueck)
{
    Schreiben("Vorspann\r\n[daten]\r\n  anzahl = 5 \r\nX0=3\r\ny0=30\r\nx1=1\r\nx2=2,5\r\na2=7\r\na0=ja\r\n"
              "x7=99\r\n[EINSTELLUNGEN]\r\ndimensiony=Kraft\r\nDIMENSIONX=Weg\r\n[Regression]\r\nArt=0x7\r\n");
    TDaten d;
    d.LoadfromFile(datei);
    ASSERT_EQ(d.Anzahl(), 5);
    // points 3 and 4 missing -> (0, 0), sorted first
    EXPECT_EQ(d.GetX(0), 0);
    EXPECT_EQ(d.GetX(1), 0);
    EXPECT_EQ(d.GetX(2), 1);
    EXPECT_EQ(d.GetX(3), 2.5);
    EXPECT_TRUE(d.GetAusschluss(3));
    EXPECT_EQ(d.GetX(4), 3);
    EXPECT_EQ(d.GetY(4), 30);
    EXPECT_FALSE(d.GetAusschluss(4)); // "ja" is no integer
    EXPECT_EQ(d.DimensionX, "Weg");
    EXPECT_EQ(d.DimensionY, "Kraft");
    EXPECT_EQ(d.Titel, "");

    TRegression r;
    r.Setdaten(d.Feld());
    r.LoadfromFile(datei);
    EXPECT_EQ(r.Mode(), Q_Regression);
    // Opened once: the mode from the image that reading the points returned.
    TDaten e;
    TRegression s;
    const IniBild abschnitte = e.LoadfromFile(datei);
    s.Setdaten(e.Feld());
    s.Laden(abschnitte);
    EXPECT_EQ(s.Mode(), Q_Regression);
    EXPECT_FALSE(abschnitte.Abschnitt_Vorhanden("Daten"));
    // A file that is gone leaves no mode, as an empty section would.
    r.LoadfromFile((ordner / "fehlt.tab").string());
    EXPECT_EQ(r.Mode(), Keine);
}

// Files that are not measurement files are refused with their name, whatever they hold,
// and leave the data set as it was: nothing is opened that a save would then overwrite.
TEST_F(Messdatei, KeineMessdateiWirdAbgelehnt)
{
    const std::string faelle[] = {
        "",
        "[Einstellungen]\r\nTitel=nur Text\r\n",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10[Daten]\r\nAnzahl=1\r\n", 37), // zero bytes
        std::string("\xFF\xFE[\0E\0]\0\r\0\n\0", 12), // UTF-16 without [Daten]
    };
    for (const std::string& inhalt : faelle) {
        Schreiben(inhalt);
        TDaten d;
        d.SetX(3, 9);
        try {
            d.LoadfromFile(datei);
            ADD_FAILURE() << "geöffnet: " << inhalt;
        } catch (const EDateifehler& e) {
            EXPECT_NE(std::string(e.what()).find("„" + datei + "“ ist keine Messdatei"), std::string::npos) << e.what();
        }
        EXPECT_EQ(d.Anzahl(), 4);
        EXPECT_EQ(d.GetX(3), 9);
    }
}

// Values that are no finite number keep the default and are named: NaN, infinities,
// overflow, a grouped number, an exclusion mark that is no integer.
TEST_F(Messdatei, UnlesbareWerteWerdenVorgabeUndGemeldet)
{
    Schreiben("[Daten]\r\nAnzahl=4\r\nx0=1\r\ny0=NAN\r\nx1=1.000,5\r\ny1=1E400\r\nx2=-INF\r\ny2=2\r\n"
              "a2=ja\r\nx3=3\r\ny3=4\r\na3=1\r\nx9=nan\r\n");
    TDaten d;
    Lesebericht bericht;
    d.LoadfromFile(datei, {}, &bericht);
    ASSERT_EQ(d.Anzahl(), 4);
    Wertefeld punkte = d.Feld(); // two points at X = 0: in the order of their Y
    std::sort(punkte.begin(), punkte.end(), [](const Werttyp& a, const Werttyp& b) { return std::pair(a.X, a.Y) < std::pair(b.X, b.Y); });
    const Wertefeld erwartet = {{0, 0, false}, {0, 2, false}, {1, 0, false}, {3, 4, true}};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(punkte[i].X, erwartet[i].X) << i;
        EXPECT_EQ(punkte[i].Y, erwartet[i].Y) << i;
        EXPECT_EQ(punkte[i].Ausschluss, erwartet[i].Ausschluss) << i;
    }
    EXPECT_EQ(bericht.Unlesbare(), (std::vector<std::string>{"y0", "x1", "y1", "x2", "a2"}));
    EXPECT_FALSE(bericht.Zu_Wenig());
    const std::vector<std::string> hinweise = bericht.Hinweise("m.tab");
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], "In der Datei „m.tab“ sind Werte keine endlichen Zahlen; statt ihrer gilt der Vorgabewert "
                           "(0, nicht ausgeschlossen): y0, x1, y1, x2, a2.");

    // Many are counted, not all named.
    std::string viele = "[Daten]\r\nAnzahl=30\r\n";
    for (int i = 0; i < 30; ++i)
        viele += "x" + std::to_string(i) + "=INF\r\ny" + std::to_string(i) + "=1\r\n";
    Schreiben(viele);
    d.LoadfromFile(datei, {}, &bericht);
    EXPECT_EQ(bericht.Anzahl_Unlesbar(), 30u);
    EXPECT_NE(bericht.Hinweise("m.tab")[0].find("x19 und 10 weitere."), std::string::npos);
}

// A count larger than the entries keeps the format's points (0; 0) and is told with both
// numbers; entries before the count are read all the same.
TEST_F(Messdatei, AnzahlUndEintraegeWeichenAb)
{
    struct Fall {
        std::string inhalt;
        int anzahl;
        bool zu_wenig;
        std::string hinweis;
    };
    const Fall faelle[] = {
        {"[Daten]\r\nAnzahl=9999999\r\n", 9999999, true, "gibt 9999999 Meßwerte an, enthält aber nur 0 mit"},
        {"[Daten]\r\nAnzahl=5\r\nx0=1\r\ny0=1\r\nx1=2\r\ny1=2\r\nx2=3\r\ny2=3\r\ny3=4\r\n", 5, true,
         "gibt 5 Meßwerte an, enthält aber nur 3 mit"},
        {"[Daten]\r\nx1=2\r\ny1=20\r\nx0=1\r\ny0=10\r\nx0=7\r\nx5=9\r\nAnzahl=2\r\n", 2, false, ""},
        {"[Daten]\r\nx0=1\r\ny0=10\r\n", 0, false, ""}, // no count: the one held before
    };
    for (const Fall& fall : faelle) {
        Schreiben(fall.inhalt);
        TDaten d;
        Lesebericht bericht;
        d.LoadfromFile(datei, {}, &bericht);
        ASSERT_EQ(d.Anzahl(), fall.anzahl) << fall.inhalt;
        EXPECT_EQ(bericht.Zu_Wenig(), fall.zu_wenig) << fall.inhalt;
        if (fall.zu_wenig) {
            EXPECT_NE(bericht.Hinweise("m.tab").back().find(fall.hinweis), std::string::npos) << fall.inhalt;
        }
    }
    // Before the count, the first entry of a name still wins.
    Schreiben(faelle[2].inhalt);
    TDaten d;
    d.LoadfromFile(datei);
    EXPECT_EQ(d.GetX(0), 1);
    EXPECT_EQ(d.GetY(0), 10);
    EXPECT_EQ(d.GetX(1), 2);
    EXPECT_EQ(d.GetY(1), 20);
}

TEST_F(Messdatei, DezimalpunktUndKommaWerdenGelesen)
{
    // A file written under an English locale must not read as zeros.
    Schreiben("[Daten]\r\nAnzahl=4\r\nx0=1.5\r\ny0=2,25\r\nx1=1E-5\r\ny1=-3.5e2\r\nx2=3\r\ny2=5\r\n"
              "x3=4\r\ny3=1,2,3\r\n");
    TDaten d;
    d.LoadfromFile(datei);
    ASSERT_EQ(d.Anzahl(), 4);
    EXPECT_EQ(d.GetX(0), 1e-5);
    EXPECT_EQ(d.GetY(0), -350);
    EXPECT_EQ(d.GetX(1), 1.5);
    EXPECT_EQ(d.GetY(1), 2.25);
    EXPECT_EQ(d.GetY(2), 5);
    EXPECT_EQ(d.GetY(3), 0);
}

TEST_F(Messdatei, FehlendeDateiWirdNichtGeoeffnet)
{
    // Opening a file that is gone must not turn the data into zeros.
    TDaten d;
    d.SetX(2, 5);
    EXPECT_THROW(d.LoadfromFile((ordner / "fehlt.tab").string()), EDateifehler);
    EXPECT_EQ(d.Anzahl(), 3);
    EXPECT_EQ(d.GetX(2), 5);
}

// Reading tells how far it has come after every piece; stopped there, it raises and leaves
// the data set as it was.
TEST_F(Messdatei, FortschrittUndAbbruchBeimLesen)
{
    TDaten gross;
    gross.SetAnzahl(200);
    for (int i = 0; i < 200; ++i) {
        gross.SetX(i, i);
        gross.SetY(i, 2 * i);
    }
    gross.SaveToFile(datei);
    const std::size_t groesse = fs::file_size(datei);

    std::vector<std::size_t> stand;
    TDaten d;
    Messdatei_Lesen(datei, d, 512, [&](std::size_t erledigt, std::size_t gesamt) {
        EXPECT_EQ(gesamt, groesse);
        stand.push_back(erledigt);
        return true;
    });
    EXPECT_EQ(d.Anzahl(), 200);
    ASSERT_EQ(stand.size(), (groesse + 511) / 512);
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_EQ(stand.back(), groesse);

    TDaten bleibt;
    bleibt.SetX(2, 5);
    int meldungen = 0;
    EXPECT_THROW(Messdatei_Lesen(datei, bleibt, 512, [&](std::size_t, std::size_t) { return ++meldungen < 3; }),
                 EAbgebrochen);
    EXPECT_EQ(meldungen, 3);
    EXPECT_EQ(bleibt.Anzahl(), 3);
    EXPECT_EQ(bleibt.GetX(2), 5);
}

TEST_F(Messdatei, ZahlformenBeimSchreiben)
{
    TDaten d;
    d.SetX(0, 0.00001);
    d.SetX(1, 0.0001);
    d.SetX(2, 2.50);
    d.SetX(3, 1e20);
    d.SaveToFile(datei);
    const std::string text = Lesen();
    for (const char* zeile : {"x0=1E-5\r\n", "x1=0,0001\r\n", "x2=2,5\r\n", "x3=1E20\r\n"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
}

// Every double comes back as itself: fifteen digits where they suffice (the files stay as
// they were), the shortest digits that do otherwise.
TEST_F(Messdatei, WerteKommenGenauZurueck)
{
    struct Fall {
        double wert;
        const char* text;
    };
    const Fall faelle[] = {
        {std::numeric_limits<double>::max(), "1,7976931348623157E308"},
        {-std::numeric_limits<double>::max(), "-1,7976931348623157E308"},
        {0.1 + 0.2, "0,30000000000000004"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {std::numeric_limits<double>::min(), "2,2250738585072014E-308"},
        {1.0 / 3.0, "0,3333333333333333"},
        {2.5, "2,5"},
        {123456.789, "123456,789"},
        {1e15, "1E15"},
        {999999999999999.4, "999999999999999,4"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Ini_Zahl(fall.wert, Gebietsschema::Deutsch()), fall.text);

    std::mt19937_64 zufall(3);
    TDaten d;
    for (int i = 0; i < 5000; ++i) {
        double wert = 0;
        do {
            const std::uint64_t bits = zufall();
            std::memcpy(&wert, &bits, sizeof wert);
        } while (!std::isfinite(wert));
        d.SetX(i, i < 10 ? faelle[i].wert : wert);
        d.SetY(i, std::ldexp(static_cast<double>(zufall() >> 11), -53) * 1000);
    }
    d.SaveToFile(datei);
    TDaten gelesen;
    gelesen.LoadfromFile(datei);
    d.Sort(true);
    ASSERT_EQ(gelesen.Anzahl(), d.Anzahl());
    for (int i = 0; i < d.Anzahl(); ++i) {
        EXPECT_EQ(gelesen.GetX(i), d.GetX(i)) << i;
        EXPECT_EQ(gelesen.GetY(i), d.GetY(i)) << i;
    }
}

// A value that is no number is never written: the save is refused and the file stays.
TEST_F(Messdatei, NichtEndlicheWerteWerdenNichtGeschrieben)
{
    Schreiben(Beispieldatei);
    for (const double falsch : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TDaten d = Beispiel();
        d.SetY(2, falsch);
        try {
            d.SaveToFile(datei);
            ADD_FAILURE() << "geschrieben";
        } catch (const EDateifehler& e) {
            EXPECT_STREQ(e.what(), "Punkt 3: Y ist keine endliche Zahl; die Datei wird nicht geschrieben.");
        }
        EXPECT_EQ(Lesen(), Beispieldatei);
    }
}

TEST_F(Messdatei, BeschaedigteDateienGebenKlaresErgebnis)
{
    struct Fall {
        std::string inhalt;
        bool abgelehnt;
        int anzahl; // when accepted
    };
    const Fall faelle[] = {
        {"[Daten]\r\nAnzahl=-3\r\n", true, 0},
        {"[Daten]\r\nAnzahl=2000000000\r\n", true, 0},
        {"[Daten]\r\nAnzahl=99999999999999\r\n", false, 2}, // no integer: keeps the count
        {std::string("\x7f" "ELF\x02\x01\x01\0\0\0[Daten]\r\n\0=\x01", 20), true, 0},
        {"[Daten]\r\nAnzahl=4\r\nx0=1\r\ny0=", false, 4}, // truncated
        {"[Daten]\r\nAnzahl=3\r\nx0=eins\r\ny0=zwei\r\n", false, 3},
    };
    for (const Fall& fall : faelle) {
        Schreiben(fall.inhalt);
        TDaten d;
        d.SetX(1, 5);
        if (fall.abgelehnt) {
            EXPECT_THROW(d.LoadfromFile(datei), EDateifehler);
            EXPECT_EQ(d.Anzahl(), 2) << "unverändert";
        } else {
            EXPECT_NO_THROW(d.LoadfromFile(datei));
            EXPECT_EQ(d.Anzahl(), fall.anzahl);
        }
    }
    EXPECT_THROW(TDaten().LoadfromFile(ordner.string()), EDateifehler);
}

TEST_F(Messdatei, KodierungBleibtErhalten)
{
    TDaten d = Beispiel();
    d.Titel = "Abkühlung € 1";
    d.SaveToFile(datei);
    std::string bytes = Lesen();
    EXPECT_NE(bytes.find("Titel=Abk\xFChlung \x80 1\r\n"), std::string::npos); // Windows-1252

    // A file with a UTF-8 mark is read as UTF-8 and written back with the mark.
    Schreiben("\xEF\xBB\xBF[Daten]\r\n[Einstellungen]\r\nTitel=Größe\r\n");
    TDaten u;
    u.LoadfromFile(datei);
    EXPECT_EQ(u.Titel, "Größe");
    u.SaveToFile(datei);
    bytes = Lesen();
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF[Einstellungen]", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("Titel=Größe\r\n"), std::string::npos);

    // UTF-16 little endian with its mark.
    const std::string u16("\xFF\xFE[\0D\0a\0t\0e\0n\0]\0\r\0\n\0[\0E\0i\0n\0s\0t\0e\0l\0l\0u\0n\0g\0e\0n\0]\0\r\0\n\0"
                          "T\0i\0t\0e\0l\0=\0\xFC\0\r\0\n\0", 72);
    Schreiben(u16);
    TDaten w;
    w.LoadfromFile(datei);
    EXPECT_EQ(w.Titel, "ü");
    w.SaveToFile(datei);
    EXPECT_EQ(Lesen().rfind("\xFF\xFE[\0", 0), 0u);
}

TEST(IniBild, GanzzahlenUndDoppelteNamen)
{
    const IniBild bild = IniBild::Aus_Text("[A]\r\nn=$1F\r\nn=5\r\nm=-0X10\r\nk= 12 \r\nohne\r\nb=2\r\n[a]\r\nz=1\r\n");
    EXPECT_EQ(bild.Lesen_Ganzzahl("A", "n", 0), 31); // first occurrence wins
    EXPECT_EQ(bild.Lesen_Ganzzahl("a", "M", 0), -16);
    EXPECT_EQ(bild.Lesen_Ganzzahl("A", "k", 0), 12);
    EXPECT_EQ(bild.Lesen_Ganzzahl("A", "fehlt", 9), 9);
    EXPECT_TRUE(bild.Lesen_Bool("A", "b", false));
    EXPECT_TRUE(bild.Wert_Vorhanden("A", "ohne"));
    EXPECT_EQ(bild.Lesen_Ganzzahl("A", "z", 0), 1); // repeated section joins the first
    EXPECT_EQ(bild.Abschnitte().size(), 1u);
    EXPECT_NE(bild.Als_Text().find("ohne\r\n"), std::string::npos);
    int wert = 0;
    for (const char* falsch : {"", "-", "1.5", "12a", "0x", "$", "2147483648", "--1"})
        EXPECT_FALSE(Ganzzahl_Lesen(falsch, wert)) << falsch;
    EXPECT_TRUE(Ganzzahl_Lesen("-2147483648", wert));
    EXPECT_EQ(wert, -2147483647 - 1);
}

} // namespace
} // namespace fitwerk
