#include "app/Programmstart.h"

#include "app/Tanwendungsfenster.h"
#include "base/Gebietsschema.h"
#include "locale/SystemGebietsschema.h"
#include "settings/Einstellungsspeicher.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

// Resources of a static library must be registered by hand.
static void Ressourcen_Anmelden()
{
    Q_INIT_RESOURCE(symbole);
}

namespace fitwerk {

void Programm_Vorbereiten(QApplication& anwendung)
{
    Ressourcen_Anmelden();
    QApplication::setApplicationName(QStringLiteral("fitwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fitwerk"));
    QApplication::setApplicationVersion(QStringLiteral(FITWERK_VERSION));
    // One icon for every window, and the launcher the desktop should match them with.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/fitwerk/fitwerk.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("fitwerk"));
    Systemformat_Setzen(Gebietsschema_Aus(QLocale::system()));

    // German captions in Qt's own dialogs (Yes/No, file dialogs) when the user is German.
    if (QLocale::system().language() == QLocale::German) {
        auto* uebersetzung = new QTranslator(&anwendung);
        if (uebersetzung->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(uebersetzung);
    }
    Einstellungsspeicher::Initialisieren(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                         QStringLiteral("fitwerk"));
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
