#pragma once

#include "chart/Flaechenabbildung.h"
#include "data/Werttyp.h"

#include <cstddef>
#include <optional>

namespace fitwerk {

// The point of the data set whose place lies nearest to `zeiger`, within `reichweite`
// (chart coordinates); at equal distance the later one, as it is drawn on top. Points
// outside the ranges shown or with a coordinate that is no number are never hit.
std::optional<std::size_t> Naechster_Punkt(const Wertefeld& punkte, const Flaechenabbildung& abb, Ort zeiger,
                                           double reichweite);

} // namespace fitwerk
