// The chart window and its settings dialog in the English interface: every text the user
// reads there is English.
#include "chart/Grafikaufbau.h"
#include "chart/Grafiktest.h"
#include "chart/Restgrafik.h"
#include "regression/Modustyp.h"
#include "support/Englisch.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace fitwerk {
namespace {

// Base classes are built in order: the English interface stands before the windows.
struct Englisch_Zuerst {
    test::Englische_Oberflaeche Englisch;
};

class Chartfenster_Englisch : public Englisch_Zuerst, public test::Grafiktest {
protected:
    // Every caption of a menu and its submenus, as "menu › entry" for the failure message.
    static void Menuetexte(const QList<QAction*>& aktionen, const QString& pfad, QStringList& texte)
    {
        for (QAction* a : aktionen) {
            if (a->isSeparator())
                continue;
            texte << pfad + a->text();
            if (a->menu() != nullptr)
                Menuetexte(a->menu()->actions(), pfad + a->text() + QStringLiteral(" › "), texte);
        }
    }

    // German-looking texts, with the words of the chart's own German captions besides.
    static QStringList Deutsch_Aussehende(const QStringList& texte)
    {
        static const QRegularExpression chartwoerter(
            QStringLiteral("\\b(Farben?|Beschriftung|Datenreihe|Zeige|zeigen|Legende|Legenden|Gitter|Hintergrundfarbe|"
                           "Breite|Kreuze|Grafik|Grafikeinstellungen|logarithmisch|kleinster|Messkurve|Meßkurve|"
                           "Vertrauensband|Residuen|Gewichtete|Oben|Unten|Links|Rechts|Labelfontgröße)\\b"));
        QStringList deutsch;
        for (const QString& t : texte) {
            const QString ohne_kuerzel = QString(t).remove(QLatin1Char('&'));
            if (test::Sieht_Deutsch_Aus(t) || chartwoerter.match(ohne_kuerzel).hasMatch())
                deutsch << t;
        }
        return deutsch;
    }
};

TEST_F(Chartfenster_Englisch, MenuesAchsenLegendeUndDialogSindEnglisch)
{
    ASSERT_TRUE(Englisch.Geladen);
    Punkte_Setzen({{0, 1.1, false, 0.2}, {1, 2.9, false, 0.2}, {2, 5.2, false, 0.3}, {3, 6.8, false, 0.2},
                   {4, 9.1, true, 0.2}, {5, 11.2, false, 0.4}, {6, 12.8, false, 0.2}, {7, 15.1, false, 0.3}},
                  L_Regression);
    Grafik_Erstellen();
    Tchartform& form = Chartform();
    ASSERT_TRUE(form.isVisible());
    form.Eintrag("Residuenzeigen1")->trigger();

    QStringList texte;
    Menuetexte(form.findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions(), QString(), texte);
    Menuetexte(form.findChild<QMenu*>(QStringLiteral("PopupMenu1"))->actions(), QStringLiteral("Pop-up › "), texte);
    const QStringList menues = texte;
    for (const QXYSeries* r : Reihen())
        texte << r->name();
    for (const QAbstractAxis* achse : form.findChildren<QAbstractAxis*>())
        texte << achse->titleText();
    texte << form.windowTitle();
    EXPECT_EQ(Deutsch_Aussehende(texte), QStringList());

    // The menu bar in the glossary's words, and the legend and residual titles.
    EXPECT_TRUE(menues.contains(QStringLiteral("&File › &Save"))) << menues.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(menues.contains(QStringLiteral("&Edit › &Copy")));
    EXPECT_TRUE(menues.contains(QStringLiteral("Pop-up › &Save")));
    EXPECT_EQ(Titel(), (QStringList{QStringLiteral("Data points"), QStringLiteral("Excluded data points"),
                                    QStringLiteral("Fitted curve"), QStringLiteral("Confidence band"), QString()}));
    EXPECT_EQ(Titel_Kurve(), QStringLiteral("Fitted curve"));
    EXPECT_EQ(Restgrafik::Titel_Residuen(), QStringLiteral("Residuals"));

    // The settings dialog, its labels, buttons, box title and tips.
    Tgrafik_Einstellungen& dialog = Dialog();
    QStringList dialogtexte{dialog.windowTitle(), dialog.toolTip()};
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        dialogtexte << l->text() << l->toolTip();
    for (const QAbstractButton* k : dialog.findChildren<QAbstractButton*>())
        dialogtexte << k->text() << k->toolTip();
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        dialogtexte << g->title();
    for (const QWidget* w : dialog.findChildren<QWidget*>())
        dialogtexte << w->toolTip();
    EXPECT_EQ(Deutsch_Aussehende(dialogtexte), QStringList());
    EXPECT_TRUE(dialogtexte.contains(QStringLiteral("Chart Settings")));
}

} // namespace
} // namespace fitwerk
