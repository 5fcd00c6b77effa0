#pragma once

#include "uikit/Rueckfragen.h"

#include <optional>

class QWidget;

namespace fitwerk {

// The name with its extension forced to `endung` (without the dot): only a last suffix of
// letters and digits with at least one letter counts as one, so "Reihe 1.5 V" keeps its
// dots and becomes "Reihe 1.5 V.tab".
QString Endung_Erzwingen(const QString& pfad, const QString& endung);

// When the name chosen in a save dialog (`gewaehlt`) became another one (`ziel`) that
// exists already, asks whether to replace it; true when the file may be written.
bool Ersetzen_Erlaubt(QWidget* eltern, const QString& gewaehlt, const QString& ziel);

// The save dialog for a file of that extension. When the file then written (the name with
// the extension forced) exists already, the user is asked once, about that file, whether
// to replace it; No is a cancel.
std::optional<QString> Speicherziel_Waehlen(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, const QString& endung);

} // namespace fitwerk
