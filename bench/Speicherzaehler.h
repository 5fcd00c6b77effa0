#pragma once

#include <cstddef>

namespace fitwerk::bench {

// Counts the bytes allocated through operator new, so a benchmark can report the peak
// working memory of one run.
void Speicher_Zuruecksetzen();
[[nodiscard]] std::size_t Speicher_Spitze();

} // namespace fitwerk::bench
