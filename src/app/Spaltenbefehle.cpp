#include "app/Spaltenbefehle.h"

#include "document/Dokument.h"
#include "uikit/Bedienung.h"
#include "uikit/Rueckfragen.h"

#include <QAction>
#include <QMenu>

namespace fitwerk {

namespace {

// Object names of the four entries of a submenu, in the order Transformation lists them.
const char* const XNamen[4] = {"Quadrieren1", "Wurzelziehen1", "Logarithmieren1", "Expontieren1"};
const char* const YNamen[4] = {"Quadrieren2", "Wurzelziehen2", "Logarithmieren2", "Expoemntentieren1"};

QAction* Eintrag_In(QMenu* menue, const char* name)
{
    return menue->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

Spaltenbefehle::Spaltenbefehle(Dokument& dokument, Bedienung& bedienung, QMenu* popup)
    : QObject(popup), Dok(dokument), Bed(bedienung)
{
    Eintrag(popup, "Sortieren", tr("&Sortieren"), &Spaltenbefehle::SortierenClick);
    Eintrag(popup, "XYWerteTauschen", tr("X/Y Werte Tauschen"), &Spaltenbefehle::XYWerteTauschenClick);

    XWerte = Untermenue(popup, "XWerte", tr("X-Werte"), &Spaltenbefehle::XWerteClick, XNamen,
                        {&Spaltenbefehle::Quadrieren1Click, &Spaltenbefehle::Wurzelziehen1Click,
                         &Spaltenbefehle::Logarithmieren1Click, &Spaltenbefehle::Expontieren1Click},
                        tr("Expontieren"));
    YWerte = Untermenue(popup, "YWerte", tr("Y-Werte"), &Spaltenbefehle::YWerteClick, YNamen,
                        {&Spaltenbefehle::Quadrieren2Click, &Spaltenbefehle::Wurzelziehen2Click,
                         &Spaltenbefehle::Logarithmieren2Click, &Spaltenbefehle::Expoemntentieren1Click},
                        tr("Expoemntentieren"));
}

QAction* Spaltenbefehle::Eintrag(QMenu* menue, const char* name, const QString& text, Befehl befehl)
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromLatin1(name));
    connect(aktion, &QAction::triggered, this, [this, befehl] { Bed.Befehl([this, befehl] { (this->*befehl)(); }); });
    return aktion;
}

QMenu* Spaltenbefehle::Untermenue(QMenu* menue, const char* name, const QString& text, Befehl oeffnen,
                                  const char* const namen[4], const std::array<Befehl, 4>& befehle,
                                  const QString& exponential)
{
    QMenu* unter = menue->addMenu(text);
    unter->setObjectName(QString::fromLatin1(name));
    connect(unter, &QMenu::aboutToShow, this, [this, oeffnen] { Bed.Befehl([this, oeffnen] { (this->*oeffnen)(); }); });
    const QString texte[4] = {tr("Quadrieren"), tr("Wurzel ziehen"),
                              tr("Logarithmieren"), exponential};
    for (std::size_t i = 0; i < befehle.size(); ++i)
        Eintrag(unter, namen[i], texte[i], befehle[i]);
    return unter;
}

bool Spaltenbefehle::Werte_Positiv(Datenspalte spalte)
{
    return fitwerk::Werte_Positiv(Dok.Daten(), spalte);
}

void Spaltenbefehle::Untermenue_Freigeben(QMenu* menue, Datenspalte spalte)
{
    const char* const* namen = spalte == Datenspalte::X ? XNamen : YNamen;
    const bool positiv = Werte_Positiv(spalte);
    Eintrag_In(menue, namen[1])->setEnabled(positiv);
    Eintrag_In(menue, namen[2])->setEnabled(positiv);
}

void Spaltenbefehle::XWerteClick()
{
    Untermenue_Freigeben(XWerte, Datenspalte::X);
}

void Spaltenbefehle::YWerteClick()
{
    Untermenue_Freigeben(YWerte, Datenspalte::Y);
}

void Spaltenbefehle::Transformieren(Datenspalte spalte, Transformation art)
{
    // An overflow raises before anything is taken over.
    TDaten daten = Dok.Daten();
    if (!Spalte_Transformieren(daten, spalte, art)) {
        Dialoge().Fehler(Bed.Rahmen(), QString::fromStdString(Meldung_Nicht_Positiv(spalte, art)));
        return;
    }
    Dok.Aendern(tr("Transformation"), std::move(daten));
}

void Spaltenbefehle::SortierenClick()
{
    TDaten daten = Dok.Daten();
    daten.Sort(true);
    Dok.Aendern(tr("Sortieren"), std::move(daten));
}

void Spaltenbefehle::XYWerteTauschenClick()
{
    TDaten daten = Dok.Daten();
    daten.Swap_XY();
    Dok.Aendern(tr("X/Y Werte tauschen"), std::move(daten));
}

void Spaltenbefehle::Quadrieren1Click() { Transformieren(Datenspalte::X, Transformation::Quadrieren); }
void Spaltenbefehle::Wurzelziehen1Click() { Transformieren(Datenspalte::X, Transformation::Wurzel); }
void Spaltenbefehle::Logarithmieren1Click() { Transformieren(Datenspalte::X, Transformation::Logarithmus); }
void Spaltenbefehle::Expontieren1Click() { Transformieren(Datenspalte::X, Transformation::Exponential); }
void Spaltenbefehle::Quadrieren2Click() { Transformieren(Datenspalte::Y, Transformation::Quadrieren); }
void Spaltenbefehle::Wurzelziehen2Click() { Transformieren(Datenspalte::Y, Transformation::Wurzel); }
void Spaltenbefehle::Logarithmieren2Click() { Transformieren(Datenspalte::Y, Transformation::Logarithmus); }
void Spaltenbefehle::Expoemntentieren1Click() { Transformieren(Datenspalte::Y, Transformation::Exponential); }

} // namespace fitwerk
