/*
 * Runs the calibration command in-process against small measurement files and checks exit status,
 * JSON and error text. Each test describes its points as strings, has them written into a
 * temporary directory, and calls the command through the fixture, which keeps both output streams
 * for the checks that follow. Status 0 stands for a result, 1 for data the calibration refuses,
 * and 2 for a faulty call. Since a new call replaces the captured texts, output needed for a later
 * comparison is copied first.
 */
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

// The directory lives for one test only, so no test can depend on files another one left behind.
class Kalibrierbefehl : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        ordner = fs::temp_directory_path() / ("fitwerk-kalibrierung-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    // A measurement file with the points "x;y;excluded", stored with the given mode.
    std::string Datei(const std::vector<std::string>& punkte, int art = 9)
    {
        // Each entry needs both semicolons: "5;40;1" splits at 1 and 4 into x=5, y=40 and a=1.
        // Numbers may carry a decimal comma because the comma separates nothing here.
        std::string text = "[Daten]\r\nAnzahl=" + std::to_string(punkte.size()) + "\r\n";
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            const auto t1 = punkte[i].find(';');
            const auto t2 = punkte[i].find(';', t1 + 1);
            const std::string n = std::to_string(i);
            text += "x" + n + "=" + punkte[i].substr(0, t1) + "\r\ny" + n + "=" + punkte[i].substr(t1 + 1, t2 - t1 - 1) +
                    "\r\na" + n + "=" + punkte[i].substr(t2 + 1) + "\r\n";
        }
        // The name is fixed, so a second call within one test overwrites the file behind the path
        // returned earlier.
        const std::string pfad = (ordner / "kal.tab").string();
        Datei_Schreiben(pfad, text + "[Regression]\r\nArt=" + std::to_string(art) + "\r\n");
        return pfad;
    }

    int Aufruf(const std::vector<std::string>& argumente)
    {
        std::ostringstream a;
        std::ostringstream f;
        const int status = Befehl_Ausfuehren(argumente, a, f);
        aus = a.str();
        fehler = f.str();
        return status;
    }

    fs::path ordner;
    std::string aus;
    std::string fehler;
};

// The fluorescence calibration of the core tests, with one excluded outlier that must not
// count and a stored mode that the calibration ignores.
TEST_F(Kalibrierbefehl, JsonMitGenauDenSchluesseln)
{
    const std::string datei = Datei({"0;2,1;0", "2;5;0", "4;9;0", "5;40;1", "6;12,6;0", "8;17,3;0", "10;21;0",
                                     "12;24,7;0"});
    ASSERT_EQ(Aufruf({"kalibrierung", datei, "--alpha", "0.05", "13.5", "2,9"}), 0) << fehler;
    // The whole text is compared, which pins key order, digits and the final newline. The values
    // hang together: X = (13.5 - a) / b = 6.2072, Unten and Oben are X minus and plus Delta, and
    // x_EG is twice x_NG. The missing homogeneity check yields a message but leaves Ok true.
    EXPECT_EQ(aus, "{\"n\":7,\"a\":1.517857142857143,\"b\":1.9303571428571429,\"s_y\":0.4328477132400529,"
                   "\"s_x0\":0.2242319328533114,\"V_x0\":3.737198880888523,\"y_k\":2.5732970626788356,"
                   "\"x_NG\":0.5467588853840407,\"x_EG\":1.0935177707680814,\"x_BG\":1.9627859706953446,"
                   "\"Mandel\":{\"PW\":1.5611307420494642,\"F\":21.1976895843913,\"linear\":true},"
                   "\"Varianzhomogenitaet\":null,\"Ergebnisse\":[{\"Y\":13.5,\"X\":6.207215541165588,"
                   "\"Delta\":0.6163078498974123,\"Unten\":5.590907691268176,\"Oben\":6.8235233910629995},"
                   "{\"Y\":2.9,\"X\":0.7160037002775207,\"Delta\":0.6800982475136979,\"Unten\":0.03590545276382284,"
                   "\"Oben\":1.3961019477912187}],\"Ok\":true,\"Meldung\":\"Varianzhomogenität nicht prüfbar: am "
                   "kleinsten und am größten X-Wert sind je mindestens 2 Wiederholmessungen nötig.\"}\n");
}

TEST_F(Kalibrierbefehl, EinstellungenUndWiederholungen)
{
    const std::string datei = Datei({"1;2;0", "1;2,1;0", "1;1,9;0", "2;4,1;0", "3;6;0", "4;7,9;0", "5;10,2;0",
                                     "5;9,7;0", "5;10,4;0"});
    ASSERT_EQ(Aufruf({"kalibrierung", datei, "--k", "2", "--m", "3"}), 0) << fehler;
    // The variances at the outermost x values are compared: 0.01 at x=1 and 0.13 at x=5, so PW =
    // 13. Only leading digits are matched, leaving room for rounding at the end.
    EXPECT_NE(aus.find("\"Varianzhomogenitaet\":{\"PW\":13.000000000000"), std::string::npos) << aus;
    EXPECT_NE(aus.find("\"homogen\":true},\"Ergebnisse\":[],\"Ok\":true,\"Meldung\":\"\"}"), std::string::npos) << aus;
}

TEST_F(Kalibrierbefehl, AblehnungUndAufruffehler)
{
    // With every x equal to 2 the spread in x is zero and no slope exists.
    const std::string datei = Datei({"2;1;0", "2;3;0", "2;4;0"});
    EXPECT_EQ(Aufruf({"kalibrierung", datei, "5"}), 1);
    EXPECT_NE(aus.find("\"x_NG\":null,"), std::string::npos) << aus;
    // A refusal still writes the complete object, keeping the requested Y beside a null X.
    EXPECT_NE(aus.find("\"Ergebnisse\":[{\"Y\":5,\"X\":null,"), std::string::npos) << aus;
    EXPECT_NE(aus.find("\"Ok\":false,\"Meldung\":\"Alle Kalibrierpunkte haben denselben X-Wert.\"}"),
              std::string::npos)
        << aus;
    EXPECT_EQ(fehler, "Alle Kalibrierpunkte haben denselben X-Wert.\n");

    // The same unusable points serve here, so status 2 instead of 1 shows that a calibration call
    // with bad arguments fails on those first. The last case shows that fit does not take --alpha.
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{"kalibrierung", datei, "--alpha", "0.5"},
          {"kalibrierung", datei, "--alpha", "x"},
          {"kalibrierung", datei, "--k", "0"},
          {"kalibrierung", datei, "--m", "0"},
          {"kalibrierung", datei, "--m"},
          {"kalibrierung", datei, "Y"},
          {"kalibrierung"},
          {"fit", datei, "--alpha", "0.05"}}) {
        EXPECT_EQ(Aufruf(falsch), 2) << falsch.back();
        EXPECT_TRUE(aus.empty());
        EXPECT_NE(fehler.find("Aufruf:"), std::string::npos);
    }
}

// The weighted example of the core tests (uncertainties in the file): the weighting comes
// from the file's section or from --gewichtung, and the output names it.
TEST_F(Kalibrierbefehl, GewichtungAusDateiOderOption)
{
    const char* x[] = {"0", "2", "4", "6", "8", "10"};
    const char* y[] = {"0,009", "0,158", "0,301", "0,472", "0,577", "0,739"};
    const char* u[] = {"0,001", "0,004", "0,01", "0,013", "0,017", "0,022"};
    const auto schreiben = [&](const std::string& regression) {
        std::string text = "[Daten]\r\nAnzahl=6\r\n";
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i);
            text += "x" + n + "=" + x[i] + "\r\ny" + n + "=" + y[i] + "\r\na" + n + "=0\r\nu" + n + "=" + u[i] + "\r\n";
        }
        // All variants share this one file, so the path in ohne later leads to whatever was
        // written last. The calls that need the file without a weighting must therefore come
        // before the next write.
        const std::string pfad = (ordner / "gewichtet.tab").string();
        Datei_Schreiben(pfad, text + "[Regression]\r\nArt=1\r\n" + regression);
        return pfad;
    };
    const std::string ohne = schreiben("");
    ASSERT_EQ(Aufruf({"kalibrierung", ohne, "0,6"}), 0) << fehler;
    EXPECT_EQ(aus.find("Gewichtung"), std::string::npos) << aus;
    const std::string ungewichtet = aus;

    ASSERT_EQ(Aufruf({"kalibrierung", ohne, "--gewichtung", "1/u2", "0,6"}), 0) << fehler;
    // Searching backwards from position 0 matches only at the very start, which fixes the
    // weighting key directly after n.
    EXPECT_EQ(aus.rfind("{\"n\":6,\"Gewichtung\":\"1/u2\",\"a\":0.00908390777317", 0), 0u) << aus;
    EXPECT_NE(aus.find("\"X\":8.01133897387832"), std::string::npos) << aus;
    const std::string mit_option = aus;

    ASSERT_EQ(Aufruf({"kalibrierung", schreiben("Gewichtung=1/u2\r\n"), "0,6"}), 0) << fehler;
    EXPECT_EQ(aus, mit_option);
    // The option wins over the file's section, and the result equals the unweighted output to the
    // byte.
    ASSERT_EQ(Aufruf({"kalibrierung", schreiben("Gewichtung=1/u2\r\n"), "--gewichtung", "keine", "0,6"}), 0);
    EXPECT_EQ(aus, ungewichtet);

    // The first point has x=0, where 1/x has no value, so a known weighting is refused because of
    // the data with status 1.
    EXPECT_EQ(Aufruf({"kalibrierung", ohne, "--gewichtung", "1/x"}), 1);
    EXPECT_NE(fehler.find("Die Gewichtung 1/x braucht"), std::string::npos) << fehler;
}

} // namespace
} // namespace fitwerk
