#include "app/Programmstart.h"

#include "app/Tanwendungsfenster.h"
#include "base/Gebietsschema.h"
#include "locale/SystemGebietsschema.h"
#include "settings/Einstellungsspeicher.h"
#include "settings/Spracheinstellung.h"
#include "about/Installer.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>

// Resources of a static library must be registered by hand.
static void Ressourcen_Anmelden()
{
    Q_INIT_RESOURCE(symbole);
}

namespace fitwerk {

void Programm_Vorbereiten(QApplication& /*anwendung: must exist, tr() asks it*/)
{
    Ressourcen_Anmelden();
    QApplication::setApplicationName(QStringLiteral("fitwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fitwerk"));
    QApplication::setApplicationVersion(QStringLiteral(FITWERK_VERSION));
    // One icon for every window, and the launcher the desktop should match them with.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/fitwerk/fitwerk.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("fitwerk"));
    Einstellungsspeicher::Initialisieren(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                         QStringLiteral("fitwerk"));

    // One language for the whole session: texts, Qt's own dialogs and the number format of the
    // windows follow it. Files are written the same in every language.
    const QLocale oberflaeche = Oberflaechengebietsschema(Sprachwahl_Lesen(), QLocale::system());
    QLocale::setDefault(oberflaeche);
    Systemformat_Setzen(Gebietsschema_Aus(oberflaeche));
    Sprache_Einrichten(oberflaeche);
    Sprache_Vorgeben(oberflaeche.language());
}

void Befehlszeile_Oeffnen(Tanwendungsfenster& fenster, const QStringList& argumente)
{
    if (argumente.size() > 1)
        fenster.Befehl([&] { fenster.Datei_Annehmen(argumente.at(1)); });
}

int Programm_Ausfuehren(QApplication& anwendung)
{
    Programm_Vorbereiten(anwendung);
    Tanwendungsfenster fenster;
    fenster.show();
    Befehlszeile_Oeffnen(fenster, QApplication::arguments());
    return QApplication::exec();
}

} // namespace fitwerk
