#include "csv/Teinstellungsdialog_Export.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Teinstellungsdialog_Export::Teinstellungsdialog_Export(Tanwendungsfenster& haupt) : QDialog(&haupt), Haupt(haupt)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Export"));
    setWindowTitle(QStringLiteral("Einstellungen CSV Export"));
}

void Teinstellungsdialog_Export::Export1Click()
{
    Dialoge().Information(this, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

} // namespace fitwerk
