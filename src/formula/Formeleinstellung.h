#pragma once

#include "formula/Formelanpassung.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

struct Katalogmodell;

// One parameter of a formula as the user set it up: its name and where its search starts.
struct Formelparameter {
    std::string Name;
    Parametervorgabe Vorgabe;

    bool operator==(const Formelparameter&) const = default;
};

// What the user sets for a formula fit: the right side of Y = f(x) as typed, and per
// parameter its start value, optional bounds and whether it is held fixed.
struct Formeleinstellung {
    std::string Ausdruck;
    std::vector<Formelparameter> Parameter;

    // The setting of the parameter of that name, or nullptr.
    [[nodiscard]] const Formelparameter* Finden(std::string_view name) const;

    bool operator==(const Formeleinstellung&) const = default;
};

// The first fault that keeps the setting from being fitted, in German: a formula that
// cannot be read (with its place) or has no parameter, a parameter of the formula without
// a setting, a start value or bounds that Vorgabe_Pruefen refuses, every parameter fixed.
// Empty when there is none.
std::string Einstellung_Pruefen(const Formeleinstellung& einstellung);

// One entry per name, in that order: a name already set up keeps its settings, a new one
// gets the defaults (start 1, no bounds, free). What the parameter list of a formula
// becomes when the formula is edited.
std::vector<Formelparameter> Parameter_Abgleichen(const std::vector<std::string>& namen,
                                                  const std::vector<Formelparameter>& bisher);

// A catalogue model ready to fit: its formula and the start values its heuristic finds in
// the points (x, y), to four significant digits. Where there are too few points to read them, or a value comes out
// unusable, the default start 1 stands.
Formeleinstellung Katalogeinstellung(const Katalogmodell& modell, std::span<const double> x,
                                     std::span<const double> y);

} // namespace fitwerk
