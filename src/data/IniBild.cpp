#include "data/IniBild.h"

#include "base/Datei.h"
#include "base/Zahlformat.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace fitwerk {

namespace {

std::string Klein(std::string_view text)
{
    std::string ergebnis(text);
    for (char& c : ergebnis)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ergebnis;
}

// Blanks and control characters count as white space, as the reader trims them.
std::string_view Trimmen(std::string_view text)
{
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && static_cast<unsigned char>(text[anfang]) <= ' ')
        ++anfang;
    while (ende > anfang && static_cast<unsigned char>(text[ende - 1]) <= ' ')
        --ende;
    return text.substr(anfang, ende - anfang);
}

const std::vector<IniBild::Eintrag>& Leer()
{
    static const std::vector<IniBild::Eintrag> leer;
    return leer;
}

} // namespace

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
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        basis = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    long long betrag = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    if (fehler != std::errc{} || ende != text.data() + text.size())
        return false;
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
    if (!std::filesystem::exists(pfad, fehler) && !fehler)
        return IniBild{};
    return Aus_Text(Datei_Lesen(pfad));
}

IniBild IniBild::Aus_Text(std::string_view bytes)
{
    IniBild bild;
    const std::string text = Text_Dekodieren(bytes, bild.Kodierung);
    Abschnitt* aktuell = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t ende = text.find_first_of("\r\n", pos);
        if (ende == std::string::npos)
            ende = text.size();
        const std::string_view zeile = Trimmen(std::string_view(text).substr(pos, ende - pos));
        pos = ende;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;

        if (zeile.empty() || zeile[0] == ';')
            continue;
        if (zeile.size() >= 2 && zeile.front() == '[' && zeile.back() == ']') {
            aktuell = &bild.Holen(Trimmen(zeile.substr(1, zeile.size() - 2)));
            continue;
        }
        if (aktuell == nullptr)
            continue;
        Eintrag eintrag;
        const auto gleich = zeile.find('=');
        if (gleich == std::string_view::npos) {
            eintrag.Name = std::string(zeile);
            eintrag.Ohne_Gleich = true;
        } else {
            eintrag.Name = std::string(Trimmen(zeile.substr(0, gleich)));
            eintrag.Wert = std::string(Trimmen(zeile.substr(gleich + 1)));
        }
        aktuell->Index.try_emplace(Klein(eintrag.Name), aktuell->Liste.size());
        aktuell->Liste.push_back(std::move(eintrag));
    }
    return bild;
}

std::string IniBild::Als_Text() const
{
    std::string text;
    for (const Abschnitt& abschnitt : Liste) {
        text += '[';
        text += abschnitt.Name;
        text += "]\r\n";
        for (const Eintrag& eintrag : abschnitt.Liste) {
            text += eintrag.Name;
            if (!eintrag.Ohne_Gleich) {
                text += '=';
                text += eintrag.Wert;
            }
            text += "\r\n";
        }
        text += "\r\n";
    }
    return Text_Kodieren(text, Kodierung);
}

void IniBild::Speichern(const std::string& pfad) const
{
    Datei_Schreiben(pfad, Als_Text());
}

const IniBild::Abschnitt* IniBild::Finden(std::string_view abschnitt) const
{
    const auto it = Index.find(Klein(abschnitt));
    return it == Index.end() ? nullptr : &Liste[it->second];
}

IniBild::Abschnitt& IniBild::Holen(std::string_view abschnitt)
{
    const auto [it, neu] = Index.try_emplace(Klein(abschnitt), Liste.size());
    if (neu)
        Liste.push_back(Abschnitt{std::string(abschnitt), {}, {}});
    return Liste[it->second];
}

const std::string* IniBild::Finden_Wert(std::string_view abschnitt, std::string_view name) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (a == nullptr)
        return nullptr;
    const auto it = a->Index.find(Klein(name));
    return it == a->Index.end() ? nullptr : &a->Liste[it->second].Wert;
}

bool IniBild::Abschnitt_Vorhanden(std::string_view abschnitt) const
{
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
    return a == nullptr ? Leer() : a->Liste;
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
    if (text == nullptr || !Text2Zahl(*text, wert))
        return vorgabe;
    return wert;
}

bool IniBild::Lesen_Bool(std::string_view abschnitt, std::string_view name, bool vorgabe) const
{
    return Lesen_Ganzzahl(abschnitt, name, vorgabe ? 1 : 0) != 0;
}

void IniBild::Schreiben(std::string_view abschnitt, std::string_view name, std::string_view wert)
{
    Abschnitt& a = Holen(abschnitt);
    const auto [it, neu] = a.Index.try_emplace(Klein(name), a.Liste.size());
    if (neu) {
        a.Liste.push_back(Eintrag{std::string(name), std::string(wert)});
    } else {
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
    const std::size_t position = it->second;
    Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(position));
    Index.erase(it);
    for (auto& [name, pos] : Index)
        if (pos > position)
            --pos;
}

void IniBild::Wert_Loeschen(std::string_view abschnitt, std::string_view name)
{
    const auto it = Index.find(Klein(abschnitt));
    if (it == Index.end())
        return;
    Abschnitt& a = Liste[it->second];
    const std::string schluessel = Klein(name);
    std::erase_if(a.Liste, [&](const Eintrag& e) { return Klein(e.Name) == schluessel; });
    a.Index.clear();
    for (std::size_t i = 0; i < a.Liste.size(); ++i)
        a.Index.try_emplace(Klein(a.Liste[i].Name), i);
}

void IniBild::Reservieren(std::string_view abschnitt, std::size_t eintraege)
{
    Abschnitt& a = Holen(abschnitt);
    a.Liste.reserve(eintraege);
    a.Index.reserve(eintraege);
}

} // namespace fitwerk
