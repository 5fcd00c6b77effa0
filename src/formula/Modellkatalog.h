#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// A lab model of the catalogue: its name on the command line, its German title (shown through
// Katalogtitel), the formula, and start values computed from the data so that nobody has to
// guess them.
struct Katalogmodell {
    std::string name;
    std::string titel;
    std::string formel;
    // Start values in the order of the formula's parameters, from the points (x, y).
    std::vector<double> (*startwerte)(std::span<const double> x, std::span<const double> y);
};

const std::vector<Katalogmodell>& Modellkatalog();
// The model's title in the interface language.
std::string Katalogtitel(const Katalogmodell& modell);
// nullptr when there is no model of that name.
const Katalogmodell* Katalogmodell_Finden(std::string_view name);

} // namespace fitwerk
