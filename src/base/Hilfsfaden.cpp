#include "base/Hilfsfaden.h"

#include <chrono>
#include <utility>

namespace fitwerk {

Hilfsfaden::Hilfsfaden() : FFaden([this] { Laufen(); }) {}

Hilfsfaden::~Hilfsfaden()
{
    Abwarten();
    {
        const std::lock_guard sperre(FSperre);
        FEnde = true;
    }
    FSignal.notify_all();
    FFaden.join();
}

void Hilfsfaden::Starten(std::function<void()> auftrag)
{
    {
        const std::lock_guard sperre(FSperre);
        FAuftrag = std::move(auftrag);
        FBeschaeftigt = true;
    }
    FSignal.notify_all();
}

bool Hilfsfaden::Kurz_Erwarten(const std::atomic<bool>& flagge, bool wert)
{
    const auto bis = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
    while (flagge.load(std::memory_order_acquire) != wert)
        if (std::chrono::steady_clock::now() > bis)
            return false;
    return true;
}

void Hilfsfaden::Warten()
{
    (void)Kurz_Erwarten(FBeschaeftigt, false);
    std::unique_lock sperre(FSperre);
    FSignal.wait(sperre, [this] { return !FBeschaeftigt; });
    if (FFehler)
        std::rethrow_exception(std::exchange(FFehler, nullptr));
}

void Hilfsfaden::Abwarten() noexcept
{
    std::unique_lock sperre(FSperre);
    FSignal.wait(sperre, [this] { return !FBeschaeftigt; });
    FFehler = nullptr;
}

void Hilfsfaden::Laufen()
{
    std::unique_lock sperre(FSperre);
    for (;;) {
        if (!FBeschaeftigt && !FEnde) {
            sperre.unlock();
            (void)Kurz_Erwarten(FBeschaeftigt, true);
            sperre.lock();
        }
        FSignal.wait(sperre, [this] { return FBeschaeftigt || FEnde; });
        if (!FBeschaeftigt)
            return;
        std::function<void()> auftrag = std::move(FAuftrag);
        sperre.unlock();
        std::exception_ptr fehler;
        try {
            auftrag();
        } catch (...) {
            fehler = std::current_exception();
        }
        sperre.lock();
        FFehler = fehler;
        FBeschaeftigt = false;
        FSignal.notify_all();
    }
}

} // namespace fitwerk
