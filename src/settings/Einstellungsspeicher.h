#pragma once

#include <QString>

class QWidget;

namespace fitwerk {

class IniBild;

// The per-user settings file and the generic saving of window controls and placement.
// The paths are fixed once at start, before any window exists.
namespace Einstellungsspeicher {

// basisordner: the per-user configuration folder (~/.config normally); the settings
// live in basisordner/Veldrin/<programmname>/<programmname>.ini. Creates the folder.
void Initialisieren(const QString& basisordner, const QString& programmname);
QString Einstellungsordner();
QString Inidatei();

// A settings file as an INI image; a file that cannot be read counts as empty.
IniBild Lesen(const QString& pfad);
// Writes a settings file at once, creating its folder; raises EDateifehler.
void Schreiben(IniBild& bild, const QString& pfad);

} // namespace Einstellungsspeicher

// Saves every supported child control of the form under its object name into the
// form's section (its object name up to the first "_").
void Formwerte_Speichern(QWidget* form);
// Applies the backup check and restores the controls; true when the section existed.
bool Formwerte_Laden(QWidget* form);
void Formpos_Speichern(QWidget* form);
void Formpos_Laden(QWidget* form);

} // namespace fitwerk
