#pragma once

#include "base/Zeichen.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fitwerk {

// One line of an INI file as the reader sees it: trimmed; empty lines and lines that begin
// with ";" carry nothing; "[name]" starts a section; any other line is an entry, split at
// its first "=" into a trimmed name and value (without "=", the whole line is the name).
struct IniZeile {
    enum class Art { Nichts, Abschnitt, Eintrag };
    Art Zeilenart = Art::Nichts;
    std::string_view Name; // section or entry name
    std::string_view Wert;
    bool Ohne_Gleich = false;

    static IniZeile Zerlegen(std::string_view zeile)
    {
        IniZeile z;
        zeile = Getrimmt(zeile);
        if (zeile.empty() || zeile[0] == ';')
            return z;
        if (zeile.size() >= 2 && zeile.front() == '[' && zeile.back() == ']') {
            z.Zeilenart = Art::Abschnitt;
            z.Name = Getrimmt(zeile.substr(1, zeile.size() - 2));
            return z;
        }
        z.Zeilenart = Art::Eintrag;
        const auto gleich = zeile.find('=');
        if (gleich == std::string_view::npos) {
            z.Name = zeile;
            z.Ohne_Gleich = true;
        } else {
            z.Name = Getrimmt(zeile.substr(0, gleich));
            z.Wert = Getrimmt(zeile.substr(gleich + 1));
        }
        return z;
    }

    // Calls f with every line of text; CR, LF and CR LF end a line. The empty lines between
    // a lone CR and LF carry nothing, so every CR or LF may simply end one. f returns false
    // to stop.
    template <class F>
    static void Zeilen(std::string_view text, F&& f)
    {
        const char* p = text.data();
        const char* const ende = p + text.size();
        while (p < ende) {
            const char* z = Zeilenende(p, ende);
            if (z > p && !f(std::string_view(p, static_cast<std::size_t>(z - p))))
                return;
            p = z + 1;
        }
    }

    // High bits of the bytes of an eight-byte word (read little-endian) that equal c. A
    // borrow can mark a byte above the first hit, never one below it: the lowest mark is
    // always a true one.
    static constexpr std::uint64_t Bytetreffer(std::uint64_t wort, char c)
    {
        constexpr std::uint64_t Einsen = 0x0101010101010101u;
        constexpr std::uint64_t Hoch = 0x8080808080808080u;
        const std::uint64_t x = wort ^ (Einsen * static_cast<unsigned char>(c));
        return (x - Einsen) & ~x & Hoch;
    }

    // The first CR or LF from p on, or ende; eight bytes at a time, as files are large.
    static const char* Zeilenende(const char* p, const char* ende)
    {
        while (std::endian::native == std::endian::little && ende - p >= 8) {
            std::uint64_t wort = 0;
            std::memcpy(&wort, p, 8);
            const std::uint64_t treffer = Bytetreffer(wort, '\r') | Bytetreffer(wort, '\n');
            if (treffer != 0)
                return p + std::countr_zero(treffer) / 8; // the first byte is the lowest
            p += 8;
        }
        while (p < ende && *p != '\n' && *p != '\r')
            ++p;
        return p;
    }
};

} // namespace fitwerk
