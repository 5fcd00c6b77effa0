#include "csv/CsvFelder.h"

#include "base/Zeichen.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace fitwerk {

namespace {

bool Ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the number's form in a text that already has "." as its separator and reads it.
bool Ascii_Zahl(std::string_view text, double& wert)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    const std::size_t anfang = i;
    std::size_t ziffern = 0;
    for (; i < n && Ziffer(text[i]); ++i)
        ++ziffern;
    if (i < n && text[i] == '.')
        for (++i; i < n && Ziffer(text[i]); ++i)
            ++ziffern;
    if (ziffern == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        for (; i < n && Ziffer(text[i]); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    if (i != n)
        return false;

    // from_chars takes neither a plus sign nor a leading "+" in the exponent's place, so
    // the sign is handled here; "1." and ".5" are fine for it.
    const char* von = text.data() + anfang;
    const char* bis = text.data() + n;
    double gelesen = 0.0;
    const auto [ende, fehler] = std::from_chars(von, bis, gelesen);
    if (fehler == std::errc::result_out_of_range) {
        // Underflow reads as zero (or a subnormal), overflow is no number.
        long double lang = 0.0L;
        const auto [ende2, fehler2] = std::from_chars(von, bis, lang);
        if (fehler2 != std::errc{} || ende2 != bis || std::fabs(lang) > DBL_MAX)
            return false;
        gelesen = static_cast<double>(lang);
    } else if (fehler != std::errc{} || ende != bis) {
        return false;
    }
    wert = negativ ? -gelesen : gelesen;
    return true;
}

} // namespace

std::size_t Feldzahl(std::string_view zeile, char trenner)
{
    return zeile.empty() ? 0 : static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), trenner)) + 1;
}

std::string_view Feld(std::string_view zeile, char trenner, std::size_t index)
{
    std::size_t anfang = 0;
    for (std::size_t k = 0; k < index; ++k) {
        anfang = zeile.find(trenner, anfang);
        if (anfang == std::string_view::npos)
            return {};
        ++anfang;
    }
    return zeile.substr(anfang, zeile.find(trenner, anfang) - anfang);
}

void Felder_Teilen(std::string_view zeile, char trenner, std::vector<std::string_view>& felder)
{
    felder.clear();
    if (zeile.empty())
        return;
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = zeile.find(trenner, anfang);
        felder.push_back(zeile.substr(anfang, ende - anfang));
        if (ende == std::string_view::npos)
            return;
        anfang = ende + 1;
    }
}

bool Leere_Zeile(std::string_view zeile, char trenner)
{
    return std::all_of(zeile.begin(), zeile.end(), [trenner](char c) { return c == trenner || c == ' ' || c == '\t'; });
}

std::string_view Textmarker_Entfernen(std::string_view feld, char marker)
{
    feld = Getrimmt(feld);
    if (marker != '\0' && feld.size() >= 2 && feld.front() == marker && feld.back() == marker)
        feld = feld.substr(1, feld.size() - 2);
    return feld;
}

std::vector<std::string> Felder_Mit_Markern(std::string_view zeile, char trenner, char marker)
{
    std::vector<std::string> felder;
    if (zeile.empty())
        return felder;
    const auto blank = [trenner](char c) { return c != trenner && (c == ' ' || c == '\t'); };
    std::size_t i = 0;
    const std::size_t n = zeile.size();
    for (;;) {
        std::string feld;
        while (i < n && blank(zeile[i]))
            ++i;
        if (marker != '\0' && i < n && zeile[i] == marker) {
            // Up to the marker that is not doubled; what follows it up to the separator
            // is kept as well, so no character is lost on a malformed line.
            for (++i; i < n; ++i) {
                if (zeile[i] != marker)
                    feld += zeile[i];
                else if (i + 1 < n && zeile[i + 1] == marker)
                    feld += zeile[++i];
                else {
                    ++i;
                    break;
                }
            }
        }
        const std::size_t ende = std::min(zeile.find(trenner, i), n);
        feld += zeile.substr(i, ende - i);
        felder.emplace_back(Getrimmt(feld));
        if (ende == n)
            return felder;
        i = ende + 1;
    }
}

bool Csv_Zahl(std::string_view feld, char dezimal, char gruppe, double& wert)
{
    // The text is copied with "." as the only separator; a point that is not the
    // decimal separator (nor dropped as grouping) must not read as one.
    std::array<char, 64> kurz{};
    std::string lang;
    char* ziel = kurz.data();
    if (feld.size() > kurz.size()) {
        lang.resize(feld.size());
        ziel = lang.data();
    }
    std::size_t n = 0;
    for (const char c : feld) {
        if (c == gruppe && gruppe != '\0')
            continue;
        if (c == dezimal)
            ziel[n++] = '.';
        else
            ziel[n++] = c == '.' ? '#' : c;
    }
    return Ascii_Zahl(std::string_view(ziel, n), wert);
}

bool Csv_Zahlfeld(std::string_view feld)
{
    double wert = 0;
    return Csv_Zahl(feld, '.', '\0', wert) || Csv_Zahl(feld, ',', '\0', wert);
}

} // namespace fitwerk
