#pragma once

#include "regression/Gewichtung.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fitwerk {

// A JSON string literal, with quotes and control characters escaped.
[[nodiscard]] std::string Json_Text(const std::string& text);
// A JSON number in the shortest form that reads back exactly; null for NaN and infinities.
[[nodiscard]] std::string Json_Zahl(double wert);
// A JSON array of such numbers, written in large pieces: a list of millions of numbers
// goes out at the speed of the number conversion, without a string per number.
void Json_Liste_Schreiben(std::ostream& out, const std::vector<double>& werte);
// The fields a weighted fit adds to its object, each after a comma: "Gewichtung" (the key,
// "1/u2" …), "Absolut", "Chi2" and "Chi2_reduziert" (null where the model was not fitted
// with the weights); empty without a weighting, so unweighted objects stay as they were.
// A model that fits without weights (spline, Newton) says so with "Angewandt":false.
[[nodiscard]] std::string Json_Gewichtung(Gewichtung g, bool absolut, double chi2, long long freiheitsgrade,
                                          bool angewandt = true);
// The weighting a command line asks for: "--gewichtung KEY" and "--absolut", one option at
// a time; true when `arg` was one of them (consuming its value through `wert`).
struct Gewichtungsoption {
    std::optional<Gewichtung> Gewichte;
    bool Absolut = false;
    // Takes "--gewichtung" (its value from `wert`) or "--absolut"; false for any other
    // argument. An unknown scheme leaves the German reason in `fehler`.
    bool Lesen(const std::string& arg, const std::function<const std::string&()>& wert, std::string& fehler);
    // The scheme and flag it leaves in place of the file's.
    void Anwenden(Gewichtung& gewichte, bool& absolut) const;
};

} // namespace fitwerk
