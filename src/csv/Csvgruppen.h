#pragma once

class QWidget;

namespace fitwerk {

class Optionsgruppe;

// The radio groups the import and the export dialog share, with their names, captions,
// items and initial choices.
Optionsgruppe* Textmarker_Gruppe(QWidget* eltern);
Optionsgruppe* Feldtrenner_Gruppe(QWidget* eltern);
// "Punkt", "Komma" and, for the import, "Automatisch ermitteln" (chosen at first);
// the export starts with "Komma".
Optionsgruppe* Dezimal_Gruppe(QWidget* eltern, bool automatisch);

} // namespace fitwerk
