/*
 * Translates between modes and their texts by way of the catalogue, so a mode counts as known only
 * if it has a row there.
 */
#include "regression/Modustyp.h"

#include "base/Uebersetzung.h"
#include "regression/Modellarten.h"

#include <charconv>

namespace fitwerk {

Modelltext Modelltexte(int modus)
{
    const Modellart* art = Modellart_Zu(modus);
    if (art == nullptr)
        return {"", ""};
    return {Uebersetzt("Modellarten", art->Funcstr), Uebersetzt("Modellarten", art->Art)};
}

std::string_view Modusname(int modus)
{
    const Modellart* art = Modellart_Zu(modus);
    return art != nullptr ? art->Name : std::string_view{};
}

std::optional<int> Modus_Lesen(std::string_view text)
{
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The number must fill the whole text: "7" gives Q_Regression, while "7a" goes on to the
    // comparison of names. A whole number without a kind, such as "99", ends here with nothing.
    if (fehler == std::errc{} && ende == text.data() + text.size() && !text.empty())
        return Modellart_Zu(wert) != nullptr ? std::optional<int>(wert) : std::nullopt;
    for (const Modellart& art : Modellarten())
        if (art.Name == text)
            return art.Modus;
    return std::nullopt;
}

} // namespace fitwerk
