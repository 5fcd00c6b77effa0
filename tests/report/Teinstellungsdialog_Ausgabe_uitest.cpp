#include "report/Teinstellungsdialog_Ausgabe.h"

#include "app/Tanwendungsfenster.h"
#include "data/IniBild.h"
#include "report/Zahlenstil.h"
#include "support/Einstellungsordner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

bool operator==(const Ausgabeformate& a, const Ausgabeformate& b)
{
    return a.FormatX == b.FormatX && a.DigitsX == b.DigitsX && a.FormatY == b.FormatY && a.DigitsY == b.DigitsY &&
           a.FormatStat == b.FormatStat && a.DigitsStat == b.DigitsStat;
}

class Ausgabedialog_Test : public ::testing::Test {
protected:
    void SetUp() override { vorher = Zahlformate(); }
    void TearDown() override { Zahlformate() = vorher; }

    static IniBild Einstellungen()
    {
        return IniBild::Laden(QFile::encodeName(Einstellungsspeicher::Inidatei()).toStdString());
    }

    // The user changes the X style and digits and the grid option.
    static void Aendern(Teinstellungsdialog_Ausgabe& dialog)
    {
        dialog.show();
        dialog.stylex->setCurrentIndex(Waehrung);
        dialog.Format_X->setValue(5);
        dialog.gitternetz->setChecked(false);
        dialog.Sigma->setValue(2);
    }

    Ausgabeformate vorher;
    test::Einstellungsordner Ordner;
    Tanwendungsfenster Haupt;
};

TEST_F(Ausgabedialog_Test, AufbauUndStartwerte)
{
    Teinstellungsdialog_Ausgabe dialog(Haupt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einstellungen Ausgabe"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Einstellungsdialog_Ausgabe"));
    EXPECT_TRUE(Zahlformate() == Ausgabeformate::Startwerte());

    const QStringList stile{QStringLiteral("Allgmein"), QStringLiteral("Exponential"), QStringLiteral("Festkomma"),
                            QStringLiteral("Zahl"), QStringLiteral("Währung")};
    for (QComboBox* liste : {dialog.formatstat, dialog.stylex, dialog.styley}) {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte << liste->itemText(i);
        EXPECT_EQ(texte, stile);
        EXPECT_FALSE(liste->isEditable());
        EXPECT_EQ(liste->currentText(), QStringLiteral("Festkomma"));
    }
    for (QSpinBox* feld : {dialog.digitsstat, dialog.Format_X, dialog.Format_Y}) {
        EXPECT_EQ(feld->minimum(), 0);
        EXPECT_EQ(feld->maximum(), 99);
        EXPECT_TRUE(feld->alignment() & Qt::AlignRight);
    }
    EXPECT_TRUE(dialog.gitternetz->isChecked());
    EXPECT_TRUE(dialog.band->isChecked());
    EXPECT_EQ(dialog.Sigma->value(), 3);
    EXPECT_EQ(dialog.Sigma->minimum(), 1);
    EXPECT_EQ(dialog.Sigma->maximum(), 3);
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("Schalter"))->toolTip(),
              QStringLiteral("Wichtige Einstellungen"));

    QStringList beschriftungen;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        beschriftungen << l->text();
    EXPECT_TRUE(beschriftungen.contains(QStringLiteral("Nachkommastellen\nStatistische Werte:")));
    EXPECT_TRUE(beschriftungen.contains(QStringLiteral("Sigma für Vertrauensband")));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isDefault());
}

TEST_F(Ausgabedialog_Test, SchliessfeldBehaeltDieFormateUndSpeichert)
{
    Teinstellungsdialog_Ausgabe dialog(Haupt);
    Aendern(dialog);
    dialog.close();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Zahlformate() == Ausgabeformate::Startwerte());
    const IniBild bild = Einstellungen();
    EXPECT_EQ(bild.Lesen("Einstellungsdialog", "stylex", ""), "Währung");
    EXPECT_EQ(bild.Lesen("Einstellungsdialog", "stylexI", ""), "4");
    EXPECT_EQ(bild.Lesen("Einstellungsdialog", "Format_X", ""), "5");
    EXPECT_EQ(bild.Lesen("Einstellungsdialog", "gitternetz", ""), "0");
    EXPECT_EQ(bild.Lesen("Check", "WroteSuccesful", ""), "1");
}

TEST_F(Ausgabedialog_Test, EscapeSpeichertAuch)
{
    Teinstellungsdialog_Ausgabe dialog(Haupt);
    Aendern(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Einstellungen().Lesen("Einstellungsdialog", "Sigma", ""), "2");
}

TEST_F(Ausgabedialog_Test, OkUebernimmtDieFormate)
{
    Teinstellungsdialog_Ausgabe dialog(Haupt);
    Aendern(dialog);
    dialog.styley->setCurrentIndex(Zahl);
    dialog.Format_Y->setValue(0);
    dialog.digitsstat->setValue(12);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Zahlformate() == (Ausgabeformate{Waehrung, 5, Zahl, 0, Festkomma, 12}));
    EXPECT_EQ(Einstellungen().Lesen("Einstellungsdialog", "styleyI", ""), "3");
}

// Closing saves, creation restores and takes the number settings over at once.
TEST_F(Ausgabedialog_Test, WerteKommenNachNeuerstellungWieder)
{
    {
        Teinstellungsdialog_Ausgabe dialog(Haupt);
        Aendern(dialog);
        dialog.close();
    }
    Teinstellungsdialog_Ausgabe neu(Haupt);
    EXPECT_EQ(neu.stylex->currentText(), QStringLiteral("Währung"));
    EXPECT_EQ(neu.Format_X->value(), 5);
    EXPECT_FALSE(neu.gitternetz->isChecked());
    EXPECT_TRUE(neu.band->isChecked());
    EXPECT_EQ(neu.Sigma->value(), 2);
    EXPECT_EQ(Zahlformate().FormatX, Waehrung);
    EXPECT_EQ(Zahlformate().DigitsX, 5);
}

} // namespace
} // namespace fitwerk
