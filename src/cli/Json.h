#pragma once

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

} // namespace fitwerk
