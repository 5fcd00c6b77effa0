#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"

#include "data/IniBild.h"
#include "locale/Oberflaechensprache.h"
#include "settings/Einstellungsspeicher.h"

#include "support/Einstellungsordner.h"
#include "support/Englisch.h"
#include "support/Hauptfenstertest.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fitwerk {
namespace {

TEST(Oberflaechensprache, GebietsschemaAusSystemUndWahl)
{
    const struct {
        const char* system;
        Sprachwahl wahl;
        const char* erwartet;
    } faelle[] = {
        {"de_CH", Sprachwahl::System, "de_CH"}, // the system's own German keeps its separators
        {"fr_FR", Sprachwahl::System, "en_US"}, // any other language: English
        {"de_DE", Sprachwahl::Englisch, "en_US"},
        {"en_GB", Sprachwahl::Deutsch, "de_DE"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Oberflaechengebietsschema(f.wahl, QLocale(QString::fromLatin1(f.system))).name(),
                  QString::fromLatin1(f.erwartet))
            << f.system;
}

// One entry of the menus or the tool bar as the user sees it.
struct Eintrag {
    QString Ort; // object name, or the path of menu captions where there is none
    QString Name;
    QString Text;
    QString Hinweis;
};

void Sammeln(QMenu* menue, const QString& ort, std::vector<Eintrag>& eintraege)
{
    // Menus built when they open (the window list) are built now.
    emit menue->aboutToShow();
    for (QAction* aktion : menue->actions()) {
        if (aktion->isSeparator())
            continue;
        const QString hier = ort + QLatin1Char('/') +
                             (aktion->objectName().isEmpty() ? QString::number(menue->actions().indexOf(aktion))
                                                             : aktion->objectName());
        const QString name = aktion->menu() != nullptr ? aktion->menu()->objectName() : aktion->objectName();
        eintraege.push_back({hier, name, aktion->text(), aktion->statusTip()});
        if (aktion->menu() != nullptr)
            Sammeln(aktion->menu(), hier, eintraege);
    }
}

std::vector<Eintrag> Menues_Und_Werkzeugleiste(Tanwendungsfenster& fenster)
{
    std::vector<Eintrag> eintraege;
    for (QAction* aktion : fenster.menuBar()->actions()) {
        eintraege.push_back({aktion->menu()->objectName(), aktion->menu()->objectName(), aktion->text(),
                             aktion->statusTip()});
        Sammeln(aktion->menu(), aktion->menu()->objectName(), eintraege);
    }
    // The grid's context menu with the column commands.
    Sammeln(fenster.Eingabeformular()->PopupMenu1(), QStringLiteral("Gitter"), eintraege);
    auto* werkzeuge = fenster.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    eintraege.push_back({QStringLiteral("ToolBar1"), QStringLiteral("ToolBar1"), werkzeuge->windowTitle(), {}});
    for (QAction* aktion : werkzeuge->actions())
        if (!aktion->isSeparator())
            eintraege.push_back({QStringLiteral("ToolBar1/") + aktion->objectName(), aktion->objectName(),
                                 aktion->text(), aktion->toolTip()});
    return eintraege;
}

// Every menu entry (the grid's context menu too), status tip and tool bar button of the English window is English: none
// looks German, and one that reads as in the German window is a name, a formula or an
// abbreviation that both languages write alike.
TEST(Oberflaechensprache, MenuesUndWerkzeugleisteEnglisch)
{
    test::Einstellungsordner einstellungen;
    test::Skript skript;
    // A file in the list of recent files, so that the list's own entries show.
    const QString zuletzt = einstellungen.Pfad() + QStringLiteral("/reihe.tab");
    {
        IniBild bild;
        bild.Schreiben("MRU Items", "F0", zuletzt.toStdString());
        Einstellungsspeicher::Schreiben(bild, Einstellungsspeicher::Inidatei());
    }
    std::vector<Eintrag> englisch;
    {
        test::Englische_Oberflaeche sprache;
        ASSERT_TRUE(sprache.Geladen);
        Tanwendungsfenster fenster;
        englisch = Menues_Und_Werkzeugleiste(fenster);
    }
    Tanwendungsfenster deutsch_fenster;
    const std::vector<Eintrag> deutsch = Menues_Und_Werkzeugleiste(deutsch_fenster);
    ASSERT_EQ(englisch.size(), deutsch.size());

    const QSet<QString> gleich_erlaubt = {
        QStringLiteral("&Regression"), QStringLiteral("&Info"), QStringLiteral("Deutsch"), QStringLiteral("English"),
        QStringLiteral("Splines"),     QStringLiteral("1/u²"),  QStringLiteral("1/x"),     QStringLiteral("1/x²"),
        QStringLiteral("1/y"),         QStringLiteral("1/y²"),
    };
    const QRegularExpression nummeriert(QStringLiteral("^&\\d+ "));
    EXPECT_TRUE(std::any_of(englisch.begin(), englisch.end(), [&](const Eintrag& e) { return e.Hinweis == zuletzt; }));
    for (std::size_t i = 0; i < englisch.size(); ++i) {
        const Eintrag& en = englisch[i];
        const Eintrag& de = deutsch[i];
        ASSERT_EQ(en.Ort, de.Ort);
        // The numbered lists of recent files and open windows show the user's names and titles.
        if (nummeriert.match(en.Text).hasMatch())
            continue;
        EXPECT_FALSE(test::Sieht_Deutsch_Aus(en.Text)) << en.Ort.toStdString() << ": " << en.Text.toStdString();
        if (en.Text == de.Text) {
            EXPECT_TRUE(gleich_erlaubt.contains(en.Text)) << en.Ort.toStdString() << ": " << en.Text.toStdString();
        }
        EXPECT_FALSE(test::Sieht_Deutsch_Aus(en.Hinweis)) << en.Ort.toStdString() << ": " << en.Hinweis.toStdString();
        if (!en.Hinweis.isEmpty() && en.Hinweis == de.Hinweis)
            ADD_FAILURE() << en.Ort.toStdString() << ": " << en.Hinweis.toStdString();
    }
}

using Sprachmenue = test::Hauptfenstertest;

// Einstellungen › Sprache › English, by mouse: the choice goes to the settings file for the
// next start, and the user is told so.
TEST_F(Sprachmenue, EnglischGiltNachNeustart)
{
    auto* einstellungen_menue = fenster.findChild<QMenu*>(QStringLiteral("Einstellungen1"));
    auto* sprache = fenster.findChild<QMenu*>(QStringLiteral("Sprache1"));
    einstellungen_menue->popup(fenster.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(einstellungen_menue));
    QTest::mouseClick(einstellungen_menue, Qt::LeftButton, {},
                      einstellungen_menue->actionGeometry(sprache->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sprache->isVisible(); }));
    QTest::mouseClick(sprache, Qt::LeftButton, {}, sprache->actionGeometry(fenster.Aktion("Sprache_en")).center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 1000));

    EXPECT_EQ(Texte("Information"), QStringList{QStringLiteral("Die neue Sprache gilt nach einem Neustart von Fitwerk.")});
    QFile datei(Einstellungsspeicher::Inidatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromLatin1(datei.readAll());
    const qsizetype abschnitt = inhalt.indexOf(QStringLiteral("[Sprache]"));
    ASSERT_GE(abschnitt, 0) << inhalt.toStdString();
    const qsizetype naechster = inhalt.indexOf(QLatin1Char('['), abschnitt + 1);
    EXPECT_TRUE(inhalt.mid(abschnitt, naechster < 0 ? -1 : naechster - abschnitt).contains(QStringLiteral("Wahl=en")))
        << inhalt.toStdString();
    EXPECT_TRUE(fenster.Aktion("Sprache_en")->isChecked());
}

} // namespace
} // namespace fitwerk
