#include "csv/CsvRaten.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace fitwerk {

namespace {

// Enough lines to see past a heading and a units line, few enough for a huge file.
constexpr std::size_t Probezeilen = 100;

// A field the import can read as a number with one of the two decimal separators.
bool Zahlfeld(std::string_view feld)
{
    double wert = 0;
    return Csv_Zahl(feld, '.', '\0', wert) || Csv_Zahl(feld, ',', '\0', wert);
}

struct Bewertung {
    char Trenner = ';';
    std::size_t Erste = 0;        // first line (from 0) with two numbers
    std::vector<int> Zahlspalten; // columns (from 0) holding numbers in most data lines
    double Anteil = 0;            // numeric columns among all columns of the data lines
};

Bewertung Bewerten(const std::vector<std::string_view>& zeilen, char trenner)
{
    Bewertung b;
    b.Trenner = trenner;
    const auto zahlen_in = [&](std::string_view zeile) {
        std::size_t n = 0;
        for (std::size_t j = 0, felder = Feldzahl(zeile, trenner); j < felder; ++j)
            n += Zahlfeld(Feld(zeile, trenner, j)) ? 1 : 0;
        return n;
    };
    while (b.Erste < zeilen.size() && zahlen_in(zeilen[b.Erste]) < 2)
        ++b.Erste;
    if (b.Erste == zeilen.size())
        return b;

    std::vector<std::size_t> treffer;
    std::size_t datenzeilen = 0;
    std::size_t felder_gesamt = 0;
    for (std::size_t i = b.Erste; i < zeilen.size(); ++i) {
        if (zeilen[i].empty())
            continue;
        ++datenzeilen;
        const std::size_t felder = Feldzahl(zeilen[i], trenner);
        felder_gesamt += felder;
        treffer.resize(std::max(treffer.size(), felder));
        for (std::size_t j = 0; j < felder; ++j)
            treffer[j] += Zahlfeld(Feld(zeilen[i], trenner, j)) ? 1 : 0;
    }
    for (std::size_t j = 0; j < treffer.size(); ++j)
        if (2 * treffer[j] > datenzeilen)
            b.Zahlspalten.push_back(static_cast<int>(j));
    const double mittlere_felder = static_cast<double>(felder_gesamt) / static_cast<double>(datenzeilen);
    b.Anteil = static_cast<double>(b.Zahlspalten.size()) / mittlere_felder;
    return b;
}

// A running number (1, 2, 3, ... or from any start, one up from line to line) numbers the
// lines rather than measuring anything.
bool Laufende_Nummer(const std::vector<std::string_view>& zeilen, const Bewertung& b, int spalte)
{
    double vorige = 0;
    std::size_t gezaehlt = 0;
    for (std::size_t i = b.Erste; i < zeilen.size(); ++i) {
        if (zeilen[i].empty())
            continue;
        double wert = 0;
        if (!Csv_Zahl(Feld(zeilen[i], b.Trenner, static_cast<std::size_t>(spalte)), '.', '\0', wert) ||
            (gezaehlt > 0 && wert != vorige + 1) || wert != static_cast<double>(static_cast<long long>(wert)))
            return false;
        vorige = wert;
        ++gezaehlt;
    }
    return gezaehlt >= 2;
}

// More numeric columns win, weighed by how much of each line they make up: "1,5;2,3"
// split at the comma gives numbers too, but beside a field that is none.
bool Besser(const Bewertung& a, const Bewertung& b)
{
    const double wert_a = static_cast<double>(a.Zahlspalten.size()) * a.Anteil;
    const double wert_b = static_cast<double>(b.Zahlspalten.size()) * b.Anteil;
    return wert_a > wert_b + 1e-9;
}

// The decimal separator the numbers of the chosen columns use: the comma when a number
// ends its digits with one, the point likewise; integers alone leave it open.
Dezimalmodus Dezimal_Raten(const std::vector<std::string_view>& zeilen, const Bewertung& b)
{
    if (b.Trenner == ',')
        return Dezimalmodus::Punkt;
    std::size_t komma = 0;
    std::size_t punkt = 0;
    for (std::size_t i = b.Erste; i < zeilen.size(); ++i)
        for (const int j : b.Zahlspalten) {
            const std::string_view feld = Feld(zeilen[i], b.Trenner, static_cast<std::size_t>(j));
            const std::size_t stelle = feld.find_last_of(".,");
            if (stelle == std::string_view::npos || !Zahlfeld(feld))
                continue;
            (feld[stelle] == ',' ? komma : punkt) += 1;
        }
    if (komma == 0 && punkt == 0)
        return Dezimalmodus::Automatisch;
    return komma > punkt ? Dezimalmodus::Komma : Dezimalmodus::Punkt;
}

} // namespace

CsvFormat Csv_Format_Raten(const CsvInhalt& inhalt, const CsvFormat& vorgabe)
{
    std::vector<std::string_view> zeilen;
    for (std::size_t i = 0; i < inhalt.Zeilenzahl() && zeilen.size() < Probezeilen; ++i)
        zeilen.push_back(inhalt.Zeile(i));

    // Ties keep the earlier separator: the German spreadsheet's ";" first.
    constexpr std::array<char, 4> kandidaten{';', '\t', ',', ' '};
    Bewertung beste = Bewerten(zeilen, kandidaten[0]);
    for (std::size_t k = 1; k < kandidaten.size(); ++k) {
        Bewertung b = Bewerten(zeilen, kandidaten[k]);
        if (Besser(b, beste))
            beste = std::move(b);
    }
    CsvFormat format = vorgabe;
    if (beste.Zahlspalten.size() < 2)
        return format;
    format.Feldtrenner = beste.Trenner;
    format.Startzeile = static_cast<int>(beste.Erste) + 1;
    // With two measured columns beside it, a leading running number is passed over.
    const std::size_t erste = beste.Zahlspalten.size() > 2 && Laufende_Nummer(zeilen, beste, beste.Zahlspalten[0]) ? 1 : 0;
    format.SpalteX = beste.Zahlspalten[erste] + 1;
    format.SpalteY = beste.Zahlspalten[erste + 1] + 1;
    format.Dezimal = Dezimal_Raten(zeilen, beste);
    return format;
}

CsvFormat Csv_Anfang_Raten(std::string_view anfang, bool ganz, const CsvFormat& vorgabe)
{
    if (!ganz) {
        const std::size_t ende = anfang.find_last_of("\r\n");
        anfang = anfang.substr(0, ende == std::string_view::npos ? 0 : ende);
    }
    return Csv_Format_Raten(Csv_Lesen(anfang, vorgabe), vorgabe);
}

} // namespace fitwerk
