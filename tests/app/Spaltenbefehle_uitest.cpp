#include "app/Spaltenbefehle.h"

#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "base/Gebietsschema.h"
#include "support/Datensatz.h"
#include "support/SkriptRueckfragen.h"
#include "support/Vergleich.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

using G = Gittermodell;

class Spaltenbefehle_Test : public ::testing::Test {
protected:
    Spaltenbefehle_Test() { Systemformat_Setzen(Gebietsschema::Deutsch()); }

    // Puts the points into the data set in the given order and fills the grid.
    void Daten(const Wertefeld& punkte)
    {
        fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz(punkte));
        fenster.Dok().Verlauf().setClean();
    }
    G& Modell() { return *fenster.Eingabeformular()->Modell(); }
    QMenu& Popup() { return *fenster.Eingabeformular()->PopupMenu1(); }
    QAction* Eintrag(const char* name) { return Popup().findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* Untermenue(const char* name) { return Popup().findChild<QMenu*>(QString::fromLatin1(name)); }
    void Ausloesen(const char* name) { Eintrag(name)->trigger(); }
    QStringList Spalte(int spalte, int zeilen)
    {
        QStringList texte;
        for (int zeile = 0; zeile < zeilen; ++zeile)
            texte << Modell().Text(zeile, spalte);
        return texte;
    }

    test::Skript skript;
    Tanwendungsfenster fenster;
};

TEST_F(Spaltenbefehle_Test, Kontextmenue)
{
    QStringList texte;
    for (QAction* a : Popup().actions())
        texte << a->text();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Zeile &Löschen"), QStringLiteral("&Sortieren"),
                                  QStringLiteral("X/Y Werte Tauschen"), QStringLiteral("X-Werte"), QStringLiteral("Y-Werte")}));
    for (const auto& [menue, letzter] : {std::pair{"XWerte", "Expontieren"}, std::pair{"YWerte", "Expoemntentieren"}}) {
        QStringList eintraege;
        for (QAction* a : Untermenue(menue)->actions())
            eintraege << a->text();
        EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Quadrieren"), QStringLiteral("Wurzel ziehen"),
                                          QStringLiteral("Logarithmieren"), QString::fromLatin1(letzter)}));
    }
}

TEST_F(Spaltenbefehle_Test, UntermenuesBeimOeffnen)
{
    Daten({{0, 1}, {2, 3}});
    // A value typed just now counts.
    Modell().setData(Modell().index(1, G::SpalteY), QStringLiteral("-3"));
    emit Untermenue("XWerte")->aboutToShow();
    emit Untermenue("YWerte")->aboutToShow();
    for (const auto& [name, frei] : {std::pair{"Quadrieren1", true}, std::pair{"Wurzelziehen1", false},
                                     std::pair{"Logarithmieren1", false}, std::pair{"Expontieren1", true},
                                     std::pair{"Quadrieren2", true}, std::pair{"Wurzelziehen2", false},
                                     std::pair{"Logarithmieren2", false}, std::pair{"Expoemntentieren1", true}})
        EXPECT_EQ(Eintrag(name)->isEnabled(), frei) << name;

    Daten({{1, 1}, {2, 3}});
    emit Untermenue("XWerte")->aboutToShow();
    EXPECT_TRUE(Eintrag("Wurzelziehen1")->isEnabled());
    EXPECT_TRUE(Eintrag("Logarithmieren1")->isEnabled());
    EXPECT_FALSE(Eintrag("Wurzelziehen2")->isEnabled()); // only the submenu opened changes
}

TEST_F(Spaltenbefehle_Test, TransformationenUeberDasGitter)
{
    Daten({{1, 5}, {4, 6, true}, {9, 7}});
    Ausloesen("Wurzelziehen1");
    EXPECT_EQ(Spalte(G::SpalteX, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Spalte(G::SpalteAusschluss, 3), (QStringList{QString(), QStringLiteral("x"), QString()}));
    EXPECT_TRUE(fenster.Offen());

    // Squares keep the order until the next write-back sorts.
    Daten({{-2, 1}, {1, 2}});
    Ausloesen("Quadrieren1");
    EXPECT_EQ(fenster.DatenObjekt().GetX(0), 4);
    EXPECT_EQ(fenster.DatenObjekt().GetX(1), 1);
    EXPECT_EQ(Spalte(G::SpalteX, 2), (QStringList{QStringLiteral("4"), QStringLiteral("1")}));
    fenster.Eingabeformular()->Form2Daten();
    EXPECT_EQ(fenster.DatenObjekt().GetX(0), 1);

    // Root of Y with negative X.
    Daten({{-3, 16}, {-1, 0.25}});
    Ausloesen("Wurzelziehen2");
    EXPECT_EQ(Spalte(G::SpalteY, 2), (QStringList{QStringLiteral("4"), QStringLiteral("0,5")}));

    Daten({{0, 1}, {1, 0}});
    Ausloesen("Expoemntentieren1");
    Ausloesen("Logarithmieren2");
    Ausloesen("Quadrieren2");
    EXPECT_EQ(Spalte(G::SpalteY, 2), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    Ausloesen("Expontieren1");
    Ausloesen("Logarithmieren1");
    EXPECT_EQ(Spalte(G::SpalteX, 2), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
}

TEST_F(Spaltenbefehle_Test, VerweigerungUndUeberlauf)
{
    struct Fall {
        const char* Eintrag;
        Wertefeld Punkte;
        const char* Meldung;
    };
    const Fall faelle[] = {
        {"Logarithmieren1", {{0, 1}, {2, 2}}, "Mindestens ein X Wert ist kleiner oder gleich Null. Logarithmierein ist nicht möglich!"},
        {"Logarithmieren1", {{-1, 1, true}, {2, 2}}, "Mindestens ein X Wert ist kleiner oder gleich Null. Logarithmierein ist nicht möglich!"},
        {"Wurzelziehen1", {{0, 1}, {2, 2}}, "Mindestens ein X Wert ist kleiner oder gleich Null. Radizieren ist nicht möglich!"},
        {"Wurzelziehen2", {{1, -1}, {2, 2}}, "Mindestens ein Y Wert ist kleiner oder gleich Null. Radizieren ist nicht möglich!"},
        {"Logarithmieren2", {{1, 0}, {2, 2}}, "Mindestens ein Y Wert ist kleiner oder gleich Null. Logarithmierein ist nicht möglich!"},
        {"Expontieren1", {{1, 1}, {800, 2}}, "Gleitkommaüberlauf"},
        {"Quadrieren2", {{1, 1e200}, {2, 2}}, "Gleitkommaüberlauf"},
    };
    for (const Fall& fall : faelle) {
        Daten(fall.Punkte);
        skript->Verlauf.clear();
        Ausloesen(fall.Eintrag);
        EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{QString::fromUtf8(fall.Meldung)}) << fall.Eintrag;
        ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(fenster.DatenObjekt().GetX(i), fall.Punkte[static_cast<std::size_t>(i)].X) << fall.Eintrag;
            EXPECT_EQ(fenster.DatenObjekt().GetY(i), fall.Punkte[static_cast<std::size_t>(i)].Y) << fall.Eintrag;
        }
        EXPECT_FALSE(fenster.Offen()) << fall.Eintrag;
    }
}

TEST_F(Spaltenbefehle_Test, TauschenUndSortieren)
{
    Daten({{1, 5, true}, {2, 3}});
    fenster.Aktion("xy_werte_tauschen")->trigger();
    EXPECT_EQ(Spalte(G::SpalteX, 2), (QStringList{QStringLiteral("5"), QStringLiteral("3")}));
    EXPECT_EQ(Spalte(G::SpalteY, 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Spalte(G::SpalteAusschluss, 2), (QStringList{QStringLiteral("x"), QString()}));
    EXPECT_TRUE(fenster.Offen());

    // Swapped twice, the points are back in their order: nothing sorts them in between.
    fenster.Dok().Verlauf().setClean();
    Ausloesen("XYWerteTauschen");
    EXPECT_EQ(Spalte(G::SpalteX, 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Spalte(G::SpalteAusschluss, 2), (QStringList{QStringLiteral("x"), QString()}));
    EXPECT_TRUE(fenster.Offen());

    Daten({{3, 1}, {1, 2}});
    Ausloesen("Sortieren");
    EXPECT_EQ(Spalte(G::SpalteX, 2), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_TRUE(fenster.Offen());
}

TEST_F(Spaltenbefehle_Test, LeererDatensatz)
{
    Daten({});
    for (const char* name : {"Sortieren", "XYWerteTauschen", "Quadrieren1", "Wurzelziehen1", "Logarithmieren1",
                             "Expontieren1", "Quadrieren2", "Wurzelziehen2", "Logarithmieren2", "Expoemntentieren1"})
        Ausloesen(name);
    EXPECT_TRUE(skript->Verlauf.empty());
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 0);
    EXPECT_FALSE(fenster.Offen());
}

} // namespace
} // namespace fitwerk
