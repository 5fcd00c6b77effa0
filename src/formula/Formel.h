#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// A formula the user typed that cannot be read. The message is German and names the
// place (counted in characters from 1).
class EFormel final : public std::runtime_error {
public:
    EFormel(const std::string& meldung, int stelle) : std::runtime_error(meldung), m_stelle(stelle) {}
    // 1-based character position of the fault, 0 when it concerns the whole formula.
    [[nodiscard]] int Stelle() const { return m_stelle; }

private:
    int m_stelle;
};

// Y = f(x) as typed: x is the variable, every other name a parameter. A checked value:
// a Formel that exists has been read without fault.
class Formel final {
public:
    // Reads the text; throws EFormel.
    static Formel Lesen(std::string_view text);

    [[nodiscard]] const std::string& Text() const { return m_text; }
    // The parameters in the order they first appear in the text.
    [[nodiscard]] const std::vector<std::string>& Parameter() const { return m_parameter; }
    [[nodiscard]] bool Haengt_von_x_ab() const { return m_mit_x; }

private:
    Formel() = default;
    std::string m_text;
    std::vector<std::string> m_parameter;
    bool m_mit_x = false;
};

// Where a name stands in a formula's text: byte offset and length.
struct Namensstelle {
    std::size_t anfang = 0;
    std::size_t laenge = 0;
};
// Every name in the text (x, parameters, functions, pi), in order. A run of name characters
// (letters, digits, "_") that starts with a digit or follows one (1e5, 2.5e-3) belongs to
// a number and is no name.
std::vector<Namensstelle> Namensstellen(std::string_view text);

} // namespace fitwerk
