#include "settings/Dateienliste.h"

#include <QMenu>

namespace fitwerk {

Dateienliste::Dateienliste(QMenu* menue, QObject* eltern) : QObject(eltern), Menue(menue) {}
void Dateienliste::Laden(const QString& inidatei) { Datei = inidatei; }
void Dateienliste::Speichern() const {}
void Dateienliste::Hinzufuegen(const QString& pfad) { Liste.removeAll(pfad); Liste.prepend(pfad); }
void Dateienliste::Loeschen() { Liste.clear(); }
void Dateienliste::Obsolete_Entfernen() {}
void Dateienliste::Menue_Aufbauen() {}

} // namespace fitwerk
