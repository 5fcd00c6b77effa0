#include "regression/TRegression.h"

namespace fitwerk {

void TRegression::Berechne_Logarithmisch(std::string&) {}
void TRegression::Berechne_Exponentiell(std::string&) {}
void TRegression::Berechne_Exponentiell2(std::string&) {}
void TRegression::Berechne_Potentiell(std::string&) {}
void TRegression::Berechne_Invers(std::string&) {}
void TRegression::Berechne_Quadratisch(std::string&) {}

} // namespace fitwerk
