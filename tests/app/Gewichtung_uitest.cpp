#include "app/Tanwendungsfenster.h"

#include "app/Teingabeformular.h"

#include "support/Datensatz.h"
#include "support/SkriptRueckfragen.h"
#include "support/Vergleich.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

class Gewichtungsmenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points (1, 1), (2, 3), (3, 2), (4, 4) without uncertainties, fitted linearly.
        TDaten d = test::Datensatz({{1, 1}, {2, 3}, {3, 2}, {4, 4}});
        const QString pfad = ordner.filePath(QStringLiteral("g.tab"));
        test::Messdatei_Schreiben(pfad.toStdString(), d, L_Regression);
        fenster.Datei_Oeffnen(pfad);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    // Regression › Gewichtung › the entry, by mouse: the menu, its submenu, the entry.
    void Waehlen(const char* name)
    {
        auto* regression = fenster.findChild<QMenu*>(QStringLiteral("RegressionMenu"));
        auto* gewichtung = fenster.findChild<QMenu*>(QStringLiteral("Gewichtung1"));
        regression->popup(fenster.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(regression));
        QTest::mouseClick(regression, Qt::LeftButton, {}, regression->actionGeometry(gewichtung->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return gewichtung->isVisible(); }));
        QAction* eintrag = fenster.Aktion(name);
        QTest::mouseClick(gewichtung, Qt::LeftButton, {}, gewichtung->actionGeometry(eintrag).center());
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 1000));
    }

    QTemporaryDir ordner;
    test::Skript skript;
    Tanwendungsfenster fenster;
};

// 1/x: A = 10/29, B = 25/29 (exact fractions of the weighted closed form); undo brings the
// unweighted line (A = 0.5, B = 0.8) and its status line back.
TEST_F(Gewichtungsmenue, WaehlenUndRueckgaengig)
{
    const QString ungewichtet = fenster.Statuszeile();
    EXPECT_TRUE(fenster.Aktion("Gewichtung_keine")->isChecked());
    Waehlen("Gewichtung_1/x");
    EXPECT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::X);
    EXPECT_NAHE(fenster.RegressionObjekt().A(), 10.0 / 29);
    EXPECT_NAHE(fenster.RegressionObjekt().B(), 25.0 / 29);
    EXPECT_TRUE(fenster.Aktion("Gewichtung_1/x")->isChecked());
    EXPECT_TRUE(fenster.Statuszeile().endsWith(QStringLiteral(" – Gewichtung 1/x"))) << fenster.Statuszeile().toStdString();
    EXPECT_TRUE(fenster.Offen());

    Waehlen("Gewichtung_absolut");
    EXPECT_TRUE(fenster.RegressionObjekt().Vorgaben().Absolut);
    EXPECT_TRUE(fenster.Statuszeile().endsWith(QStringLiteral("1/x, Unsicherheiten absolut")));

    EXPECT_EQ(fenster.Aktion("Rueckgaengig1")->text(), QStringLiteral("&Rückgängig: Gewichtung wählen"));
    QTest::keyClick(fenster.Eingabeformular()->Gitter(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(fenster.RegressionObjekt().Vorgaben().Absolut);
    QTest::keyClick(fenster.Eingabeformular()->Gitter(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::Keine);
    EXPECT_NAHE(fenster.RegressionObjekt().B(), 0.8);
    EXPECT_EQ(fenster.Statuszeile(), ungewichtet);
    EXPECT_FALSE(fenster.Offen());
    auto* gewichtung = fenster.findChild<QMenu*>(QStringLiteral("Gewichtung1"));
    emit gewichtung->aboutToShow();
    EXPECT_TRUE(fenster.Aktion("Gewichtung_keine")->isChecked());
    EXPECT_FALSE(fenster.Aktion("Gewichtung_absolut")->isEnabled());
}

// 1/u² on points without u: the fit is refused with the reason, and nothing changes.
TEST_F(Gewichtungsmenue, AblehnungOhneUnsicherheiten)
{
    const QString vorher = fenster.Statuszeile();
    Waehlen("Gewichtung_1/u2");
    ASSERT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 1);
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).at(0),
              QStringLiteral("Die Gewichtung 1/u² braucht für jeden einbezogenen Punkt eine Messunsicherheit u(Y) "
                             "(und ein endliches Gewicht)."));
    EXPECT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::Keine);
    EXPECT_TRUE(fenster.Aktion("Gewichtung_keine")->isChecked());
    EXPECT_EQ(fenster.Statuszeile(), vorher);
    EXPECT_FALSE(fenster.Offen());
}

} // namespace
} // namespace fitwerk
