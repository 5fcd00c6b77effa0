// Every export setting the dialog accepts gives a file that comes back whole: through the
// program's own import (guessed as a new file is) and through a strict RFC 4180 reader.
#include "base/Gebietsschema.h"
#include "base/Textkodierung.h"
#include "csv/CsvLesen.h"
#include "csv/CsvRaten.h"
#include "csv/CsvSchreiben.h"
#include "data/TDaten.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace fitwerk {
namespace {

using Datensaetze = std::vector<std::vector<std::string>>;

// RFC 4180 to the letter: CR LF ends a record, a field is either plain (no double quote in
// it) or enclosed in double quotes with inner ones doubled. Anything else is no CSV.
std::optional<Datensaetze> Rfc4180_Lesen(std::string_view text, char trenner)
{
    Datensaetze saetze(1);
    std::size_t i = 0;
    while (i < text.size()) {
        std::string feld;
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"')
                        feld += text[++i];
                    else
                        break;
                } else {
                    feld += text[i];
                }
            }
            ++i;
        } else {
            for (; i < text.size() && text[i] != trenner && text[i] != '\r'; ++i) {
                if (text[i] == '"' || text[i] == '\n')
                    return std::nullopt;
                feld += text[i];
            }
        }
        saetze.back().push_back(std::move(feld));
        if (i < text.size() && text[i] == trenner) {
            ++i;
        } else if (text.substr(i, 2) == "\r\n") {
            i += 2;
            if (i < text.size())
                saetze.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    return saetze;
}

double Als_Zahl(std::string feld, char dezimal)
{
    for (char& c : feld)
        c = c == dezimal ? '.' : c;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    EXPECT_TRUE(fehler == std::errc{} && ende == feld.data() + feld.size()) << feld;
    return wert;
}

TDaten Beispiel()
{
    TDaten d;
    d.DimensionX = "<b>Kraft</b> & \"Last\" € [N]";
    d.DimensionY = "Weg; Zeit, 't' [s]";
    const Werttyp punkte[] = {{-2.5e-7, 1e20, false}, {0, -3, true}, {1.5, 2, false},
                              {3, 4.25, true},        {3, 7, false}, {1234567.5, -0.00001, false}};
    for (int i = 0; i < 6; ++i) {
        d.SetX(i, punkte[i].X);
        d.SetY(i, punkte[i].Y);
        d.SetAusschluss(i, punkte[i].Ausschluss);
    }
    return d;
}

TEST(CsvRundreise, JedeErlaubteEinstellung)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    const TDaten daten = Beispiel();
    for (int trenner = 0; trenner < 4; ++trenner)
        for (int marker = 0; marker < 3; ++marker)
            for (int dezimal = 0; dezimal < 2; ++dezimal) {
                const CsvExportformat format = CsvExportformat::Aus_Indizes(trenner, marker, dezimal);
                const std::string name = std::to_string(trenner) + "/" + std::to_string(marker) + "/" + std::to_string(dezimal);
                if (!format.Fehler().empty()) {
                    EXPECT_TRUE(trenner == 1 && dezimal == 1) << name;
                    continue;
                }
                const std::string text = Csv_Text(daten, format);

                // The import, choices guessed as for a new file; the marker is the user's
                // (the double quote, which the export uses where it has none).
                CsvFormat vorgabe;
                vorgabe.Textmarker = marker == 1 ? '\'' : '"';
                const std::string bytes = Text_Kodieren(text, Textkodierung::Windows1252);
                const CsvFormat geraten = Csv_Anfang_Raten(bytes, true, vorgabe);
                EXPECT_EQ(geraten.Feldtrenner, format.Feldtrenner) << name;
                EXPECT_EQ(geraten.SpalteAusschluss, 3) << name;
                TDaten zurueck;
                Csv_Uebernehmen(Csv_Lesen(bytes, geraten), zurueck);
                EXPECT_EQ(zurueck.DimensionX, daten.DimensionX) << name;
                EXPECT_EQ(zurueck.DimensionY, daten.DimensionY) << name;
                ASSERT_EQ(zurueck.Anzahl(), daten.Anzahl()) << name;
                for (int i = 0; i < daten.Anzahl(); ++i) {
                    EXPECT_EQ(zurueck.GetX(i), daten.GetX(i)) << name << " " << i;
                    EXPECT_EQ(zurueck.GetY(i), daten.GetY(i)) << name << " " << i;
                    EXPECT_EQ(zurueck.GetAusschluss(i), daten.GetAusschluss(i)) << name << " " << i;
                }

                // RFC 4180 knows the double quote alone: a single quote as marker is the
                // user's own convention, which only our import follows.
                if (marker == 1)
                    continue;
                const std::optional<Datensaetze> saetze = Rfc4180_Lesen(text, format.Feldtrenner);
                ASSERT_TRUE(saetze.has_value()) << name;
                ASSERT_EQ(saetze->size(), static_cast<std::size_t>(daten.Anzahl()) + 1) << name;
                EXPECT_EQ((*saetze)[0], (std::vector<std::string>{daten.DimensionX, daten.DimensionY, "Ausschluss"})) << name;
                const char d = format.Dezimaltrenner[0];
                for (int i = 0; i < daten.Anzahl(); ++i) {
                    const std::vector<std::string>& satz = (*saetze)[static_cast<std::size_t>(i) + 1];
                    ASSERT_EQ(satz.size(), 3u) << name << " " << i;
                    EXPECT_EQ(Als_Zahl(satz[0], d), daten.GetX(i)) << name << " " << i;
                    EXPECT_EQ(Als_Zahl(satz[1], d), daten.GetY(i)) << name << " " << i;
                    EXPECT_EQ(satz[2], daten.GetAusschluss(i) ? "1" : "0") << name << " " << i;
                }
            }
}

} // namespace
} // namespace fitwerk
