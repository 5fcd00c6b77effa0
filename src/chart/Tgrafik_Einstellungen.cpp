#include "chart/Tgrafik_Einstellungen.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Tgrafik_Einstellungen::Tgrafik_Einstellungen(Tanwendungsfenster& haupt) : QDialog(&haupt), Haupt(haupt)
{
    setObjectName(QStringLiteral("grafik_einstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen Grafik"));
}

} // namespace fitwerk
