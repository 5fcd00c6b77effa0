#include "report/Tschaetzwerteingabe.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Tschaetzwerteingabe::Tschaetzwerteingabe(Tanwendungsfenster& haupt) : QWidget(&haupt, Qt::Window), Haupt(haupt)
{
    setObjectName(QStringLiteral("SchaetzwertEingabe"));
    setWindowTitle(QStringLiteral("Eingabe Schätzwerte"));
}

void Tschaetzwerteingabe::Schaetzx()
{
    Dialoge().Information(this, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

void Tschaetzwerteingabe::Schaetzy()
{
    Dialoge().Information(this, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

void Tschaetzwerteingabe::Form2Daten()
{
}

} // namespace fitwerk
