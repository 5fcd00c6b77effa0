#include "report/Textbericht.h"

#include "base/Datei.h"
#include "base/Zeichen.h"
#include "base/Textkodierung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace fitwerk {

namespace {

bool Leerzeichen(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The tag's name in lower case, "/" in front for a closing tag.
std::string Tagname(std::string_view tag)
{
    std::string name;
    for (const char c : tag) {
        if (Leerzeichen(c) || c == '>' || (c == '/' && !name.empty()))
            break;
        name += Klein(c);
    }
    return name;
}

// Tags that begin or end a paragraph of their own.
bool Absatztag(std::string_view name)
{
    static constexpr std::array<std::string_view, 18> namen{"p",  "h1", "h2", "h3",   "h4",   "h5",
                                                           "h6", "div", "pre", "li",  "ul",   "ol",
                                                           "body", "html", "hr", "blockquote", "center", "dd"};
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// Longest entity read: "&#x10FFFF;" and the longest name among the known ones.
constexpr std::size_t Entitaet_Hoechstens = 10;

} // namespace

Textbericht::Textbericht(std::function<void(std::string_view)> ausgabe) : Ausgabe(std::move(ausgabe)) {}

void Textbericht::Zeile(std::string_view html)
{
    Text(html);
    Zeichen('\n');
}

void Textbericht::Text(std::string_view html)
{
    for (const char c : html)
        Zeichen(c);
}

void Textbericht::Zeichen(char c)
{
    switch (FZustand) {
    case Zustand::Tag:
        if (c == '>') {
            FZustand = Zustand::Text;
            Tag_Auswerten();
        } else {
            Puffer += c;
        }
        return;
    case Zustand::Entitaet:
        if (c == ';') {
            FZustand = Zustand::Text;
            Entitaet_Auswerten();
            return;
        }
        if ((Buchstabe_oder_Ziffer(c) || c == '#') && Puffer.size() < Entitaet_Hoechstens) {
            Puffer += c;
            return;
        }
        // No entity after all: the ampersand and what followed stand as text.
        FZustand = Zustand::Text;
        Anfuegen("&" + Puffer);
        break;
    case Zustand::Text:
        break;
    }
    if (c == '<') {
        FZustand = Zustand::Tag;
        Puffer.clear();
    } else if (c == '&') {
        FZustand = Zustand::Entitaet;
        Puffer.clear();
    } else if (Vorformatiert && c == '\n') {
        Absatz_Beenden();
    } else if (Vorformatiert && c == '\r') {
        // part of the line end
    } else if (!Vorformatiert && Leerzeichen(c)) {
        Leerraum();
    } else {
        Anfuegen(std::string_view(&c, 1));
    }
}

void Textbericht::Leerraum()
{
    if (Verborgen == 0)
        Luecke = true;
}

void Textbericht::Anfuegen(std::string_view text)
{
    if (Verborgen > 0)
        return;
    if (Luecke && !Absatz.empty())
        Absatz += ' ';
    Luecke = false;
    Absatz += text;
}

void Textbericht::Entitaet_Auswerten()
{
    // The named entities of HTML 4 that a report may hold: ISO-8859-1, Greek letters and
    // the signs of mathematics and punctuation.
    static constexpr std::array<std::pair<std::string_view, char32_t>, 176> namen{{
        {"amp", 38}, {"lt", 60}, {"gt", 62}, {"quot", 34}, {"apos", 39}, {"nbsp", 160}, {"iexcl", 161}, {"cent", 162},
        {"pound", 163}, {"curren", 164}, {"yen", 165}, {"brvbar", 166}, {"sect", 167}, {"uml", 168}, {"copy", 169},
        {"ordf", 170}, {"laquo", 171}, {"not", 172}, {"shy", 173}, {"reg", 174}, {"macr", 175}, {"deg", 176},
        {"plusmn", 177}, {"sup2", 178}, {"sup3", 179}, {"acute", 180}, {"micro", 181}, {"para", 182}, {"middot", 183},
        {"cedil", 184}, {"sup1", 185}, {"ordm", 186}, {"raquo", 187}, {"frac14", 188}, {"frac12", 189},
        {"frac34", 190}, {"iquest", 191}, {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194}, {"Atilde", 195},
        {"Auml", 196}, {"Aring", 197}, {"AElig", 198}, {"Ccedil", 199}, {"Egrave", 200}, {"Eacute", 201},
        {"Ecirc", 202}, {"Euml", 203}, {"Igrave", 204}, {"Iacute", 205}, {"Icirc", 206}, {"Iuml", 207}, {"ETH", 208},
        {"Ntilde", 209}, {"Ograve", 210}, {"Oacute", 211}, {"Ocirc", 212}, {"Otilde", 213}, {"Ouml", 214},
        {"times", 215}, {"Oslash", 216}, {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219}, {"Uuml", 220},
        {"Yacute", 221}, {"THORN", 222}, {"szlig", 223}, {"agrave", 224}, {"aacute", 225}, {"acirc", 226},
        {"atilde", 227}, {"auml", 228}, {"aring", 229}, {"aelig", 230}, {"ccedil", 231}, {"egrave", 232},
        {"eacute", 233}, {"ecirc", 234}, {"euml", 235}, {"igrave", 236}, {"iacute", 237}, {"icirc", 238},
        {"iuml", 239}, {"eth", 240}, {"ntilde", 241}, {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},
        {"otilde", 245}, {"ouml", 246}, {"divide", 247}, {"oslash", 248}, {"ugrave", 249}, {"uacute", 250},
        {"ucirc", 251}, {"uuml", 252}, {"yacute", 253}, {"thorn", 254}, {"yuml", 255}, {"Alpha", 913}, {"Beta", 914},
        {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917}, {"Zeta", 918}, {"Eta", 919}, {"Theta", 920}, {"Iota", 921},
        {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924}, {"Nu", 925}, {"Xi", 926}, {"Omicron", 927}, {"Pi", 928},
        {"Rho", 929}, {"Sigma", 931}, {"Tau", 932}, {"Upsilon", 933}, {"Phi", 934}, {"Chi", 935}, {"Psi", 936},
        {"Omega", 937}, {"alpha", 945}, {"beta", 946}, {"gamma", 947}, {"delta", 948}, {"epsilon", 949},
        {"zeta", 950}, {"eta", 951}, {"theta", 952}, {"iota", 953}, {"kappa", 954}, {"lambda", 955}, {"mu", 956},
        {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960}, {"rho", 961}, {"sigmaf", 962}, {"sigma", 963},
        {"tau", 964}, {"upsilon", 965}, {"phi", 966}, {"chi", 967}, {"psi", 968}, {"omega", 969}, {"euro", 8364},
        {"radic", 8730}, {"minus", 8722}, {"ndash", 8211}, {"mdash", 8212}, {"hellip", 8230}, {"lsquo", 8216},
        {"rsquo", 8217}, {"sbquo", 8218}, {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222}, {"le", 8804},
        {"ge", 8805}, {"ne", 8800}, {"asymp", 8776}, {"infin", 8734}, {"sum", 8721}, {"bull", 8226}, {"permil", 8240},
        {"trade", 8482}, {"larr", 8592}, {"rarr", 8594}, {"sdot", 8901}, {"prime", 8242}, {"Prime", 8243},
    }};
    std::string zeichen;
    if (Puffer.size() > 1 && Puffer.front() == '#') {
        const bool hex = Klein(Puffer[1]) == 'x';
        const char* anfang = Puffer.data() + (hex ? 2 : 1);
        const char* ende = Puffer.data() + Puffer.size();
        std::uint32_t cp = 0;
        const auto [rest, fehler] = std::from_chars(anfang, ende, cp, hex ? 16 : 10);
        if (fehler == std::errc() && rest == ende && cp > 0 && cp <= 0x10FFFF)
            Utf8_Anhaengen(zeichen, cp);
    } else {
        for (const auto& [name, cp] : namen)
            if (Puffer == name)
                Utf8_Anhaengen(zeichen, cp);
    }
    Anfuegen(zeichen.empty() ? "&" + Puffer + ";" : zeichen);
}

void Textbericht::Tag_Auswerten()
{
    const std::string name = Tagname(Puffer);
    if (name == "head" || name == "title" || name == "style" || name == "script") {
        ++Verborgen;
        return;
    }
    if (name == "/head" || name == "/title" || name == "/style" || name == "/script") {
        Verborgen = std::max(Verborgen - 1, 0);
        return;
    }
    if (name == "br") {
        Absatz_Beenden();
    } else if (name == "table") {
        Absatz_Beenden();
        In_Tabelle = true;
        Spalten = 0;
        Zellen.clear();
    } else if (name == "/table") {
        Reihe_Beenden();
        In_Tabelle = false;
        // The paragraph that follows every table in the viewer's document.
        Ausgeben({});
    } else if (name == "tr" || name == "/tr") {
        Reihe_Beenden();
    } else if (name == "td" || name == "th") {
        Zelle_Beenden();
        Absatz_Beenden();
        In_Zelle = In_Tabelle;
    } else if (name == "/td" || name == "/th") {
        Zelle_Beenden();
    } else if (name == "pre" || name == "/pre") {
        Absatz_Beenden();
        Vorformatiert = name == "pre";
    } else if (Absatztag(name)) {
        Absatz_Beenden();
    }
}

void Textbericht::Zelle_Beenden()
{
    if (!In_Zelle)
        return;
    Absatz_Beenden();
    Zellen.push_back(std::exchange(Zelle, {}));
    In_Zelle = false;
}

// A row gives one line, its cells separated by tabs; a row shorter than the widest so
// far is filled up with empty cells.
void Textbericht::Reihe_Beenden()
{
    Zelle_Beenden();
    if (!In_Tabelle || Zellen.empty())
        return;
    Spalten = std::max(Spalten, Zellen.size());
    Zellen.resize(Spalten);
    std::string zeile;
    for (std::size_t i = 0; i < Zellen.size(); ++i) {
        if (i > 0)
            zeile += '\t';
        zeile += Zellen[i];
    }
    Zellen.clear();
    Ausgeben(zeile);
}

void Textbericht::Absatz_Beenden()
{
    const std::string_view text = Getrimmt(Absatz);
    if (In_Zelle) {
        if (!text.empty()) {
            if (!Zelle.empty())
                Zelle += ' ';
            Zelle += text;
        }
    } else if (!text.empty()) {
        Ausgeben(text);
    }
    Absatz.clear();
    Luecke = false;
}

void Textbericht::Ausgeben(std::string_view zeile)
{
    const bool leer = Getrimmt(zeile).empty();
    if (leer && Leer)
        return;
    Leer = leer;
    Ausgabe(leer ? std::string_view() : zeile);
}

void Textbericht::Abschliessen()
{
    Absatz_Beenden();
}

void Textdatei_Schreiben(const std::string& pfad, const std::function<void(Textbericht&)>& seite)
{
    Datei_Strom_Schreiben(pfad, [&seite](const Dateistrom& ausgabe) {
        std::string puffer;
        const auto weiter = [&] {
            ausgabe(puffer);
            puffer.clear();
        };
        std::string zeile;
        Textbericht bericht([&](std::string_view text) {
            zeile.assign(text);
            for (std::size_t i = zeile.find("\u221A"); i != std::string::npos; i = zeile.find("\u221A", i))
                zeile.replace(i, std::string_view("\u221A").size(), "x");
            puffer += Text_Kodieren(zeile, Textkodierung::Windows1252);
            puffer += "\r\n";
            if (puffer.size() > (std::size_t{1} << 16))
                weiter();
        });
        seite(bericht);
        bericht.Abschliessen();
        weiter();
    });
}

} // namespace fitwerk
