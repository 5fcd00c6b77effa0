// Part of the programs only (not of the libraries, tests or benchmarks, which count their
// memory themselves): the global allocation functions, so that large blocks come in huge
// pages. A measurement series of 10^6 points fills blocks of 8 to 32 MB; taking those from
// the kernel 4 KiB at a time costs more than the arithmetic on them, and far more under a
// hypervisor. A block of 2 MiB and more is aligned to 2 MiB and marked for huge pages
// before it is first touched; the kernel decides whether it grants them. Everything is
// released with free(), so smaller blocks behave exactly as before.

#include <cstdlib>
#include <new>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#include <malloc.h>
#include <sys/mman.h>

namespace {

constexpr std::size_t Grosse_Seite = std::size_t{2} << 20;

// Blocks up to 32 MiB (the most the C library allows) from its heap, and up to 256 MiB of
// freed memory kept there: the solver of a formula fit takes and returns blocks as long as
// the series in every step, and memory given back to the kernel returns as fresh pages, to
// be cleared again.
const bool Heap_Eingerichtet = [] {
    (void)::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    (void)::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return true;
}();

void* Anfordern(std::size_t groesse) noexcept
{
    if (groesse < Grosse_Seite)
        return std::malloc(groesse == 0 ? 1 : groesse);
    const std::size_t gerundet = (groesse + Grosse_Seite - 1) / Grosse_Seite * Grosse_Seite;
    void* p = std::aligned_alloc(Grosse_Seite, gerundet);
    if (p != nullptr)
        (void)::madvise(p, gerundet, MADV_HUGEPAGE); // advice only: refused, it is a plain block
    return p;
}

} // namespace

void* operator new(std::size_t groesse)
{
    // As the standard one: a new-handler, where one is set, may free memory and try again.
    for (;;) {
        if (void* p = Anfordern(groesse))
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t groesse)
{
    return ::operator new(groesse);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t /*groesse*/) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t /*groesse*/) noexcept
{
    std::free(p);
}

#endif
