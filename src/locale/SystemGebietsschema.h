#pragma once

#include "base/Gebietsschema.h"

class QLocale;

namespace fitwerk {

// The number, currency and date conventions of a Qt locale, for the core.
Gebietsschema Gebietsschema_Aus(const QLocale& locale);

} // namespace fitwerk
