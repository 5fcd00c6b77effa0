#pragma once

#include "app/Tanwendungsfenster.h"
#include "base/Datei.h"
#include "csv/TCSVImport.h"
#include "data/IniBild.h"
#include "settings/Einstellungsspeicher.h"
#include "settings/Pfadeingabe.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace fitwerk::test {

// The texts a list shows.
inline QStringList Liste(const QListView* liste)
{
    QStringList texte;
    const QAbstractItemModel* modell = liste->model();
    for (int i = 0; i < modell->rowCount(); ++i)
        texte << modell->index(i, 0).data().toString();
    return texte;
}

inline QString Zelle(const QTableView* tabelle, int zeile, int spalte)
{
    return tabelle->model()->index(zeile, spalte).data().toString();
}

// The main window with scripted prompts, a settings folder of its own and a folder for
// the CSV files of a test.
class CsvFenster : public ::testing::Test {
protected:
    QString Datei(const QString& name, const std::string& inhalt)
    {
        const QString pfad = ordner.filePath(name);
        Datei_Schreiben(QFile::encodeName(pfad).toStdString(), inhalt);
        return pfad;
    }

    static IniBild Einstellungen()
    {
        return IniBild::Laden(QFile::encodeName(Einstellungsspeicher::Inidatei()).toStdString());
    }

    Einstellungsordner einstellungen;
    QTemporaryDir ordner;
    Skript skript;
    Tanwendungsfenster haupt;
};

// The file chosen with the browse button, as the user picks it.
inline void Waehlen(TCSVImport& dialog, SkriptRueckfragen& skript, const QString& pfad)
{
    skript.Dateien.push_back(pfad);
    QTest::mouseClick(dialog.Dateiname->Knopf(), Qt::LeftButton);
}

// A number typed into a field, taken when the focus moves on (Enter would press Ok).
inline void Eintippen(QSpinBox* feld, int wert)
{
    feld->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, QString::number(wert));
    QTest::keyClick(feld, Qt::Key_Tab);
}

} // namespace fitwerk::test
