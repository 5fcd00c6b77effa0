#include "csv/CsvLesen.h"

#include "base/Datei.h"
#include "base/Uebersetzung.h"
#include "data/TDaten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace fitwerk {

namespace {

// Lines between two reports of progress: often enough for a smooth bar, rare enough to
// cost nothing.
constexpr std::size_t Meldeabstand = 1 << 15;

// Line numbers a note names before it cuts the list short.
constexpr std::size_t Genannte_Zeilen = 10;

// The fields a reading converts, found in one pass over the line.
struct Zeilenfelder {
    enum : std::size_t { X, Y, Ausschluss, U, Anzahl_Gesucht };
    std::size_t Anzahl = 0; // fields in the line
    std::array<std::string_view, Anzahl_Gesucht> Feld{};
    std::array<bool, Anzahl_Gesucht> Da{};
};

// Column numbers (from 1) as field indices; a number below 1 names no field.
std::array<long long, Zeilenfelder::Anzahl_Gesucht> Indizes(const CsvFormat& format)
{
    return {static_cast<long long>(format.SpalteX) - 1, static_cast<long long>(format.SpalteY) - 1,
            static_cast<long long>(format.SpalteAusschluss) - 1, static_cast<long long>(format.SpalteU) - 1};
}

Zeilenfelder Teilen(std::string_view zeile, char trenner, const std::array<long long, Zeilenfelder::Anzahl_Gesucht>& index)
{
    Zeilenfelder f;
    if (zeile.empty())
        return f;
    for (std::size_t anfang = 0;;) {
        std::size_t ende = zeile.find(trenner, anfang);
        const bool letztes = ende == std::string_view::npos;
        if (letztes)
            ende = zeile.size();
        for (std::size_t g = 0; g < Zeilenfelder::Anzahl_Gesucht; ++g)
            if (index[g] == static_cast<long long>(f.Anzahl)) {
                f.Feld[g] = zeile.substr(anfang, ende - anfang);
                f.Da[g] = true;
            }
        ++f.Anzahl;
        if (letztes)
            return f;
        anfang = ende + 1;
    }
}

// A missing field converts like text that is no number.
bool Wert(const Zeilenfelder& f, std::size_t g, char dezimal, char gruppe, double& wert)
{
    return f.Da[g] && Csv_Zahl(f.Feld[g], dezimal, gruppe, wert);
}

// X and Y of a line in the chosen decimal mode; false when either is no number.
bool Werte(const Zeilenfelder& f, Dezimalmodus modus, double& x, double& y)
{
    switch (modus) {
    case Dezimalmodus::Punkt:
        return Wert(f, Zeilenfelder::X, '.', ',', x) && Wert(f, Zeilenfelder::Y, '.', ',', y);
    case Dezimalmodus::Komma:
        return Wert(f, Zeilenfelder::X, ',', '.', x) && Wert(f, Zeilenfelder::Y, ',', '.', y);
    case Dezimalmodus::Automatisch:
        // Both values must read with the comma; otherwise each tries the point alone.
        if (Wert(f, Zeilenfelder::X, ',', '\0', x) && Wert(f, Zeilenfelder::Y, ',', '\0', y))
            return true;
        return Wert(f, Zeilenfelder::X, '.', '\0', x) && Wert(f, Zeilenfelder::Y, '.', '\0', y);
    }
    return false;
}

// A field alone; the automatic mode tries "." first, then ",".
bool Einzelwert(const Zeilenfelder& f, std::size_t g, Dezimalmodus modus, double& wert)
{
    switch (modus) {
    case Dezimalmodus::Punkt: return Wert(f, g, '.', ',', wert);
    case Dezimalmodus::Komma: return Wert(f, g, ',', '.', wert);
    case Dezimalmodus::Automatisch: break;
    }
    return Wert(f, g, '.', '\0', wert) || Wert(f, g, ',', '\0', wert);
}

// A flag is set by any number but 0; an empty field or text leaves the point included.
char Ausschlussflag(const Zeilenfelder& f)
{
    double wert = 0;
    return static_cast<char>(Einzelwert(f, Zeilenfelder::Ausschluss, Dezimalmodus::Automatisch, wert) && wert != 0);
}

// The uncertainty of a line: 0 for an empty field; false when the field holds anything
// but a positive finite number.
bool Unsicherheit(const Zeilenfelder& f, Dezimalmodus modus, double& u)
{
    u = 0;
    if (!f.Da[Zeilenfelder::U] || Leere_Zeile(f.Feld[Zeilenfelder::U], '\0'))
        return true;
    double wert = 0;
    if (!Einzelwert(f, Zeilenfelder::U, modus, wert) || !std::isfinite(wert) || !(wert > 0))
        return false;
    u = wert;
    return true;
}

void Werte_Anhaengen(CsvInhalt& inhalt, const Zeilenfelder& f, const CsvFormat& format, std::size_t nummer)
{
    double x = 0;
    double y = 0;
    if (!Werte(f, format.Dezimal, x, y)) {
        inhalt.Ohne_Zahl.push_back(nummer);
        return;
    }
    inhalt.X.push_back(x);
    inhalt.Y.push_back(y);
    if (format.SpalteAusschluss >= 1)
        inhalt.Ausschluss.push_back(Ausschlussflag(f));
    if (format.SpalteU >= 1) {
        double u = 0;
        if (!Unsicherheit(f, format.Dezimal, u))
            inhalt.Ohne_U.push_back(nummer);
        inhalt.U.push_back(u);
    }
}

// A field of the heading line names its column unless it is empty or a number.
std::string Name(const std::vector<std::string>& felder, int spalte)
{
    if (spalte < 1 || static_cast<std::size_t>(spalte) > felder.size())
        return {};
    const std::string& feld = felder[static_cast<std::size_t>(spalte) - 1];
    return Csv_Zahlfeld(feld) ? std::string() : feld;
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

std::size_t CsvInhalt::Zeilennummer(std::size_t i) const
{
    const auto nach = std::upper_bound(Spruenge.begin(), Spruenge.end(), i,
                                       [](std::size_t index, const Sprung& s) { return index < s.Index; });
    if (nach == Spruenge.begin())
        return i + 1;
    const Sprung& s = *std::prev(nach);
    return s.Nummer + (i - s.Index);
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

bool Zeilenende(char c)
{
    return c == '\n' || c == '\r';
}

// At most as many lines as hold a character: a file of empty lines reserves nothing.
std::size_t Zeilen_Hoechstens(std::string_view text)
{
    std::size_t zeilen = text.empty() || Zeilenende(text.back()) ? 0 : 1;
    for (std::size_t i = 1; i < text.size(); ++i)
        zeilen += Zeilenende(text[i]) && !Zeilenende(text[i - 1]) ? 1 : 0;
    return zeilen;
}

CsvInhalt Aufteilen(std::string bytes, const CsvFormat& format, const Fortschritt& fortschritt)
{
    CsvInhalt inhalt;
    inhalt.Text = Dekodieren(std::move(bytes), inhalt.Kodierung);
    const std::string_view text(inhalt.Text);
    // One allocation for each list instead of a chain of growing copies.
    const std::size_t zeilen = Zeilen_Hoechstens(text);
    inhalt.Zeilenanfaenge.reserve(zeilen);
    inhalt.X.reserve(zeilen);
    inhalt.Y.reserve(zeilen);
    if (format.SpalteAusschluss >= 1)
        inhalt.Ausschluss.reserve(zeilen);
    if (format.SpalteU >= 1)
        inhalt.U.reserve(zeilen);

    const auto index = Indizes(format);
    const auto erste = static_cast<std::size_t>(std::max(format.Startzeile, 1));
    std::size_t ueberschrift = 0; // the last line shown above the start line, plus one
    bool gesprungen = false;

    std::size_t pos = 0;
    for (std::size_t nummer = 1; pos < text.size(); ++nummer) {
        if (fortschritt && nummer % Meldeabstand == 0 && !fortschritt(pos, text.size())) {
            inhalt.Vollstaendig = false;
            break;
        }
        inhalt.Gelesene_Zeilen = nummer;
        const std::size_t anfang = pos;
        while (pos < text.size() && !Zeilenende(text[pos]))
            ++pos;
        const std::string_view zeile = text.substr(anfang, pos - anfang);
        if (pos < text.size() && text[pos++] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
        if (Leere_Zeile(zeile, format.Feldtrenner)) {
            gesprungen = true;
            continue;
        }
        if (gesprungen)
            inhalt.Spruenge.push_back({inhalt.Zeilenanfaenge.size(), nummer});
        gesprungen = false;
        inhalt.Zeilenanfaenge.push_back(anfang);
        const Zeilenfelder felder = Teilen(zeile, format.Feldtrenner, index);
        inhalt.Spaltenzahl = std::max(inhalt.Spaltenzahl, felder.Anzahl);
        if (nummer >= erste)
            Werte_Anhaengen(inhalt, felder, format, nummer);
        else
            ueberschrift = inhalt.Zeilenanfaenge.size();
    }
    if (fortschritt && inhalt.Vollstaendig)
        fortschritt(text.size(), text.size());

    if (ueberschrift > 0) {
        const auto namen = Felder_Mit_Markern(inhalt.Zeile(ueberschrift - 1), format.Feldtrenner, format.Textmarker);
        inhalt.NameX = Name(namen, format.SpalteX);
        inhalt.NameY = Name(namen, format.SpalteY);
    }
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
    const std::size_t anzahl = inhalt.X.size();
    const bool flags = inhalt.Ausschluss.size() == anzahl;
    const bool unsicherheiten = inhalt.U.size() == anzahl;
    std::vector<std::size_t> reihe(anzahl);
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    // Every value is a number, so the order is total; equal X stay in the file's order.
    std::stable_sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) { return inhalt.X[a] < inhalt.X[b]; });
    Wertefeld punkte(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        punkte[i] = {inhalt.X[reihe[i]], inhalt.Y[reihe[i]], flags && inhalt.Ausschluss[reihe[i]] != 0,
                     unsicherheiten ? inhalt.U[reihe[i]] : 0.0};
    daten.Clear();
    daten.Werte_Uebernehmen(std::move(punkte));
    daten.DimensionX = inhalt.NameX.empty() ? "X" : inhalt.NameX;
    daten.DimensionY = inhalt.NameY.empty() ? "Y" : inhalt.NameY;
}

std::string Zeilennummern_Text(const std::vector<std::size_t>& nummern)
{
    std::string liste;
    for (std::size_t i = 0; i < nummern.size() && i < Genannte_Zeilen; ++i)
        liste += (i > 0 ? ", " : "") + std::to_string(nummern[i]);
    if (nummern.size() > Genannte_Zeilen)
        liste += ", …";
    return liste;
}

std::string Csv_Hinweis_Unsicherheiten(const CsvInhalt& inhalt)
{
    const std::size_t n = inhalt.Ohne_U.size();
    if (n == 0)
        return {};
    const std::string muster =
        n == 1 ? Uebersetzt("CsvLesen", "%1 Zeile ohne Messunsicherheit übernommen (keine positive Zahl): %2")
               : Uebersetzt("CsvLesen", "%1 Zeilen ohne Messunsicherheit übernommen (keine positive Zahl): %2");
    return Eingesetzt(muster, {std::to_string(n), Zeilennummern_Text(inhalt.Ohne_U)});
}

std::string Csv_Hinweis(const CsvInhalt& inhalt)
{
    std::string hinweis;
    if (const std::size_t n = inhalt.Ohne_Zahl.size(); n > 0)
        hinweis = Eingesetzt(n == 1 ? Uebersetzt("CsvLesen", "%1 Zeile ohne Zahl übersprungen: %2")
                                    : Uebersetzt("CsvLesen", "%1 Zeilen ohne Zahl übersprungen: %2"),
                             {std::to_string(n), Zeilennummern_Text(inhalt.Ohne_Zahl)});
    if (const std::string u = Csv_Hinweis_Unsicherheiten(inhalt); !u.empty())
        hinweis += (hinweis.empty() ? "" : "; ") + u;
    return hinweis;
}

} // namespace fitwerk
