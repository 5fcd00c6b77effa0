// What the windows show belongs to the document that is open: report viewer, caption and
// status line follow it, and the main window comes back where it was left.
#include "app/Tanwendungsfenster.h"

#include "app/Teingabeformular.h"
#include "base/Datei.h"
#include "report/TAusgabeFormular.h"
#include "support/Datensatz.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

class Anzeigestand : public ::testing::Test {
protected:
    // A measurement file of a straight line through (1, 1 + steigung) … (3, 1 + 3 steigung).
    QString Messdatei(const QString& name, const std::string& titel, double steigung)
    {
        TDaten d = test::Datensatz({{1, 1 + steigung}, {2, 1 + 2 * steigung}, {3, 1 + 3 * steigung}});
        d.Titel = titel;
        const QString pfad = ordner.filePath(name);
        test::Messdatei_Schreiben(pfad.toStdString(), d, L_Regression);
        return pfad;
    }

    TAusgabeFormular& Ansicht() { return *fenster.AusgabeFormular(); }
    // The report's title, with the text shown.
    QString Bericht() { return Ansicht().WebBrowser1->documentTitle() + Ansicht().WebBrowser1->toPlainText(); }
    QString Status() { return fenster.findChild<QLabel*>(QStringLiteral("Statustext"))->text(); }
    void Taste(QWidget* w, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
        QTest::keyClick(w, taste, mit);
    }

    test::Einstellungsordner einstellungen;
    QTemporaryDir ordner;
    test::Skript skript;
    Tanwendungsfenster fenster;
};

TEST_F(Anzeigestand, BerichtFolgtDemDokument)
{
    fenster.show();
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("kalibrierung.tab"), "Eichung", 2));
    Taste(&fenster, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(Ansicht().isVisible());
    EXPECT_EQ(Ansicht().windowTitle(), QStringLiteral("Ausgabe – kalibrierung.tab"));
    EXPECT_TRUE(Bericht().contains(QStringLiteral("Eichung")));

    // Another file opened while the report is shown: the report is the new file's.
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("feder.tab"), "Federkonstante", 5));
    EXPECT_TRUE(Ansicht().isVisible());
    EXPECT_EQ(Ansicht().windowTitle(), QStringLiteral("Ausgabe – feder.tab"));
    EXPECT_TRUE(Bericht().contains(QStringLiteral("Federkonstante")));
    EXPECT_FALSE(Bericht().contains(QStringLiteral("Eichung")));
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("bericht.html")));
    Taste(Ansicht().WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    const std::string gespeichert = Datei_Lesen(ordner.filePath(QStringLiteral("bericht.html")).toStdString());
    EXPECT_NE(gespeichert.find("Federkonstante"), std::string::npos);
    EXPECT_EQ(gespeichert.find("Eichung"), std::string::npos);

    // Closed, the viewer forgets the report when the data change: nothing stale to save.
    Ansicht().close();
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("kalibrierung.tab"), "Eichung", 2));
    EXPECT_FALSE(Ansicht().Seite_Da());
    EXPECT_EQ(Ansicht().windowTitle(), QStringLiteral("Ausgabe"));
    skript->Dateien.clear();
    Ansicht().show();
    Taste(Ansicht().WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{QStringLiteral("Das Fenster zeigt keine Auswertung.")});
    EXPECT_TRUE(skript->Texte(QStringLiteral("Speichern")).size() == 1); // only the first save asked

    // An unnamed document's report says so.
    fenster.Aktion("Neu1")->trigger();
    fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz({{1, 2}, {2, 3}}));
    Taste(&fenster, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Ansicht().windowTitle(), QStringLiteral("Ausgabe – unbenannt"));
}

TEST_F(Anzeigestand, StatuszeileUndTitelNachNeuUndAbgelehntemOeffnen)
{
    const QString datei = Messdatei(QStringLiteral("gerade.tab"), "Gerade", 2);
    fenster.Datei_Oeffnen(datei);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Y = "))) << Status().toStdString();
    const QString titel = fenster.windowTitle();

    // A file that cannot be opened leaves caption and status line with the open document.
    Datei_Schreiben(ordner.filePath(QStringLiteral("kaputt.tab")).toStdString(), "[Daten]\r\nAnzahl=-5\r\n");
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("kaputt.tab")));
    fenster.Aktion("ffnen1")->trigger();
    EXPECT_EQ(fenster.windowTitle(), titel);
    EXPECT_EQ(fenster.Dateiname(), datei);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Y = ")));

    // New: no data, no equation, no file in the caption.
    fenster.Aktion("Neu1")->trigger();
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Fitwerk[*]"));

    // A status that names a typed text shows it as typed.
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Statustext"))->textFormat(), Qt::PlainText);

    // The window menu names the grid window by the title, an "&" in it included.
    TDaten daten = fenster.DatenObjekt();
    daten.Titel = "Kraft & Weg";
    fenster.Dok().Aendern(QStringLiteral("Titel"), std::move(daten));
    auto* menue = fenster.findChild<QMenu*>(QStringLiteral("Fenster1"));
    emit menue->aboutToShow();
    QStringList texte;
    for (QAction* a : menue->actions())
        texte << a->text();
    EXPECT_TRUE(texte.contains(QStringLiteral("&1 Kraft && Weg"))) << texte.join(QLatin1Char('|')).toStdString();
}

TEST(Hauptfensterlage, WirdBeimNaechstenStartWiederhergestellt)
{
    test::Einstellungsordner einstellungen;
    test::Skript skript;
    QRect lage;
    {
        Tanwendungsfenster fenster;
        fenster.show();
        fenster.setGeometry(60, 70, 700, 480);
        lage = fenster.geometry();
        fenster.close();
    }
    {
        Tanwendungsfenster wieder;
        wieder.show();
        EXPECT_EQ(wieder.geometry(), lage);
        EXPECT_FALSE(wieder.isMaximized());
        // Maximised when closed: maximised again, with the place it returns to.
        wieder.showMaximized();
        wieder.close();
    }
    Tanwendungsfenster maximiert;
    maximiert.show();
    EXPECT_TRUE(maximiert.isMaximized());
    maximiert.showNormal();
    EXPECT_EQ(maximiert.size(), lage.size());
}

} // namespace
} // namespace fitwerk
