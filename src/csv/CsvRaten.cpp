#include "csv/CsvRaten.h"

#include "base/Zeichen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace fitwerk {

namespace {

// Enough lines to see past a heading and a units line, few enough for a huge file.
constexpr std::size_t Probezeilen = 100;

// Integers up to 2^53 are exact in a double, and so is one more.
constexpr double Groesste_Ganzzahl = 9007199254740992.0;

using Felder = std::vector<std::string_view>;

struct Bewertung {
    char Trenner = ';';
    std::vector<Felder> Zeilen;   // every sample line split once
    std::size_t Erste = 0;        // first line (from 0) with two numbers
    std::vector<int> Zahlspalten; // columns (from 0) holding numbers in most data lines
    double Anteil = 0;            // numeric columns among all columns of the data lines
};

std::size_t Zahlen_In(const Felder& felder)
{
    return static_cast<std::size_t>(std::count_if(felder.begin(), felder.end(), Csv_Zahlfeld));
}

// The field `spalte` of a line, empty where the line has fewer.
std::string_view Feld_Von(const Felder& felder, int spalte)
{
    const auto j = static_cast<std::size_t>(spalte);
    return j < felder.size() ? felder[j] : std::string_view();
}

Bewertung Bewerten(const std::vector<std::string_view>& zeilen, char trenner)
{
    Bewertung b;
    b.Trenner = trenner;
    b.Zeilen.resize(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (!Leere_Zeile(zeilen[i], trenner))
            Felder_Teilen(zeilen[i], trenner, b.Zeilen[i]);
    while (b.Erste < b.Zeilen.size() && Zahlen_In(b.Zeilen[b.Erste]) < 2)
        ++b.Erste;
    if (b.Erste == b.Zeilen.size())
        return b;

    std::vector<std::size_t> treffer;
    std::size_t datenzeilen = 0;
    std::size_t felder_gesamt = 0;
    for (std::size_t i = b.Erste; i < b.Zeilen.size(); ++i) {
        const Felder& felder = b.Zeilen[i];
        if (felder.empty())
            continue;
        ++datenzeilen;
        felder_gesamt += felder.size();
        treffer.resize(std::max(treffer.size(), felder.size()));
        for (std::size_t j = 0; j < felder.size(); ++j)
            treffer[j] += Csv_Zahlfeld(felder[j]) ? 1 : 0;
    }
    for (std::size_t j = 0; j < treffer.size(); ++j)
        if (2 * treffer[j] > datenzeilen)
            b.Zahlspalten.push_back(static_cast<int>(j));
    const double mittlere_felder = static_cast<double>(felder_gesamt) / static_cast<double>(datenzeilen);
    b.Anteil = static_cast<double>(b.Zahlspalten.size()) / mittlere_felder;
    return b;
}

// Calls `pruefen` with the field `spalte` of every data line; true when it holds for all
// of them and there are at least `mindestens`.
template <class Pruefung>
bool Alle_Daten(const Bewertung& b, int spalte, std::size_t mindestens, Pruefung pruefen)
{
    std::size_t gezaehlt = 0;
    for (std::size_t i = b.Erste; i < b.Zeilen.size(); ++i) {
        if (b.Zeilen[i].empty())
            continue;
        if (!pruefen(Feld_Von(b.Zeilen[i], spalte)))
            return false;
        ++gezaehlt;
    }
    return gezaehlt >= mindestens;
}

// A running number (1, 2, 3, ... or from any start, one up from line to line) numbers the
// lines rather than measuring anything.
bool Laufende_Nummer(const Bewertung& b, int spalte)
{
    bool erste = true;
    double vorige = 0;
    return Alle_Daten(b, spalte, 2, [&](std::string_view feld) {
        double wert = 0;
        // Only where a double still counts in ones is a whole number and its successor told apart.
        if (!Csv_Zahl(feld, '.', '\0', wert) || !(std::fabs(wert) < Groesste_Ganzzahl) || std::trunc(wert) != wert ||
            (!erste && wert != vorige + 1))
            return false;
        erste = false;
        vorige = wert;
        return true;
    });
}

// The exclusion flags our own export writes after the two values: named "Ausschluss" in
// the heading line, or a column of nothing but 0 and 1 behind the measured ones.
int Ausschlussspalte(const Bewertung& b, std::vector<int>& spalten, const std::vector<std::string_view>& zeilen,
                     char marker)
{
    if (b.Erste > 0) {
        const std::vector<std::string> namen = Felder_Mit_Markern(zeilen[b.Erste - 1], b.Trenner, marker);
        for (std::size_t j = 0; j < namen.size(); ++j)
            if (Gleich_Ohne_Fall(namen[j], "Ausschluss")) {
                std::erase(spalten, static_cast<int>(j));
                return static_cast<int>(j);
            }
    }
    if (spalten.size() >= 3 && Alle_Daten(b, spalten.back(), 1, [](std::string_view f) { return f == "0" || f == "1"; })) {
        const int spalte = spalten.back();
        spalten.pop_back();
        return spalte;
    }
    return -1;
}

// The uncertainties our own export writes behind the measured columns: a heading "u(…)"
// (lower case: "U(V)" is a voltage) with two columns of numbers before it. Its fields may
// be empty, so it need not be a column of numbers itself.
int Unsicherheitsspalte(const Bewertung& b, std::vector<int>& spalten, const std::vector<std::string_view>& zeilen,
                        char marker)
{
    if (b.Erste == 0)
        return -1;
    const std::vector<std::string> namen = Felder_Mit_Markern(zeilen[b.Erste - 1], b.Trenner, marker);
    for (std::size_t j = 0; j < namen.size(); ++j)
        if (namen[j].starts_with("u(") &&
            std::count_if(spalten.begin(), spalten.end(), [j](int s) { return s < static_cast<int>(j); }) >= 2) {
            std::erase(spalten, static_cast<int>(j));
            return static_cast<int>(j);
        }
    return -1;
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
Dezimalmodus Dezimal_Raten(const Bewertung& b, const std::vector<int>& spalten)
{
    if (b.Trenner == ',')
        return Dezimalmodus::Punkt;
    std::size_t komma = 0;
    std::size_t punkt = 0;
    for (std::size_t i = b.Erste; i < b.Zeilen.size(); ++i)
        for (const int j : spalten) {
            const std::string_view feld = Feld_Von(b.Zeilen[i], j);
            const std::size_t stelle = feld.find_last_of(".,");
            if (stelle == std::string_view::npos || !Csv_Zahlfeld(feld))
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
    std::vector<int> spalten = beste.Zahlspalten;
    const int ausschluss = spalten.size() < 2 ? -1 : Ausschlussspalte(beste, spalten, zeilen, vorgabe.Textmarker);
    const int unsicherheit = spalten.size() < 2 ? -1 : Unsicherheitsspalte(beste, spalten, zeilen, vorgabe.Textmarker);
    if (spalten.size() < 2)
        return format;
    format.Feldtrenner = beste.Trenner;
    format.Startzeile = static_cast<int>(inhalt.Zeilennummer(beste.Erste));
    // With two measured columns beside it, a leading running number is passed over.
    const std::size_t erste = spalten.size() > 2 && Laufende_Nummer(beste, spalten[0]) ? 1 : 0;
    format.SpalteX = spalten[erste] + 1;
    format.SpalteY = spalten[erste + 1] + 1;
    format.SpalteAusschluss = ausschluss + 1;
    format.SpalteU = unsicherheit + 1;
    format.Dezimal = Dezimal_Raten(beste, spalten);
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
