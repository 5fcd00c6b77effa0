#include "base/Textkodierung.h"
namespace fitwerk {
std::string Text_Dekodieren(std::string_view b, Textkodierung& k) { k = Textkodierung::Windows1252; return std::string(b); }
std::string Text_Dekodieren_Erkennen(std::string_view b, Textkodierung& k) { return Text_Dekodieren(b, k); }
std::string Text_Kodieren(std::string_view u, Textkodierung) { return std::string(u); }
std::string Latin1_Html_Kodieren(std::string_view u) { return std::string(u); }
bool Ist_Utf8(std::string_view) { return true; }
}
