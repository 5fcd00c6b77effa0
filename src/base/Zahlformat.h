#pragma once

#include "base/Gebietsschema.h"

#include <array>
#include <string>
#include <string_view>

namespace fitwerk {

// Number-to-text conversions of the program. All of them take the locale conventions
// explicitly (or the process-wide Systemformat()) and never touch the C locale.

// Up to seventeen significant digits, held without allocating: numbers are written by
// the million. The subset of std::string that the conversions use.
class Ziffernfolge final {
public:
    Ziffernfolge() = default;
    Ziffernfolge(std::string_view ziffern) { for (const char c : ziffern) push_back(c); }

    [[nodiscard]] std::size_t size() const { return Laenge; }
    [[nodiscard]] bool empty() const { return Laenge == 0; }
    char operator[](std::size_t i) const { return Zeichen[i]; }
    char& back() { return Zeichen[Laenge - 1]; }
    void push_back(char c) { Zeichen[Laenge++] = c; }
    void pop_back() { --Laenge; }
    void resize(std::size_t laenge) { Laenge = laenge; } // shortens only
    operator std::string_view() const { return {Zeichen.data(), Laenge}; }
    bool operator==(std::string_view andere) const { return std::string_view(*this) == andere; }

private:
    std::array<char, 24> Zeichen{};
    std::size_t Laenge = 0;
};

// A finite double as decimal digits: the value is +-0.Z1Z2Z3... * 10^Punkt. Every
// conversion of the program rounds the binary value once, half away from zero, to the
// digits it shows, so all texts agree.
struct Dezimalzahl {
    bool Negativ = false;
    Ziffernfolge Ziffern; // significant digits, no leading or trailing zeros; empty for 0
    int Punkt = 0;        // position of the decimal point from the first digit

    // The digits of a finite value, rounded once to `genauigkeit` (1 to 18) significant digits.
    static Dezimalzahl Zerlegen(double wert, int genauigkeit);
    // Rounded once to `nachkommastellen` decimals, or to `genauigkeit` significant digits
    // where those end first.
    static Dezimalzahl Zerlegen_Fest(double wert, int genauigkeit, int nachkommastellen);
    // Keeps at most `stellen` leading digits, rounding half away from zero. On digits that
    // were rounded before it would round twice: the conversions round through Zerlegen.
    void Runden(int stellen);
    [[nodiscard]] bool Null() const { return Ziffern.empty(); }
};

// "NAN", "INF" or "-INF" for values that are no finite number, empty otherwise.
std::string Sondertext(double wert);

// General form: rounded to `genauigkeit` significant digits, trailing zeros dropped.
// Plain notation when the value is 0, or its integer part has at most `genauigkeit` digits
// and |wert| >= 10^untergrenze; otherwise "E" with a minus sign only when negative and
// the exponent padded to `exponentstellen` digits.
std::string Allgemein_Text(double wert, int genauigkeit, int untergrenze, int exponentstellen,
                           const Gebietsschema& format);
// Scientific notation with `genauigkeit` significant digits (one before the separator) and
// the exponent's sign always written, padded to `exponentstellen` digits.
std::string Exponential_Text(double wert, int genauigkeit, int exponentstellen, const Gebietsschema& format);
// Rounded to `genauigkeit` significant digits first, then to exactly `nachkommastellen`
// decimals, optionally with thousands separators; more than `genauigkeit` integer digits
// give the general scientific form instead (no exponent padding). Zero after rounding has
// no minus sign.
std::string Festkomma_Text(double wert, int genauigkeit, int nachkommastellen, bool gruppiert,
                           const Gebietsschema& format);

// Delphi-style "%.<Nachkommastellen>f": plain notation, exactly that many decimals,
// no grouping; falls back to the general scientific form when the integer part has
// more than 15 digits. NaN -> "NAN", +inf -> "INF", -inf -> "-INF".
std::string Format_F(double wert, int nachkommastellen, const Gebietsschema& format = Systemformat());

// Delphi-style "%.<Stellen>g": shortest form with that many significant digits;
// scientific when the integer part has more digits than that or |wert| < 0.00001,
// the exponent then written with a sign only when negative and at least three digits
// (12345 with 4 digits -> "1,235E004").
std::string Format_G(double wert, int stellen, const Gebietsschema& format = Systemformat());

// How floating-point values are written into measurement and settings files: at most 15
// significant digits (more where 15 do not read back as the same double), shortest form; scientific when |wert| < 0.0001 or >= 1e15, with
// the exponent as "E", a minus sign only when negative, no leading zeros (1E-5, 1E20).
std::string Ini_Zahl(double wert, const Gebietsschema& format = Systemformat());
// The same, appended to text (for writing many numbers into one buffer).
void Ini_Zahl_Anhaengen(std::string& text, double wert, const Gebietsschema& format);

// Reads a floating-point number written with "," or "." as decimal separator and an
// optional exponent ("NAN", "INF" and "-INF" too). Surrounding blanks are allowed.
// Returns false, leaving wert alone, for anything else.
bool Text2Zahl(std::string_view text, double& wert);

// Reads a number with exactly the locale's decimal separator (the grid and the
// estimates read typed numbers this way). Surrounding blanks are allowed.
bool Text2Zahl_Lokal(std::string_view text, double& wert, const Gebietsschema& format = Systemformat());

// Shortest text that reads back to the same double, "." as separator; "nan", "inf", "-inf".
std::string Zahl_Kurz(double wert);

} // namespace fitwerk
