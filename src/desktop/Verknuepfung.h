#pragma once

#include <QString>

namespace fitwerk {

// The places a launcher can be put.
enum class Verknuepfungsort { Desktop, Programmmenue };

// The folder of a place: the user's XDG desktop folder, or the applications folder that
// the desktop's menu reads (~/.local/share/applications).
QString Verknuepfungsordner(Verknuepfungsort ort);

// The program path as the one argument of an Exec key: always quoted, with the characters
// that quoting and field codes reserve escaped (string escaping not yet applied).
QString Exec_Argument(const QString& pfad);

// The text of a freedesktop launcher named "Fitwerk" for the program `ziel`, started in
// `arbeitsordner` (empty: the program's folder), `symbol` a path or theme name.
QString Desktop_Eintrag(const QString& ziel, const QString& beschreibung, const QString& arbeitsordner,
                        const QString& symbol);

// Writes the launcher for `ziel` into the folder of `ort`, named after the program file
// with the extension ".desktop", replacing one of that name. Returns its path, empty when
// the user has no desktop folder. Raises EDateifehler when it cannot be written.
QString Verknuepfung_Anlegen(const QString& ziel, Verknuepfungsort ort, const QString& beschreibung,
                             const QString& arbeitsordner = {}, const QString& symbol = {});

// The program's icon as a file a launcher can name: the installed one beside the program,
// else a copy in the user's icon folder; the theme name "fitwerk" when neither can be had.
QString Programmsymbol_Bereitstellen();

} // namespace fitwerk
