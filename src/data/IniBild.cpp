/*
 * Turns INI text into sections that are searched and changed in memory, and writes them back out.
 * Aus_Text cuts the decoded text at its headers and leaves each section as views into a string
 * that Texte keeps alive. The first look-up or change of an entry calls Aufloesen, which moves
 * that one section from Text into Liste and Index, so a section's entries lie in one form or the
 * other. Saving goes through Stuecke, which accepts both forms. Names reach the index maps through
 * Klein, and positions there must follow every change to the lists.
 */
#include "data/IniBild.h"

#include "base/Datei.h"
#include "base/Zeichen.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <limits>

namespace fitwerk {

namespace {

std::string Klein(std::string_view text)
{
    std::string ergebnis(text);
    // The qualified call picks the version for one character; the plain name would find this
    // function instead.
    for (char& c : ergebnis)
        c = fitwerk::Klein(c);
    return ergebnis;
}

// Being static, the list outlives the call, so Eintraege can return a reference even for a missing
// section.
const std::vector<IniBild::Eintrag>& Leer()
{
    static const std::vector<IniBild::Eintrag> leer;
    return leer;
}

} // namespace

// Takes the sign first, then the base prefix, then digits to the very end of the text: "-$10"
// gives -16, while "12a" is refused. `wert` is set only on success.
bool Ganzzahl_Lesen(std::string_view text, int& wert)
{
    bool negativ = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negativ = text[0] == '-';
        text.remove_prefix(1);
    }
    int basis = 10;
    if (text.starts_with('$')) {
        basis = 16;
        // "0x" needs at least one character after it; a bare "0x" is read as decimal, stops at the
        // "x" and is refused.
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        basis = 16;
        text.remove_prefix(2);
    }
    // from_chars accepts a minus sign itself, so without this check "--5" would pass as 5. It also
    // keeps `betrag` from being negative, so negating it cannot overflow.
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    long long betrag = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    if (fehler != std::errc{} || ende != text.data() + text.size())
        return false;
    // The range is checked after the sign is applied: 2147483648 is too large, but -2147483648 is
    // still accepted.
    const long long ergebnis = negativ ? -betrag : betrag;
    if (ergebnis < std::numeric_limits<int>::min() || ergebnis > std::numeric_limits<int>::max())
        return false;
    wert = static_cast<int>(ergebnis);
    return true;
}

IniBild IniBild::Laden(const std::string& pfad)
{
    // Only a missing file gives an empty image; a folder or unreadable file is an error.
    std::error_code fehler;
    // If the check itself fails, `fehler` is set and the path goes on to Datei_Lesen instead of
    // passing for a missing file.
    if (!std::filesystem::exists(pfad, fehler) && !fehler)
        return IniBild{};
    return Aus_Text(Datei_Lesen(pfad));
}

// Lines before the first header belong to no section and are dropped. A header that comes again
// adds a further stretch to the section already there, so its entries follow the earlier ones.
IniBild IniBild::Aus_Text(std::string bytes)
{
    IniBild bild;
    const auto text = std::make_shared<const std::string>(Text_Dekodieren_Uebernehmen(std::move(bytes), bild.Kodierung));
    bild.Texte.push_back(text);
    // Only the section headers are found here; the lines between them stay text.
    std::size_t aktuell = 0;
    bool im_abschnitt = false;
    const char* stueck_anfang = text->data();
    // Closes the stretch that runs up to `ende`. In "[A]\r\nx=1\r\n[B]" the stretch of A is
    // "\r\nx=1\r\n": it starts right behind the header and ends where the next header's line
    // begins.
    const auto stueck_beenden = [&](const char* ende) {
        if (im_abschnitt && ende > stueck_anfang)
            bild.Liste[aktuell].Text.emplace_back(stueck_anfang, static_cast<std::size_t>(ende - stueck_anfang));
    };
    // Every header begins with a "[", which data lines seldom hold: looking for that
    // character skips the lines of a large section without reading them one by one.
    const std::string_view alles(*text);
    for (std::size_t klammer = alles.find('['); klammer != std::string_view::npos;
         klammer = alles.find('[', klammer + 1)) {
        // Steps back over blanks to the start of the line: "  [A]" gets there, "x=[1]" stops at
        // the "=" and is passed over. The cast keeps UTF-8 bytes above 127 from counting as
        // negative and so as blanks.
        std::size_t anfang = klammer;
        while (anfang > 0 && static_cast<unsigned char>(alles[anfang - 1]) <= ' ' && alles[anfang - 1] != '\r' &&
               alles[anfang - 1] != '\n')
            --anfang;
        if (anfang > 0 && alles[anfang - 1] != '\r' && alles[anfang - 1] != '\n')
            continue; // not the first character of its line
        // A last line without a line break gives npos here, which min turns into the end of the
        // text.
        const std::size_t ende = std::min(alles.find_first_of("\r\n", klammer), alles.size());
        const std::string_view zeile = alles.substr(anfang, ende - anfang);
        const IniZeile z = IniZeile::Zerlegen(zeile);
        if (z.Zeilenart != IniZeile::Art::Abschnitt)
            continue;
        stueck_beenden(zeile.data());
        aktuell = static_cast<std::size_t>(&bild.Holen(z.Name) - bild.Liste.data());
        im_abschnitt = true;
        stueck_anfang = zeile.data() + zeile.size();
    }
    stueck_beenden(text->data() + text->size());
    return bild;
}

// Const because look-ups need it, yet it fills the mutable members. Lines that are not entries are
// left behind here. With Text already empty it does nothing, so callers need not check first.
void IniBild::Abschnitt::Aufloesen() const
{
    for (const std::string_view stueck : Text)
        IniZeile::Zeilen(stueck, [this](std::string_view zeile) {
            const IniZeile z = IniZeile::Zerlegen(zeile);
            if (z.Zeilenart == IniZeile::Art::Eintrag) {
                // The size before push_back is the new entry's position. try_emplace keeps an
                // earlier one: after "a=1" and "A=2" the index leads to 0, while Liste holds both.
                Index.try_emplace(Klein(z.Name), Liste.size());
                Liste.push_back(Eintrag{std::string(z.Name), std::string(z.Wert), z.Ohne_Gleich});
            }
            return true;
        });
    // Durchlaufen and Stuecke go through Liste and then Text; a stretch left here would give its
    // entries twice.
    Text.clear();
}

// The views returned point into `eigene` and into the image, so both must stay unchanged while the
// pieces are in use. A deque is needed because adding a string at its end leaves the earlier ones
// in place; a vector could move them.
std::vector<std::string_view> IniBild::Stuecke(std::deque<std::string>& eigene, std::string_view vorspann) const
{
    std::vector<std::string_view> stuecke;
    std::string* text = &eigene.emplace_back(vorspann);
    // Captures the pointer by reference, so that it writes to the new string once `text` has moved
    // on.
    const auto eintrag_schreiben = [&text](std::string_view name, std::string_view wert, bool ohne_gleich) {
        *text += name;
        if (!ohne_gleich) {
            *text += '=';
            *text += wert;
        }
        *text += "\r\n";
    };
    for (const Abschnitt& abschnitt : Liste) {
        *text += '[';
        *text += abschnitt.Name;
        *text += "]\r\n";
        for (const Eintrag& eintrag : abschnitt.Liste)
            eintrag_schreiben(eintrag.Name, eintrag.Wert, eintrag.Ohne_Gleich);
        for (const std::string_view stueck : abschnitt.Text) {
            if (abschnitt.Schreibform) {
                // Handed on as it is held; the text so far is done and a new one begins.
                stuecke.push_back(*text);
                stuecke.push_back(stueck);
                text = &eigene.emplace_back();
                continue;
            }
            // Entries not yet split are written in the same form as those from Liste, but without
            // being stored.
            IniZeile::Zeilen(stueck, [&](std::string_view zeile) {
                const IniZeile z = IniZeile::Zerlegen(zeile);
                if (z.Zeilenart == IniZeile::Art::Eintrag)
                    eintrag_schreiben(z.Name, z.Wert, z.Ohne_Gleich);
                return true;
            });
        }
        *text += "\r\n";
    }
    stuecke.push_back(*text);
    return stuecke;
}

std::string IniBild::Als_Text() const
{
    std::deque<std::string> eigene;
    const std::vector<std::string_view> stuecke = Stuecke(eigene, {});
    // Adding up the sizes first lets the text be built in one allocation.
    std::size_t umfang = 0;
    for (const std::string_view stueck : stuecke)
        umfang += stueck.size();
    std::string text;
    text.reserve(umfang);
    for (const std::string_view stueck : stuecke)
        text += stueck;
    return Text_Kodieren_Uebernehmen(std::move(text), Kodierung);
}

void IniBild::Speichern(const std::string& pfad) const
{
    // Text that needs no conversion is written in its pieces, without one copy of the whole.
    std::deque<std::string> eigene;
    const std::vector<std::string_view> stuecke =
        Stuecke(eigene, Kodierung == Textkodierung::Utf8Bom ? Utf8_Marke : std::string_view{});
    // ASCII characters have the same bytes in UTF-8 and Windows-1252, so such text can go out as
    // it is. A single "ä" in any piece sends the whole image through Als_Text.
    const bool wie_gehalten =
        Kodierung == Textkodierung::Utf8 || Kodierung == Textkodierung::Utf8Bom ||
        (Kodierung == Textkodierung::Windows1252 &&
         std::all_of(stuecke.begin(), stuecke.end(), [](std::string_view s) { return Ist_Ascii(s); }));
    if (!wie_gehalten) {
        Datei_Schreiben(pfad, Als_Text());
        return;
    }
    Datei_Schreiben(pfad, stuecke);
}

const IniBild::Abschnitt* IniBild::Finden(std::string_view abschnitt) const
{
    const auto it = Index.find(Klein(abschnitt));
    return it == Index.end() ? nullptr : &Liste[it->second];
}

// A new section goes to the end and keeps the spelling of this first mention. The reference holds
// only until Liste grows or shrinks.
IniBild::Abschnitt& IniBild::Holen(std::string_view abschnitt)
{
    const auto [it, neu] = Index.try_emplace(Klein(abschnitt), Liste.size());
    if (neu)
        Liste.push_back(Abschnitt{std::string(abschnitt), {}, false, {}, {}});
    return Liste[it->second];
}

// Splits only the section asked for. The pointer leads into its entry list and must not be kept
// across a change to the image.
const std::string* IniBild::Finden_Wert(std::string_view abschnitt, std::string_view name) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (a == nullptr)
        return nullptr;
    a->Aufloesen();
    const auto it = a->Index.find(Klein(name));
    return it == a->Index.end() ? nullptr : &a->Liste[it->second].Wert;
}

bool IniBild::Abschnitt_Vorhanden(std::string_view abschnitt) const
{
    // Needs the section index alone, so the section's text stays unsplit.
    return Finden(abschnitt) != nullptr;
}

bool IniBild::Wert_Vorhanden(std::string_view abschnitt, std::string_view name) const
{
    return Finden_Wert(abschnitt, name) != nullptr;
}

std::vector<std::string> IniBild::Abschnitte() const
{
    std::vector<std::string> namen;
    namen.reserve(Liste.size());
    for (const Abschnitt& a : Liste)
        namen.push_back(a.Name);
    return namen;
}

const std::vector<IniBild::Eintrag>& IniBild::Eintraege(std::string_view abschnitt) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (a == nullptr)
        return Leer();
    a->Aufloesen();
    return a->Liste;
}

std::string IniBild::Lesen(std::string_view abschnitt, std::string_view name, std::string_view vorgabe) const
{
    const std::string* wert = Finden_Wert(abschnitt, name);
    return std::string(wert == nullptr ? vorgabe : std::string_view(*wert));
}

int IniBild::Lesen_Ganzzahl(std::string_view abschnitt, std::string_view name, int vorgabe) const
{
    const std::string* text = Finden_Wert(abschnitt, name);
    int wert = vorgabe;
    if (text == nullptr || !Ganzzahl_Lesen(*text, wert))
        return vorgabe;
    return wert;
}

double IniBild::Lesen_Zahl(std::string_view abschnitt, std::string_view name, double vorgabe) const
{
    const std::string* text = Finden_Wert(abschnitt, name);
    double wert = vorgabe;
    // Returns the default itself on failure, whatever the conversion may have left in `wert`.
    if (text == nullptr || !Text2Zahl(*text, wert))
        return vorgabe;
    return wert;
}

// Every integer other than 0 counts as true, "-1" and "$10" included; a word such as "true" is no
// integer and gives the default.
bool IniBild::Lesen_Bool(std::string_view abschnitt, std::string_view name, bool vorgabe) const
{
    return Lesen_Ganzzahl(abschnitt, name, vorgabe ? 1 : 0) != 0;
}

void IniBild::Schreiben(std::string_view abschnitt, std::string_view name, std::string_view wert)
{
    Abschnitt& a = Holen(abschnitt);
    // The existing entries must be in the index first, or the name would be taken for new and
    // added beside the one in the text.
    a.Aufloesen();
    const auto [it, neu] = a.Index.try_emplace(Klein(name), a.Liste.size());
    if (neu) {
        a.Liste.push_back(Eintrag{std::string(name), std::string(wert)});
    } else {
        // Changes the first entry of that name and keeps its spelling; later duplicates stay as
        // they are. Ohne_Gleich must be cleared, or Stuecke would write the name without its
        // value.
        Eintrag& eintrag = a.Liste[it->second];
        eintrag.Wert = std::string(wert);
        eintrag.Ohne_Gleich = false;
    }
}

void IniBild::Schreiben_Ganzzahl(std::string_view abschnitt, std::string_view name, int wert)
{
    Schreiben(abschnitt, name, std::to_string(wert));
}

void IniBild::Schreiben_Zahl(std::string_view abschnitt, std::string_view name, double wert,
                             const Gebietsschema& format)
{
    Schreiben(abschnitt, name, Ini_Zahl(wert, format));
}

void IniBild::Schreiben_Bool(std::string_view abschnitt, std::string_view name, bool wert)
{
    Schreiben(abschnitt, name, wert ? "1" : "0");
}

void IniBild::Abschnitt_Loeschen(std::string_view abschnitt)
{
    const auto it = Index.find(Klein(abschnitt));
    if (it == Index.end())
        return;
    // Copied before the index entry is erased, as the loop below still needs it.
    const std::size_t position = it->second;
    Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(position));
    Index.erase(it);
    // Sections behind the gap move up by one: with position 1 removed, the one at 2 is now at 1.
    for (auto& [name, pos] : Index)
        if (pos > position)
            --pos;
}

// Removes every entry of that name, since a remaining duplicate would become the first and show up
// as the value.
void IniBild::Wert_Loeschen(std::string_view abschnitt, std::string_view name)
{
    const auto it = Index.find(Klein(abschnitt));
    if (it == Index.end())
        return;
    Abschnitt& a = Liste[it->second];
    a.Aufloesen();
    const std::string schluessel = Klein(name);
    std::erase_if(a.Liste, [&](const Eintrag& e) { return Klein(e.Name) == schluessel; });
    // Built anew because several gaps may have opened; going forward with try_emplace again leaves
    // the first position of each name.
    a.Index.clear();
    for (std::size_t i = 0; i < a.Liste.size(); ++i)
        a.Index.try_emplace(Klein(a.Liste[i].Name), i);
}

void IniBild::Abschnitt_Ersetzen(std::string_view abschnitt, std::string zeilen)
{
    // Deleting first makes Holen create an empty section at the end; otherwise the old entries
    // would remain ahead of the new lines.
    Abschnitt_Loeschen(abschnitt);
    const auto text = std::make_shared<const std::string>(std::move(zeilen));
    Texte.push_back(text);
    Abschnitt& a = Holen(abschnitt);
    if (!text->empty())
        a.Text.emplace_back(*text);
    // Makes Stuecke hand the text on unparsed, so what `zeilen` holds is what follows the header.
    // After a look-up has split the text, the flag no longer has an effect.
    a.Schreibform = true;
}

} // namespace fitwerk
