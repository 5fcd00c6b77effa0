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

} // namespace fitwerk
