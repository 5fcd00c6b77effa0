#include "chart/Balkensieb.h"

#include <algorithm>
#include <cstddef>

namespace fitwerk {

Balkensieb::Balkensieb(int spalten, int zeilen)
    : Spalten(spalten), Von(static_cast<std::size_t>(spalten), 1), Bis(static_cast<std::size_t>(spalten), 0),
      Kappen((static_cast<std::size_t>(spalten) * static_cast<std::size_t>(zeilen) + 63) / 64)
{
}

bool Balkensieb::Kappe_Setzen(int spalte, int zeile)
{
    const std::size_t zelle = static_cast<std::size_t>(zeile) * static_cast<std::size_t>(Spalten) +
                              static_cast<std::size_t>(spalte);
    const std::uint64_t bit = std::uint64_t(1) << (zelle % 64);
    const bool neu = (Kappen[zelle / 64] & bit) == 0;
    Kappen[zelle / 64] |= bit;
    return neu;
}

bool Balkensieb::Zeichnen(int spalte, int oben, int unten)
{
    const auto s = static_cast<std::size_t>(spalte);
    int& von = Von[s];
    int& bis = Bis[s];
    const bool bedeckt = von <= oben && unten <= bis;
    // Both caps are set, so that neither is skipped by the short-circuit.
    const bool kappe_oben = Kappe_Setzen(spalte, oben);
    const bool kappe_unten = Kappe_Setzen(spalte, unten);
    if (bedeckt && !kappe_oben && !kappe_unten)
        return false;
    // The run grows by a bar that overlaps or touches it; a bar apart from it replaces it
    // when it is longer.
    if (von > bis || (oben <= bis + 1 && unten + 1 >= von)) {
        if (von > bis) {
            von = oben;
            bis = unten;
        } else {
            von = std::min(von, oben);
            bis = std::max(bis, unten);
        }
    } else if (unten - oben > bis - von) {
        von = oben;
        bis = unten;
    }
    return true;
}

} // namespace fitwerk
