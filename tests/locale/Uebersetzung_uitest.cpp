// The English translation file and its use: every finished text keeps what the program relies
// on (placeholders, accelerators, line breaks, label colons, blanks at the ends), and the
// installed translation reaches tr() and the core alike.
#include "base/Uebersetzung.h"
#include "locale/Oberflaechensprache.h"
#include "support/Englisch.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace fitwerk::test {
namespace {

struct Eintrag {
    QString Kontext, Quelle;
    QStringList Uebersetzungen; // one, or one per plural form
    bool Fertig = true;
};

std::vector<Eintrag> Eintraege_Lesen(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    QXmlStreamReader xml(&datei);
    std::vector<Eintrag> liste;
    QString kontext;
    Eintrag e;
    bool mehrzahl = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            liste.push_back(e);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            kontext = xml.readElementText();
        } else if (xml.name() == u"message") {
            e = Eintrag{kontext, {}, {}, true};
            mehrzahl = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            e.Quelle = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            e.Fertig = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (!mehrzahl)
                e.Uebersetzungen << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"numerusform") {
            e.Uebersetzungen << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return liste;
}

std::multiset<QString> Platzhalter(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("%[1-9n]"));
    std::multiset<QString> menge;
    for (auto it = muster.globalMatch(text); it.hasNext();)
        menge.insert(it.next().captured());
    return menge;
}

// An accelerator is a single & before a character; && is a literal ampersand and &name; an
// HTML entity of the report.
bool Hat_Kuerzel(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("(^|[^&])&(?![a-zA-Z]+;)[^&\\s]"));
    return muster.match(text).hasMatch();
}

QString Rand(const QString& text, bool vorne)
{
    static const QRegularExpression anfang(QStringLiteral("^\\s*")), ende(QStringLiteral("\\s*$"));
    return (vorne ? anfang : ende).match(text).captured();
}

TEST(Uebersetzungsdatei, JederFertigeTextBehaeltWasDasProgrammBraucht)
{
    const auto eintraege = Eintraege_Lesen(QStringLiteral(FITWERK_UEBERSETZUNG));
    ASSERT_FALSE(eintraege.empty());
    for (const Eintrag& e : eintraege) {
        if (!e.Fertig)
            continue; // the check script reports these
        for (const QString& u : e.Uebersetzungen) {
            QStringList fehler;
            if (u.isEmpty())
                fehler << QStringLiteral("leer");
            if (Platzhalter(e.Quelle) != Platzhalter(u))
                fehler << QStringLiteral("Platzhalter");
            // A menu entry may gain an access key in English, never lose one.
            if (Hat_Kuerzel(e.Quelle) && !Hat_Kuerzel(u))
                fehler << QStringLiteral("Zugriffstaste");
            if (e.Quelle.count(u'\n') != u.count(u'\n'))
                fehler << QStringLiteral("Zeilenumbrüche");
            if (e.Quelle.trimmed().endsWith(u':') != u.trimmed().endsWith(u':'))
                fehler << QStringLiteral("Doppelpunkt");
            if (Rand(e.Quelle, true) != Rand(u, true) || Rand(e.Quelle, false) != Rand(u, false))
                fehler << QStringLiteral("Leerraum am Rand");
            if (!fehler.isEmpty())
                ADD_FAILURE() << fehler.join(u',').toStdString() << " in " << e.Kontext.toStdString() << ": \""
                              << e.Quelle.toStdString() << "\" -> \"" << u.toStdString() << '"';
        }
    }
}

TEST(Uebersetzungsdatei, EnglischErreichtFensterUndKernUndGehtWiederWeg)
{
    const char* kontext = "fitwerk::Tanwendungsfenster";
    {
        Englische_Oberflaeche englisch;
        ASSERT_TRUE(englisch.Geladen);
        EXPECT_TRUE(Oberflaeche_Englisch());
        EXPECT_EQ(QCoreApplication::translate(kontext, "wie das System"), QStringLiteral("System default"));
        EXPECT_EQ(Uebersetzt(kontext, "wie das System"), "System default");
        // A text without a translation stays as it is.
        EXPECT_EQ(Uebersetzt(kontext, "kein übersetzter Text"), "kein übersetzter Text");
    }
    EXPECT_FALSE(Oberflaeche_Englisch());
    EXPECT_EQ(QCoreApplication::translate(kontext, "wie das System"), QStringLiteral("wie das System"));
    EXPECT_EQ(Uebersetzt(kontext, "wie das System"), "wie das System");
}

} // namespace
} // namespace fitwerk::test
