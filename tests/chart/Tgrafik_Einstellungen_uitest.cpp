#include "chart/Tgrafik_Einstellungen.h"

#include "chart/Farbwahl.h"
#include "chart/Grafiktest.h"
#include "chart/Zahlenfeld.h"
#include "data/IniBild.h"
#include "regression/Modustyp.h"
#include "settings/Einstellungsspeicher.h"
#include "support/Vergleich.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace fitwerk {
namespace {

using test::Grafiktest;

class Plotdialog : public Grafiktest {
protected:
    QStringList Labels()
    {
        return {Dialog().Label2->text(), Dialog().Label4->text(), Dialog().Label6->text(), Dialog().Label8->text()};
    }
    std::array<double, 4> Felder()
    {
        return {Dialog().untergrenze_x->value(), Dialog().obergrenze_x->value(), Dialog().untergrenze_y->value(),
                Dialog().obergrenze_y->value()};
    }
};

TEST_F(Plotdialog, VorschlaegeUndInfotexte)
{
    struct Fall {
        const char* Name;
        std::initializer_list<Werttyp> Punkte;
        int Modus;
        std::array<double, 4> Felder;
        QStringList Labels;
    };
    const Fall faelle[] = {
        {"ohne Modell",
         {{1, 5}, {2, 1}, {3, 4}},
         Keine,
         {1, 3, 1, 5},
         {QStringLiteral("1,00: [cm]"), QStringLiteral("3,00: [cm]"), QStringLiteral("4,00: [m/s]"),
          QStringLiteral("5,00: [m/s]")}},
        // The line through the points reaches 3.5 at the last X, above every point.
        {"Kurve ueber den Punkten",
         {{0, 0}, {1, 3}, {2, 3}},
         L_Regression,
         {0, 2, 0, 3.5},
         {QStringLiteral("0,00: [cm]"), QStringLiteral("2,00: [cm]"), QStringLiteral("0,00: [m/s]"),
          QStringLiteral("3,00: [m/s]")}},
        // First and last point are not the extremes: the fields enclose all, the labels do not.
        {"unsortiert",
         {{2, 5}, {5, 9}, {0, -1}, {3, 4}},
         Keine,
         {0, 5, -1, 9},
         {QStringLiteral("2,00: [cm]"), QStringLiteral("3,00: [cm]"), QStringLiteral("4,00: [m/s]"),
          QStringLiteral("5,00: [m/s]")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Punkte_Setzen(f.Punkte, f.Modus);
        Chartform().Grafik1Click();
        EXPECT_TRUE(Dialog().isVisible());
        EXPECT_EQ(Dialog().windowModality(), Qt::ApplicationModal);
        const std::array<double, 4> felder = Felder();
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NAHE(felder[i], f.Felder[i]);
        EXPECT_EQ(Labels(), f.Labels);
        Dialog().reject();
    }
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
}

TEST_F(Plotdialog, LeereMengeMeldetIndexfehlerUndBehaeltFelder)
{
    Punkte_Setzen({{1, 5}, {2, 1}, {3, 4}}, Keine);
    Chartform().Grafik1Click();
    Dialog().reject();
    Punkte_Setzen({}, Keine);
    Chartform().Grafik1Click();
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{QStringLiteral("Index 0 ist größer als die Obergrenze (-1)")});
    EXPECT_TRUE(Dialog().isVisible());
    const std::array<double, 4> felder = Felder();
    EXPECT_EQ(felder, (std::array<double, 4>{1, 3, 1, 5}));
    EXPECT_EQ(Dialog().Label8->text(), QStringLiteral("5,00: [m/s]"));
}

TEST_F(Plotdialog, BestaetigungOrdnetGrenzen)
{
    Punkte_Setzen({{2, 7}}, Keine);
    Chartform().Grafik1Click();
    EXPECT_EQ(Felder(), (std::array<double, 4>{2, 2, 7, 7}));
    Dialog().startbut->click();
    EXPECT_EQ(Dialog().Xu, 2.0);
    EXPECT_EQ(Dialog().Xo, 2.0);
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);

    // Typed in reverse order, the limits are swapped.
    Punkte_Setzen({{1, 5}, {2, 1}, {3, 4}}, Keine);
    Chartform().Grafik1Click();
    Chartform().close();
    for (auto [feld, text] : {std::pair{Dialog().untergrenze_x, "10"}, std::pair{Dialog().obergrenze_x, "0"},
                              std::pair{Dialog().untergrenze_y, "-2,5"}, std::pair{Dialog().obergrenze_y, "-7,25"}}) {
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(text));
    }
    Dialog().startbut->click();
    EXPECT_EQ(Dialog().Xu, 0.0);
    EXPECT_EQ(Dialog().Xo, 10.0);
    EXPECT_EQ(Dialog().Yu, -7.25);
    EXPECT_EQ(Dialog().Yo, -2.5);
}

TEST_F(Plotdialog, FelderZeigenVierStellenUndBehaltenAlleZiffern)
{
    Punkte_Setzen({{0.123456789, 1}, {2, 1234.56789}}, Keine);
    Chartform().Grafik1Click();
    EXPECT_EQ(Dialog().untergrenze_x->text(), QStringLiteral("0,1235"));
    EXPECT_EQ(Dialog().obergrenze_y->text(), QStringLiteral("1234,5679"));
    Dialog().startbut->click();
    EXPECT_EQ(Dialog().Xu, 0.123456789);
    EXPECT_EQ(Dialog().Yo, 1234.56789);

    // Only numbers in the user's notation can be typed.
    QString text = QStringLiteral("1.5");
    int stelle = 0;
    EXPECT_EQ(Dialog().untergrenze_x->validate(text, stelle), QValidator::Invalid);
    text = QStringLiteral("1,5E-3");
    EXPECT_EQ(Dialog().untergrenze_x->validate(text, stelle), QValidator::Acceptable);
    text = QStringLiteral("-");
    EXPECT_EQ(Dialog().untergrenze_x->validate(text, stelle), QValidator::Intermediate);
    text = QStringLiteral("abc");
    EXPECT_EQ(Dialog().untergrenze_x->validate(text, stelle), QValidator::Invalid);
}

TEST_F(Plotdialog, YHinweiseZeigenKurveAnDenXGrenzen)
{
    Punkte_Setzen({{0, 10}, {1, 8}, {2, 6}}, L_Regression);
    Chartform().Grafik1Click();
    Dialog().untergrenze_x->setValue(-1);
    Dialog().obergrenze_x->setValue(4);
    QFocusEvent fokus(QEvent::FocusIn);
    QApplication::sendEvent(Dialog().obergrenze_y, &fokus);
    EXPECT_EQ(Dialog().untergrenze_y->toolTip(), QStringLiteral("2,0000"));
    EXPECT_EQ(Dialog().obergrenze_y->toolTip(), QStringLiteral("12,0000"));
    EXPECT_NAHE(Dialog().untergrenze_y->value(), 6.0);
}

TEST_F(Plotdialog, ZahlenfelderWerdenGespeichertFarbenNicht)
{
    Punkte_Setzen({{1, 5}, {2, 1}, {3, 4}}, Keine);
    Chartform().Grafik1Click();
    Dialog().breite->setValue(4);
    Dialog().JvValidateEdit1->setValue(16);
    Dialog().ColorKreuze->AutomatischeFarbe->trigger();
    Dialog().reject();
    const IniBild bild = IniBild::Laden(QFile::encodeName(Einstellungsspeicher::Inidatei()).toStdString());
    EXPECT_TRUE(bild.Lesen_Bool("grafik", "SektionVorhanden", false));
    EXPECT_EQ(bild.Lesen_Ganzzahl("grafik", "breite", 0), 4);
    EXPECT_EQ(bild.Lesen_Ganzzahl("grafik", "JvValidateEdit1", 0), 16);
    EXPECT_EQ(bild.Lesen_Ganzzahl("grafik", "breitekurve", 0), 3);
    EXPECT_NAHE(bild.Lesen_Zahl("grafik", "obergrenze_y", 0), 5.0);
    EXPECT_FALSE(bild.Wert_Vorhanden("grafik", "ColorKreuze"));

    // A new run starts with the stored numbers.
    Tanwendungsfenster zweites;
    EXPECT_EQ(zweites.Grafik_Einstellungen()->breite->value(), 4);
    EXPECT_EQ(zweites.Grafik_Einstellungen()->JvValidateEdit1->value(), 16);
}

TEST_F(Plotdialog, FarbwahlBietetKeineAutomatischeUndAndere)
{
    Farbwahl& wahl = *Dialog().ColorMesskurve;
    EXPECT_EQ(wahl.Farbe(), QColor(11, 117, 11));
    EXPECT_EQ(wahl.menu()->actions().first()->text(), QStringLiteral("No Color"));
    skript->Farben = {QColor(10, 20, 30), std::nullopt};
    wahl.AndereFarben->trigger();
    EXPECT_EQ(wahl.Farbe(), QColor(10, 20, 30));
    wahl.AndereFarben->trigger();
    EXPECT_EQ(wahl.Farbe(), QColor(10, 20, 30));
    EXPECT_EQ(skript->Texte(QStringLiteral("Farbe")),
              (QStringList{QColor(11, 117, 11).name(), QColor(10, 20, 30).name()}));
    wahl.KeineFarbe->trigger();
    EXPECT_EQ(wahl.Farbe().alpha(), 0);
    wahl.AutomatischeFarbe->trigger();
    EXPECT_EQ(wahl.Farbe(), QColor(11, 117, 11));
}

TEST_F(Plotdialog, AbbrechenLaesstDieGrafikStehen)
{
    Punkte_Setzen({{1, 5}, {2, 1}, {3, 4}}, L_Regression);
    Grafik_Erstellen();
    const QList<QXYSeries*> vorher = Reihen();
    Chartform().close();
    Chartform().Grafik1Click();
    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Reihen(), vorher);
    EXPECT_FALSE(Chartform().isVisible());
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// Dimensions and titles are the user's texts: every label that shows one shows it as typed.
TEST_F(Plotdialog, NutzertexteImKlartext)
{
    TDaten daten = test::Datensatz(Wertefeld{{1, 5}, {2, 1}, {3, 4}});
    daten.DimensionX = "<b>Kraft</b>";
    daten.DimensionY = "Last <script>x</script> [N]";
    daten.Titel = "<i>Reihe</i>";
    fenster.Dok().Aendern(QStringLiteral("Test"), std::move(daten));
    fenster.Dok().Modus_Setzen(L_Regression, 0);
    Chartform().Grafik1Click();
    EXPECT_EQ(Dialog().Label2->text(), QStringLiteral("1,00: <b>Kraft</b>"));
    int gezeigt = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || !(label->text().contains(QStringLiteral("Kraft")) ||
                                  label->text().contains(QStringLiteral("<script>")) ||
                                  label->text().contains(QStringLiteral("<i>Reihe"))))
            continue;
        ++gezeigt;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    EXPECT_GE(gezeigt, 4);
    Dialog().reject();
}

} // namespace
} // namespace fitwerk
