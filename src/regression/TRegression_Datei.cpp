#include "regression/TRegression.h"
namespace fitwerk {
void TRegression::SaveToFile(const std::string&) const {}
std::string TRegression::LoadfromFile(const std::string&) { return {}; }
}
