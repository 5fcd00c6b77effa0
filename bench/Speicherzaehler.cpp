#include "Speicherzaehler.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<std::size_t> aktuell{0};
std::atomic<std::size_t> spitze{0};

void* Anfordern(std::size_t groesse)
{
    void* p = std::malloc(groesse == 0 ? 1 : groesse);
    if (p == nullptr)
        throw std::bad_alloc();
    const std::size_t jetzt = aktuell += malloc_usable_size(p);
    std::size_t alt = spitze.load();
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
    }
    return p;
}

void Freigeben(void* p) noexcept
{
    if (p == nullptr)
        return;
    aktuell -= malloc_usable_size(p);
    std::free(p);
}
} // namespace

void* operator new(std::size_t groesse) { return Anfordern(groesse); }
void* operator new[](std::size_t groesse) { return Anfordern(groesse); }
void operator delete(void* p) noexcept { Freigeben(p); }
void operator delete[](void* p) noexcept { Freigeben(p); }
void operator delete(void* p, std::size_t) noexcept { Freigeben(p); }
void operator delete[](void* p, std::size_t) noexcept { Freigeben(p); }

namespace fitwerk::bench {

void Speicher_Zuruecksetzen()
{
    spitze = aktuell.load();
}

std::size_t Speicher_Spitze()
{
    return spitze.load();
}

void Spitze_Melden(benchmark::State& state, std::size_t spitze_bytes)
{
    state.counters["Spitze_MiB"] = static_cast<double>(spitze_bytes) / (1024.0 * 1024.0);
    state.counters["Bytes_je_Punkt"] = static_cast<double>(spitze_bytes) / static_cast<double>(state.range(0));
}

} // namespace fitwerk::bench
