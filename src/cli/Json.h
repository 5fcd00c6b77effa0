#pragma once

#include <string>

namespace fitwerk {

// A JSON string literal, with quotes and control characters escaped.
[[nodiscard]] std::string Json_Text(const std::string& text);
// A JSON number in the shortest form that reads back exactly; null for NaN and infinities.
[[nodiscard]] std::string Json_Zahl(double wert);

} // namespace fitwerk
