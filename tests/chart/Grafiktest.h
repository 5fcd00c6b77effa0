#pragma once

#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "chart/Tchartform.h"
#include "chart/Tgrafik_Einstellungen.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QChart>
#include <QLineSeries>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fitwerk::test {

// A main window with its own settings folder and scripted prompts; the data set is put
// in place through the grid, as the user's typing would be.
class Grafiktest : public ::testing::Test {
protected:
    void Punkte_Setzen(std::initializer_list<Werttyp> punkte, int modus)
    {
        TDaten& daten = fenster.DatenObjekt();
        daten.Clear();
        int i = 0;
        for (const Werttyp& p : punkte) {
            daten.SetX(i, p.X);
            daten.SetY(i, p.Y);
            daten.SetAusschluss(i, p.Ausschluss);
            ++i;
        }
        fenster.RegressionObjekt().Setdaten(daten.Feld());
        fenster.RegressionObjekt().Set_Regression(modus);
        fenster.Eingabeformular()->Daten2Form();
        fenster.Check_Werte();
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
