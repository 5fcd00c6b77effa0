#include "data/Datenabschnitt.h"

#include "base/Datei.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "base/Zeichen.h"
#include "data/IniBild.h"
#include "data/IniZeile.h"
#include "data/Messdatei.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace fitwerk {

bool Datenabschnitt::Feldbuchstabe(char c, Feldart& art)
{
    switch (c | 0x20) { // ASCII letters in lower case
    case 'x': art = Feldart::X; return true;
    case 'y': art = Feldart::Y; return true;
    case 'a': art = Feldart::A; return true;
    case 'u': art = Feldart::U; return true;
    default: return false;
    }
}

// The index is matched as the look-up "x" + index spells it: decimal digits without sign
// or leading zeros.
bool Datenabschnitt::Punktschluessel(std::string_view name, Feldart& art, std::size_t& index)
{
    // Nine digits reach beyond every count a file may declare without overflowing.
    if (name.size() < 2 || name.size() > 10 || (name[1] == '0' && name.size() > 2))
        return false;
    if (!Feldbuchstabe(name[0], art))
        return false;
    std::size_t zahl = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto ziffer = static_cast<unsigned char>(name[i] - '0');
        if (ziffer > 9)
            return false;
        zahl = zahl * 10 + ziffer;
    }
    index = zahl;
    return true;
}

void Datenabschnitt::Anzahl_Festlegen(int anzahl, const std::string& dateiname)
{
    if (anzahl < 0 || anzahl > Maximalanzahl)
        throw EDateifehler(
            Eingesetzt(Uebersetzt("Datenabschnitt", "Die Datei „%1“ ist keine gültige Messdatei: die Anzahl "
                                                    "der Meßwerte (%2) muss zwischen 0 und %3 liegen."),
                       {dateiname, std::to_string(anzahl), std::to_string(Maximalanzahl)}));
    Anzahl_Bekannt = true;
    Punkte.assign(static_cast<std::size_t>(anzahl), Werttyp{});
    Gelesen.assign(Punkte.size(), 0);
}

bool Datenabschnitt::Wert_Lesen(Feldart art, std::string_view wert, double& zahl)
{
    if (art == Feldart::A) {
        if (wert.size() == 1 && wert[0] >= '0' && wert[0] <= '9') { // the usual "0" or "1"
            zahl = wert[0] != '0' ? 1.0 : 0.0;
            return true;
        }
        int ausschluss = 0;
        const bool lesbar = Ganzzahl_Lesen(wert, ausschluss);
        zahl = lesbar && ausschluss != 0 ? 1.0 : 0.0;
        return lesbar;
    }
    // A given uncertainty is positive: 0 would mean none and need no entry.
    return Text2Zahl(wert, zahl) && std::isfinite(zahl) && (art != Feldart::U || zahl > 0.0);
}

namespace {

constexpr const char* Feldname(Datenabschnitt::Feldart art)
{
    switch (art) {
    case Datenabschnitt::Feldart::X: return "x";
    case Datenabschnitt::Feldart::Y: return "y";
    case Datenabschnitt::Feldart::A: return "a";
    case Datenabschnitt::Feldart::U: return "u";
    }
    return "";
}

} // namespace

void Datenabschnitt::Eintragen(Feldart art, std::size_t index, bool lesbar, double zahl)
{
    if (index >= Punkte.size())
        return;
    const auto bit = static_cast<std::uint8_t>(art);
    if ((Gelesen[index] & bit) != 0)
        return;
    Gelesen[index] |= bit;
    Werttyp& w = Punkte[index];
    if (!lesbar) {
        FBericht.Unlesbar(Feldname(art) + std::to_string(index));
        return;
    }
    switch (art) {
    case Feldart::X: w.X = zahl; break;
    case Feldart::Y: w.Y = zahl; break;
    case Feldart::A: w.Ausschluss = zahl != 0.0; break;
    case Feldart::U: w.U = zahl; break;
    }
}

void Datenabschnitt::Setzen(Feldart art, std::size_t index, std::string_view wert)
{
    // An entry of a field already read, or beyond the count, is not even converted.
    if (index >= Punkte.size() || (Gelesen[index] & static_cast<std::uint8_t>(art)) != 0)
        return;
    double zahl = 0.0;
    const bool lesbar = Wert_Lesen(art, wert, zahl);
    Eintragen(art, index, lesbar, zahl);
}

namespace {

constexpr bool Ist_Ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// The leading decimal digits of the eight bytes at p (read little-endian): how many (0 to 8)
// and, below eight, their value. A byte is a digit when its high nibble is 3 and stays 3
// with 6 added. A carry out of a byte comes only from one of 0xFA and above, which is no
// digit: the lowest byte marked is always a true one.
struct Indexziffern {
    int Anzahl;
    std::uint32_t Wert;
};
Indexziffern Ziffern_Lesen(const char* p)
{
    constexpr std::uint64_t Einsen = 0x0101010101010101u;
    std::uint64_t wort = 0;
    std::memcpy(&wort, p, 8);
    const std::uint64_t x = ((wort & (Einsen * 0xF0)) ^ (Einsen * 0x30)) |
                            (((wort + Einsen * 0x06) & (Einsen * 0xF0)) ^ (Einsen * 0x30));
    const std::uint64_t fremd = (x | (x << 1) | (x << 2) | (x << 3)) & (Einsen * 0x80);
    const int anzahl = fremd != 0 ? std::countr_zero(fremd) / 8 : 8;
    if (anzahl == 0 || anzahl == 8)
        return {anzahl, 0};
    // The digits to the top bytes, zeros before them; then pairs, fours and eights summed
    // in place, the first digit the most significant.
    std::uint64_t v = (wort << (8 * (8 - anzahl))) & (Einsen * 0x0F);
    v = (v * (10 * 256 + 1)) >> 8;
    v = ((v & 0x00FF00FF00FF00FFu) * (100 * 65536 + 1)) >> 16;
    return {anzahl, static_cast<std::uint32_t>(((v & 0x0000FFFF0000FFFFu) * ((std::uint64_t{10000} << 32) + 1)) >> 32)};
}

} // namespace

// Inlined into the loop over the lines: a call for each of millions of lines costs more
// than the line.
[[gnu::always_inline]] inline const char* Datenabschnitt::Schnelle_Punktzeile(const char* p, const char* ende,
                                                                          Vorgelesen& eintrag, std::size_t& index)
{
    // The shape every file we write has, "x12=-3,5" with nothing around name and value,
    // read in one pass. Whatever else (blanks, comments, headers, other names, values the
    // number reader must look at more closely, uncertainties, indices of eight digits and
    // more) returns null and takes the general way, which reads such a line the same.
    if (std::endian::native != std::endian::little || ende - p < 10 || !Feldbuchstabe(*p, eintrag.Art) ||
        eintrag.Art == Feldart::U)
        return nullptr;
    const Indexziffern ziffern = Ziffern_Lesen(p + 1);
    p += 1 + ziffern.Anzahl;
    if (ziffern.Anzahl == 0 || ziffern.Anzahl == 8 || *p != '=' || (p[-ziffern.Anzahl] == '0' && ziffern.Anzahl > 1))
        return nullptr;
    const char* const wert = p + 1;
    index = ziffern.Wert;
    if (eintrag.Art == Feldart::A) {
        if (ende - wert >= 2 && (wert[1] == '\r' || wert[1] == '\n') && Ist_Ziffer(wert[0])) {
            eintrag.Wert = wert[0] != '0' ? 1.0 : 0.0; // as Wert_Lesen reads a single digit
            eintrag.Lesbar = true;
            return wert + 1;
        }
        // Another mark, read as the general way reads it.
        const char* const zeilenende = IniZeile::Zeilenende(wert, ende);
        eintrag.Lesbar = Wert_Lesen(
            Feldart::A, Getrimmt(std::string_view(wert, static_cast<std::size_t>(zeilenende - wert))), eintrag.Wert);
        return zeilenende;
    }
    // The number, read in one pass: 32 bytes copied in one move (near the end of the text
    // what is left, then line ends), their first comma made the separator, and from_chars
    // must stop at the line end. A comma beyond it belongs to the next line and does not
    // count. A digit must come first (after a minus) and last, as Text2Zahl reads it.
    std::array<char, 32> ascii;
    const auto uebrig = static_cast<std::size_t>(ende - wert);
    if (uebrig >= ascii.size()) {
        std::memcpy(ascii.data(), wert, ascii.size());
    } else {
        ascii.fill('\n');
        std::memcpy(ascii.data(), wert, uebrig);
    }
    for (std::size_t i = 0; i < ascii.size(); i += 8) {
        std::uint64_t wort = 0;
        std::memcpy(&wort, ascii.data() + i, 8);
        if (const std::uint64_t kommas = IniZeile::Bytetreffer(wort, ','); kommas != 0) {
            ascii[i + static_cast<std::size_t>(std::countr_zero(kommas) / 8)] = '.';
            break;
        }
    }
    const char* const ziffer = ascii.data() + (ascii[0] == '-' ? 1 : 0);
    double gelesen = 0.0;
    const auto [zeiger, fehler] = std::from_chars(ziffer, ascii.data() + ascii.size(), gelesen);
    if (!Ist_Ziffer(*ziffer) || fehler != std::errc{} || zeiger == ascii.data() + ascii.size() ||
        (*zeiger != '\r' && *zeiger != '\n') || !Ist_Ziffer(zeiger[-1]))
        return nullptr;
    eintrag.Wert = ziffer != ascii.data() ? -gelesen : gelesen;
    eintrag.Lesbar = true;
    return wert + (zeiger - ascii.data());
}

void Datenabschnitt::Vorlesen(std::string_view zeilen, std::size_t anzahl, Vorlauf& vorlauf)
{
    // Filled as a local vector: two threads fill the two halves of a piece, and their
    // Vorlauf objects may share a cache line.
    std::vector<Vorgelesen> eintraege = std::move(vorlauf.Eintraege);
    eintraege.clear();
    const char* const anfang = zeilen.data();
    const char* const ende = anfang + zeilen.size();
    vorlauf.Gelesen = zeilen.size();
    for (const char* p = anfang; p < ende;) {
        Vorgelesen eintrag{};
        std::size_t index = 0;
        const char* z = Schnelle_Punktzeile(p, ende, eintrag, index);
        if (z != nullptr) {
            // Field by field: the entry was written so, and a copy in one wide load would
            // wait for those writes to reach memory.
            if (index < anzahl)
                eintraege.push_back({static_cast<std::uint32_t>(index), eintrag.Art, eintrag.Lesbar, eintrag.Wert});
        } else {
            z = IniZeile::Zeilenende(p, ende);
            const IniZeile teile = IniZeile::Zerlegen(std::string_view(p, static_cast<std::size_t>(z - p)));
            if (teile.Zeilenart == IniZeile::Art::Abschnitt) {
                vorlauf.Gelesen = static_cast<std::size_t>(p - anfang);
                break;
            }
            Feldart art{};
            if (teile.Zeilenart == IniZeile::Art::Eintrag && Punktschluessel(teile.Name, art, index) &&
                index < anzahl) {
                double zahl = 0.0;
                const bool lesbar = Wert_Lesen(art, teile.Wert, zahl);
                eintraege.push_back({static_cast<std::uint32_t>(index), art, lesbar, zahl});
            }
        }
        // CR LF, and empty lines, carry nothing: past all of them at once.
        p = z;
        while (p < ende && (*p == '\r' || *p == '\n'))
            ++p;
    }
    vorlauf.Eintraege = std::move(eintraege);
}

void Datenabschnitt::Uebernehmen(const Vorlauf& vorlauf)
{
    // Eintragen's steps for the common case of a readable first entry, without the call.
    const std::size_t anzahl = Punkte.size();
    for (const Vorgelesen& e : vorlauf.Eintraege) {
        const auto bit = static_cast<std::uint8_t>(e.Art);
        if (!e.Lesbar || e.Index >= anzahl || (Gelesen[e.Index] & bit) != 0) {
            Eintragen(e.Art, e.Index, e.Lesbar, e.Wert);
            continue;
        }
        Gelesen[e.Index] |= bit;
        Werttyp& w = Punkte[e.Index];
        switch (e.Art) {
        case Feldart::X: w.X = e.Wert; break;
        case Feldart::Y: w.Y = e.Wert; break;
        case Feldart::A: w.Ausschluss = e.Wert != 0.0; break;
        case Feldart::U: w.U = e.Wert; break;
        }
    }
}

void Datenabschnitt::Eintrag(std::string_view name, std::string_view wert, const std::string& dateiname)
{
    Feldart art{};
    std::size_t index = 0;
    if (Punktschluessel(name, art, index)) {
        if (Anzahl_Bekannt)
            Setzen(art, index, wert);
        else
            Verworfen = true;
    } else if (!Anzahl_Bekannt && Gleich_Ohne_Fall(name, "Anzahl")) {
        int anzahl = Vorgabe;
        if (Ganzzahl_Lesen(wert, anzahl))
            Angegeben = anzahl;
        else
            Anzahl_Unlesbar = true;
        Anzahl_Festlegen(anzahl, dateiname);
    }
}

Datenabschnitt Datenabschnitt::Nochmal(const std::string& dateiname)
{
    Datenabschnitt neu(Vorgabe);
    neu.Angegeben = Angegeben;
    neu.Anzahl_Unlesbar = Anzahl_Unlesbar;
    neu.Anzahl_Festlegen(Anzahl_Bekannt ? static_cast<int>(Punkte.size()) : Vorgabe, dateiname);
    return neu;
}

Wertefeld Datenabschnitt::Werte(const std::string& dateiname)
{
    if (!Anzahl_Bekannt)
        Anzahl_Festlegen(Vorgabe, dateiname);
    if (Anzahl_Unlesbar)
        FBericht.Unlesbar("Anzahl");
    if (Angegeben >= 0)
        FBericht.Anzahl_Setzen(Angegeben, static_cast<std::size_t>(std::count_if(
                                              Gelesen.begin(), Gelesen.end(), [](std::uint8_t g) { return (g & 3) == 3; })));
    Gelesen = {};
    return std::move(Punkte);
}

} // namespace fitwerk
