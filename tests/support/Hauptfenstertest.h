#pragma once

#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "base/Gebietsschema.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"
#include "support/Zelleneingabe.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace fitwerk::test {

// The main window shown on screen with scripted prompts, a settings folder of its own and
// a temporary folder for files: the frame of tests that go through the program as a user.
class Hauptfenstertest : public ::testing::Test {
protected:
    Hauptfenstertest()
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        fenster.resize(1000, 700);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    QTableView& Gitter() { return *fenster.Eingabeformular()->Gitter(); }
    Gittermodell& Modell() { return *fenster.Eingabeformular()->Modell(); }
    // Clicks a cell and types into it with real keys; the editor stays open without Return.
    QLineEdit* Tastatur(int zeile, int spalte, const QString& text, bool eingabetaste = true)
    {
        return Zelle_Tippen(Gitter(), Modell().index(zeile, spalte), text, eingabetaste);
    }
    QStringList Texte(const char* art) { return skript_->Texte(QString::fromLatin1(art)); }

    QTemporaryDir ordner;
    Einstellungsordner einstellungen;
    Skript skript_;
    Tanwendungsfenster fenster;
};

} // namespace fitwerk::test
