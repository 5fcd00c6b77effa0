#include "base/Uebersetzung.h"

#include <atomic>

namespace fitwerk {

namespace {
std::atomic<Uebersetzer> Aktueller_Uebersetzer{nullptr};
} // namespace

void Uebersetzer_Setzen(Uebersetzer uebersetzer)
{
    Aktueller_Uebersetzer.store(uebersetzer);
}

std::string Uebersetzt(const char* kontext, const char* text)
{
    const Uebersetzer u = Aktueller_Uebersetzer.load();
    return u != nullptr ? u(kontext, text) : std::string(text);
}

std::string Eingesetzt(std::string_view muster, std::initializer_list<std::string_view> werte)
{
    std::string ergebnis;
    ergebnis.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            const auto nummer = static_cast<std::size_t>(muster[i + 1] - '1');
            if (nummer < werte.size()) {
                ergebnis += *(werte.begin() + nummer);
                ++i;
                continue;
            }
        }
        ergebnis += muster[i];
    }
    return ergebnis;
}

} // namespace fitwerk
