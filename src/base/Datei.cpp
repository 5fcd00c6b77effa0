#include "base/Datei.h"
namespace fitwerk {
bool Datei_Existiert(const std::string&) { return false; }
std::string Datei_Lesen(const std::string&) { return {}; }
void Datei_Schreiben(const std::string&, std::string_view) {}
}
