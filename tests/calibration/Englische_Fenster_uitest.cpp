#include "app/Tanwendungsfenster.h"
#include "calibration/TKalibrierformular.h"
#include "csv/CsvFenster.h"
#include "csv/TCSVImport.h"
#include "document/Dokument.h"
#include "support/Datensatz.h"
#include "support/Einstellungsordner.h"
#include "support/Englisch.h"
#include "support/SkriptRueckfragen.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

// The main window built in English, with its own settings folder and scripted prompts.
class EnglischeFenster : public ::testing::Test {
protected:
    // What a user reads in the window: its title, labels, buttons and group titles.
    static QStringList Texte(const QWidget& fenster)
    {
        QStringList texte{fenster.windowTitle()};
        for (const QLabel* feld : fenster.findChildren<QLabel*>())
            // The weighting shows the regression's own name for the scheme.
            if (feld->objectName() != QLatin1String("Gewichtung"))
                texte << feld->text();
        for (const QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>())
            texte << knopf->text();
        for (const QGroupBox* gruppe : fenster.findChildren<QGroupBox*>())
            texte << gruppe->title();
        return texte;
    }
    static void Kein_Deutsch(const QWidget& fenster)
    {
        for (const QString& text : Texte(fenster))
            EXPECT_FALSE(test::Sieht_Deutsch_Aus(text)) << fenster.objectName().toStdString() << ": "
                                                         << text.toStdString();
    }

    test::Englische_Oberflaeche englisch;
    test::Einstellungsordner einstellungen;
    test::Skript skript;
    Tanwendungsfenster haupt;
};

TEST_F(EnglischeFenster, KalibrierfensterSprichtEnglischMitPunktAlsDezimaltrenner)
{
    ASSERT_TRUE(englisch.Geladen);
    // The fluorescence calibration: b = 1.930357 with α = 0.01.
    haupt.Dok().Aendern(QStringLiteral("Test"),
                        test::Datensatz({{0, 2.1, false}, {2, 5.0, false}, {4, 9.0, false}, {6, 12.6, false},
                                         {8, 17.3, false}, {10, 21.0, false}, {12, 24.7, false}}));
    haupt.Dok().Modus_Setzen(L_Regression, 0);
    emit haupt.findChild<QMenu*>(QStringLiteral("Ausgabe1"))->aboutToShow();
    haupt.Aktion("Kalibrierung1")->trigger();
    TKalibrierformular& formular = *haupt.Kalibrierformular();
    ASSERT_TRUE(formular.isVisible());

    EXPECT_EQ(formular.windowTitle(), QStringLiteral("Calibration (DIN 32645)"));
    EXPECT_EQ(formular.findChild<QLabel*>(QStringLiteral("b"))->text(), QStringLiteral("1.930357"));
    EXPECT_EQ(formular.findChild<QComboBox*>(QStringLiteral("alpha"))->currentText(), QStringLiteral("0.01"));
    EXPECT_EQ(formular.findChild<QLabel*>(QStringLiteral("Mandel_Urteil"))->text(),
              QStringLiteral("The calibration function is linear."));
    Kein_Deutsch(formular);

    // A refusal of the core in the interface language.
    haupt.Dok().Aendern(QStringLiteral("Test"), test::Datensatz({{1, 2, false}, {2, 4, false}, {3, 6, false}}));
    formular.Aktualisieren();
    const QString meldung = formular.findChild<QLabel*>(QStringLiteral("Meldung"))->text();
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_FALSE(test::Sieht_Deutsch_Aus(meldung)) << meldung.toStdString();
}

TEST_F(EnglischeFenster, CsvImportSprichtEnglischAuchInVorschauUndHinweis)
{
    ASSERT_TRUE(englisch.Geladen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("messung.csv"));
    Datei_Schreiben(QFile::encodeName(pfad).toStdString(), "X;Y;Ausschluss\r\n1;2.5;0\r\n2;abc;0\r\n3;7.5;1\r\n");
    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    test::Waehlen(dialog, *skript, pfad);

    EXPECT_EQ(dialog.findChild<QSpinBox*>(QStringLiteral("SpalteU"))->specialValueText(), QStringLiteral("none"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Hinweis"))->text(),
              QStringLiteral("1 line without a number skipped: 3"));
    const auto* vorschau = dialog.findChild<QTableView*>(QStringLiteral("Vorschau"));
    EXPECT_EQ(vorschau->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("3 (Exclusion)"));
    // The values in the lists follow the interface's decimal point.
    EXPECT_EQ(test::Liste(dialog.findChild<QListView*>(QStringLiteral("YWerte"))),
              (QStringList{QStringLiteral("2.5"), QStringLiteral("7.5")}));
    Kein_Deutsch(dialog);
    dialog.reject();
}

} // namespace
} // namespace fitwerk
