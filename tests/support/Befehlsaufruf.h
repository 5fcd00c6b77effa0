#pragma once

#include "cli/Befehle.h"

#include <sstream>
#include <string>
#include <vector>

namespace fitwerk::test {

// What fitwerk-cli returns and prints for the arguments, run in the process.
struct Befehlsergebnis {
    int Status;
    std::string Aus;
    std::string Fehler;
};

inline Befehlsergebnis Aufruf(const std::vector<std::string>& argumente)
{
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = Befehl_Ausfuehren(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

} // namespace fitwerk::test
