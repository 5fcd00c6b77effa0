#pragma once

#include "locale/Oberflaechensprache.h"

namespace fitwerk {

// The interface language chosen under Einstellungen › Sprache, in the settings file's
// section [Sprache]; it takes effect at the next start.
Sprachwahl Sprachwahl_Lesen();
void Sprachwahl_Speichern(Sprachwahl wahl);

} // namespace fitwerk
