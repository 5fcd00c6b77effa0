#include "chart/Tchartform.h"

#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "uikit/Hilfe.h"

#include <QAction>
#include <QActionGroup>
#include <QChart>
#include <QLegend>
#include <QMenu>
#include <QMenuBar>

namespace fitwerk {

QAction* Tchartform::Befehl(QMenu* menue, const char* name, const QString& text, void (Tchartform::*befehl)())
{
    return Befehl(menue, name, text, [this, befehl] { (this->*befehl)(); });
}

QAction* Tchartform::Befehl(QMenu* menue, const char* name, const QString& text, std::function<void()> befehl)
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QLatin1String(name));
    connect(aktion, &QAction::triggered, this, [this, befehl = std::move(befehl)] {
        Bed.Befehl(befehl);
        Nachziehen();
    });
    return aktion;
}

void Tchartform::Menues_Anlegen()
{
    // A checkable entry whose check mark only its command changes.
    const auto haken = [this](QMenu* menue, const char* name, const QString& text, bool an,
                              std::function<void(QAction*)> befehl) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QLatin1String(name));
        aktion->setCheckable(true);
        aktion->setChecked(an);
        connect(aktion, &QAction::triggered, this, [this, aktion, befehl = std::move(befehl)](bool neu) {
            aktion->setChecked(!neu);
            Bed.Befehl([&] { befehl(aktion); });
            Nachziehen();
        });
        return aktion;
    };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &Tchartform::PopupMenu1Popup);
    QMenu* p = PopupMenu1;
    Befehl(p, "Save1", QStringLiteral("&Save"), &Tchartform::Speichern1Click);
    Befehl(p, "Print1", QStringLiteral("&Print"), &Tchartform::Drucken1Click);
    Befehl(p, "Color1", QStringLiteral("Color &1"), [this] { Serieeinfaerben(0); });
    Befehl(p, "Color2", QStringLiteral("Color &2"), [this] { Serieeinfaerben(1); });
    Befehl(p, "Color3", QStringLiteral("Color &3"), [this] { Serieeinfaerben(2); });
    Befehl(p, "Color4", QStringLiteral("Color &4"), [this] { Serieeinfaerben(3); });
    Befehl(p, "Backgroundcolor1", QStringLiteral("&Background color"), &Tchartform::Hintergundfarbe1Click);
    haken(p, "Show3D1", QStringLiteral("&3D Look"), false, [this](QAction*) { Show3Dclick(); });
    haken(p, "ShowSeries1Labels1", QStringLiteral("Show Series &1 Labels"), false, [this](QAction* a) { Labelszeigen(a, 0); });
    haken(p, "ShowSeries2Labels1", QStringLiteral("Show Series &2 Labels"), false, [this](QAction* a) { Labelszeigen(a, 1); });
    haken(p, "ShowSeries3Labels1", QStringLiteral("Show Series 3 Labels"), false, [this](QAction* a) { Labelszeigen(a, 2); });
    haken(p, "ShowSeries4Labels1", QStringLiteral("Show Series 4 Labels"), false, [this](QAction* a) { Labelszeigen(a, 3); });
    Befehl(p, "CommonFontSize1", QStringLiteral("Common Font Size"), &Tchartform::Commonfontsize1Click);
    Befehl(p, "Labelsize1", QStringLiteral("Labelsize"), &Tchartform::Labelfontsize);
    Befehl(p, "LeftAxisSize1", QStringLiteral("Left Axis Size"), &Tchartform::Labelsizeleft1Click);
    Befehl(p, "BottomAxisSize1", QStringLiteral("Bottom Axis Size"), &Tchartform::Bottomaxesizeclick);
    Befehl(p, "Legendsize1", QStringLiteral("Legend size"), &Tchartform::Legendsize1Click);
    Befehl(p, "Titlesize1", QStringLiteral("Title size"), &Tchartform::Titelgroesseclick);
    haken(p, "ShowLegend1", QStringLiteral("Show Legend"), false, [this](QAction*) { Legendeanzeigen1Click(); });
    QMenu* lage = p->addMenu(QStringLiteral("Legend position"));
    lage->setObjectName(QStringLiteral("Legendposition1"));
    Befehl(lage, "Up1", QStringLiteral("Up"), [this] { Legende_Ausrichten(Qt::AlignTop); });
    Befehl(lage, "Down1", QStringLiteral("Down"), [this] { Legende_Ausrichten(Qt::AlignBottom); });
    Befehl(lage, "Left1", QStringLiteral("Left"), [this] { Legende_Ausrichten(Qt::AlignLeft); });
    Befehl(lage, "Right1", QStringLiteral("Right"), [this] { Legende_Ausrichten(Qt::AlignRight); });
    haken(p, "Grid1", QStringLiteral("&Grid"), true, [this](QAction*) { Grid1Click(); });
    p->addSeparator();
    Befehl(p, "ResetView1", QStringLiteral("&Reset View"), &Tchartform::Ansicht_Zuruecksetzen);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    Befehl(datei, "Speichern1", QStringLiteral("&Speichern"), &Tchartform::Speichern1Click);
    Befehl(datei, "Drucken1", QStringLiteral("&Drucken"), &Tchartform::Drucken1Click);
    datei->addSeparator();
    // The modal chart is left as a dialog is: Esc, or Ctrl+W as other windows close.
    QAction* schliessen = datei->addAction(QStringLiteral("Sch&ließen"));
    schliessen->setObjectName(QStringLiteral("Schliessen1"));
    schliessen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    Befehl(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), &Tchartform::Kopieren1Click);
    Befehl(bearbeiten, "GemeinsamerFont1", QStringLiteral("Gemeinsamer &Font"), &Tchartform::Commonfontsize1Click);
    Befehl(bearbeiten, "N3DLook1", QStringLiteral("&3D Look"), &Tchartform::Show3Dclick);
    Befehl(bearbeiten, "Hoehesetzen1", QStringLiteral("&Höhe setzen"), &Tchartform::Hoehe_setzen);
    Befehl(bearbeiten, "Breitesetzen1", QStringLiteral("&Breite setzen"), &Tchartform::Breite_setzen);
    bearbeiten->addSeparator();
    Befehl(bearbeiten, "Ansichtzuruecksetzen1", QStringLiteral("&Ansicht zurücksetzen"), &Tchartform::Ansicht_Zuruecksetzen)
        ->setShortcut(QKeySequence(Qt::Key_Home));
    haken(bearbeiten, "Residuenzeigen1", QStringLiteral("&Residuen zeigen"), false,
          [this](QAction*) { Residuen_Umschalten(); });
    QMenu* farben = MainMenu1->addMenu(QStringLiteral("&Farben"));
    farben->setObjectName(QStringLiteral("Farben1"));
    Befehl(farben, "Datenreihe1", QStringLiteral("Datenreihe &1"), [this] { Serieeinfaerben(0); });
    Befehl(farben, "Datenreihe2", QStringLiteral("Datenreihe &2"), [this] { Serieeinfaerben(1); });
    Befehl(farben, "Datenreihe3", QStringLiteral("Datenreihe &3"), [this] { Serieeinfaerben(2); });
    Befehl(farben, "Datenreihe4", QStringLiteral("Datenreihe &4"), [this] { Serieeinfaerben(3); });
    Befehl(farben, "Hintergrundfarbe1", QStringLiteral("&Hintergrundfarbe"), &Tchartform::Hintergundfarbe1Click);
    QMenu* labels = MainMenu1->addMenu(QStringLiteral("&Labels"));
    labels->setObjectName(QStringLiteral("Labels1"));
    Befehl(labels, "Labelfontgroesse1", QStringLiteral("&Labelfontgröße"), &Tchartform::Labelfontsize);
    haken(labels, "ZeigeLabels1", QStringLiteral("Zeige Labels &1"), false, [this](QAction* a) { Labelszeigen(a, 0); });
    haken(labels, "ZeigeLabels2", QStringLiteral("Zeige Labels &2"), false, [this](QAction* a) { Labelszeigen(a, 1); });
    haken(labels, "ZeigeLabels3", QStringLiteral("Zeige Labels &3"), false, [this](QAction* a) { Labelszeigen(a, 2); });
    haken(labels, "ZeigeLabels4", QStringLiteral("Zeige Labels &4"), false, [this](QAction* a) { Labelszeigen(a, 3); });
    QMenu* beschriftung = MainMenu1->addMenu(QStringLiteral("&Beschriftung"));
    beschriftung->setObjectName(QStringLiteral("Beschriftung1"));
    haken(beschriftung, "Legendezeigen1", QStringLiteral("&Legende zeigen"), false,
          [this](QAction*) { Legendeanzeigen1Click(); });
    Befehl(beschriftung, "Legendengroesse1", QStringLiteral("Legenden&größe"), &Tchartform::Legendsize1Click);
    Befehl(beschriftung, "Titelgroesse1", QStringLiteral("&Titelgröße"), &Tchartform::Titelgroesseclick);
    haken(beschriftung, "Gitter1", QStringLiteral("&Gitter"), true, [this](QAction*) { Grid1Click(); });
    haken(beschriftung, "Kalibriergrenzen1", QStringLiteral("&Kalibriergrenzen (DIN 32645)"), false, [this](QAction* a) {
        a->setChecked(!a->isChecked());
        Kalibrierlinien_Nachziehen(Dok.Regression());
    });
    QMenu* position = beschriftung->addMenu(QStringLiteral("Legenden&position"));
    position->setObjectName(QStringLiteral("Legendenposition1"));
    Befehl(position, "Oben1", QStringLiteral("&Oben"), [this] { Legende_Ausrichten(Qt::AlignTop); });
    Befehl(position, "Unten1", QStringLiteral("&Unten"), [this] { Legende_Ausrichten(Qt::AlignBottom); });
    Befehl(position, "Links1", QStringLiteral("&Links"), [this] { Legende_Ausrichten(Qt::AlignLeft); });
    Befehl(position, "Rechts1", QStringLiteral("&Rechts"), [this] { Legende_Ausrichten(Qt::AlignRight); });
    Befehl(beschriftung, "LinkeAchse1", QStringLiteral("Linke &Achse"), &Tchartform::Labelsizeleft1Click);
    Befehl(beschriftung, "UntereAchse1", QStringLiteral("&Untere Achse"), &Tchartform::Bottomaxesizeclick);
}

} // namespace fitwerk
