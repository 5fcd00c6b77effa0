#include "base/Zahlformat.h"

#include "base/Zeichen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace fitwerk {

namespace {

// Texts show at most this many significant digits (the digit fields cap there).
constexpr int Hoechststellen = 18;
// Enough digits of a value to tell an exact decimal halfway point (5 followed by zeros)
// from a double merely near one: no double that is not on a halfway point of at most 18
// significant digits comes that close to it.
constexpr int Pruefstellen = 41;

// The digits of |wert| as std::to_chars writes them with `stellen` significant digits,
// correctly rounded from the binary value (an exact tie to even), and its exponent.
struct Druck {
    std::array<char, Pruefstellen> Ziffern{};
    int Anzahl = 0;
    int Exponent = 0;
};

Druck Drucken(double betrag, int stellen)
{
    std::array<char, 64> puffer{};
    const auto ende =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag, std::chars_format::scientific, stellen - 1)
            .ptr;
    Druck d;
    const char* p = puffer.data();
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.')
            d.Ziffern[static_cast<std::size_t>(d.Anzahl++)] = *p;
    const bool negativ = p + 1 < ende && p[1] == '-';
    for (p += 2; p < ende; ++p)
        d.Exponent = d.Exponent * 10 + (*p - '0');
    if (negativ)
        d.Exponent = -d.Exponent;
    return d;
}

// Whether the digits after the first `stellen` are exactly 5 followed by zeros.
bool Genau_Halb(const Druck& d, int stellen)
{
    if (stellen < 0 || stellen >= d.Anzahl || d.Ziffern[static_cast<std::size_t>(stellen)] != '5')
        return false;
    for (int i = stellen + 1; i < d.Anzahl; ++i)
        if (d.Ziffern[static_cast<std::size_t>(i)] != '0')
            return false;
    return true;
}

Dezimalzahl Aus_Druck(const Druck& d, int stellen, bool negativ)
{
    Dezimalzahl z;
    z.Negativ = negativ;
    for (int i = 0; i < std::min(d.Anzahl, stellen + 1); ++i)
        z.Ziffern.push_back(d.Ziffern[static_cast<std::size_t>(i)]);
    z.Punkt = d.Exponent + 1;
    return z;
}

// Delphi's fixed format for doubles works with 15 significant digits.
constexpr int Doppelgenauigkeit = 15;

void Exponent_Anhaengen(std::string& text, int exponent, bool plus_zeigen, int stellen)
{
    if (exponent < 0)
        text += '-';
    else if (plus_zeigen)
        text += '+';
    std::array<char, 12> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), exponent < 0 ? -exponent : exponent).ptr;
    const auto laenge = static_cast<int>(ende - puffer.data());
    if (laenge < stellen)
        text.append(static_cast<std::size_t>(stellen - laenge), '0');
    text.append(puffer.data(), ende);
}

// The integer digits of z, at least one, with separators between groups of three.
void Ganzteil_Anhaengen(std::string& text, const Dezimalzahl& z, const std::string& tausender)
{
    if (z.Punkt <= 0) {
        text += '0';
        return;
    }
    const auto stellen = static_cast<std::size_t>(z.Punkt);
    const std::string_view ziffern = std::string_view(z.Ziffern).substr(0, stellen);
    if (tausender.empty()) {
        text += ziffern;
        text.append(stellen - ziffern.size(), '0');
        return;
    }
    for (std::size_t i = 0; i < stellen; ++i) {
        if (i > 0 && (stellen - i) % 3 == 0)
            text += tausender;
        text += i < ziffern.size() ? ziffern[i] : '0';
    }
}

// Plain notation with exactly `nachkommastellen` decimals; a zero has no sign.
void Normal(std::string& text, const Dezimalzahl& z, int nachkommastellen, const std::string& tausender,
            const Gebietsschema& format)
{
    if (z.Negativ && !z.Null())
        text += '-';
    Ganzteil_Anhaengen(text, z, tausender);
    if (nachkommastellen <= 0)
        return;
    text += format.Dezimaltrenner;
    // Decimal k (from 0) is digit Punkt + k of z: zeros before the digits, zeros after.
    const int anzahl = static_cast<int>(z.Ziffern.size());
    const int vorne = std::clamp(-z.Punkt, 0, nachkommastellen);
    const int von = std::max(z.Punkt, 0);
    const int bis = std::clamp(z.Punkt + nachkommastellen, von, std::max(anzahl, von));
    text.append(static_cast<std::size_t>(vorne), '0');
    if (bis > von)
        text += std::string_view(z.Ziffern).substr(static_cast<std::size_t>(von), static_cast<std::size_t>(bis - von));
    text.append(static_cast<std::size_t>(nachkommastellen - vorne - (bis - von)), '0');
}

// One digit, the separator and the mantissa's further digits (at least `mindestens`,
// more when z holds more), "E" and the exponent.
void Wissenschaftlich(std::string& text, const Dezimalzahl& z, int mindestens, bool plus_zeigen,
                      int exponentstellen, const Gebietsschema& format)
{
    const std::string_view ziffern = z.Null() ? std::string_view("0") : std::string_view(z.Ziffern);
    if (z.Negativ && !z.Null())
        text += '-';
    text += ziffern[0];
    const std::string_view rest = ziffern.substr(1);
    const std::size_t auffuellen =
        static_cast<int>(rest.size()) < mindestens ? static_cast<std::size_t>(mindestens) - rest.size() : 0;
    if (!rest.empty() || auffuellen > 0) {
        text += format.Dezimaltrenner;
        text += rest;
        text.append(auffuellen, '0');
    }
    text += 'E';
    Exponent_Anhaengen(text, z.Null() ? 0 : z.Punkt - 1, plus_zeigen, exponentstellen);
}

void Allgemein(std::string& text, const Dezimalzahl& z, int genauigkeit, int untergrenze, int exponentstellen,
               const Gebietsschema& format)
{
    if (z.Null() || (z.Punkt <= genauigkeit && z.Punkt > untergrenze))
        Normal(text, z, std::max(0, static_cast<int>(z.Ziffern.size()) - z.Punkt), "", format);
    else
        Wissenschaftlich(text, z, 0, false, exponentstellen, format);
}

void Allgemein_Anhaengen(std::string& text, double wert, int genauigkeit, int untergrenze, int exponentstellen,
                         const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        text += Sondertext(wert);
    else
        Allgemein(text, Dezimalzahl::Zerlegen(wert, genauigkeit), genauigkeit, untergrenze, exponentstellen, format);
}

// The shortest digits that read back as the same double, as std::to_chars finds them.
Dezimalzahl Kuerzeste(double wert)
{
    std::array<char, 64> puffer{};
    const auto ende =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::fabs(wert), std::chars_format::scientific).ptr;
    Druck d;
    const char* p = puffer.data();
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.')
            d.Ziffern[static_cast<std::size_t>(d.Anzahl++)] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), ende, exponent);
    d.Exponent = exponent;
    Dezimalzahl z = Aus_Druck(d, d.Anzahl, std::signbit(wert));
    z.Runden(d.Anzahl); // drops trailing zeros
    return z;
}

// Whether the digits read back as exactly `wert`.
bool Liest_Zurueck(const Dezimalzahl& z, double wert)
{
    if (z.Null())
        return wert == 0.0;
    std::array<char, 48> puffer{};
    std::size_t n = 0;
    puffer[n++] = '.';
    for (std::size_t i = 0; i < z.Ziffern.size(); ++i)
        puffer[n++] = z.Ziffern[i];
    puffer[n++] = 'e';
    n = static_cast<std::size_t>(std::to_chars(puffer.data() + n, puffer.data() + puffer.size(), z.Punkt).ptr - puffer.data());
    double gelesen = 0.0;
    const auto [zeiger, fehler] = std::from_chars(puffer.data(), puffer.data() + n, gelesen);
    return fehler == std::errc{} && (z.Negativ ? -gelesen : gelesen) == wert;
}

// Reads an ASCII number with "." as separator, as from_chars does, without its "inf"
// and "nan" spellings. Underflow reads as zero, overflow is refused.
bool Ascii_Lesen(std::string_view text, double& wert)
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


// The common reader: blanks around, a sign, NAN / INF, or digits whose decimal separator
// is one of `trenner` (each entry one accepted spelling) and an optional exponent.
template <std::size_t N>
bool Lesen(std::string_view text, const std::array<std::string_view, N>& trenner, double& wert)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return false;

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

    // The ASCII form is never longer than the text; numbers as files hold them fit on the stack.
    std::array<char, 64> puffer{};
    std::string lang;
    char* ascii = puffer.data();
    if (text.size() > puffer.size()) {
        lang.resize(text.size());
        ascii = lang.data();
    }
    std::size_t laenge = 0;
    const bool einzeln = std::all_of(trenner.begin(), trenner.end(), [](std::string_view t) { return t.size() == 1; });
    if (einzeln) {
        // Separators of one character each, as almost every locale has: one pass.
        for (const char c : text) {
            const bool ist_trenner = std::any_of(trenner.begin(), trenner.end(), [c](std::string_view t) { return t[0] == c; });
            ascii[laenge++] = ist_trenner ? '.' : c == '.' ? '#' : c;
        }
        text = {};
    }
    while (!text.empty()) {
        const char c = text[0];
        const auto passend = std::find_if(trenner.begin(), trenner.end(), [&](std::string_view t) {
            return !t.empty() && t[0] == c && text.starts_with(t);
        });
        if (passend != trenner.end()) {
            ascii[laenge++] = '.';
            text.remove_prefix(passend->size());
        } else {
            // A point that is not an accepted separator must not read as one.
            ascii[laenge++] = c == '.' ? '#' : c;
            text.remove_prefix(1);
        }
    }
    double gelesen = 0.0;
    if (!Ascii_Lesen(std::string_view(ascii, laenge), gelesen))
        return false;
    wert = negativ ? -gelesen : gelesen;
    return true;
}

} // namespace

Dezimalzahl Dezimalzahl::Zerlegen(double wert, int genauigkeit)
{
    const bool negativ = std::signbit(wert);
    const double betrag = std::fabs(wert);
    const int stellen = std::clamp(genauigkeit, 1, Hoechststellen);
    if (betrag == 0.0) {
        Dezimalzahl null;
        null.Negativ = negativ;
        return null;
    }
    // One digit more than wanted, correctly rounded. Unless that digit is 5, rounding it
    // away gives what rounding the binary value gives: one rounding.
    const Druck mehr = Drucken(betrag, stellen + 1);
    if (mehr.Ziffern[static_cast<std::size_t>(stellen)] != '5' || Genau_Halb(Drucken(betrag, Pruefstellen), stellen)) {
        Dezimalzahl z = Aus_Druck(mehr, stellen, negativ);
        z.Runden(stellen); // a tie goes away from zero
        return z;
    }
    // Near a halfway point but not on it: to_chars rounds the binary value correctly.
    Dezimalzahl z = Aus_Druck(Drucken(betrag, stellen), stellen, negativ);
    z.Runden(stellen); // drops the trailing zeros
    return z;
}

Dezimalzahl Dezimalzahl::Zerlegen_Fest(double wert, int genauigkeit, int nachkommastellen)
{
    const double betrag = std::fabs(wert);
    if (betrag == 0.0)
        return Zerlegen(wert, genauigkeit);
    // Seventeen digits tell the exponent of every double exactly.
    const int punkt = Drucken(betrag, 17).Exponent + 1;
    const int stellen = std::min(genauigkeit, punkt + nachkommastellen);
    if (stellen >= 1)
        return Zerlegen(wert, stellen);
    // The wanted decimals end before the first digit: 0, or one unit of the last decimal
    // when the value reaches half of it.
    Dezimalzahl z;
    z.Negativ = std::signbit(wert);
    if (stellen == 0) {
        const Druck genau = Drucken(betrag, Pruefstellen);
        if (genau.Ziffern[0] >= '5') {
            z.Ziffern.push_back('1');
            z.Punkt = punkt + 1;
        }
    }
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
                Ziffern.push_back('1');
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
    std::string text;
    Allgemein_Anhaengen(text, wert, genauigkeit, untergrenze, exponentstellen, format);
    return text;
}

std::string Exponential_Text(double wert, int genauigkeit, int exponentstellen, const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        return Sondertext(wert);
    std::string text;
    Wissenschaftlich(text, Dezimalzahl::Zerlegen(wert, genauigkeit), genauigkeit - 1, true, exponentstellen, format);
    return text;
}

std::string Festkomma_Text(double wert, int genauigkeit, int nachkommastellen, bool gruppiert,
                           const Gebietsschema& format)
{
    if (!std::isfinite(wert))
        return Sondertext(wert);
    // One rounding: to the decimals wanted, or to `genauigkeit` significant digits where
    // those end first.
    const Dezimalzahl z = Dezimalzahl::Zerlegen_Fest(wert, genauigkeit, nachkommastellen);
    std::string text;
    if (z.Punkt > genauigkeit)
        Wissenschaftlich(text, z, 0, false, 0, format);
    else
        Normal(text, z, nachkommastellen, gruppiert ? format.Tausendertrenner : std::string(), format);
    return text;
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
    std::string text;
    Ini_Zahl_Anhaengen(text, wert, format);
    return text;
}

void Ini_Zahl_Anhaengen(std::string& text, double wert, const Gebietsschema& format)
{
    if (!std::isfinite(wert)) {
        text += Sondertext(wert);
        return;
    }
    // Fifteen digits as ever, so files stay as they were; where those do not give the
    // value back (1.7976931348623157E308), the shortest digits that do. For a normal double
    // the two agree: fifteen-digit decimals lie further apart than two doubles, so the
    // shortest digits, when there are at most fifteen, are the nearest fifteen-digit
    // decimal; and when fifteen read back, the shortest have no more. Only subnormal values
    // need the check.
    Dezimalzahl z;
    if (std::fabs(wert) >= DBL_MIN) {
        z = Kuerzeste(wert);
    } else {
        z = Dezimalzahl::Zerlegen(wert, Doppelgenauigkeit);
        if (!Liest_Zurueck(z, wert))
            z = Kuerzeste(wert);
    }
    Allgemein(text, z, Doppelgenauigkeit, -4, 0, format);
}

bool Text2Zahl(std::string_view text, double& wert)
{
    // A number as files hold it (a sign, then digits or a separator first and last) is
    // converted at once; from_chars refuses whatever else it holds, as the common reader
    // would. Blanks around, NAN, INF and long texts take the common reader.
    const auto ziffer = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    std::array<char, 64> ascii; // filled below as far as it is read
    const std::size_t vorzeichen = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() <= vorzeichen || text.size() - vorzeichen > ascii.size() || !ziffer(text[vorzeichen]) ||
        !ziffer(text.back()))
        return Lesen(text, std::array<std::string_view, 2>{",", "."}, wert);
    const std::size_t laenge = text.size() - vorzeichen;
    std::memcpy(ascii.data(), text.data() + vorzeichen, laenge);
    // The first comma is the separator; a second one ends the number early, so from_chars
    // refuses it as the common reader does.
    if (auto* komma = static_cast<char*>(std::memchr(ascii.data(), ',', laenge)))
        *komma = '.';
    double gelesen = 0.0;
    if (!Ascii_Lesen(std::string_view(ascii.data(), laenge), gelesen))
        return false;
    wert = text[0] == '-' ? -gelesen : gelesen;
    return true;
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
