#include "regression/TRegression.h"

namespace fitwerk {

double TRegression::Vertrauensband(double, int) const { return 0.0; }
double TRegression::Xpm(double, int) const { return 0.0; }

} // namespace fitwerk
