// The chart window's two menus from one table: the pop-up menu on the chart (English
// captions) and the menu bar (German captions); the English interface shows both in
// English. An entry of either menu runs its command as a user command and then brings the
// drawn layers up to date; checkable entries of one group carry the same check mark.
#include "chart/Tchartform.h"

#include "document/Dokument.h"
#include "uikit/Bedienung.h"

#include <QAction>
#include <QChart>
#include <QMenu>
#include <QMenuBar>

#include <cstring>

namespace fitwerk {

namespace {

// One pass over a static table builds the pop-up menu and the menu bar, each row naming the menu
// it goes into and the function it runs. A click first takes back the check mark Qt has just
// flipped, then runs the function through Bed.Befehl and ends with Nachziehen. Checkable entries
// carry their group's name in the dynamic property named here; Haken and Haken_Setzen find them by
// it, which makes the marks the state that other commands of the window read. Menues_Anlegen
// therefore has to run before anything asks for an entry or a mark.
const char* const Merkmal_Gruppe = "fitwerk_haken";

// The kind of a row decides how Menues_Anlegen treats it: Befehl becomes a plain action, Haken a
// checkable one with a group, Untermenue a menu that later rows can name as their target, and
// Trenner a line with neither name nor text.
enum class Art { Befehl, Haken, Untermenue, Trenner };

// One row of the table. The members after the text have defaults, so a row gives only as many
// values as it needs: a separator stops at its kind, and most checkable rows stop at their command
// and so start unticked. The strings are literals, so the pointers stay valid for the whole run
// and nobody frees them.
struct Menuepunkt {
    // The object name of the menu the entry goes into; the menu bar is "MainMenu1".
    const char* Menue;
    // The object name, by which the rest of the window asks for an entry, as in
    // Eintrag("Show3D1"), and by which later rows find a submenu. Renaming one means changing
    // those places too. It has to be unique within the window, and is null only for separators.
    const char* Name;
    // The untranslated caption. QT_TRANSLATE_NOOP merely marks it for the translation tools; tr()
    // looks it up when the menus are built, under the same class context. The character after & is
    // the key that picks the entry.
    const char* Text;
    Art A = Art::Befehl;
    // A plain function pointer is enough because the lambdas capture nothing: the window and the
    // clicked action come in as arguments. Null means that the loop connects nothing, as for
    // Schliessen1.
    void (*Befehl)(Tchartform&, QAction*) = nullptr;
    // Checkable entries: the check mark at the start, and the group whose entries share it
    // (none: the entry keeps its own).
    bool An = false;
    // Entries of one group need the same An, since Haken reads just one of them for the whole
    // group. An entry without a group goes by its own Name, which is why
    // Haken("Kalibriergrenzen1") works.
    const char* Gruppe = nullptr;
};

} // namespace

// Makes the two menus, fills them row by row and then sets the shortcuts and the closing entry.
// Each call would create another pair of menus with the same object names, so it belongs once into
// the setup of a window.
void Tchartform::Menues_Anlegen()
{
    using T = Tchartform;
    // The order of the rows is the order in the menus, and a submenu's row has to stand before the
    // rows that go into it. The table is shared by all chart windows and so holds nothing that
    // belongs to one of them. Captions count series from 1, the commands from 0: "Color 2" calls
    // Serieeinfaerben(1). The label commands also get their action, because those entries have no
    // common group and each mark is flipped on its own.
    static const Menuepunkt tabelle[] = {
        {"PopupMenu1", "Save1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Save"), Art::Befehl,
         [](T& f, QAction*) { f.Speichern1Click(); }},
        {"PopupMenu1", "Print1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Print"), Art::Befehl,
         [](T& f, QAction*) { f.Drucken1Click(); }},
        {"PopupMenu1", "Color1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Color &1"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(0); }},
        {"PopupMenu1", "Color2", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Color &2"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(1); }},
        {"PopupMenu1", "Color3", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Color &3"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(2); }},
        {"PopupMenu1", "Color4", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Color &4"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(3); }},
        {"PopupMenu1", "Backgroundcolor1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Background color"), Art::Befehl,
         [](T& f, QAction*) { f.Hintergundfarbe1Click(); }},
        {"PopupMenu1", "Show3D1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&3D Look"), Art::Haken,
         [](T& f, QAction*) { f.Show3Dclick(); }},
        {"PopupMenu1", "ShowSeries1Labels1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Show Series &1 Labels"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 0); }},
        {"PopupMenu1", "ShowSeries2Labels1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Show Series &2 Labels"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 1); }},
        {"PopupMenu1", "ShowSeries3Labels1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Show Series 3 Labels"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 2); }},
        {"PopupMenu1", "ShowSeries4Labels1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Show Series 4 Labels"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 3); }},
        {"PopupMenu1", "CommonFontSize1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Common Font Size"), Art::Befehl,
         [](T& f, QAction*) { f.Commonfontsize1Click(); }},
        {"PopupMenu1", "Labelsize1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Labelsize"), Art::Befehl,
         [](T& f, QAction*) { f.Labelfontsize(); }},
        {"PopupMenu1", "LeftAxisSize1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Left Axis Size"), Art::Befehl,
         [](T& f, QAction*) { f.Labelsizeleft1Click(); }},
        {"PopupMenu1", "BottomAxisSize1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Bottom Axis Size"), Art::Befehl,
         [](T& f, QAction*) { f.Bottomaxesizeclick(); }},
        {"PopupMenu1", "Legendsize1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Legend size"), Art::Befehl,
         [](T& f, QAction*) { f.Legendsize1Click(); }},
        {"PopupMenu1", "Titlesize1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Title size"), Art::Befehl,
         [](T& f, QAction*) { f.Titelgroesseclick(); }},
        {"PopupMenu1", "ShowLegend1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Show Legend"), Art::Haken,
         [](T& f, QAction*) { f.Legendeanzeigen1Click(); },
         false, "Legende"},
        {"PopupMenu1", "Legendposition1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Legend position"), Art::Untermenue},
        {"Legendposition1", "Up1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Up"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignTop); }},
        {"Legendposition1", "Down1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Down"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignBottom); }},
        {"Legendposition1", "Left1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Left"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignLeft); }},
        {"Legendposition1", "Right1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Right"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignRight); }},
        {"PopupMenu1", "Grid1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Grid"), Art::Haken,
         [](T& f, QAction*) { f.Grid1Click(); }, true, "Gitter"},
        {"PopupMenu1", "ErrorBars1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Error bars"), Art::Haken,
         [](T& f, QAction*) { f.Fehlerbalken_Umschalten(); },
         true, "Fehlerbalken"},
        {"PopupMenu1", nullptr, nullptr, Art::Trenner},
        {"PopupMenu1", "ResetView1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Reset View"), Art::Befehl,
         [](T& f, QAction*) { f.Ansicht_Zuruecksetzen(); }},

        {"MainMenu1", "Datei1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Datei"), Art::Untermenue},
        {"Datei1", "Speichern1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Speichern"), Art::Befehl,
         [](T& f, QAction*) { f.Speichern1Click(); }},
        {"Datei1", "Drucken1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Drucken"), Art::Befehl,
         [](T& f, QAction*) { f.Drucken1Click(); }},
        {"Datei1", nullptr, nullptr, Art::Trenner},
        // Closing runs outside the command frame (see below).
        {"Datei1", "Schliessen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Sch&ließen"), Art::Befehl},
        {"MainMenu1", "Bearbeiten1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Bearbeiten"), Art::Untermenue},
        {"Bearbeiten1", "Kopieren1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Kopieren"), Art::Befehl,
         [](T& f, QAction*) { f.Kopieren1Click(); }},
        {"Bearbeiten1", "GemeinsamerFont1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Gemeinsamer &Font"), Art::Befehl,
         [](T& f, QAction*) { f.Commonfontsize1Click(); }},
        {"Bearbeiten1", "N3DLook1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&3D Look"), Art::Befehl,
         [](T& f, QAction*) { f.Show3Dclick(); }},
        {"Bearbeiten1", "Hoehesetzen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Höhe setzen"), Art::Befehl,
         [](T& f, QAction*) { f.Hoehe_setzen(); }},
        {"Bearbeiten1", "Breitesetzen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Breite setzen"), Art::Befehl,
         [](T& f, QAction*) { f.Breite_setzen(); }},
        {"Bearbeiten1", nullptr, nullptr, Art::Trenner},
        {"Bearbeiten1", "Ansichtzuruecksetzen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Ansicht zurücksetzen"), Art::Befehl,
         [](T& f, QAction*) { f.Ansicht_Zuruecksetzen(); }},
        {"Bearbeiten1", "Residuenzeigen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Residuen zeigen"), Art::Haken,
         [](T& f, QAction*) { f.Residuen_Umschalten(); }},
        {"Bearbeiten1", "GewichteteResiduen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Gewichtete Residuen"), Art::Haken,
         [](T& f, QAction*) { f.Gewichtete_Residuen_Umschalten(); }},
        {"MainMenu1", "Farben1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Farben"), Art::Untermenue},
        {"Farben1", "Datenreihe1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Datenreihe &1"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(0); }},
        {"Farben1", "Datenreihe2", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Datenreihe &2"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(1); }},
        {"Farben1", "Datenreihe3", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Datenreihe &3"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(2); }},
        {"Farben1", "Datenreihe4", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Datenreihe &4"), Art::Befehl,
         [](T& f, QAction*) { f.Serieeinfaerben(3); }},
        {"Farben1", "Hintergrundfarbe1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Hintergrundfarbe"), Art::Befehl,
         [](T& f, QAction*) { f.Hintergundfarbe1Click(); }},
        {"MainMenu1", "Labels1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Labels"), Art::Untermenue},
        {"Labels1", "Labelfontgroesse1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Labelfontgröße"), Art::Befehl,
         [](T& f, QAction*) { f.Labelfontsize(); }},
        {"Labels1", "ZeigeLabels1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Zeige Labels &1"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 0); }},
        {"Labels1", "ZeigeLabels2", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Zeige Labels &2"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 1); }},
        {"Labels1", "ZeigeLabels3", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Zeige Labels &3"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 2); }},
        {"Labels1", "ZeigeLabels4", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Zeige Labels &4"), Art::Haken,
         [](T& f, QAction* a) { f.Labelszeigen(a, 3); }},
        {"MainMenu1", "Beschriftung1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Beschriftung"), Art::Untermenue},
        {"Beschriftung1", "Legendezeigen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Legende zeigen"), Art::Haken,
         [](T& f, QAction*) { f.Legendeanzeigen1Click(); }, false, "Legende"},
        {"Beschriftung1", "Legendengroesse1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Legenden&größe"), Art::Befehl,
         [](T& f, QAction*) { f.Legendsize1Click(); }},
        {"Beschriftung1", "Titelgroesse1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Titelgröße"), Art::Befehl,
         [](T& f, QAction*) { f.Titelgroesseclick(); }},
        {"Beschriftung1", "Gitter1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Gitter"), Art::Haken,
         [](T& f, QAction*) { f.Grid1Click(); }, true, "Gitter"},
        {"Beschriftung1", "Kalibriergrenzen1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Kalibriergrenzen (DIN 32645)"), Art::Haken,
         [](T& f, QAction*) { f.Kalibriergrenzen_Umschalten(); }},
        {"Beschriftung1", "Fehlerbalken1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Fehlerbalken"), Art::Haken,
         [](T& f, QAction*) { f.Fehlerbalken_Umschalten(); },
         true, "Fehlerbalken"},
        {"Beschriftung1", "Legendenposition1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Legenden&position"), Art::Untermenue},
        {"Legendenposition1", "Oben1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Oben"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignTop); }},
        {"Legendenposition1", "Unten1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Unten"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignBottom); }},
        {"Legendenposition1", "Links1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Links"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignLeft); }},
        {"Legendenposition1", "Rechts1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Rechts"), Art::Befehl,
         [](T& f, QAction*) { f.Legende_Ausrichten(Qt::AlignRight); }},
        {"Beschriftung1", "LinkeAchse1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "Linke &Achse"), Art::Befehl,
         [](T& f, QAction*) { f.Labelsizeleft1Click(); }},
        {"Beschriftung1", "UntereAchse1", QT_TRANSLATE_NOOP("fitwerk::Tchartform", "&Untere Achse"), Art::Befehl,
         [](T& f, QAction*) { f.Bottomaxesizeclick(); }},
    };

    PopupMenu1 = new QMenu(this);
    // Named before the loop starts, as the first rows already look for "PopupMenu1".
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Runs before each opening, so the entries offered match the series the chart has at that
    // moment.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &Tchartform::PopupMenu1Popup);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Searches all descendants of the window, so nested submenus are found as well. A name that no
    // earlier row has created gives null, and the row using it cannot be added.
    const auto menue = [this](const char* name) { return findChild<QMenu*>(QLatin1String(name)); };

    for (const Menuepunkt& p : tabelle) {
        const QString text = tr(p.Text);
        if (p.A == Art::Untermenue) {
            // The menu bar is a QMenuBar, not a QMenu, so the search by name cannot return it and
            // it needs a branch of its own. Hence only submenus can go directly into "MainMenu1".
            // strcmp compares the text, as equal literals need not share an address.
            QMenu* neu = std::strcmp(p.Menue, "MainMenu1") == 0 ? MainMenu1->addMenu(text) : menue(p.Menue)->addMenu(text);
            // From here on the following rows can name this menu as their target.
            neu->setObjectName(QLatin1String(p.Name));
            continue;
        }
        if (p.A == Art::Trenner) {
            menue(p.Menue)->addSeparator();
            continue;
        }
        // The action becomes a child of its menu and so a descendant of the window, where
        // findChildren in Haken and Haken_Setzen reaches it.
        QAction* aktion = menue(p.Menue)->addAction(text);
        aktion->setObjectName(QLatin1String(p.Name));
        if (p.A == Art::Haken) {
            aktion->setCheckable(true);
            aktion->setChecked(p.An);
            // Grid1 and Gitter1 both store "Gitter" and so change together; Residuenzeigen1 has no
            // group and stores its own name.
            aktion->setProperty(Merkmal_Gruppe, QString::fromLatin1(p.Gruppe != nullptr ? p.Gruppe : p.Name));
        }
        // Schliessen1 leaves here without a connection and gets its own after the loop.
        if (p.Befehl == nullptr)
            continue;
        // Qt flips a checkable action before it emits triggered, and the commands expect the state
        // from before the click. With the grid shown, a click clears the mark and the lambda sets
        // it again; Grid1Click then reads true and switches the grid off. Without that step it
        // could read false and switch on a grid that is already there. The function pointer is
        // copied into the lambda, so nothing refers to the loop variable later.
        connect(aktion, &QAction::triggered, this, [this, aktion, befehl = p.Befehl] {
            // The check mark is the command's to change: it may refuse.
            if (aktion->isCheckable())
                aktion->setChecked(!aktion->isChecked());
            Bed.Befehl([&] { befehl(*this, aktion); });
            // Comes after the command, because a new font size or legend position can change the
            // room around the plot: the 3D box is fitted again, and without the 3D look a plot
            // area held since zooming is released.
            Nachziehen();
        });
    }

    // The modal chart is left as a dialog is: Esc, or Ctrl+W as other windows close.
    QAction* schliessen = Eintrag("Schliessen1");
    // The first key in the list is the one Qt shows beside the entry.
    schliessen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    // Connected straight to close(), so neither Bed.Befehl nor Nachziehen is still at work around
    // a window that is closing.
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    // Only the menu bar's entry gets the key; the same shortcut on ResetView1 too would be
    // ambiguous to Qt.
    Eintrag("Ansichtzuruecksetzen1")->setShortcut(QKeySequence(Qt::Key_Home));
}

// Sets the mark on every entry of the group in both menus, disabled ones included. setChecked
// emits toggled but not triggered, so no command runs again from here. A group that no entry
// carries changes nothing.
void Tchartform::Haken_Setzen(const char* gruppe, bool an)
{
    const QString name = QString::fromLatin1(gruppe);
    for (QAction* aktion : findChildren<QAction*>())
        if (aktion->property(Merkmal_Gruppe).toString() == name)
            aktion->setChecked(an);
}

// Answers with the first entry found, which stands for the group only as long as its marks are
// changed together through Haken_Setzen. An unknown group, or a call before the menus exist, gives
// false.
bool Tchartform::Haken(const char* gruppe) const
{
    const QString name = QString::fromLatin1(gruppe);
    for (const QAction* aktion : findChildren<QAction*>())
        if (aktion->property(Merkmal_Gruppe).toString() == name)
            return aktion->isChecked();
    return false;
}

void Tchartform::Kalibriergrenzen_Umschalten()
{
    // The mark has to change first: Kalibrierlinien_Nachziehen reads it from the entry to decide
    // whether the lines show.
    Haken_Setzen("Kalibriergrenzen1", !Haken("Kalibriergrenzen1"));
    Kalibrierlinien_Nachziehen(Dok.Regression());
}

} // namespace fitwerk
