#include "app/Teinstellungsdialog_Messdaten.h"

#include "app/Tanwendungsfenster.h"

#include <QLineEdit>

namespace fitwerk {

Teinstellungsdialog_Messdaten::Teinstellungsdialog_Messdaten(Tanwendungsfenster& haupt)
    : QDialog(&haupt), Dimension_X(new QLineEdit(QStringLiteral("[cm]"), this)),
      Dimension_Y(new QLineEdit(QStringLiteral("[m/s]"), this)), Ueberschrift(new QLineEdit(QStringLiteral("Messreihe"), this)),
      Haupt(haupt)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Messdaten"));
    setWindowTitle(QStringLiteral("Einstellungen Meßdaten"));
}

void Teinstellungsdialog_Messdaten::Okbuttonclick() {}

} // namespace fitwerk
