#include "exclusion/Tausschlussformular.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Tausschlussformular::Tausschlussformular(Tanwendungsfenster& haupt) : QDialog(&haupt), Haupt(haupt)
{
    setObjectName(QStringLiteral("ausschlussformular"));
    setWindowTitle(QStringLiteral("Werte ausschliessen"));
}

void Tausschlussformular::Neuaufbau()
{
}

} // namespace fitwerk
