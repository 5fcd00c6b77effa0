#pragma once

#include <cfenv>
#include <cstddef>
#include <future>
#include <thread>

namespace fitwerk {

// Work over this many points and more is worth sharing with a second thread.
inline constexpr std::size_t Teilungsgrenze = std::size_t{1} << 15;

// Whether a second core is there to run one half of a large computation.
[[nodiscard]] inline bool Zweiter_Kern()
{
    static const bool da = std::thread::hardware_concurrency() >= 2;
    return da;
}

// Runs `erste` on a second thread while the caller runs `zweite`, and returns when both
// are done. The floating-point flags the second thread raises are raised on the caller's
// too, so that a fault there is noticed as it would be on one thread; an exception of
// either reaches the caller.
template <class Erste, class Zweite>
void Nebenher(Erste&& erste, Zweite&& zweite)
{
    auto dort = std::async(std::launch::async, [&erste] {
        std::feclearexcept(FE_ALL_EXCEPT);
        erste();
        return std::fetestexcept(FE_ALL_EXCEPT);
    });
    try {
        zweite();
    } catch (...) {
        dort.wait(); // it works on the caller's data
        throw;
    }
    std::feraiseexcept(dort.get());
}

// The points [0, n) in two halves by Nebenher where n is Teilungsgrenze or more and a
// second core is there: teil(von, bis, 0) takes the first half on the second thread,
// teil(von, bis, 1) the second half on the caller's. Otherwise teil(0, n, 1) takes all of
// them on the caller's.
template <class Teil>
void Zweigeteilt(std::size_t n, Teil&& teil)
{
    if (n < Teilungsgrenze || !Zweiter_Kern()) {
        teil(std::size_t{0}, n, 1);
        return;
    }
    const std::size_t mitte = n / 2;
    Nebenher([&] { teil(std::size_t{0}, mitte, 0); }, [&] { teil(mitte, n, 1); });
}

} // namespace fitwerk
