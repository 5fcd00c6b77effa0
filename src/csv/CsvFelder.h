#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// Fields of a line split at every separator; an empty line has none.
[[nodiscard]] std::size_t Feldzahl(std::string_view zeile, char trenner);
// Field `index` (from 0) of a line, empty when the line has fewer fields.
[[nodiscard]] std::string_view Feld(std::string_view zeile, char trenner, std::size_t index);
// Every field of a line in one pass (the list is emptied first): asking for the fields one
// by one would walk the line again for each.
void Felder_Teilen(std::string_view zeile, char trenner, std::vector<std::string_view>& felder);

// A line of nothing but separators, blanks and tabs: it carries no values, and the
// reading passes over it like a line without characters.
[[nodiscard]] bool Leere_Zeile(std::string_view zeile, char trenner);

// Blanks and control characters around the field removed, then one pair of markers
// around it, if it has both. The marker '\0' removes none.
[[nodiscard]] std::string_view Textmarker_Entfernen(std::string_view feld, char marker);

// The fields of a heading line as any CSV reader takes them: a separator between markers
// belongs to the field, the markers go, a doubled marker inside stands for one; blanks
// around a field are dropped. The marker '\0' splits at every separator.
[[nodiscard]] std::vector<std::string> Felder_Mit_Markern(std::string_view zeile, char trenner, char marker);

// A number as the import converts a field: an optional sign, digits with at most one
// decimal separator and an optional exponent; nothing around it. Grouping characters
// ('\0' for none) are dropped first. False leaves wert alone.
bool Csv_Zahl(std::string_view feld, char dezimal, char gruppe, double& wert);
// A field that reads as a number with the point or with the comma as decimal separator.
[[nodiscard]] bool Csv_Zahlfeld(std::string_view feld);

} // namespace fitwerk
