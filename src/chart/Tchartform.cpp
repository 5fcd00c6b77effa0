#include "chart/Tchartform.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Tchartform::Tchartform(Tanwendungsfenster& haupt) : QWidget(&haupt, Qt::Window), Haupt(haupt)
{
    setObjectName(QStringLiteral("Chartform"));
    setWindowTitle(QStringLiteral("Skarvel Chart"));
}

void Tchartform::Grafik1Click()
{
    Dialoge().Information(this, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

void Tchartform::Grafikfenster1Click()
{
    Dialoge().Information(this, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

} // namespace fitwerk
