#include "uikit/Hilfe.h"

#include "app/Tanwendungsfenster.h"
#include "chart/Tchartform.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "csv/TCSVImport.h"
#include "csv/Teinstellungsdialog_Export.h"
#include "exclusion/Tausschlussformular.h"
#include "report/TAusgabeFormular.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "report/Tschaetzwerteingabe.h"
#include "support/Einstellungsordner.h"
#include "support/Englisch.h"
#include "support/SkriptRueckfragen.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

QString Seite(const QTextBrowser* text)
{
    return text->source().fileName();
}

TEST(Hilfe, JedeKontextnummerHatIhreSeite)
{
    QWidget haupt;
    const std::vector<std::pair<int, const char*>> faelle{
        {Hilfe_Haupt, "haupt.html"},         {Hilfe_Verknuepfungen, "verknuepfungen.html"},
        {Hilfe_Aktualisierung, "aktualisierung.html"}, {Hilfe_Ausschluss, "ausschluss.html"},
        {Hilfe_Grafik, "grafik.html"},       {Hilfe_Messdaten, "messdaten.html"},
        {Hilfe_Export, "export.html"},       {Hilfe_Ausgabe, "ausgabe.html"},
        {Hilfe_Info, "info.html"},           {Hilfe_Diagramm, "diagramm.html"},
        {Hilfe_Import, "import.html"},       {Hilfe_Bericht, "bericht.html"},
        {Hilfe_Schaetzwerte, "schaetzwerte.html"}, {4711, "haupt.html"},
    };
    for (const auto& [kontext, seite] : faelle) {
        Hilfe_Zeigen(&haupt, kontext);
        auto* text = haupt.findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Seite(text), QLatin1String(seite)) << kontext;
        EXPECT_FALSE(text->documentTitle().isEmpty()) << seite;
        EXPECT_GT(text->toPlainText().size(), 300) << seite;
        EXPECT_TRUE(text->window()->isVisible());
        EXPECT_EQ(text->window()->windowTitle(), QStringLiteral("Fitwerk – Hilfe"));
    }
    EXPECT_EQ(haupt.findChildren<QTextBrowser*>().size(), 1); // one window, reused
}

// Every link between the pages leads to a page that exists.
TEST(Hilfe, VerweiseFuehrenZuVorhandenenSeiten)
{
    QWidget haupt;
    Hilfe_Zeigen(&haupt, Hilfe_Haupt); // makes the pages available
    const QRegularExpression verweis(QStringLiteral("href=\"([^\"#:]+)\""));
    const QStringList seiten{QStringLiteral("haupt"), QStringLiteral("verknuepfungen"), QStringLiteral("aktualisierung"),
                             QStringLiteral("ausschluss"), QStringLiteral("grafik"), QStringLiteral("messdaten"),
                             QStringLiteral("export"), QStringLiteral("ausgabe"), QStringLiteral("info"),
                             QStringLiteral("diagramm"), QStringLiteral("import"), QStringLiteral("bericht"),
                             QStringLiteral("schaetzwerte")};
    int gefunden = 0;
    for (const QString& seite : seiten) {
        QFile datei(QStringLiteral(":/hilfe/") + seite + QStringLiteral(".html"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << seite.toStdString();
        const QString html = QString::fromUtf8(datei.readAll());
        for (const QRegularExpressionMatch& m : verweis.globalMatch(html)) {
            ++gefunden;
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/hilfe/") + m.captured(1)))
                << seite.toStdString() << " -> " << m.captured(1).toStdString();
        }
    }
    EXPECT_GT(gefunden, 0);
}

// F1 in a window shows that window's page, whichever control has the focus.
TEST(Hilfe, F1ZeigtDieSeiteDesFensters)
{
    test::Einstellungsordner ordner;
    test::Skript skript;
    Tanwendungsfenster fenster;
    const std::vector<std::pair<QWidget*, const char*>> faelle{
        {fenster.AusgabeFormular(), "bericht.html"},
        {fenster.SchaetzwertEingabe(), "schaetzwerte.html"},
        {fenster.Chartform(), "diagramm.html"},
        {fenster.Grafik_Einstellungen(), "grafik.html"},
        {fenster.CSVImport(), "import.html"},
        {fenster.Einstellungsdialog_Export(), "export.html"},
        {fenster.Ausschlussformular(), "ausschluss.html"},
        {fenster.Einstellungsdialog_Ausgabe(), "ausgabe.html"},
    };
    for (const auto& [w, seite] : faelle) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); })) << seite;
        QWidget* ziel = QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == w
                            ? QApplication::focusWidget()
                            : w;
        QTest::keyClick(ziel, Qt::Key_F1);
        auto* text = fenster.findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
        ASSERT_NE(text, nullptr) << seite;
        EXPECT_EQ(Seite(text), QLatin1String(seite));
        text->window()->hide();
        w->hide();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

TEST(Hilfe, EscSchliesstDasHilfefenster)
{
    QWidget haupt;
    haupt.show();
    Hilfe_Zeigen(&haupt, Hilfe_Haupt);
    auto* text = haupt.findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
    ASSERT_NE(text, nullptr);
    QWidget* fenster = text->window();
    ASSERT_TRUE(QTest::qWaitFor([fenster] { return fenster->isActiveWindow(); }));
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(haupt.isVisible());
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// Every German page has an English one of the same name whose links lead to English pages,
// and the English interface opens it.
TEST(Hilfe, EnglischeSeitenNebenDenDeutschen)
{
    const test::Englische_Oberflaeche englisch;
    ASSERT_TRUE(englisch.Geladen);
    QWidget haupt;
    Hilfe_Zeigen(&haupt, Hilfe_Diagramm);
    auto* text = haupt.findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->source(), QUrl(QStringLiteral("qrc:/hilfe/en/diagramm.html")));
    EXPECT_EQ(text->window()->windowTitle(), QStringLiteral("Fitwerk – Help"));

    const QStringList seiten = QDir(QStringLiteral(":/hilfe")).entryList({QStringLiteral("*.html")}, QDir::Files);
    EXPECT_EQ(seiten.size(), 14);
    const QRegularExpression verweis(QStringLiteral("href=\"([^\"#:]+)\""));
    for (const QString& seite : seiten) {
        QFile datei(QStringLiteral(":/hilfe/en/") + seite);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << seite.toStdString();
        const QString html = QString::fromUtf8(datei.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"en\">"))) << seite.toStdString();
        for (const QRegularExpressionMatch& m : verweis.globalMatch(html))
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/hilfe/en/") + m.captured(1)))
                << seite.toStdString() << " -> " << m.captured(1).toStdString();
        text->setSource(QUrl(QStringLiteral("qrc:/hilfe/en/") + seite));
        EXPECT_FALSE(test::Sieht_Deutsch_Aus(text->toPlainText())) << seite.toStdString();
        EXPECT_FALSE(test::Sieht_Deutsch_Aus(text->documentTitle())) << seite.toStdString();
    }
}

} // namespace
} // namespace fitwerk
