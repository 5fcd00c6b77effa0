#pragma once

#include "formula/Formelanpassung.h"
#include "regression/Gewichtung.h"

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

// The JSON object of a formula fit: Mode, Formel, Parameter (Name, Wert, Standardfehler,
// Untergrenze, Obergrenze), the fit's figures, Korrelationen, Ok and Meldung, and a weighted
// fit's weighting and χ² (Json_Gewichtung); one line.
std::string Json_Formel(const std::string& formel, const Formelergebnis& e, Gewichtung gewichte = Gewichtung::Keine);

} // namespace fitwerk
