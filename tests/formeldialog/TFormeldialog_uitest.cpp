#include "formeldialog/TFormeldialog.h"

#include "base/Zahlformat.h"
#include "formula/Modellkatalog.h"
#include "support/SkriptRueckfragen.h"
#include "support/Zelleneingabe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace fitwerk {
namespace {

// y = 2 + 5·exp(-x/3), sampled from 0 to 20.
class Formeldialog : public ::testing::Test {
protected:
    explicit Formeldialog(Formeleinstellung einstellung = {"a*x", {{"a", {}}}})
    {
        for (int i = 0; i <= 40; ++i) {
            x.push_back(0.5 * i);
            y.push_back(2 + 5 * std::exp(-x.back() / 3));
        }
        dialog.emplace(einstellung, x, y);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*dialog));
    }

    QTableWidget& Tabelle() { return *dialog->Parametertabelle; }
    QString Zelle(int zeile, int spalte) { return Tabelle().item(zeile, spalte)->text(); }
    void Tippen(int zeile, int spalte, const QString& text)
    {
        test::Zelle_Tippen(Tabelle(), Tabelle().model()->index(zeile, spalte), text);
    }
    void Formel_Tippen(const QString& text)
    {
        dialog->Formelfeld->selectAll();
        QTest::keyClicks(dialog->Formelfeld, text);
    }
    // OK with the mouse: true when the dialog accepted and closed.
    bool Ok()
    {
        QTest::mouseClick(dialog->Okknopf, Qt::LeftButton);
        return dialog->result() == QDialog::Accepted && !dialog->isVisible();
    }

    test::Skript skript;
    std::vector<double> x;
    std::vector<double> y;
    std::optional<TFormeldialog> dialog;
};

TEST_F(Formeldialog, SyntaxfehlerMitStelle)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Eigene Formel"));
    Formel_Tippen(QStringLiteral("a*x + "));
    EXPECT_EQ(dialog->Formelmeldung->text(),
              QStringLiteral("Fehler in der Formel an Stelle 6: die Formel endet unerwartet."));
    EXPECT_FALSE(Ok());
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")),
              QStringList{QStringLiteral("Fehler in der Formel an Stelle 6: die Formel endet unerwartet.")});
    EXPECT_TRUE(dialog->isVisible());

    Formel_Tippen(QStringLiteral("a*x + 3,5"));
    EXPECT_TRUE(dialog->Formelmeldung->text().contains(QStringLiteral("Stelle 8: Dezimalzahlen werden mit Punkt")));
    QTest::keyClick(dialog->Formelfeld, Qt::Key_Backspace);
    QTest::keyClick(dialog->Formelfeld, Qt::Key_Backspace);
    QTest::keyClicks(dialog->Formelfeld, QStringLiteral(".5*b"));
    EXPECT_FALSE(dialog->Formelmeldung->text().contains(QStringLiteral("Fehler")));
    ASSERT_EQ(Tabelle().rowCount(), 2);
    EXPECT_EQ(Zelle(1, TFormeldialog::Name_Spalte), QStringLiteral("b"));
    EXPECT_TRUE(Ok());
    EXPECT_EQ(dialog->Einstellung().Ausdruck, "a*x + 3.5*b");
}

TEST_F(Formeldialog, KatalogSetztFormelUndStartwerte)
{
    const Katalogmodell& modell = Modellkatalog().front();
    ASSERT_EQ(modell.titel, "Exponentieller Abfall mit Offset");
    dialog->Modellwahl->setFocus();
    QTest::keyClick(dialog->Modellwahl, Qt::Key_Down);
    EXPECT_EQ(dialog->Modellwahl->currentText(), QStringLiteral("Exponentieller Abfall mit Offset"));
    EXPECT_EQ(dialog->Formelfeld->text(), QStringLiteral("y0 + A*exp(-x/tau)"));

    const Formeleinstellung erwartet = Katalogeinstellung(modell, x, y);
    ASSERT_EQ(Tabelle().rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const auto& p = erwartet.Parameter[static_cast<std::size_t>(r)];
        EXPECT_EQ(Zelle(r, TFormeldialog::Name_Spalte).toStdString(), p.Name);
        // German numbers, as the grid shows them.
        EXPECT_EQ(Zelle(r, TFormeldialog::Start_Spalte).toStdString(), Ini_Zahl(p.Vorgabe.start));
        EXPECT_EQ(Zelle(r, TFormeldialog::Unten_Spalte), QString());
    }
    EXPECT_TRUE(Ok());
    EXPECT_EQ(dialog->Einstellung(), erwartet);
}

TEST_F(Formeldialog, EigeneAenderungMachtEsZurEigenenFormel)
{
    dialog->Modellwahl->setFocus();
    QTest::keyClick(dialog->Modellwahl, Qt::Key_Down);
    Tippen(1, TFormeldialog::Start_Spalte, QStringLiteral("7,5"));
    dialog->Formelfeld->setFocus();
    QTest::keyClick(dialog->Formelfeld, Qt::Key_End);
    QTest::keyClicks(dialog->Formelfeld, QStringLiteral(" + k*x"));
    EXPECT_EQ(dialog->Modellwahl->currentText(), QStringLiteral("Eigene Formel"));
    // The table follows the formula; values of names that stay are kept.
    ASSERT_EQ(Tabelle().rowCount(), 4);
    EXPECT_EQ(Zelle(1, TFormeldialog::Name_Spalte), QStringLiteral("A"));
    EXPECT_EQ(Zelle(1, TFormeldialog::Start_Spalte), QStringLiteral("7,5"));
    EXPECT_EQ(Zelle(3, TFormeldialog::Name_Spalte), QStringLiteral("k"));
    EXPECT_EQ(Zelle(3, TFormeldialog::Start_Spalte), QStringLiteral("1"));
}

TEST_F(Formeldialog, StartwerteGrenzenUndFestKommenZurueck)
{
    Formel_Tippen(QStringLiteral("c + a*exp(-x/t)"));
    Tippen(1, TFormeldialog::Start_Spalte, QStringLiteral("4,25"));
    Tippen(2, TFormeldialog::Start_Spalte, QStringLiteral("2"));
    Tippen(2, TFormeldialog::Unten_Spalte, QStringLiteral("0,5"));
    Tippen(2, TFormeldialog::Oben_Spalte, QStringLiteral("1e3"));
    Tippen(0, TFormeldialog::Start_Spalte, QStringLiteral("-2"));
    // Over to the check box and on with the space key.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&Tabelle(), Qt::Key_Right);
    QTest::keyClick(&Tabelle(), Qt::Key_Space);
    EXPECT_TRUE(Ok());
    const Formeleinstellung erwartet{"c + a*exp(-x/t)",
                                     {{"c", {.start = -2, .fest = true}},
                                      {"a", {.start = 4.25}},
                                      {"t", {.start = 2, .unten = 0.5, .oben = 1000}}}};
    EXPECT_EQ(dialog->Einstellung(), erwartet);
}

TEST_F(Formeldialog, UngueltigesWirdAbgelehnt)
{
    Formel_Tippen(QStringLiteral("a*x + b"));
    struct Fall {
        int zeile, spalte;
        QString text;
        QString meldung;
    };
    const Fall faelle[] = {
        {0, TFormeldialog::Start_Spalte, QStringLiteral("abc"), QStringLiteral("Der Startwert von a ist keine Zahl: „abc“.")},
        {0, TFormeldialog::Start_Spalte, QStringLiteral("5"), QStringLiteral("Die Obergrenze von b ist keine Zahl: „x“.")},
        {1, TFormeldialog::Oben_Spalte, QStringLiteral("3"),
         QStringLiteral("Der Startwert von a liegt außerhalb seiner Grenzen.")},
        {0, TFormeldialog::Oben_Spalte, QStringLiteral("6"),
         QStringLiteral("Die Untergrenze von b muss kleiner als die Obergrenze sein.")},
    };
    // Each case adds its cell to what the cases before it typed.
    Tippen(1, TFormeldialog::Oben_Spalte, QStringLiteral("x"));
    Tippen(0, TFormeldialog::Oben_Spalte, QStringLiteral("4"));
    Tippen(1, TFormeldialog::Unten_Spalte, QStringLiteral("3"));
    for (const auto& fall : faelle) {
        Tippen(fall.zeile, fall.spalte, fall.text);
        skript->Verlauf.clear();
        EXPECT_FALSE(Ok()) << fall.meldung.toStdString();
        EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{fall.meldung});
    }
}

} // namespace
} // namespace fitwerk
