#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fitwerk {

// The regression modes; the ordinal is what the measurement file stores.
enum Modustyp : std::uint8_t {
    Keine = 0,
    L_Regression = 1,
    Ln_Regression = 2,
    E_Regression = 3,
    E2_Regression = 4,
    P_Regression = 5,
    I_Regression = 6,
    Q_Regression = 7,
    Spline_Regression = 8,
    Poly_Regress = 9,
    NewtonInterpolynome = 10,
    Suche_Regression = 11,
    Formel_Regression = 12,
};

// The general form of a model's equation (`Funcstr`) and its short name with the trailing
// blank (`Art`) of a kind of the catalogue (Modellarten); empty for the search and for
// modes no kind has; in the interface language.
struct Modelltext {
    std::string Funcstr;
    std::string Art;
};
Modelltext Modelltexte(int modus);

// The identifier of a mode ("L_Regression"), empty for modes no kind has.
std::string_view Modusname(int modus);
// A mode from its ordinal ("7") or identifier ("Q_Regression"); nothing otherwise.
std::optional<int> Modus_Lesen(std::string_view text);

} // namespace fitwerk
