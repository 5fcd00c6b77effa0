#include "exclusion/Ausschluss.h"
#include "exclusion/Tausschlussformular.h"

#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Gebietsschema.h"
#include "data/TDaten.h"
#include "report/Zahlenstil.h"
#include "settings/Optionsgruppe.h"
#include "support/Datensatz.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

class Ausschlussfenster : public ::testing::Test {
protected:
    Ausschlussfenster()
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        Zahlformate() = Ausgabeformate::Startwerte();
    }

    // Puts the points into the data set, fits a straight line and fills the grid.
    void Daten(const Wertefeld& punkte)
    {
        fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz(punkte));
        fenster.Dok().Modus_Setzen(L_Regression, 0);
    }

    Tausschlussformular& Formular() { return *fenster.Ausschlussformular(); }
    void Regel(int index) { Formular().Bandbreite->Knopf(index)->click(); }
    std::vector<int> Ausgeschlossen()
    {
        std::vector<int> stellen;
        for (int i = 0; i < fenster.DatenObjekt().Anzahl(); ++i)
            if (fenster.DatenObjekt().GetAusschluss(i))
                stellen.push_back(i);
        return stellen;
    }
    QStringList Zeile(int zeile)
    {
        QStringList texte;
        for (int spalte = 0; spalte < 4; ++spalte)
            texte << Formular().Werte->item(zeile, spalte)->text();
        return texte;
    }
    // The number behind "R (alt) = " or "R (neu) = ".
    static double R(const QLabel* feld) { return feld->text().mid(10).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

    test::Skript skript;
    Tanwendungsfenster fenster;
};

// Twenty points close to the line Y = X, one of them 3 above it (X = 5), one 3 below (X = 15).
Wertefeld Reihe()
{
    Wertefeld punkte;
    for (int x = 1; x <= 20; ++x)
        punkte.push_back({static_cast<double>(x), x + (x % 2 == 0 ? 0.02 : -0.02)});
    punkte[4].Y = 8;
    punkte[14].Y = 12;
    return punkte;
}

TEST_F(Ausschlussfenster, ZeigenSetztTitelKopfUndR)
{
    Daten(Reihe());
    Teinstellungsdialog_Messdaten& messdaten = *fenster.Einstellungsdialog_Messdaten();
    messdaten.Ueberschrift->setText(QStringLiteral("Reihe 7"));
    messdaten.Dimension_X->setText(QStringLiteral("mA"));
    messdaten.Dimension_Y->setText(QStringLiteral("V"));
    messdaten.Okbuttonclick();
    fenster.Aktion("Werteausschlieen1")->trigger();

    EXPECT_TRUE(Formular().isVisible());
    EXPECT_EQ(Formular().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(Formular().windowTitle(), QStringLiteral("Ausschluss von Werten von Reihe 7"));
    const QStringList kopf = {QStringLiteral("Nummer"), QStringLiteral("X-Wert (mA)"), QStringLiteral("Y-Wert (V)"),
                              QStringLiteral("Regressionskurve (V)")};
    for (int spalte = 0; spalte < 4; ++spalte) {
        EXPECT_EQ(Formular().Werte->horizontalHeaderItem(spalte)->text(), kopf[spalte]);
        EXPECT_EQ(Formular().Werte->columnWidth(spalte),
                  static_cast<int>(1.2 * Formular().fontMetrics().horizontalAdvance(kopf[spalte])));
    }
    const QString r = QString::fromStdString(Zahl2Text(fenster.RegressionObjekt().Regression(), Festkomma, 5));
    EXPECT_EQ(Formular().R1->text(), QStringLiteral("R (alt) = ") + r);
    EXPECT_EQ(Formular().R2->text(), QStringLiteral("R (neu) = ") + r);
    EXPECT_EQ(Formular().Anzahl->text(), QStringLiteral("0 Werte ausgeschlossen"));
    EXPECT_EQ(Formular().Bandbreite->ItemIndex(), 0);
    // Showing marks nothing.
    EXPECT_TRUE(Ausgeschlossen().empty());
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
    Formular().Okbut->click();
    EXPECT_FALSE(Formular().isVisible());

    // From the window menu the window is not modal.
    fenster.Aktion("Ausschluss1")->trigger();
    EXPECT_TRUE(Formular().isVisible());
    EXPECT_EQ(Formular().windowModality(), Qt::NonModal);
}

TEST_F(Ausschlussfenster, OhneGueltigeAnpassungMeldungUndFensterDennoch)
{
    Daten({{1, 1}});
    fenster.Aktion("Werteausschlieen1")->trigger();
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{QStringLiteral("Nicht genügend eindeutige Werte vorhanden !")});
    EXPECT_TRUE(Formular().isVisible());
}

TEST_F(Ausschlussfenster, RegelnListeUndMarkenImGitter)
{
    Daten(Reihe());
    // Marked by hand in the grid: stays marked through every rule but "Kein Wert".
    Gittermodell& gitter = *fenster.Eingabeformular()->Modell();
    gitter.setData(gitter.index(0, Gittermodell::SpalteAusschluss), QStringLiteral("x"));
    fenster.Aktion("Werteausschlieen1")->trigger();
    fenster.Dok().Verlauf().setClean();
    // The list shows the curve the rule judged by, before the refit.
    const QString kurve = QString::fromStdString(Zahl2Text(fenster.RegressionObjekt().Funktion(5), Festkomma, 3));

    Regel(0);
    // The point far above and the one far below the line; the one marked by hand stays.
    EXPECT_EQ(Ausgeschlossen(), (std::vector<int>{0, 4, 14}));
    EXPECT_TRUE(fenster.Offen());
    EXPECT_GT(R(Formular().R2), R(Formular().R1));
    EXPECT_EQ(Formular().Werte->rowCount(), 3);
    EXPECT_EQ(Zeile(1), (QStringList{QStringLiteral("4"), QStringLiteral("5,000"), QStringLiteral("8,000"), kurve}));
    EXPECT_EQ(Formular().Anzahl->text(), QStringLiteral("3 Werte ausgeschlossen"));
    for (int zeile = 0; zeile < 20; ++zeile)
        EXPECT_EQ(fenster.Eingabeformular()->Modell()->Text(zeile, Gittermodell::SpalteAusschluss),
                  zeile == 0 || zeile == 4 || zeile == 14 ? QStringLiteral("x") : QString())
            << zeile;

    // The largest relative outlier of what is left, one point only.
    Regel(3);
    EXPECT_EQ(Ausgeschlossen().size(), 4U);

    // "Kein Wert" clears every mark, the one set by hand too; a second time it changes nothing.
    fenster.Dok().Verlauf().setClean();
    Regel(4);
    EXPECT_TRUE(Ausgeschlossen().empty());
    EXPECT_EQ(Formular().Werte->rowCount(), 0);
    EXPECT_EQ(Formular().Anzahl->text(), QStringLiteral("0 Werte ausgeschlossen"));
    EXPECT_TRUE(fenster.Offen());
    fenster.Dok().Verlauf().setClean();
    Regel(4);
    EXPECT_FALSE(fenster.Offen());
}

// A spline has no band: a band rule is refused with a message and marks nothing; the
// largest outlier still works.
TEST_F(Ausschlussfenster, BandregelOhneBandMitMeldung)
{
    Daten(Reihe());
    fenster.Dok().Modus_Setzen(Spline_Regression, 0);
    fenster.Aktion("Werteausschlieen1")->trigger();
    Regel(0);
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{QString::fromUtf8(Meldung_Kein_Band)});
    EXPECT_TRUE(Ausgeschlossen().empty());
}

TEST_F(Ausschlussfenster, Hoehenregel)
{
    struct Fall {
        int N, Bildschirm, Dpi, Hoehe;
    };
    for (const Fall f : {Fall{3, 1000, 96, 286}, Fall{3, 387, 96, 286}, Fall{3, 385, 96, 285}, Fall{0, 1000, 96, 217},
                         Fall{0, 1000, 120, 193}, Fall{100, 1080, 96, 980}})
        EXPECT_EQ(Tausschlussformular::Hoehe(f.N, f.Bildschirm, f.Dpi), f.Hoehe) << f.N << " " << f.Bildschirm;

    Daten({{1, 1, true}, {2, 2, true}, {3, 3}, {4, 4}, {5, 5, true}});
    Formular().Neuaufbau();
    const QScreen* bildschirm = Formular().screen();
    ASSERT_NE(bildschirm, nullptr);
    const int dpi = static_cast<int>(bildschirm->logicalDotsPerInchY());
    EXPECT_EQ(Formular().height(), Tausschlussformular::Hoehe(3, bildschirm->geometry().height(), dpi));
    if (dpi == 96 && bildschirm->geometry().height() > 386) {
        EXPECT_EQ(Formular().height(), 286);
    }
}

// An example file with one obvious outlier: the 95 % rule removes exactly that point, the
// fit improves, the grid shows the mark and saving keeps it.
TEST_F(Ausschlussfenster, BeispielMitAusreisser)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ausreisser.tab"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FITWERK_BEISPIELE "/ausreisser.tab"), datei));
    fenster.Datei_Oeffnen(datei);
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 12);
    EXPECT_FALSE(fenster.Offen());

    fenster.Aktion("Werteausschlieen1")->trigger();
    ASSERT_EQ(Formular().Bandbreite->Knopf(0)->text(), QStringLiteral("95 %   Signifikanz"));
    Regel(0);
    ASSERT_EQ(Ausgeschlossen(), std::vector<int>{7});
    EXPECT_EQ(fenster.DatenObjekt().GetX(7), 16);
    EXPECT_NEAR(fenster.DatenObjekt().GetY(7), 0.966, 0.005);
    EXPECT_GT(R(Formular().R2), R(Formular().R1));
    EXPECT_EQ(Formular().Werte->rowCount(), 1);
    EXPECT_EQ(Formular().Werte->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(fenster.Eingabeformular()->Modell()->Text(7, Gittermodell::SpalteAusschluss), QStringLiteral("x"));
    EXPECT_TRUE(fenster.Offen());
    Formular().Okbut->click();

    skript->Dateien.push_back(datei); // asked for only when the document had no name
    fenster.Aktion("Speichern1")->trigger();
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
    EXPECT_FALSE(fenster.Offen());
    TDaten gelesen;
    gelesen.LoadfromFile(datei.toStdString());
    ASSERT_EQ(gelesen.Anzahl(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gelesen.GetAusschluss(i), i == 7) << i;
}

} // namespace
} // namespace fitwerk
