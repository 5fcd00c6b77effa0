#include "app/Tanwendungsfenster.h"

#include "app/Teingabeformular.h"
#include "base/Datei.h"
#include "report/Berichtsdatei.h"
#include "report/TAusgabeFormular.h"
#include "settings/Einstellungsspeicher.h"
#include "support/Datensatz.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

using Antwort = Rueckfragen::Antwort;

class Hauptfenster : public ::testing::Test {
protected:
    // A measurement file with the given points (x, y) and stored mode.
    QString Messdatei(const QString& name, std::initializer_list<std::pair<double, double>> punkte, int art)
    {
        Wertefeld werte;
        for (const auto& [x, y] : punkte)
            werte.push_back(Werttyp{x, y});
        TDaten d = test::Datensatz(werte);
        d.Titel = "Testreihe";
        const QString pfad = ordner.filePath(name);
        test::Messdatei_Schreiben(pfad.toStdString(), d, art);
        return pfad;
    }

    // A change of the document that the save question asks about.
    void Veraendern()
    {
        TDaten daten = fenster.DatenObjekt();
        daten.Titel += "*";
        fenster.Dok().Aendern(QStringLiteral("Titel"), std::move(daten));
    }

    QStringList Angehakt() const
    {
        QStringList namen;
        for (QAction* a : fenster.Aktion("Keine1")->actionGroup()->actions())
            if (a->isChecked())
                namen << a->objectName();
        return namen;
    }

    QTemporaryDir ordner;
    test::Skript skript;
    Tanwendungsfenster fenster;
};

TEST_F(Hauptfenster, OeffnenSetztHakenTitelUndBefehle)
{
    struct Fall {
        int Art;
        const char* Eintrag;
    };
    for (const Fall fall : {Fall{L_Regression, "Lineare"}, Fall{Keine, "Keine1"}, Fall{Spline_Regression, "Splines1"},
                            Fall{Q_Regression, "Quadratische"}}) {
        const QString datei = Messdatei(QStringLiteral("reihe.tab"), {{3, 7}, {1, 3}, {2, 5}, {4, 9.5}}, fall.Art);
        fenster.Datei_Oeffnen(datei);
        EXPECT_EQ(Angehakt(), QStringList{QString::fromLatin1(fall.Eintrag)});
        EXPECT_EQ(fenster.RegressionObjekt().Mode(), fall.Art);
    }
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 4);
    EXPECT_EQ(fenster.DatenObjekt().GetX(0), 1);
    // The caption carries the file's title.
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Testreihe [") + ordner.filePath(QStringLiteral("reihe.tab")) +
                                         QStringLiteral("][*]"));
    EXPECT_FALSE(fenster.Offen());
}

TEST_F(Hauptfenster, CheckWerteNachAnzahl)
{
    struct Fall {
        std::initializer_list<std::pair<double, double>> Punkte;
        bool Ab1;
        bool Ab2;
    };
    const Fall faelle[] = {{{}, false, false}, {{{1, 2}}, true, false}, {{{1, 2}, {2, 3}}, true, true}};
    for (const Fall& fall : faelle) {
        fenster.Datei_Oeffnen(Messdatei(QStringLiteral("n.tab"), fall.Punkte, L_Regression));
        for (const char* name : {"StatistischeWerte1", "Grafik1", "Schaetzwerte_X", "Schaetzwerte_Y", "textsavebut", "htmlbut"})
            EXPECT_EQ(fenster.Aktion(name)->isEnabled(), fall.Ab2) << name;
        for (const char* name : {"Werteausschlieen1", "Export1", "Speichern1", "Speichernunter1", "xy_werte_tauschen"})
            EXPECT_EQ(fenster.Aktion(name)->isEnabled(), fall.Ab1) << name;
        EXPECT_TRUE(fenster.Aktion("Import1")->isEnabled()) << "the way to fill an empty document";
        EXPECT_EQ(fenster.findChild<QMenu*>(QStringLiteral("Ausgabe1"))->isEnabled(), fall.Ab2);
    }
}

TEST_F(Hauptfenster, RegressionsmenueHaktNurSichSelbstUndMeldetFehler)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("r.tab"), {{0, 1}, {1, 3}, {2, 5}}, L_Regression));
    fenster.Aktion("Logarithmische")->trigger();
    // The refused model changes nothing: the mark stays with the fit shown.
    EXPECT_EQ(Angehakt(), QStringList{QStringLiteral("Lineare")});
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), L_Regression);
    EXPECT_FALSE(fenster.Offen());
    ASSERT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 1);
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).at(0),
              QStringLiteral("Logarithmische Regression\r\nFehler : Alle X Werte müssen größer 0 sein !"));

    fenster.Aktion("Lineare")->trigger();
    EXPECT_EQ(Angehakt(), QStringList{QStringLiteral("Lineare")});
    EXPECT_EQ(fenster.Statuszeile(), QStringLiteral("Y = 1,000 + 2,000*x (R=1,0000)"));

    fenster.Aktion("BesteRegressionsuchen")->trigger();
    EXPECT_EQ(Angehakt(), QStringList{QStringLiteral("BesteRegressionsuchen")});
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), L_Regression);
}

TEST_F(Hauptfenster, PolynomgradAbfrage)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("p.tab"), {{0, 1}, {1, 3}, {2, 7}, {3, 13}}, L_Regression));
    struct Fall {
        std::optional<QString> Eingabe;
        int Modus;
        int Grad;
        int Fehler;
    };
    const Fall faelle[] = {
        {QStringLiteral("2"), Poly_Regress, 2, 0},
        {std::nullopt, Poly_Regress, 2, 0},        // cancelled: previous fit stays
        {QStringLiteral("0"), Poly_Regress, 3, 0},   // 0: through every point
        {QStringLiteral("101"), Poly_Regress, 3, 1},
        {QStringLiteral("-1"), Poly_Regress, 3, 1},
        // Not a whole number: refused, the previous fit stays.
        {QStringLiteral("1"), Poly_Regress, 1, 0},
        {QStringLiteral("abc"), Poly_Regress, 1, 1},
        {QStringLiteral("2,5"), Poly_Regress, 1, 1},
        {QStringLiteral(""), Poly_Regress, 1, 1},
    };
    int fehler = 0;
    for (const Fall& fall : faelle) {
        skript->Eingaben.push_back(fall.Eingabe);
        fenster.Aktion("Polynome1")->trigger();
        fehler += fall.Fehler;
        EXPECT_EQ(Angehakt(), QStringList{QStringLiteral("Polynome1")});
        EXPECT_EQ(fenster.RegressionObjekt().Mode(), fall.Modus);
        EXPECT_EQ(fenster.RegressionObjekt().Polynomgrad(), fall.Grad);
        EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), static_cast<qsizetype>(fehler));
    }
    // The question as it was, the meaning of the number below it.
    EXPECT_TRUE(skript->Texte(QStringLiteral("Eingabe"))
                    .at(0)
                    .startsWith(QStringLiteral("Ordnung des Polynoms festlegen: Wie viele Koeffizienten hat das Polynom\n"
                                               "Grad des Polynoms: 3 ergibt 4 Koeffizienten")));
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).at(2),
              QStringLiteral("„abc“ ist keine ganze Zahl. Der Grad des Polynoms ist eine ganze Zahl zwischen 0 und 100."));
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).at(4),
              QStringLiteral("Es wurde kein Grad eingegeben. Der Grad des Polynoms ist eine ganze Zahl zwischen 0 und 100."));
}

TEST_F(Hauptfenster, SpeichernUnterErzwingtTab)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("a.tab"), {{1, 2}, {2, 4}}, L_Regression));
    const QString ziel = ordner.filePath(QStringLiteral("messung.csv"));
    skript->Dateien.push_back(ziel);
    fenster.Aktion("Speichernunter1")->trigger();
    const QString tab = ordner.filePath(QStringLiteral("messung.tab"));
    EXPECT_TRUE(QFile::exists(tab));
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_EQ(fenster.Dateiname(), tab);
    EXPECT_TRUE(fenster.windowTitle().contains(tab));

    // Without a name, Save asks for one; a cancelled dialog writes nothing.
    fenster.Aktion("Neu1")->trigger();
    fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz({{1, 2}}));
    skript->Dateien.push_back(std::nullopt);
    fenster.Aktion("Speichern1")->trigger();
    EXPECT_EQ(skript->Texte(QStringLiteral("Speichern")).size(), 2);
}

TEST_F(Hauptfenster, SicherungsfrageBeiNeuOeffnenUndSchliessen)
{
    const QString datei = Messdatei(QStringLiteral("s.tab"), {{1, 2}, {2, 4}, {3, 7}}, L_Regression);
    fenster.Datei_Oeffnen(datei);

    // No: the data are discarded.
    Veraendern();
    skript->Antworten.push_back(Antwort::Nein);
    fenster.Aktion("Neu1")->trigger();
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 0);
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")).at(0), QStringLiteral("Daten (") + datei +
                                                                 QStringLiteral(") vorher sichern ? [Ja/Nein]"));

    // Yes, but the save fails (the file became a folder): the data stay, with a message.
    fenster.Datei_Oeffnen(datei);
    fenster.Aktion("Neu1")->trigger(); // unchanged document: no question
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 1);
    fenster.Datei_Oeffnen(datei);
    Veraendern();
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkdir(datei));
    skript->Antworten.push_back(Antwort::Ja);
    fenster.Aktion("Neu1")->trigger();
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    EXPECT_TRUE(fenster.Offen());
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 1);
    ASSERT_TRUE(QDir().rmdir(datei));

    // Closing: Cancel keeps the window, Yes saves and closes.
    fenster.show();
    skript->Antworten.push_back(Antwort::Abbrechen);
    EXPECT_FALSE(fenster.close());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(skript->Texte(QStringLiteral("Frage")).last().endsWith(QStringLiteral("[Ja/Nein/Abbrechen]")));
    skript->Antworten.push_back(Antwort::Ja);
    EXPECT_TRUE(fenster.close());
    EXPECT_FALSE(fenster.Offen());
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 4);
}

TEST_F(Hauptfenster, DateienlisteFragtAuchUndOeffnet)
{
    const QString erste = Messdatei(QStringLiteral("eins.tab"), {{1, 2}, {2, 4}}, L_Regression);
    const QString zweite = Messdatei(QStringLiteral("zwei.tab"), {{1, 5}, {2, 6}, {3, 8}}, L_Regression);
    fenster.Datei_Oeffnen(erste);
    fenster.Datei_Oeffnen(zweite);
    Veraendern();
    QAction* eintrag = nullptr;
    for (QAction* a : fenster.findChild<QMenu*>(QStringLiteral("Datei1"))->actions())
        if (a->text().contains(QStringLiteral("eins.tab")))
            eintrag = a;
    ASSERT_NE(eintrag, nullptr);
    skript->Antworten.push_back(Antwort::Nein);
    eintrag->trigger();
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 1);
    EXPECT_EQ(fenster.Dateiname(), erste);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 2);
}

TEST_F(Hauptfenster, BerichtInDieTemporaereDateiUndDenBetrachter)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("b.tab"), {{1, 2}, {2, 4}, {3, 7}}, L_Regression));
    fenster.Aktion("StatistischeWerte1")->trigger();
    const std::string bytes = Datei_Lesen(Berichtsdatei().toStdString());
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "</html>\r\n");
    EXPECT_TRUE(fenster.AusgabeFormular()->isVisible());
    EXPECT_TRUE(fenster.AusgabeFormular()->WebBrowser1->toPlainText().contains(QStringLiteral("Statistische Werte")));
    EXPECT_TRUE(skript->Verlauf.empty());
}

// A long value table: the viewer shows its first rows and says how many there are, the
// page file and "Speichern unter…" in the viewer hold all of them.
TEST_F(Hauptfenster, LangeTabelleGekuerztImBetrachterVollstaendigInDerDatei)
{
    TDaten daten;
    Wertefeld werte;
    for (int i = 1; i <= 1500; ++i)
        werte.push_back(Werttyp{double(i), 2.0 * i + 1});
    daten.Werte_Uebernehmen(std::move(werte));
    fenster.Dok().Aendern(QStringLiteral("Reihe"), std::move(daten));
    fenster.Dok().Modus_Setzen(L_Regression, 0);
    fenster.Aktion("StatistischeWerte1")->trigger();

    TAusgabeFormular& ansicht = *fenster.AusgabeFormular();
    ASSERT_TRUE(ansicht.isVisible());
    const QString text = ansicht.WebBrowser1->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Angezeigt sind die ersten 1000 von 1500 Zeilen der Wertetabelle.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Statistische Werte")));
    EXPECT_FALSE(text.contains(QStringLiteral("1001\n")));
    const auto zeilen = [](const std::string& seite) {
        std::size_t n = 0;
        for (std::size_t i = seite.find("<td align=\"right\">"); i != std::string::npos;
             i = seite.find("<td align=\"right\">", i + 1))
            ++n;
        return n;
    };
    const std::string datei = Datei_Lesen(Berichtsdatei().toStdString());
    EXPECT_EQ(datei.find("Angezeigt"), std::string::npos);
    EXPECT_GE(zeilen(datei), 1500u * 4);

    skript->Dateien = {ordner.filePath(QStringLiteral("ganz.html"))};
    ASSERT_TRUE(QTest::qWaitFor([&ansicht] { return ansicht.isActiveWindow(); }));
    QTest::keyClick(ansicht.WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Datei_Lesen(ordner.filePath(QStringLiteral("ganz.html")).toStdString()), datei);
}

// Hilfe › Genauigkeit prüfen: the reference data sets and their digits in the viewer.
TEST_F(Hauptfenster, GenauigkeitPruefenImBetrachter)
{
    QAction* aktion = fenster.Aktion("Genauigkeit1");
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->text(), QStringLiteral("&Genauigkeit prüfen"));
    aktion->trigger();
    EXPECT_TRUE(fenster.AusgabeFormular()->isVisible());
    const QString text = fenster.AusgabeFormular()->WebBrowser1->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Genauigkeitsprüfung"))) << text.toStdString();
    for (const char* name : {"Norris", "Pontius", "Filip", "Wampler1", "Wampler5"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(text.contains(QStringLiteral("nicht bestanden")));
    EXPECT_TRUE(skript->Verlauf.empty());
}

TEST_F(Hauptfenster, FehlerhafteDateiZeigtMeldungUndBehaeltDokument)
{
    const QString gut = Messdatei(QStringLiteral("gut.tab"), {{1, 2}, {2, 4}}, L_Regression);
    fenster.Datei_Oeffnen(gut);
    Datei_Schreiben(ordner.filePath(QStringLiteral("kaputt.tab")).toStdString(), "[Daten]\r\nAnzahl=-5\r\n");
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("kaputt.tab")));
    fenster.Aktion("ffnen1")->trigger();
    ASSERT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 1);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).at(0).contains(QStringLiteral("keine gültige Messdatei")));
    EXPECT_EQ(fenster.Dateiname(), gut);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 2);
}

} // namespace
} // namespace fitwerk
