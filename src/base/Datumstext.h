#pragma once

#include "base/Gebietsschema.h"

#include <string>

namespace fitwerk {

// A date in the locale's short date pattern: d/dd day, ddd/dddd day name, M/MM month,
// MMM/MMMM month name, yy/yyyy year; text in single quotes is copied as it stands ('' is
// one quote), any other character too. Longer runs of a letter repeat the longest form.
std::string Datum_Text(const Gebietsschema& format, int tag, int monat, int jahr);

} // namespace fitwerk
