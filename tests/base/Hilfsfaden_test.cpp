#include "base/Hilfsfaden.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fitwerk {
namespace {

// Many jobs one after the other on the same thread, each seen whole by the caller after
// Warten; a job's exception reaches Warten once, and the thread takes the next job.
TEST(Hilfsfaden, JobsNacheinanderUndFehlerKommenAn)
{
    Hilfsfaden helfer;
    std::vector<int> werte(1000, 0);
    std::thread::id faden;
    for (int k = 0; k < 1000; ++k) {
        helfer.Starten([&werte, &faden, k] {
            werte[static_cast<std::size_t>(k)] = k * k;
            faden = std::this_thread::get_id();
        });
        helfer.Warten();
        ASSERT_EQ(werte[static_cast<std::size_t>(k)], k * k);
        EXPECT_NE(faden, std::this_thread::get_id());
    }
    helfer.Starten([] { throw std::runtime_error("kaputt"); });
    EXPECT_THROW(helfer.Warten(), std::runtime_error);
    int danach = 0;
    helfer.Starten([&danach] { danach = 1; });
    EXPECT_NO_THROW(helfer.Warten());
    EXPECT_EQ(danach, 1);
}

// Leaving while a job still runs: the object waits for it before its data go.
TEST(Hilfsfaden, EndeWartetAufDenLaufendenJob)
{
    std::atomic<bool> fertig = false;
    {
        Hilfsfaden helfer;
        helfer.Starten([&fertig] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            fertig = true;
        });
    }
    EXPECT_TRUE(fertig);
    Hilfsfaden verworfen;
    verworfen.Starten([] { throw std::runtime_error("kaputt"); });
    verworfen.Abwarten(); // the job's exception is dropped
}

} // namespace
} // namespace fitwerk
