#include "document/Dokument.h"

#include "support/Datensatz.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void Erwarte_Punkte(const Dokument& dok, const Wertefeld& punkte)
{
    ASSERT_EQ(dok.Daten().Feld().size(), punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const Werttyp& ist = dok.Daten().Feld()[i];
        EXPECT_TRUE(ist.X == punkte[i].X || (std::isnan(ist.X) && std::isnan(punkte[i].X))) << i;
        EXPECT_EQ(ist.Y, punkte[i].Y) << i;
        EXPECT_EQ(ist.Ausschluss, punkte[i].Ausschluss) << i;
    }
}

// Only what differs is kept in a step; undo and redo give back both sets exactly, whether
// the change grows, shrinks or keeps the length, at the front, the end or in between.
TEST(Dokument, SchritteGebenBeideStaendeZurueck)
{
    struct Fall {
        const char* Name;
        Wertefeld Alt;
        Wertefeld Neu;
    };
    const Fall faelle[] = {
        {"ein Y", {{1, 2}, {2, 3}, {3, 4}}, {{1, 2}, {2, 9}, {3, 4}}},
        {"Punkt dazu", {{1, 2}, {3, 4}}, {{1, 2}, {2, 5}, {3, 4}}},
        {"Punkt weg vorn", {{1, 2}, {2, 3}, {3, 4}}, {{2, 3}, {3, 4}}},
        {"alles neu", {{1, 2}}, {{5, 6, true}, {7, 8}, {9, 10}}},
        {"leer", {{1, 2}, {2, 3}}, {}},
        {"Marke und Text", {{1, 2}, {NaN, 3}}, {{1, 2, true}, {NaN, 3}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Dokument dok;
        dok.Aendern(QStringLiteral("Alt"), test::Datensatz(f.Alt));
        dok.Verlauf().setClean();
        QSignalSpy meldungen(&dok, &Dokument::Geaendert);
        dok.Aendern(QStringLiteral("Neu"), test::Datensatz(f.Neu));
        EXPECT_GE(meldungen.count(), 1);
        EXPECT_TRUE(dok.Offen());
        Erwarte_Punkte(dok, f.Neu);
        dok.Verlauf().undo();
        Erwarte_Punkte(dok, f.Alt);
        EXPECT_FALSE(dok.Offen());
        dok.Verlauf().redo();
        Erwarte_Punkte(dok, f.Neu);
        EXPECT_EQ(dok.Regression().Anzahl(), static_cast<int>(f.Neu.size())) << "refitted on the new points";
    }
}

// The same data again is no step; a file that cannot be read changes nothing.
TEST(Dokument, NichtsGeaendertBleibtUnveraendert)
{
    Dokument dok;
    dok.Aendern(QStringLiteral("Alt"), test::Datensatz({{1, 2}, {2, 3}}));
    const int schritte = dok.Verlauf().count();
    TDaten gleich = dok.Daten();
    dok.Aendern(QStringLiteral("Gleich"), gleich);
    EXPECT_EQ(dok.Verlauf().count(), schritte);

    EXPECT_ANY_THROW(dok.Laden(QStringLiteral("/gibt/es/nicht.tab")));
    EXPECT_EQ(dok.Daten().Anzahl(), 2);
    EXPECT_TRUE(dok.Dateiname().isEmpty());
    EXPECT_EQ(dok.Verlauf().count(), schritte);
}

} // namespace
} // namespace fitwerk
