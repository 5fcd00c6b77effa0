#include "base/Textkodierung.h"

#include "base/Uebersetzung.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace fitwerk {

namespace {

constexpr std::string_view Bom_Utf8 = Utf8_Marke;
constexpr std::string_view Bom_Utf16Le = "\xFF\xFE";
constexpr std::string_view Bom_Utf16Be = "\xFE\xFF";

bool Nur_Ascii(std::string_view text)
{
    // Eight bytes at a time: large files are mostly ASCII.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t wort = 0;
        std::memcpy(&wort, text.data() + i, 8);
        if ((wort & 0x8080808080808080u) != 0)
            return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}


// Decodes one UTF-8 sequence at text[pos]; returns its length (0 when invalid).
std::size_t Utf8_Zeichen(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const std::size_t rest = text.size() - pos;
    const unsigned char c = b(0);
    std::size_t laenge = 0;
    char32_t minimum = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        laenge = 2;
        cp = c & 0x1F;
        minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        laenge = 3;
        cp = c & 0x0F;
        minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        laenge = 4;
        cp = c & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (rest < laenge)
        return 0;
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return laenge;
}

// Runs iconv over the whole input; on a sequence it cannot convert, `ersatz` is asked
// how many input bytes to skip and what to put out instead. The output grows by doubling
// only when it is full, so the time stays linear however many bytes need a stand-in.
template <class Ersatz>
std::string Umwandeln(std::string_view eingabe, const char* von, const char* nach, Ersatz&& ersatz)
{
    iconv_t cd = ::iconv_open(nach, von);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(
            Eingesetzt(Uebersetzt("Textkodierung", "Zeichensatz nicht verfügbar: %1 -> %2"), {von, nach}));
    struct Schliessen {
        iconv_t cd;
        ~Schliessen() { ::iconv_close(cd); }
    } schliessen{cd};
    std::string ausgabe;
    ausgabe.resize(eingabe.size() * 2 + 16);
    char* ein = const_cast<char*>(eingabe.data());
    std::size_t ein_rest = eingabe.size();
    std::size_t geschrieben = 0;
    std::string stueck;
    while (ein_rest > 0) {
        char* aus = ausgabe.data() + geschrieben;
        std::size_t aus_rest = ausgabe.size() - geschrieben;
        const std::size_t r = ::iconv(cd, &ein, &ein_rest, &aus, &aus_rest);
        geschrieben = ausgabe.size() - aus_rest;
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            ausgabe.resize(ausgabe.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (truncated sequence at the end)
        stueck.clear();
        const std::size_t ueberspringen = ersatz(std::string_view(ein, ein_rest), stueck);
        if (ausgabe.size() - geschrieben < stueck.size())
            ausgabe.resize((ausgabe.size() + stueck.size()) * 2);
        std::memcpy(ausgabe.data() + geschrieben, stueck.data(), stueck.size());
        geschrieben += stueck.size();
        ein += ueberspringen;
        ein_rest -= ueberspringen;
    }
    ausgabe.resize(geschrieben);
    return ausgabe;
}

// The UTF-8 form of each byte of the code page, as iconv converts it once; the five bytes
// the code page leaves undefined keep their value as C1 controls. A single-byte code then
// decodes byte by byte, whatever share of the input is not ASCII.
struct Windows1252_Tafel {
    std::array<std::array<char, 4>, 256> Zeichen{};
    std::array<unsigned char, 256> Laenge{};

    Windows1252_Tafel()
    {
        for (unsigned wert = 0; wert < 256; ++wert) {
            const char byte = static_cast<char>(wert);
            std::string utf8;
            if (wert < 0x80)
                utf8 = std::string(1, byte);
            else
                utf8 = Umwandeln(std::string_view(&byte, 1), "WINDOWS-1252", "UTF-8", [wert](std::string_view, std::string& stueck) {
                    Utf8_Anhaengen(stueck, wert);
                    return std::size_t{1};
                });
            Laenge[wert] = static_cast<unsigned char>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), Zeichen[wert].begin());
        }
    }
};

std::string Von_Windows1252(std::string_view bytes)
{
    if (Nur_Ascii(bytes))
        return std::string(bytes);
    static const Windows1252_Tafel tafel;
    std::size_t laenge = 0;
    for (const char c : bytes)
        laenge += tafel.Laenge[static_cast<unsigned char>(c)];
    std::string text(laenge, '\0');
    char* aus = text.data();
    for (const char c : bytes) {
        const auto wert = static_cast<unsigned char>(c);
        if (wert < 0x80) {
            *aus++ = c;
            continue;
        }
        const auto& zeichen = tafel.Zeichen[wert];
        for (unsigned i = 0; i < tafel.Laenge[wert]; ++i)
            *aus++ = zeichen[i];
    }
    return text;
}

std::string Nach_Windows1252(std::string_view utf8)
{
    if (Nur_Ascii(utf8))
        return std::string(utf8);
    return Umwandeln(utf8, "UTF-8", "WINDOWS-1252", [](std::string_view rest, std::string& stueck) {
        char32_t cp = 0;
        const std::size_t laenge = Utf8_Zeichen(rest, 0, cp);
        stueck += (laenge > 0 && cp >= 0x80 && cp <= 0x9F) ? static_cast<char>(cp) : '?';
        return laenge > 0 ? laenge : std::size_t{1};
    });
}

std::vector<std::string> Nicht_In_Windows1252(std::string_view utf8)
{
    std::vector<std::string> zeichen;
    if (Nur_Ascii(utf8))
        return zeichen;
    Umwandeln(utf8, "UTF-8", "WINDOWS-1252", [&zeichen](std::string_view rest, std::string&) {
        char32_t cp = 0;
        const std::size_t laenge = Utf8_Zeichen(rest, 0, cp);
        // The C1 controls are kept as their byte values (see Nach_Windows1252).
        if (laenge == 0 || cp < 0x80 || cp > 0x9F) {
            std::string eines(rest.substr(0, std::max<std::size_t>(laenge, 1)));
            if (std::find(zeichen.begin(), zeichen.end(), eines) == zeichen.end())
                zeichen.push_back(std::move(eines));
        }
        return laenge > 0 ? laenge : std::size_t{1};
    });
    return zeichen;
}

std::string Von_Utf16(std::string_view bytes, const char* zeichensatz)
{
    return Umwandeln(bytes, zeichensatz, "UTF-8", [](std::string_view rest, std::string& stueck) {
        Utf8_Anhaengen(stueck, 0xFFFD);
        return rest.size() >= 2 ? std::size_t{2} : rest.size();
    });
}

std::string Nach_Utf16(std::string_view utf8, const char* zeichensatz)
{
    return Umwandeln(utf8, "UTF-8", zeichensatz, [zeichensatz](std::string_view, std::string& stueck) {
        stueck = std::string_view(zeichensatz) == "UTF-16LE" ? std::string("?\0", 2) : std::string("\0?", 2);
        return std::size_t{1};
    });
}

// Invalid UTF-8 sequences become U+FFFD so the rest of the text stays readable.
std::string Utf8_Bereinigen(std::string_view text)
{
    if (Ist_Utf8(text))
        return std::string(text);
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t laenge = Utf8_Zeichen(text, pos, cp);
        if (laenge == 0) {
            Utf8_Anhaengen(ergebnis, 0xFFFD);
            ++pos;
        } else {
            ergebnis.append(text.substr(pos, laenge));
            pos += laenge;
        }
    }
    return ergebnis;
}

} // namespace

void Utf8_Anhaengen(std::string& ziel, char32_t cp)
{
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (cp >> 18));
        ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Latin1_Als_Utf8(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1)
        Utf8_Anhaengen(utf8, static_cast<unsigned char>(c));
    return utf8;
}

bool Ist_Ascii(std::string_view bytes)
{
    return Nur_Ascii(bytes);
}

bool Ist_Utf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const std::size_t laenge = Utf8_Zeichen(bytes, pos, cp);
        if (laenge == 0)
            return false;
        pos += laenge;
    }
    return true;
}

std::string Text_Dekodieren(std::string_view bytes, Textkodierung& kodierung)
{
    kodierung = Kodierung_Nach_Marke(bytes);
    switch (kodierung) {
    case Textkodierung::Utf8Bom:
        return Utf8_Bereinigen(bytes.substr(Bom_Utf8.size()));
    case Textkodierung::Utf16LeBom:
        return Von_Utf16(bytes.substr(2), "UTF-16LE");
    case Textkodierung::Utf16BeBom:
        return Von_Utf16(bytes.substr(2), "UTF-16BE");
    case Textkodierung::Windows1252:
    case Textkodierung::Utf8:
        break;
    }
    return Von_Windows1252(bytes);
}

std::string Text_Dekodieren_Uebernehmen(std::string&& bytes, Textkodierung& kodierung)
{
    if (bytes.starts_with(Bom_Utf8) && Ist_Utf8(std::string_view(bytes).substr(Bom_Utf8.size()))) {
        kodierung = Textkodierung::Utf8Bom;
        bytes.erase(0, Bom_Utf8.size());
        return std::move(bytes);
    }
    if (Nur_Ascii(bytes)) { // no mark either
        kodierung = Textkodierung::Windows1252;
        return std::move(bytes);
    }
    return Text_Dekodieren(bytes, kodierung);
}

std::string Text_Dekodieren_Erkennen(std::string_view bytes, Textkodierung& kodierung)
{
    std::string text = Text_Dekodieren(bytes, kodierung);
    if (kodierung == Textkodierung::Windows1252 && !Nur_Ascii(bytes) && Ist_Utf8(bytes)) {
        kodierung = Textkodierung::Utf8;
        return std::string(bytes);
    }
    return text;
}

std::string Text_Kodieren(std::string_view utf8, Textkodierung kodierung)
{
    switch (kodierung) {
    case Textkodierung::Utf8Bom:
        return std::string(Bom_Utf8) + std::string(utf8);
    case Textkodierung::Utf8:
        return std::string(utf8);
    case Textkodierung::Utf16LeBom:
        return std::string(Bom_Utf16Le) + Nach_Utf16(utf8, "UTF-16LE");
    case Textkodierung::Utf16BeBom:
        return std::string(Bom_Utf16Be) + Nach_Utf16(utf8, "UTF-16BE");
    case Textkodierung::Windows1252:
        break;
    }
    return Nach_Windows1252(utf8);
}

std::string Text_Kodieren_Uebernehmen(std::string&& utf8, Textkodierung kodierung)
{
    if (kodierung == Textkodierung::Utf8 || (kodierung == Textkodierung::Windows1252 && Nur_Ascii(utf8)))
        return std::move(utf8);
    return Text_Kodieren(utf8, kodierung);
}

std::vector<std::string> Nicht_Kodierbar(std::string_view utf8, Textkodierung kodierung)
{
    if (kodierung != Textkodierung::Windows1252)
        return {};
    return Nicht_In_Windows1252(utf8);
}

Textkodierung Kodierung_Nach_Marke(std::string_view anfang)
{
    if (anfang.starts_with(Bom_Utf8))
        return Textkodierung::Utf8Bom;
    if (anfang.starts_with(Bom_Utf16Le))
        return Textkodierung::Utf16LeBom;
    if (anfang.starts_with(Bom_Utf16Be))
        return Textkodierung::Utf16BeBom;
    return Textkodierung::Windows1252;
}

std::string Latin1_Html_Kodieren(std::string_view utf8)
{
    if (Nur_Ascii(utf8))
        return std::string(utf8);
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const std::size_t laenge = Utf8_Zeichen(utf8, pos, cp);
        if (laenge == 0) {
            ergebnis += '?';
            ++pos;
            continue;
        }
        pos += laenge;
        if (cp < 0x100)
            ergebnis += static_cast<char>(cp);
        else
            ergebnis += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ';';
    }
    return ergebnis;
}

} // namespace fitwerk
