#include "uikit/Hilfe.h"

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
        {Hilfe_Info, "info.html"},           {4711, "haupt.html"},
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
                             QStringLiteral("export"), QStringLiteral("ausgabe"), QStringLiteral("info")};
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

} // namespace
} // namespace fitwerk
