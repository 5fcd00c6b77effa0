#pragma once

#include <algorithm>
#include <string_view>

namespace fitwerk {

// Byte-wise helpers for the ASCII part of a text. Unlike <cctype> they never depend on
// the locale, so files read the same everywhere.

// Blanks and control characters count as white space.
constexpr bool Leerraum(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr char Klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool Buchstabe_oder_Ziffer(char c)
{
    return (c >= '0' && c <= '9') || (Klein(c) >= 'a' && Klein(c) <= 'z');
}

// The text without the white space around it.
constexpr std::string_view Getrimmt(std::string_view text)
{
    while (!text.empty() && Leerraum(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Leerraum(text.back()))
        text.remove_suffix(1);
    return text;
}

// Equal but for the case of ASCII letters.
constexpr bool Gleich_Ohne_Fall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Klein(x) == Klein(y); });
}

} // namespace fitwerk
