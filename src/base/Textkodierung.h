#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// How a text file is stored. Internally every text is UTF-8.
enum class Textkodierung {
    Windows1252, // no byte-order mark
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
    Utf8,        // UTF-8 without a mark (only where a reader detects it)
};

// Detects a byte-order mark and decodes the bytes to UTF-8; without a mark the bytes
// are Windows-1252. Bytes that code page leaves undefined keep their value as U+0080 ... U+009F.
std::string Text_Dekodieren(std::string_view bytes, Textkodierung& kodierung);
// As above, taking the bytes over where they need no conversion (a large file is not copied).
std::string Text_Dekodieren_Uebernehmen(std::string&& bytes, Textkodierung& kodierung);
// As above, but text without a mark that is valid UTF-8 is read as UTF-8 (Textkodierung::Utf8).
std::string Text_Dekodieren_Erkennen(std::string_view bytes, Textkodierung& kodierung);
// Encodes UTF-8 text, with the byte-order mark the encoding calls for. Characters the
// code page cannot hold become "?".
std::string Text_Kodieren(std::string_view utf8, Textkodierung kodierung);
// As above, taking the text over where it needs no conversion.
std::string Text_Kodieren_Uebernehmen(std::string&& utf8, Textkodierung kodierung);

// The characters of the UTF-8 text that the encoding cannot hold (Text_Kodieren would
// write them as "?"), each once, in the order they first appear; empty for the encodings
// of Unicode.
std::vector<std::string> Nicht_Kodierbar(std::string_view utf8, Textkodierung kodierung);
// The encoding that the mark at the start of a file's bytes stands for; without one, Windows-1252.
Textkodierung Kodierung_Nach_Marke(std::string_view anfang);

// ISO-8859-1 without a mark; characters outside it become numeric character references.
std::string Latin1_Html_Kodieren(std::string_view utf8);

// Appends a code point in UTF-8.
void Utf8_Anhaengen(std::string& ziel, char32_t cp);
// ISO-8859-1 bytes as UTF-8 (they are the first 256 code points).
std::string Latin1_Als_Utf8(std::string_view latin1);

bool Ist_Utf8(std::string_view bytes);
bool Ist_Ascii(std::string_view bytes);

// The byte-order mark of UTF-8 files.
inline constexpr std::string_view Utf8_Marke = "\xEF\xBB\xBF";

} // namespace fitwerk
