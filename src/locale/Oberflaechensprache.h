#pragma once

#include <QLocale>

#include <string_view>

namespace fitwerk {

// The user's choice of interface language, stored in the settings file by its key.
enum class Sprachwahl { System, Deutsch, Englisch };

std::string_view Sprachwahl_Schluessel(Sprachwahl wahl); // "system", "de", "en"
Sprachwahl Sprachwahl_Aus_Schluessel(std::string_view schluessel); // unknown: System

// The interface's locale: German for a German system, English for every other. The system's
// own locale is kept when its language is the interface's (so de_CH keeps its separators);
// otherwise the language's usual one (English: en_US, decimal point).
QLocale Oberflaechengebietsschema(Sprachwahl wahl, const QLocale& system);

// Loads the translations for the locale's language, Fitwerk's own and Qt's for its dialogs,
// and hands them to the core and, when an application object exists, to tr(). Called again,
// it replaces the previous language. Returns false when a translation could not be loaded
// (the interface then stays German).
bool Sprache_Einrichten(const QLocale& oberflaeche);

// True while the English translation is installed.
bool Oberflaeche_Englisch();

} // namespace fitwerk
