#include "base/Datei.h"
#include "support/Befehlsaufruf.h"
#include "support/Englisch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

using Ergebnis = test::Befehlsergebnis;
using test::Aufruf;

// fitwerk-cli as LANG=en_US.UTF-8 starts it: messages and usage in English, the JSON a
// script reads exactly as in German.
TEST(KommandozeileEnglisch, MeldungenUndAufrufEnglischJsonUnveraendert)
{
    const test::Englische_Oberflaeche englisch;
    ASSERT_TRUE(englisch.Geladen);

    const Ergebnis ohne_datei = Aufruf({"fit", "--mode", "L_Regression"});
    EXPECT_EQ(ohne_datei.Status, 2);
    const std::string erste = ohne_datei.Fehler.substr(0, ohne_datei.Fehler.find('\n'));
    EXPECT_FALSE(test::Sieht_Deutsch_Aus(QString::fromStdString(erste))) << erste;
    EXPECT_NE(ohne_datei.Fehler.find("\nUsage:\n  fitwerk-cli fit FILE [--mode M] [--degree D]\n"), std::string::npos)
        << ohne_datei.Fehler;
    // Options and their keywords are the same in every language.
    EXPECT_NE(ohne_datei.Fehler.find("[--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]"), std::string::npos);
    EXPECT_NE(ohne_datei.Fehler.find("--csv-sep tab|,|;|leer (;)"), std::string::npos);

    const Ergebnis option = Aufruf({"eval", "datei.tab", "--gewichtung", "2/x", "1"});
    EXPECT_EQ(option.Fehler.substr(0, option.Fehler.find('\n')),
              "Unknown weighting: 2/x (allowed: keine, 1/u2, 1/x, 1/x2, 1/y, 1/y2)");

    // A refused calibration: the message in English, the keys as they are.
    QTemporaryDir ordner;
    const std::string pfad = QFile::encodeName(ordner.filePath(QStringLiteral("zwei.tab"))).toStdString();
    Datei_Schreiben(pfad, "[Daten]\r\nAnzahl=2\r\nx0=1\r\ny0=2\r\na0=0\r\nx1=2\r\ny1=4\r\na1=0\r\n");
    const Ergebnis kalibrierung = Aufruf({"kalibrierung", pfad});
    EXPECT_EQ(kalibrierung.Status, 1);
    const std::string meldung = "At least 3 included data points are needed for a calibration.";
    EXPECT_EQ(kalibrierung.Fehler, meldung + "\n");
    for (const std::string& schluessel : std::vector<std::string>{"{\"n\":2,", "\"x_NG\":null", "\"Mandel\":null", "\"Ergebnisse\":[]",
                                         "\"Ok\":false", "\"Meldung\":\"" + meldung + "\"}"})
        EXPECT_NE(kalibrierung.Aus.find(schluessel), std::string::npos) << schluessel << " in " << kalibrierung.Aus;
}

} // namespace
} // namespace fitwerk
