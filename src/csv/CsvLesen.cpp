#include "csv/CsvLesen.h"

#include "base/Datei.h"
#include "base/Zeichen.h"
#include "data/TDaten.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace fitwerk {

namespace {

constexpr double Keine_Zahl = std::numeric_limits<double>::quiet_NaN();

// Lines between two reports of progress: often enough for a smooth bar, rare enough to
// cost nothing.
constexpr std::size_t Meldeabstand = 1 << 15;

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

// The fields X and Y of one line, found in one pass over it.
struct Zeilenfelder {
    std::size_t Anzahl = 0;
    std::string_view X;
    std::string_view Y;
    bool X_da = false;
    bool Y_da = false;
};

Zeilenfelder Teilen(std::string_view zeile, char trenner, long long ix, long long iy)
{
    Zeilenfelder f;
    if (zeile.empty())
        return f;
    std::size_t anfang = 0;
    for (long long k = 0;; ++k) {
        std::size_t ende = zeile.find(trenner, anfang);
        const bool letztes = ende == std::string_view::npos;
        if (letztes)
            ende = zeile.size();
        if (k == ix) {
            f.X = zeile.substr(anfang, ende - anfang);
            f.X_da = true;
        }
        if (k == iy) {
            f.Y = zeile.substr(anfang, ende - anfang);
            f.Y_da = true;
        }
        ++f.Anzahl;
        if (letztes)
            return f;
        anfang = ende + 1;
    }
}

// A missing field converts like text that is no number.
bool Wert(bool da, std::string_view feld, char dezimal, char gruppe, double& wert)
{
    return da && Csv_Zahl(feld, dezimal, gruppe, wert);
}

void Werte_Anhaengen(CsvInhalt& inhalt, const Zeilenfelder& f, Dezimalmodus modus)
{
    double x = Keine_Zahl;
    double y = Keine_Zahl;
    switch (modus) {
    case Dezimalmodus::Punkt:
        Wert(f.X_da, f.X, '.', ',', x);
        Wert(f.Y_da, f.Y, '.', ',', y);
        break;
    case Dezimalmodus::Komma:
        Wert(f.X_da, f.X, ',', '.', x);
        Wert(f.Y_da, f.Y, ',', '.', y);
        break;
    case Dezimalmodus::Automatisch: {
        // Both values must read with the comma; otherwise each tries the point alone.
        double kx = Keine_Zahl;
        double ky = Keine_Zahl;
        if (Wert(f.X_da, f.X, ',', '\0', kx) && Wert(f.Y_da, f.Y, ',', '\0', ky)) {
            x = kx;
            y = ky;
        } else {
            Wert(f.X_da, f.X, '.', '\0', x);
            Wert(f.Y_da, f.Y, '.', '\0', y);
        }
        break;
    }
    }
    inhalt.X.push_back(x);
    inhalt.Y.push_back(y);
}

} // namespace

char Feldtrenner_Zeichen(int index)
{
    constexpr std::array<char, 4> zeichen{'\t', ',', ';', ' '};
    return index >= 0 && index < static_cast<int>(zeichen.size()) ? zeichen[static_cast<std::size_t>(index)] : ';';
}

char Textmarker_Zeichen(int index)
{
    if (index == 0)
        return '\0';
    return index == 1 ? '\'' : '"';
}

Dezimalmodus Dezimalmodus_von(int index)
{
    if (index == 0)
        return Dezimalmodus::Punkt;
    return index == 1 ? Dezimalmodus::Komma : Dezimalmodus::Automatisch;
}

int Feldtrenner_Index(char trenner)
{
    for (int i = 0; i < 4; ++i)
        if (Feldtrenner_Zeichen(i) == trenner)
            return i;
    return 2;
}

int Dezimalmodus_Index(Dezimalmodus modus)
{
    for (int i = 0; i < 2; ++i)
        if (Dezimalmodus_von(i) == modus)
            return i;
    return 2;
}

std::string_view CsvInhalt::Zeile(std::size_t i) const
{
    const std::string_view text(Text);
    const std::size_t anfang = Zeilenanfaenge[i];
    const std::size_t ende = text.find_first_of("\r\n", anfang);
    return text.substr(anfang, (ende == std::string_view::npos ? text.size() : ende) - anfang);
}

namespace {

// Text without a byte-order mark that is valid UTF-8 (plain ASCII included) needs no
// conversion: the bytes are kept as they are instead of being copied.
std::string Dekodieren(std::string bytes, Textkodierung& kodierung)
{
    const unsigned char erstes = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    const bool markiert = erstes == 0xEF || erstes == 0xFF || erstes == 0xFE;
    if (!markiert && Ist_Utf8(bytes)) {
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        kodierung = ascii ? Textkodierung::Windows1252 : Textkodierung::Utf8;
        return bytes;
    }
    return Text_Dekodieren_Erkennen(bytes, kodierung);
}

CsvInhalt Aufteilen(std::string bytes, const CsvFormat& format, const Fortschritt& fortschritt)
{
    CsvInhalt inhalt;
    inhalt.Text = Dekodieren(std::move(bytes), inhalt.Kodierung);
    const std::string_view text(inhalt.Text);
    // One allocation for each list instead of a chain of growing copies.
    const auto zeilen = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    inhalt.Zeilenanfaenge.reserve(zeilen);
    inhalt.X.reserve(zeilen);
    inhalt.Y.reserve(zeilen);

    const long long ix = static_cast<long long>(format.SpalteX) - 1;
    const long long iy = static_cast<long long>(format.SpalteY) - 1;
    const std::size_t erste = format.Startzeile > 1 ? static_cast<std::size_t>(format.Startzeile) - 1 : 0;

    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nummer = inhalt.Zeilenanfaenge.size();
        if (fortschritt && nummer % Meldeabstand == 0 && nummer > 0 && !fortschritt(pos, text.size())) {
            inhalt.Vollstaendig = false;
            break;
        }
        std::size_t ende = pos;
        while (ende < text.size() && text[ende] != '\n' && text[ende] != '\r')
            ++ende;
        const Zeilenfelder felder = Teilen(text.substr(pos, ende - pos), format.Feldtrenner, ix, iy);
        inhalt.Zeilenanfaenge.push_back(pos);
        if (felder.Anzahl > inhalt.Spaltenzahl)
            inhalt.Spaltenzahl = felder.Anzahl;
        if (nummer >= erste)
            Werte_Anhaengen(inhalt, felder, format.Dezimal);

        pos = ende;
        if (pos < text.size() && text[pos++] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    if (fortschritt && inhalt.Vollstaendig)
        fortschritt(text.size(), text.size());
    return inhalt;
}

} // namespace

CsvInhalt Csv_Lesen(std::string_view bytes, const CsvFormat& format, const Fortschritt& fortschritt)
{
    return Aufteilen(std::string(bytes), format, fortschritt);
}

CsvInhalt Csv_Datei_Lesen(const std::string& pfad, const CsvFormat& format, const Fortschritt& fortschritt)
{
    return Aufteilen(Datei_Lesen(pfad), format, fortschritt);
}

void Csv_Uebernehmen(const CsvInhalt& inhalt, TDaten& daten)
{
    const int anzahl = static_cast<int>(inhalt.X.size());
    daten.Clear();
    daten.SetAnzahl(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        daten.SetX(i, inhalt.X[static_cast<std::size_t>(i)]);
        daten.SetY(i, inhalt.Y[static_cast<std::size_t>(i)]);
    }
    daten.Sort(true);
}

std::size_t Csv_Ohne_Zahl(const CsvInhalt& inhalt)
{
    std::size_t ohne = 0;
    for (std::size_t i = 0; i < inhalt.X.size(); ++i)
        ohne += std::isnan(inhalt.X[i]) || std::isnan(inhalt.Y[i]) ? 1 : 0;
    return ohne;
}

std::size_t Feldzahl(std::string_view zeile, char trenner)
{
    return Teilen(zeile, trenner, -1, -1).Anzahl;
}

std::string_view Feld(std::string_view zeile, char trenner, std::size_t index)
{
    return Teilen(zeile, trenner, static_cast<long long>(index), -1).X;
}

std::string_view Textmarker_Entfernen(std::string_view feld, char marker)
{
    feld = Getrimmt(feld);
    if (marker != '\0' && feld.size() >= 2 && feld.front() == marker && feld.back() == marker)
        feld = feld.substr(1, feld.size() - 2);
    return feld;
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

} // namespace fitwerk
