#include "app/Tanwendungsfenster.h"

#include "settings/Spracheinstellung.h"
#include "uikit/Rueckfragen.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace fitwerk {

// "Einstellungen › Sprache": German, English or the system's language. Menus and windows are
// built in one language, so the choice is stored and applies at the next start.
void Tanwendungsfenster::Sprachmenue_Anlegen(QMenu* einstellungen)
{
    QMenu* menue = einstellungen->addMenu(tr("&Sprache"));
    menue->setObjectName(QStringLiteral("Sprache1"));
    auto* gruppe = new QActionGroup(this);
    gruppe->setExclusive(true);
    const Sprachwahl gespeichert = Sprachwahl_Lesen();
    const struct {
        Sprachwahl Wahl;
        const char* Name;
        QString Text;
    } eintraege[] = {
        // Each language under its own name, so a user who cannot read the other finds it.
        {Sprachwahl::Deutsch, "Sprache_de", QStringLiteral("Deutsch")},
        {Sprachwahl::Englisch, "Sprache_en", QStringLiteral("English")},
        {Sprachwahl::System, "Sprache_system", tr("wie das System")},
    };
    for (const auto& e : eintraege) {
        const Sprachwahl wahl = e.Wahl;
        QAction* aktion = Eintrag(menue, e.Name, e.Text, {}, {}, [this, wahl] {
            if (wahl == Sprachwahl_Lesen())
                return;
            Sprachwahl_Speichern(wahl);
            Dialoge().Information(this, tr("Die neue Sprache gilt nach einem Neustart von Fitwerk."));
        });
        aktion->setCheckable(true);
        aktion->setChecked(wahl == gespeichert);
        gruppe->addAction(aktion);
    }
}

} // namespace fitwerk
