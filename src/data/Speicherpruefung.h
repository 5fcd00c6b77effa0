#pragma once

#include "base/Textkodierung.h"

#include <string>
#include <vector>

namespace fitwerk {

class TDaten;

// What must be settled before a data set goes into a measurement file.

// A text of the data set and a character in it that the file's encoding cannot hold.
struct Unkodierbar {
    std::string Name;    // "Dimension X", "Dimension Y", "Titel" in the interface language
    std::string Text;    // the whole text
    std::string Zeichen; // the characters, each once, in order
};

// The encoding a save into this file uses: the file's own, told by its byte-order mark;
// Windows-1252 for a file without one or a new file.
[[nodiscard]] Textkodierung Messdatei_Kodierung(const std::string& dateiname);
// The texts of daten that would lose characters in `kodierung`.
[[nodiscard]] std::vector<Unkodierbar> Messdatei_Unkodierbar(const TDaten& daten, Textkodierung kodierung);
// A message naming the first point whose X, Y or u is no finite number, empty when
// every value is one. Such a value is never written.
[[nodiscard]] std::string Nicht_Endlich(const TDaten& daten);

} // namespace fitwerk
