#pragma once

#include "calibration/Kalibrierung.h"

#include <optional>
#include <string>
#include <vector>

namespace fitwerk {

// One figure of a calibration as the window and the report show it: the name (in the
// interface language), the symbol with its index (s and x0 for s_x0) and the value.
struct Kalibrierzeile {
    std::string Name;
    const char* Symbol;
    const char* Index;
    double Wert;
};

// The figures of the calibration in the order they are shown.
[[nodiscard]] std::vector<Kalibrierzeile> Kalibriertabelle(const Kalibrierung& k);

// One of the two tests as shown: its name, the test when the data carry it, and the
// verdict in words (or why the test is missing).
struct Kalibrierpruefung {
    std::string Name;
    std::optional<Pruefung> Ergebnis;
    std::string Text;
};

[[nodiscard]] std::vector<Kalibrierpruefung> Kalibrierpruefungen(const Kalibrierung& k);

// The settings of the calibration for the whole program: the calibration window sets
// them, the report and the estimates read them.
Kalibriereinstellungen& Kalibriervorgaben();

class TRegression;
// The calibration of the regression's included points with the program's settings and the
// regression's weights.
[[nodiscard]] Kalibrierung Kalibrieren(const TRegression& regression);

} // namespace fitwerk
