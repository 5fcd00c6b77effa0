#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fitwerk {

// Texts a user reads are written in German and looked up by context and German wording, so
// the windows and the command line can show them in the interface language. The translation
// tools collect every call of Uebersetzt and Markiert with literal arguments. Without an
// installed translator (a German interface, the core's own tests) the German text comes back.

using Uebersetzer = std::string (*)(const char* kontext, const char* text);

// Installed once at start, before a second thread exists; nullptr returns to German.
void Uebersetzer_Setzen(Uebersetzer uebersetzer);

std::string Uebersetzt(const char* kontext, const char* text);

// Marks a German text where it is stored rather than shown: translate it with Uebersetzt and
// the same context where it reaches the user.
constexpr const char* Markiert(const char* /*kontext*/, const char* text)
{
    return text;
}

// The pattern with %1 … %9 replaced by the values, so a translation may order them its own
// way. A % not followed by a used digit stays as it is.
std::string Eingesetzt(std::string_view muster, std::initializer_list<std::string_view> werte);

} // namespace fitwerk
