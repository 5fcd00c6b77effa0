#include "settings/Spracheinstellung.h"

#include "data/IniBild.h"
#include "settings/Einstellungsspeicher.h"

#include <string>

namespace fitwerk {

namespace {
constexpr const char* Abschnitt = "Sprache";
constexpr const char* Schluessel = "Wahl";
} // namespace

Sprachwahl Sprachwahl_Lesen()
{
    const IniBild bild = Einstellungsspeicher::Lesen(Einstellungsspeicher::Inidatei());
    return Sprachwahl_Aus_Schluessel(bild.Lesen(Abschnitt, Schluessel, "system"));
}

void Sprachwahl_Speichern(Sprachwahl wahl)
{
    IniBild bild = Einstellungsspeicher::Lesen(Einstellungsspeicher::Inidatei());
    bild.Schreiben(Abschnitt, Schluessel, std::string(Sprachwahl_Schluessel(wahl)));
    Einstellungsspeicher::Schreiben(bild, Einstellungsspeicher::Inidatei());
}

} // namespace fitwerk
