#pragma once

#include <QString>

namespace fitwerk {

class TDatenAusgabe;

// A folder only this user can read, for the scratch report page: $XDG_RUNTIME_DIR when it
// is set and is a private folder of ours, otherwise <temp>/fitwerk-<uid> with mode 0700.
// Raises std::runtime_error with a German message when no such folder can be had.
QString Temporaerordner();
// The scratch report page "x.html" in that folder.
QString Berichtsdatei();
// Writes the report page into that file as it is made, without holding it whole, and
// returns the file's path for the viewer; raises as TDatenAusgabe::Seite_Schreiben does.
QString Berichtsdatei_Schreiben(const TDatenAusgabe& ausgabe);

} // namespace fitwerk
