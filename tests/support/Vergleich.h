#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fitwerk::test {

// Two doubles agree when both are NaN, both are the same infinity, or they differ by
// at most max(abs, rel * max(|a|, |b|)).
inline bool Nahe(double a, double b, double rel = 1e-12, double abs = 1e-12)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    const double grenze = std::max(abs, rel * std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= grenze;
}

inline ::testing::AssertionResult NaheBei(const char* ausdruck_a, const char* ausdruck_b, const char*,
                                          const char*, double a, double b, double rel, double abs)
{
    if (Nahe(a, b, rel, abs))
        return ::testing::AssertionSuccess();
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, "%.17g vs %.17g (rel %.1g, abs %.1g)", a, b, rel, abs);
    return ::testing::AssertionFailure() << ausdruck_a << " and " << ausdruck_b << " differ: " << puffer;
}

} // namespace fitwerk::test

// EXPECT_NAHE(a, b) with the default tolerance, EXPECT_NAHE_TOL(a, b, rel, abs) with one's own.
#define EXPECT_NAHE(a, b) EXPECT_PRED_FORMAT4(::fitwerk::test::NaheBei, a, b, 1e-12, 1e-12)
#define EXPECT_NAHE_TOL(a, b, rel, abs) EXPECT_PRED_FORMAT4(::fitwerk::test::NaheBei, a, b, rel, abs)
