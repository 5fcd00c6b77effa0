#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace fitwerk::bench {

// Counts the bytes allocated through operator new, so a benchmark can report the peak
// working memory of one run.
void Speicher_Zuruecksetzen();
[[nodiscard]] std::size_t Speicher_Spitze();
// Reports a peak as the counters Spitze_MiB and Bytes_je_Punkt (range(0) points).
void Spitze_Melden(benchmark::State& state, std::size_t spitze);

} // namespace fitwerk::bench
