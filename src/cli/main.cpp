#include "base/Gebietsschema.h"
#include "cli/Befehle.h"
#include "formula/Formelbefehl.h"
#include "locale/Oberflaechensprache.h"
#include "locale/SystemGebietsschema.h"

#include <QLocale>

#include <iostream>

int main(int argc, char* argv[])
{
    fitwerk::Systemformat_Setzen(fitwerk::Gebietsschema_Aus(QLocale::system()));
    // Messages in the language of LANG, as the windows choose it; JSON keys stay as they are.
    fitwerk::Sprache_Einrichten(fitwerk::Oberflaechengebietsschema(fitwerk::Sprachwahl::System, QLocale::system()));
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    if (fitwerk::Ist_Formelbefehl(argumente))
        return fitwerk::Formelbefehl_Ausfuehren(argumente, std::cout, std::cerr);
    return fitwerk::Befehl_Ausfuehren(argumente, std::cout, std::cerr);
}
