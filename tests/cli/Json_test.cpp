#include "cli/Json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace fitwerk {
namespace {

// A long list is formatted in two halves on two threads: the text must be the one a plain
// loop writes, with exactly one comma where the halves meet, whatever stands there.
TEST(JsonListe, LangeListeWieEinfacheSchleife)
{
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{70001}}) {
        std::vector<double> werte(n);
        for (std::size_t i = 0; i < n; ++i)
            werte[i] = std::ldexp(std::sin(static_cast<double>(i)), static_cast<int>(i % 600) - 300);
        if (n > 2) {
            werte[n / 2] = std::numeric_limits<double>::quiet_NaN();
            werte[n / 2 - 1] = std::numeric_limits<double>::infinity();
            werte[n - 1] = -0.0;
        }
        std::string erwartet = "[";
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0)
                erwartet += ',';
            char zahl[32];
            erwartet += std::isfinite(werte[i])
                            ? std::string(zahl, std::to_chars(zahl, zahl + sizeof zahl, werte[i]).ptr)
                            : std::string("null");
        }
        erwartet += ']';
        std::ostringstream out;
        Json_Liste_Schreiben(out, werte);
        EXPECT_EQ(out.str(), erwartet) << n;
    }
}

} // namespace
} // namespace fitwerk
