#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace fitwerk {

// True when the arguments ask for a formula fit (--formel or --modell).
bool Ist_Formelbefehl(const std::vector<std::string>& argumente);

// fitwerk-cli fit|eval DATEI (--formel TEXT | --modell NAME) [--start a=1,b=2]
// [--grenzen a=0:1,b=:5] [--fest a,b] [--inverse] [WERT...]. Exit status 0, 1 when the fit
// is refused, 2 for a usage error or an unreadable file.
int Formelbefehl_Ausfuehren(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err);

} // namespace fitwerk
