#include "settings/Dateienliste.h"

#include "data/IniBild.h"
#include "support/Einstellungsordner.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

std::string Datei(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

class Dateienliste_Test : public ::testing::Test {
protected:
    Dateienliste_Test()
    {
        Menue.addAction(QStringLiteral("&Neu"));
        Menue.addSeparator();
        Menue.addAction(QStringLiteral("&Beenden"));
    }

    void Ini_Schreiben(const QStringList& pfade)
    {
        IniBild bild;
        bild.Schreiben("Andere", "Wert", "bleibt");
        for (int i = 0; i < pfade.size(); ++i)
            bild.Schreiben("MRU Items", "F" + std::to_string(i), pfade.at(i).toStdString());
        bild.Speichern(Datei(Einstellungsspeicher::Inidatei()));
    }

    // The menu texts after "&Beenden", separators as "-".
    QStringList Anhang() const
    {
        QStringList texte;
        const QList<QAction*> aktionen = Menue.actions();
        for (qsizetype i = 3; i < aktionen.size(); ++i)
            texte << (aktionen.at(i)->isSeparator() ? QStringLiteral("-") : aktionen.at(i)->text());
        return texte;
    }

    QAction* Eintrag(const QString& text) const
    {
        for (QAction* a : Menue.actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "kein Menüeintrag " << text.toStdString();
        return nullptr;
    }

    test::Einstellungsordner Ordner;
    QMenu Menue;
    Dateienliste Liste{&Menue};
};

TEST_F(Dateienliste_Test, LadenBautDasMenueHinterDenEigenenEintraegen)
{
    Ini_Schreiben({QStringLiteral("/a/eins.tab"), QStringLiteral("/b/zwei & drei.tab")});
    Liste.Laden(Einstellungsspeicher::Inidatei());
    EXPECT_EQ(Liste.Dateien(), QStringList({QStringLiteral("/a/eins.tab"), QStringLiteral("/b/zwei & drei.tab")}));
    EXPECT_EQ(Anhang(), QStringList({QStringLiteral("-"), QStringLiteral("&1 /a/eins.tab"),
                                     QStringLiteral("&2 /b/zwei && drei.tab"), QStringLiteral("-"),
                                     QStringLiteral("&Löschen Dateienliste"), QStringLiteral("&Lösche obsolte")}));
}

TEST_F(Dateienliste_Test, LeereListeZeigtNichts)
{
    Liste.Laden(Einstellungsspeicher::Inidatei());
    EXPECT_TRUE(Anhang().isEmpty());
}

TEST_F(Dateienliste_Test, NeueUndWiedergeoeffneteOben_HoechstensFuenf)
{
    Liste.Laden(Einstellungsspeicher::Inidatei());
    for (const char* pfad : {"/1", "/2", "/3", "/4", "/5", "/3", "/6"})
        Liste.Hinzufuegen(QString::fromLatin1(pfad));
    EXPECT_EQ(Liste.Dateien(), QStringList({QStringLiteral("/6"), QStringLiteral("/3"), QStringLiteral("/5"),
                                            QStringLiteral("/4"), QStringLiteral("/2")}));
    EXPECT_EQ(Anhang().at(1), QStringLiteral("&1 /6"));
    EXPECT_EQ(Anhang().size(), 1 + 5 + 3);
}

TEST_F(Dateienliste_Test, KlickEntferntDenEintragUndMeldetIhn)
{
    Ini_Schreiben({QStringLiteral("/a.tab"), QStringLiteral("/b.tab"), QStringLiteral("/c.tab")});
    Liste.Laden(Einstellungsspeicher::Inidatei());
    QSignalSpy gewaehlt(&Liste, &Dateienliste::Gewaehlt);
    Eintrag(QStringLiteral("&2 /b.tab"))->trigger();
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).toString(), QStringLiteral("/b.tab"));
    EXPECT_EQ(Liste.Dateien(), QStringList({QStringLiteral("/a.tab"), QStringLiteral("/c.tab")}));
    EXPECT_EQ(Anhang().at(2), QStringLiteral("&2 /c.tab"));
}

TEST_F(Dateienliste_Test, LoeschenUndObsoleteEntfernen)
{
    QTemporaryDir ordner;
    const QString da = ordner.filePath(QStringLiteral("da.tab"));
    QFile datei(da);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    Ini_Schreiben({ordner.filePath(QStringLiteral("weg.tab")), da});
    Liste.Laden(Einstellungsspeicher::Inidatei());

    Eintrag(QStringLiteral("&Lösche obsolte"))->trigger();
    EXPECT_EQ(Liste.Dateien(), QStringList{da});
    Eintrag(QStringLiteral("&Löschen Dateienliste"))->trigger();
    EXPECT_TRUE(Liste.Dateien().isEmpty());
    EXPECT_TRUE(Anhang().isEmpty());
}

TEST_F(Dateienliste_Test, LangePfadeWerdenInDerMitteGekuerzt)
{
    Liste.Laden(Einstellungsspeicher::Inidatei());
    const QString lang = QStringLiteral("/anfang/") + QString(300, QLatin1Char('m')) + QStringLiteral("/ende.tab");
    Liste.Hinzufuegen(lang);
    QAction* eintrag = Menue.actions().at(4);
    EXPECT_TRUE(eintrag->text().startsWith(QStringLiteral("&1 /anf")));
    EXPECT_TRUE(eintrag->text().endsWith(QStringLiteral("ende.tab")));
    EXPECT_TRUE(eintrag->text().contains(QChar(0x2026)));
    EXPECT_LT(eintrag->text().size(), lang.size());
    EXPECT_EQ(eintrag->data().toString(), lang);
}

TEST_F(Dateienliste_Test, SpeichernSchreibtDenAbschnittNeu)
{
    Ini_Schreiben({QStringLiteral("/1"), QStringLiteral("/2"), QStringLiteral("/3"), QStringLiteral("/4"),
                   QStringLiteral("/5")});
    Liste.Laden(Einstellungsspeicher::Inidatei());
    Liste.Loeschen();
    Liste.Hinzufuegen(QStringLiteral("/x"));
    Liste.Hinzufuegen(QStringLiteral("/Größe.tab"));
    Liste.Speichern();

    const IniBild bild = IniBild::Laden(Datei(Einstellungsspeicher::Inidatei()));
    std::vector<std::pair<std::string, std::string>> eintraege;
    for (const IniBild::Eintrag& e : bild.Eintraege("MRU Items"))
        eintraege.emplace_back(e.Name, e.Wert);
    EXPECT_EQ(eintraege, (std::vector<std::pair<std::string, std::string>>{{"F0", "/Größe.tab"}, {"F1", "/x"}}));
    EXPECT_EQ(bild.Lesen("Andere", "Wert", ""), "bleibt");

    Dateienliste wieder(&Menue);
    wieder.Laden(Einstellungsspeicher::Inidatei());
    EXPECT_EQ(wieder.Dateien(), Liste.Dateien());
}

} // namespace
} // namespace fitwerk
