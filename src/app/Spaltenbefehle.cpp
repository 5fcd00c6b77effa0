#include "app/Spaltenbefehle.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Spaltenbefehle::Spaltenbefehle(Tanwendungsfenster& haupt) : QObject(&haupt), Haupt(haupt) {}

void Spaltenbefehle::XYWerteTauschenClick()
{
    Dialoge().Information(&Haupt, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

} // namespace fitwerk
