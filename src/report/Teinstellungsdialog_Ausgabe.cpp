#include "report/Teinstellungsdialog_Ausgabe.h"

#include "app/Tanwendungsfenster.h"

namespace fitwerk {

Teinstellungsdialog_Ausgabe::Teinstellungsdialog_Ausgabe(Tanwendungsfenster& haupt) : QDialog(&haupt), Haupt(haupt)
{
    setObjectName(QStringLiteral("Einstellungsdialog_Ausgabe"));
    setWindowTitle(QStringLiteral("Einstellungen Ausgabe"));
}

void Teinstellungsdialog_Ausgabe::Bitbtn1Click() {}
void Teinstellungsdialog_Ausgabe::done(int ergebnis) { QDialog::done(ergebnis); }
void Teinstellungsdialog_Ausgabe::Formate_Uebernehmen() {}

} // namespace fitwerk
