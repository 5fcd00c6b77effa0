#include "regression/TRegression.h"

namespace fitwerk {

void TRegression::Stuetzstellen_Setzen() {}
void TRegression::Berechne_Spline(std::string& meldung) { meldung = "STUB"; }
void TRegression::Berechne_Polynom(std::string& meldung) { meldung = "STUB"; }
void TRegression::Berechne_Newton(std::string& meldung) { meldung = "STUB"; }

} // namespace fitwerk
