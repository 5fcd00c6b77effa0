#include "settings/Einstellungsspeicher.h"

namespace fitwerk {

namespace Einstellungsspeicher {
void Initialisieren(const QString&, const QString&) {}
QString Einstellungsordner() { return {}; }
QString Inidatei() { return {}; }
} // namespace Einstellungsspeicher

void Formwerte_Speichern(QWidget*) {}
bool Formwerte_Laden(QWidget*) { return false; }
void Formpos_Speichern(QWidget*) {}
void Formpos_Laden(QWidget*) {}

} // namespace fitwerk
