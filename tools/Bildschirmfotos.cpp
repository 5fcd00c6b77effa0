// Starts the desktop program's windows on a real display, drives them like a user
// would and saves a picture of each window, so the look can be checked by eye.
#include "app/Programmstart.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "report/TAusgabeFormular.h"
#include "report/Teinstellungsdialog_Ausgabe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

QString Ziel;

void Warten(int ms = 300)
{
    for (int i = 0; i < ms / 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void Foto(QWidget* fenster, const QString& name)
{
    Warten();
    const QString pfad = Ziel + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!fenster->grab().save(pfad))
        std::fprintf(stderr, "Bild nicht gespeichert: %s\n", qPrintable(pfad));
    else
        std::printf("%s\n", qPrintable(pfad));
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
    QApplication anwendung(argc, argv);
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() < 3) {
        std::fprintf(stderr, "Aufruf: fitwerk-bildschirmfotos BEISPIELORDNER ZIELORDNER\n");
        return 2;
    }
    const QString beispiele = argumente.at(1);
    Ziel = argumente.at(2);
    QDir().mkpath(Ziel);
    fitwerk::Programm_Vorbereiten(anwendung);

    fitwerk::Tanwendungsfenster haupt;
    haupt.resize(1100, 720);
    haupt.show();
    Foto(&haupt, QStringLiteral("01_start"));

    haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/feder.tab")); });
    Foto(&haupt, QStringLiteral("02_feder_linear"));

    haupt.Aktion("BesteRegressionsuchen")->trigger();
    haupt.Befehl([&] { haupt.Datei_Oeffnen(beispiele + QStringLiteral("/abkuehlung.tab")); });
    Foto(&haupt, QStringLiteral("03_abkuehlung_exponentiell"));

    haupt.Aktion("StatistischeWerte1")->trigger();
    Foto(haupt.AusgabeFormular(), QStringLiteral("04_bericht"));

    haupt.Aktion("Ausgabe2")->trigger();
    Foto(haupt.Einstellungsdialog_Ausgabe(), QStringLiteral("05_einstellungen_ausgabe"));
    haupt.Einstellungsdialog_Ausgabe()->hide();

    haupt.Aktion("Einstellungen2")->trigger();
    Foto(haupt.Einstellungsdialog_Messdaten(), QStringLiteral("06_einstellungen_messdaten"));
    haupt.Einstellungsdialog_Messdaten()->hide();
    return 0;
}
