#include "base/Zahlformat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace fitwerk {

namespace {

// The value's own digits, far enough for one rounding of them to be the rounding of the
// binary value itself: a double that is not exactly on a decimal halfway point of at most
// 18 significant digits (texts show no more) lies much farther from it than a unit of the
// 41st digit, and one that is on it shows as 5 followed by zeros.
constexpr int Quellstellen = 41;

// Delphi's fixed format for doubles works with 15 significant digits.
constexpr int Doppelgenauigkeit = 15;

std::string Exponent_Text(int exponent, bool plus_zeigen, int stellen)
{
    std::string text;
    if (exponent < 0)
        text += '-';
    else if (plus_zeigen)
        text += '+';
    std::string ziffern = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(ziffern.size()) < stellen)
        text.append(static_cast<std::size_t>(stellen) - ziffern.size(), '0');
    return text + ziffern;
}

// The integer digits of z, at least one, with separators between groups of three.
std::string Ganzteil(const Dezimalzahl& z, const std::string& tausender)
{
    std::string ganz;
    for (int i = 0; i < z.Punkt; ++i)
        ganz += i < static_cast<int>(z.Ziffern.size()) ? z.Ziffern[static_cast<std::size_t>(i)] : '0';
    if (ganz.empty())
        return "0";
    if (tausender.empty())
        return ganz;
    std::string gruppiert;
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (i > 0 && (ganz.size() - i) % 3 == 0)
            gruppiert += tausender;
        gruppiert += ganz[i];
    }
    return gruppiert;
}

// Plain notation with exactly `nachkommastellen` decimals; a zero has no sign.
std::string Normal(const Dezimalzahl& z, int nachkommastellen, const std::string& tausender,
                   const Gebietsschema& format)
{
    std::string text = (z.Negativ && !z.Null()) ? "-" : "";
    text += Ganzteil(z, tausender);
    if (nachkommastellen > 0) {
        text += format.Dezimaltrenner;
        for (int j = 0; j < nachkommastellen; ++j) {
            const int k = z.Punkt + j;
            text += (k >= 0 && k < static_cast<int>(z.Ziffern.size())) ? z.Ziffern[static_cast<std::size_t>(k)] : '0';
        }
    }
    return text;
}

// One digit, the separator and the mantissa's further digits (at least `mindestens`,
// more when z holds more), "E" and the exponent.
std::string Wissenschaftlich(const Dezimalzahl& z, int mindestens, bool plus_zeigen, int exponentstellen,
                             const Gebietsschema& format)
{
    const std::string ziffern = z.Null() ? "0" : z.Ziffern;
    std::string text = (z.Negativ && !z.Null()) ? "-" : "";
    text += ziffern[0];
    std::string rest = ziffern.substr(1);
    if (static_cast<int>(rest.size()) < mindestens)
        rest.append(static_cast<std::size_t>(mindestens) - rest.size(), '0');
    if (!rest.empty())
        text += format.Dezimaltrenner + rest;
    return text + "E" + Exponent_Text(z.Null() ? 0 : z.Punkt - 1, plus_zeigen, exponentstellen);
}

std::string Allgemein(const Dezimalzahl& z, int genauigkeit, int untergrenze, int exponentstellen,
                      const Gebietsschema& format)
{
    if (z.Null() || (z.Punkt <= genauigkeit && z.Punkt > untergrenze))
        return Normal(z, std::max(0, static_cast<int>(z.Ziffern.size()) - z.Punkt), "", format);
    return Wissenschaftlich(z, 0, false, exponentstellen, format);
}

// Reads an ASCII number with "." as separator, as from_chars does, without its "inf"
// and "nan" spellings. Underflow reads as zero, overflow is refused.
bool Ascii_Lesen(const std::string& text, double& wert)
{
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
        return false;
    const char* ende = text.data() + text.size();
    double gelesen = 0.0;
    auto [zeiger, fehler] = std::from_chars(text.data(), ende, gelesen);
    if (zeiger != ende)
        return false;
    if (fehler == std::errc::result_out_of_range) {
        long double lang = 0.0L;
        auto [zeiger2, fehler2] = std::from_chars(text.data(), ende, lang);
        if (fehler2 != std::errc{} || zeiger2 != ende || lang > DBL_MAX)
            return false;
        gelesen = static_cast<double>(lang);
    } else if (fehler != std::errc{}) {
        return false;
    }
    wert = gelesen;
    return true;
}

bool Gleich_Ohne_Fall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The common reader: blanks around, a sign, NAN / INF, or digits whose decimal separator
// is one of `trenner` (each entry one accepted spelling) and an optional exponent.
template <std::size_t N>
bool Lesen(std::string_view text, const std::array<std::string_view, N>& trenner, double& wert)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return false;
    text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);

    if (Gleich_Ohne_Fall(text, "NAN")) {
        wert = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    bool negativ = false;
    if (text[0] == '+' || text[0] == '-') {
        negativ = text[0] == '-';
        text.remove_prefix(1);
    }
    if (Gleich_Ohne_Fall(text, "INF")) {
        wert = negativ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }

    std::string ascii;
    while (!text.empty()) {
        const auto passend = std::find_if(trenner.begin(), trenner.end(), [&](std::string_view t) {
            return !t.empty() && text.substr(0, t.size()) == t;
        });
        if (passend != trenner.end()) {
            ascii += '.';
            text.remove_prefix(passend->size());
        } else {
            // A point that is not an accepted separator must not read as one.
            ascii += text[0] == '.' ? '#' : text[0];
            text.remove_prefix(1);
        }
    }
    double gelesen = 0.0;
    if (!Ascii_Lesen(ascii, gelesen))
        return false;
    wert = negativ ? -gelesen : gelesen;
    return true;
}

} // namespace

Dezimalzahl Dezimalzahl::Zerlegen(double wert, int genauigkeit)
{
    Dezimalzahl z;
    z.Negativ = std::signbit(wert);
    std::array<char, 64> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::fabs(wert),
                                    std::chars_format::scientific, Quellstellen - 1).ptr;
    const std::string_view text(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            z.Ziffern += c;
    int exponent = 0;
    const auto exponent_text = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    z.Punkt = exponent + 1;
    z.Runden(std::min(genauigkeit, Quellstellen)); // also drops the trailing zeros
    return z;
}

void Dezimalzahl::Runden(int stellen)
{
    if (stellen < static_cast<int>(Ziffern.size())) {
        const bool aufrunden = stellen >= 0 && Ziffern[static_cast<std::size_t>(stellen)] >= '5';
        Ziffern.resize(static_cast<std::size_t>(std::max(stellen, 0)));
        if (aufrunden) {
            while (!Ziffern.empty() && Ziffern.back() == '9')
                Ziffern.pop_back();
            if (Ziffern.empty()) {
                Ziffern = "1";
                ++Punkt;
            } else {
                ++Ziffern.back();
            }
        }
    }
    while (!Ziffern.empty() && Ziffern.back() == '0')
        Ziffern.pop_back();
    if (Ziffern.empty())
        Punkt = 0;
}

std::string Sondertext(double wert)
{
    if (std::isnan(wert))
        return "NAN";
    if (std::isinf(wert))
        return wert < 0 ? "-INF" : "INF";
    return {};
}

std::string Allgemein_Text(double wert, int genauigkeit, int untergrenze, int exponentstellen,
                           const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        return Sondertext(wert);
    const Dezimalzahl z = Dezimalzahl::Zerlegen(wert, genauigkeit);
    return Allgemein(z, genauigkeit, untergrenze, exponentstellen, format);
}

std::string Exponential_Text(double wert, int genauigkeit, int exponentstellen, const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        return Sondertext(wert);
    const Dezimalzahl z = Dezimalzahl::Zerlegen(wert, genauigkeit);
    return Wissenschaftlich(z, genauigkeit - 1, true, exponentstellen, format);
}

std::string Festkomma_Text(double wert, int genauigkeit, int nachkommastellen, bool gruppiert,
                           const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        return Sondertext(wert);
    // One rounding: to the decimals wanted, or to `genauigkeit` significant digits where
    // those end first.
    Dezimalzahl z = Dezimalzahl::Zerlegen(wert, Quellstellen);
    if (z.Punkt > genauigkeit) {
        z.Runden(genauigkeit);
        return Wissenschaftlich(z, 0, false, 0, format);
    }
    z.Runden(std::min(genauigkeit, z.Punkt + nachkommastellen));
    return Normal(z, nachkommastellen, gruppiert ? format.Tausendertrenner : std::string(), format);
}

std::string Format_F(double wert, int nachkommastellen, const Gebietsschema& format)
{
    return Festkomma_Text(wert, Doppelgenauigkeit, std::clamp(nachkommastellen, 0, 18), false, format);
}

std::string Format_G(double wert, int stellen, const Gebietsschema& format)
{
    return Allgemein_Text(wert, std::clamp(stellen, 1, 18), -5, 3, format);
}

std::string Ini_Zahl(double wert, const Gebietsschema& format)
{
    return Allgemein_Text(wert, Doppelgenauigkeit, -4, 0, format);
}

bool Text2Zahl(std::string_view text, double& wert)
{
    return Lesen(text, std::array<std::string_view, 2>{",", "."}, wert);
}

bool Text2Zahl_Lokal(std::string_view text, double& wert, const Gebietsschema& format)
{
    return Lesen(text, std::array<std::string_view, 1>{format.Dezimaltrenner}, wert);
}

std::string Zahl_Kurz(double wert)
{
    if (std::isnan(wert))
        return "nan";
    std::array<char, 32> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr;
    return std::string(puffer.data(), ende);
}

} // namespace fitwerk
