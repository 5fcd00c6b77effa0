#include "app/Tanwendungsfenster.h"

#include "uikit/Rueckfragen.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <string>

namespace fitwerk {

// "Regression › Gewichtung": the schemes as exclusive entries and whether the points' u are
// known standard uncertainties. A choice refits the current mode as one step of the
// history; a scheme the points cannot carry (1/u² without u) is refused with its reason.
void Tanwendungsfenster::Gewichtungsmenue_Anlegen(QMenu* regression)
{
    regression->addSeparator();
    QMenu* menue = regression->addMenu(tr("&Gewichtung"));
    menue->setObjectName(QStringLiteral("Gewichtung1"));
    menue->menuAction()->setStatusTip(tr("Gewichtung der Meßwerte in der Anpassung"));
    Gewichtungsgruppe = new QActionGroup(this);
    Gewichtungsgruppe->setExclusive(true);
    for (const Gewichtung g : Alle_Gewichtungen) {
        const std::string name = std::string("Gewichtung_") + Gewichtungsschluessel(g);
        QAction* aktion = Eintrag(menue, name.c_str(), QString::fromStdString(Gewichtungstext(g)), {}, {}, [this, g] {
            Gewichtung_Waehlen(g, FDokument->Regression().Vorgaben().Absolut);
        });
        aktion->setCheckable(true);
        Gewichtungsgruppe->addAction(aktion);
        // A refused choice leaves the weighting as it was.
        connect(aktion, &QAction::triggered, this, [this] { Gewichtungshaken_Setzen(); });
    }
    menue->addSeparator();
    QAction* absolut = Eintrag(menue, "Gewichtung_absolut", tr("Unsicherheiten sind &absolut"), {},
                               tr("Standardfehler aus der unskalierten Kovarianz (u sind bekannte "
                                  "Standardunsicherheiten)"),
                               [this] {
                                   const Modellvorgaben& v = FDokument->Regression().Vorgaben();
                                   Gewichtung_Waehlen(v.Gewichte, !v.Absolut);
                               });
    absolut->setCheckable(true);
    connect(absolut, &QAction::triggered, this, [this] { Gewichtungshaken_Setzen(); });
    // Undo and opened files change the weighting too: the marks follow the document.
    connect(menue, &QMenu::aboutToShow, this, [this] { Gewichtungshaken_Setzen(); });
    Gewichtungshaken_Setzen();
}

void Tanwendungsfenster::Gewichtungshaken_Setzen()
{
    const Modellvorgaben& v = FDokument->Regression().Vorgaben();
    for (const Gewichtung g : Alle_Gewichtungen)
        Aktion((std::string("Gewichtung_") + Gewichtungsschluessel(g)).c_str())->setChecked(g == v.Gewichte);
    QAction* absolut = Aktion("Gewichtung_absolut");
    absolut->setChecked(v.Absolut);
    // Without weights there is nothing to take as absolute.
    absolut->setEnabled(v.Gewichte != Gewichtung::Keine);
}

void Tanwendungsfenster::Gewichtung_Waehlen(Gewichtung g, bool absolut)
{
    Modellvorgaben vorgaben = FDokument->Regression().Vorgaben();
    vorgaben.Gewichte = g;
    vorgaben.Absolut = g != Gewichtung::Keine && absolut;
    const QString meldung = FDokument->Modus_Setzen(FDokument->Gewaehlter_Modus(), vorgaben);
    if (!meldung.isEmpty())
        Dialoge().Fehler(this, meldung);
}

} // namespace fitwerk
