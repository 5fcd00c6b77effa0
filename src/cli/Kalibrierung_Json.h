#pragma once

#include "calibration/Kalibrierung.h"

#include <string>
#include <vector>

namespace fitwerk {

// The calibration as one JSON object, with the analysis results of the given mean signals.
[[nodiscard]] std::string Kalibrierung_Json(const Kalibrierung& k, const std::vector<double>& signale);

} // namespace fitwerk
