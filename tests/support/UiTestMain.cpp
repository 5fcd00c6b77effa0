// Window tests run offscreen with the German locale and their own settings folder.
#include "app/Programmstart.h"
#include "base/Gebietsschema.h"
#include "locale/SystemGebietsschema.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // First of all: Qt takes the system locale from these at its first use, and the
    // interface language follows it; the caller's LANG must not decide.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir heimat;
    qputenv("XDG_CONFIG_HOME", heimat.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", heimat.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication anwendung(argc, argv);
    fitwerk::Programm_Vorbereiten(anwendung);
    // Numbers as a German user sees them, whatever the machine's locale is.
    fitwerk::Systemformat_Setzen(fitwerk::Gebietsschema_Aus(QLocale(QLocale::German, QLocale::Germany)));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
