#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "cli/Befehle.h"
#include "csv/CsvLesen.h"
#include "csv/CsvSchreiben.h"
#include "data/TDaten.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace fitwerk {
namespace {

CsvFormat Mit_U(int spalte_u, Dezimalmodus modus = Dezimalmodus::Automatisch)
{
    CsvFormat f;
    f.SpalteX = 1;
    f.SpalteY = 2;
    f.SpalteU = spalte_u;
    f.Dezimal = modus;
    return f;
}

// The column of uncertainties: an empty field is no uncertainty; one that is no positive
// finite number keeps its point without one and is named. The decimals follow the mode
// chosen for X and Y.
TEST(CsvUnsicherheit, SpalteWirdGelesenUndGeprueft)
{
    struct Fall {
        const char* Feld;
        Dezimalmodus Modus;
        double U;
        bool Abgelehnt;
    };
    const Fall faelle[] = {
        {"0,5", Dezimalmodus::Automatisch, 0.5, false},
        {"0.25", Dezimalmodus::Automatisch, 0.25, false},
        {"1,5E-3", Dezimalmodus::Komma, 1.5e-3, false},
        {"1.000,5", Dezimalmodus::Komma, 1000.5, false},
        {"2.5", Dezimalmodus::Punkt, 2.5, false},
        {"", Dezimalmodus::Automatisch, 0, false},
        {"  ", Dezimalmodus::Automatisch, 0, false},
        {"0", Dezimalmodus::Automatisch, 0, true},
        {"-0,1", Dezimalmodus::Automatisch, 0, true},
        {"abc", Dezimalmodus::Automatisch, 0, true},
        {"1E400", Dezimalmodus::Automatisch, 0, true},
        {"NAN", Dezimalmodus::Automatisch, 0, true},
    };
    for (const Fall& fall : faelle) {
        const CsvInhalt inhalt = Csv_Lesen("1;2;" + std::string(fall.Feld) + "\n", Mit_U(3, fall.Modus));
        ASSERT_EQ(inhalt.U.size(), 1u) << fall.Feld;
        EXPECT_EQ(inhalt.U[0], fall.U) << fall.Feld;
        EXPECT_EQ(inhalt.Ohne_U.size(), fall.Abgelehnt ? 1u : 0u) << fall.Feld;
    }
    // A line without the field at all has no uncertainty; without the column nothing is read.
    EXPECT_EQ(Csv_Lesen("1;2\n", Mit_U(3)).U, std::vector<double>{0});
    EXPECT_TRUE(Csv_Lesen("1;2;3\n", Mit_U(0)).U.empty());
}

// The uncertainties travel with their points when these are sorted by X; the note names
// the lines whose uncertainty was refused, after those left out.
TEST(CsvUnsicherheit, UebernahmeUndHinweis)
{
    CsvFormat format = Mit_U(3);
    format.Startzeile = 2;
    const CsvInhalt inhalt = Csv_Lesen("x;y;u\n3;30;0,3\n1;10;-1\n2;20;\nabc;5;1\n4;40;0,4\n", format);
    EXPECT_EQ(Csv_Hinweis(inhalt), "1 Zeile ohne Zahl übersprungen: 5; 1 Zeile ohne Messunsicherheit übernommen "
                                   "(keine positive Zahl): 3");
    TDaten daten;
    Csv_Uebernehmen(inhalt, daten);
    const Wertefeld erwartet{{1, 10, false, 0}, {2, 20, false, 0}, {3, 30, false, 0.3}, {4, 40, false, 0.4}};
    ASSERT_EQ(daten.Anzahl(), 4);
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_TRUE(daten.Feld()[i] == erwartet[i]) << i;
}

// The export writes the column only when a point has an uncertainty; read back with that
// column chosen, every u is the same double again (the export writes the shortest
// text that reads back exactly).
TEST(CsvUnsicherheit, ExportUndWiedereinlesen)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    TDaten daten;
    daten.DimensionX = "c";
    daten.DimensionY = "A";
    daten.Werte_Uebernehmen({{1, 0.5, false, 0.015625}, {2, 1.25, true, 0}, {3, 2, false, 1.0 / 3.0}});
    const CsvExportformat format = CsvExportformat::Aus_Indizes(2, 0, 1);
    const std::string text = Csv_Text(daten, format);
    EXPECT_EQ(text, "c;A;Ausschluss;u(A)\r\n1;0,5;0;0,015625\r\n2;1,25;1;\r\n3;2;0;0,3333333333333333\r\n");

    CsvFormat lesen = Mit_U(4);
    lesen.Startzeile = 2;
    lesen.SpalteAusschluss = 3;
    TDaten gelesen;
    Csv_Uebernehmen(Csv_Lesen(text, lesen), gelesen);
    ASSERT_EQ(gelesen.Anzahl(), 3);
    EXPECT_EQ(gelesen.Feld()[0].U, 0.015625);
    EXPECT_FALSE(gelesen.Feld()[1].Hat_U());
    EXPECT_TRUE(gelesen.Feld()[1].Ausschluss);
    EXPECT_EQ(gelesen.Feld()[2].U, 1.0 / 3.0);

    // Without any uncertainty the export is the three columns it always was.
    Wertefeld ohne = daten.Feld();
    for (Werttyp& w : ohne)
        w.U = 0;
    daten.Werte_Uebernehmen(ohne);
    EXPECT_EQ(Csv_Text(daten, format), "c;A;Ausschluss\r\n1;0,5;0\r\n2;1,25;1\r\n3;2;0\r\n");
}

// The command line chooses the column with --csv-u and names refused uncertainties.
TEST(CsvUnsicherheit, KommandozeileMitCsvU)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    const test::Testordner ordner;
    const std::string csv = ordner.Pfad("u.csv");
    Datei_Schreiben(csv, "1;2;0,1\n2;4;0\n3;6,5;0,2\n");
    const auto aufruf = [](std::vector<std::string> argumente, std::string& fehler) {
        std::ostringstream aus;
        std::ostringstream err;
        const int status = Befehl_Ausfuehren(argumente, aus, err);
        fehler = err.str();
        return status;
    };
    std::string fehler;
    EXPECT_EQ(aufruf({"fit", csv, "--csv-x", "1", "--csv-y", "2", "--csv-u", "3"}, fehler), 0) << fehler;
    EXPECT_EQ(fehler, "1 Zeile ohne Messunsicherheit übernommen (keine positive Zahl): 2\n");
    EXPECT_EQ(aufruf({"fit", csv, "--csv-x", "1", "--csv-y", "2"}, fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(aufruf({"fit", csv, "--csv-u", "drei"}, fehler), 2);
}

} // namespace
} // namespace fitwerk
