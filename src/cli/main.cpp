#include "base/Gebietsschema.h"
#include "cli/Befehle.h"
#include "locale/SystemGebietsschema.h"

#include <QLocale>

#include <iostream>

int main(int argc, char* argv[])
{
    fitwerk::Systemformat_Setzen(fitwerk::Gebietsschema_Aus(QLocale::system()));
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return fitwerk::Befehl_Ausfuehren(argumente, std::cout, std::cerr);
}
