#include "csv/Csvgruppen.h"

#include "settings/Optionsgruppe.h"

#include <QCoreApplication>

namespace fitwerk {

namespace {

Optionsgruppe* Gruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege, int index)
{
    auto* gruppe = new Optionsgruppe(titel, eintraege, eltern);
    gruppe->setObjectName(QLatin1String(name));
    gruppe->SetItemIndex(index);
    return gruppe;
}

} // namespace

Optionsgruppe* Textmarker_Gruppe(QWidget* eltern)
{
    return Gruppe(eltern, "Texttrenner", QCoreApplication::translate("Csvgruppen", "Textmarker"),
                  {QCoreApplication::translate("Csvgruppen", "Keiner"),
                   QCoreApplication::translate("Csvgruppen", "Einfaches Anführungszeichen"),
                   QCoreApplication::translate("Csvgruppen", "Doppeltes Anführungszeichen")},
                  2);
}

Optionsgruppe* Feldtrenner_Gruppe(QWidget* eltern)
{
    return Gruppe(eltern, "Feldtrenner", QCoreApplication::translate("Csvgruppen", "Feldtrenner"),
                  {QCoreApplication::translate("Csvgruppen", "Tabulator"),
                   QCoreApplication::translate("Csvgruppen", "Komma"),
                   QCoreApplication::translate("Csvgruppen", "Semikolon"),
                   QCoreApplication::translate("Csvgruppen", "Leerzeichen")},
                  2);
}

Optionsgruppe* Dezimal_Gruppe(QWidget* eltern, bool automatisch)
{
    QStringList eintraege{QCoreApplication::translate("Csvgruppen", "Punkt"),
                          QCoreApplication::translate("Csvgruppen", "Komma")};
    if (automatisch)
        eintraege << QCoreApplication::translate("Csvgruppen", "Automatisch ermitteln");
    return Gruppe(eltern, "Dezimaltrenner", QCoreApplication::translate("Csvgruppen", "Dezimalzeichen"), eintraege,
                  automatisch ? 2 : 1);
}

} // namespace fitwerk
