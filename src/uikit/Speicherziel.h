#pragma once

#include "uikit/Rueckfragen.h"

#include <functional>
#include <optional>

class QWidget;

namespace fitwerk {

// The name with its extension forced to `endung` (without the dot): only a last suffix of
// letters and digits with at least one letter counts as one, so "Reihe 1.5 V" keeps its
// dots and becomes "Reihe 1.5 V.tab".
QString Endung_Erzwingen(const QString& pfad, const QString& endung);

// The extension of a name in lower case, empty when it has none (as Endung_Erzwingen
// counts one).
QString Endung_Von(const QString& pfad);

// Makes the file really written of the name chosen in the save dialog and the filter
// picked there (1-based).
using Zielbildung = std::function<QString(const QString& gewaehlt, int filterindex)>;

// The one way the program asks where to save: the save dialog, then the file really
// written is made of the answer. When that file exists already, the user is asked once,
// about that file, whether to replace it; No is a cancel.
std::optional<QString> Speicherziel_Waehlen(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, const Zielbildung& ziel);
// The same for a file of one extension, forced on the name chosen.
std::optional<QString> Speicherziel_Waehlen(QWidget* eltern, Rueckfragen::Dateiwahl& wahl, const QString& endung);

} // namespace fitwerk
