#include "regression/Modustyp.h"

#include <array>
#include <charconv>

namespace fitwerk {

namespace {
constexpr std::array<std::string_view, Anzahl_Modi> Namen = {
    "Keine",         "L_Regression",      "Ln_Regression", "E_Regression",
    "E2_Regression", "P_Regression",      "I_Regression",  "Q_Regression",
    "Spline_Regression", "Poly_Regress", "NewtonInterpolynome", "Suche_Regression",
};
}

Modelltext Modelltexte(int modus)
{
    static constexpr std::array<Modelltext, Suche_Regression> texte = {{
        {"Keine Auswertung", "Keine "},
        {"Y = a + b*x", "Lineare "},
        {"Y = a + b*ln(x)", "Logarithmische "},
        {"Y = a * exp (b*x)", "Exponentielle "},
        {"Y = ab * exp (x)", "Exponentielle "},
        {"Y = a * x^b", "Potentielle "},
        {"Y = a + (b/x)", "Inverse "},
        {"Y = a + b*x+ c*x²", "Quadratische "},
        {"Splines", "Splines "},
        {"Polynomregression", "Polynomregression "},
        {"Interpolynome", "Polynomregression "},
    }};
    if (modus < 0 || modus >= Suche_Regression)
        return {"", ""};
    return texte[static_cast<std::size_t>(modus)];
}

std::string_view Modusname(int modus)
{
    if (modus < 0 || modus >= Anzahl_Modi)
        return {};
    return Namen[static_cast<std::size_t>(modus)];
}

std::optional<int> Modus_Lesen(std::string_view text)
{
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler == std::errc{} && ende == text.data() + text.size() && !text.empty())
        return (wert >= 0 && wert < Anzahl_Modi) ? std::optional<int>(wert) : std::nullopt;
    for (int i = 0; i < Anzahl_Modi; ++i)
        if (Namen[static_cast<std::size_t>(i)] == text)
            return i;
    return std::nullopt;
}

} // namespace fitwerk
