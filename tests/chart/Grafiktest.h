#pragma once

#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "chart/Tchartform.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "support/Datensatz.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QChart>
#include <QLineSeries>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fitwerk::test {

// A main window with its own settings folder and scripted prompts; the data set is put
// in place through the document, in the given order.
class Grafiktest : public ::testing::Test {
protected:
    void Punkte_Setzen(std::initializer_list<Werttyp> punkte, int modus)
    {
        TDaten daten = Datensatz(Wertefeld(punkte));
        daten.DimensionX = fenster.DatenObjekt().DimensionX;
        daten.DimensionY = fenster.DatenObjekt().DimensionY;
        fenster.Dok().Aendern(QStringLiteral("Test"), std::move(daten));
        fenster.Dok().Modus_Setzen(modus, 0);
    }

    Tgrafik_Einstellungen& Dialog() { return *fenster.Grafik_Einstellungen(); }
    Tchartform& Chartform() { return *fenster.Chartform(); }

    // "&Grafik" and "&Grafik anzeigen": the plot dialog's proposals confirmed as they stand.
    void Grafik_Erstellen()
    {
        Chartform().Grafik1Click();
        Dialog().startbut->click();
    }

    QList<QXYSeries*> Reihen()
    {
        QList<QXYSeries*> reihen;
        for (QAbstractSeries* r : Chartform().Chart()->series())
            reihen.append(qobject_cast<QXYSeries*>(r));
        return reihen;
    }

    QStringList Titel()
    {
        QStringList titel;
        for (const QXYSeries* r : Reihen())
            titel << r->name();
        return titel;
    }

    Einstellungsordner ordner;
    Skript skript;
    Tanwendungsfenster fenster;
};

} // namespace fitwerk::test
