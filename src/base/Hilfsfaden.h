#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace fitwerk {

// A second thread that takes one job at a time, for work split in many small pieces: it is
// started once, so a piece does not pay for creating a thread and waking a core for it.
class Hilfsfaden final {
public:
    Hilfsfaden();
    // Waits for a running job (whose data may live on the caller's stack) and ends the thread.
    ~Hilfsfaden();
    Hilfsfaden(const Hilfsfaden&) = delete;
    Hilfsfaden& operator=(const Hilfsfaden&) = delete;

    // Hands over a job; the one before must have been waited for.
    void Starten(std::function<void()> auftrag);
    // Until the job is done; an exception it raised is raised here.
    void Warten();
    // Until the job is done, its exception dropped: for a caller that is leaving with an
    // exception of its own while the job still reads the caller's data.
    void Abwarten() noexcept;

private:
    void Laufen();
    // Looks at the flag for a moment before sleeping: the next piece usually follows within
    // a fraction of a millisecond, and waking a sleeping core costs more than that.
    static bool Kurz_Erwarten(const std::atomic<bool>& flagge, bool wert);

    std::mutex FSperre;
    std::condition_variable FSignal;
    std::function<void()> FAuftrag;
    std::atomic<bool> FBeschaeftigt = false;
    bool FEnde = false;
    std::exception_ptr FFehler;
    std::thread FFaden;
};

} // namespace fitwerk
