#include "base/Gebietsschema.h"
#include "cli/Befehle.h"
#include "formula/Formelbefehl.h"
#include "locale/SystemGebietsschema.h"

#include <QLocale>

#include <iostream>

int main(int argc, char* argv[])
{
    fitwerk::Systemformat_Setzen(fitwerk::Gebietsschema_Aus(QLocale::system()));
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    if (fitwerk::Ist_Formelbefehl(argumente))
        return fitwerk::Formelbefehl_Ausfuehren(argumente, std::cout, std::cerr);
    return fitwerk::Befehl_Ausfuehren(argumente, std::cout, std::cerr);
}
