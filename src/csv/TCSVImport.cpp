#include "csv/TCSVImport.h"

#include "app/Rueckfragen.h"
#include "app/Tanwendungsfenster.h"

namespace fitwerk {

TCSVImport::TCSVImport(Tanwendungsfenster& haupt) : QDialog(&haupt), Haupt(haupt)
{
    setObjectName(QStringLiteral("CSVImport"));
    setWindowTitle(QStringLiteral("CSV Import"));
}

void TCSVImport::Import1Click()
{
    Dialoge().Information(this, QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

} // namespace fitwerk
