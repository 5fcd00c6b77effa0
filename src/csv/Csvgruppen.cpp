#include "csv/Csvgruppen.h"

#include "settings/Optionsgruppe.h"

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
    return Gruppe(eltern, "Texttrenner", QStringLiteral("Textmarker"),
                  {QStringLiteral("Keiner"), QStringLiteral("Einfaches Anführungszeichen"),
                   QStringLiteral("Doppeltes Anführungszeichen")},
                  2);
}

Optionsgruppe* Feldtrenner_Gruppe(QWidget* eltern)
{
    return Gruppe(eltern, "Feldtrenner", QStringLiteral("Feldtrenner"),
                  {QStringLiteral("Tabulator"), QStringLiteral("Komma"), QStringLiteral("Semikolon"),
                   QStringLiteral("Leerzeichen")},
                  2);
}

Optionsgruppe* Dezimal_Gruppe(QWidget* eltern, bool automatisch)
{
    QStringList eintraege{QStringLiteral("Punkt"), QStringLiteral("Komma")};
    if (automatisch)
        eintraege << QStringLiteral("Automatisch ermitteln");
    return Gruppe(eltern, "Dezimaltrenner", QStringLiteral("Dezimalzeichen"), eintraege, automatisch ? 2 : 1);
}

} // namespace fitwerk
