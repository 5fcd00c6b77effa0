#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// One of NIST's nonlinear least-squares reference problems (StRD), read from its .dat
// file: the model as a formula in our language, two starting points, the certified
// parameters with their standard deviations and the data.
struct Nistproblem {
    std::string name;
    std::string formel;
    std::vector<double> start1;
    std::vector<double> start2;
    std::vector<double> zertifiziert;
    std::vector<double> standardabweichung;
    double restquadratsumme = 0;
    double reststandardabweichung = 0;
    std::vector<double> x;
    std::vector<double> y;
};

// Reads the text of a .dat file; nullopt when it is not in that layout.
std::optional<Nistproblem> Nistproblem_Lesen(std::string_view name, std::string_view text);
// Every .dat file of the folder that reads as a problem, sorted by name.
std::vector<Nistproblem> Nistprobleme_Laden(const std::string& ordner);
// Position of a parameter named b1, b2, ... among NIST's values.
std::size_t Nist_Index(std::string_view name);
// The values of `werte` (start1, start2, certified, ...) for the parameters named b1, b2, ...
// in the order given.
std::vector<double> Nist_Werte(const std::vector<double>& werte, const std::vector<std::string>& namen);
// Correct significant digits of a value against its reference (the log relative error).
double Korrekte_Stellen(double wert, double referenz);

} // namespace fitwerk
