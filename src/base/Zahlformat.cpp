#include "base/Zahlformat.h"

namespace fitwerk {

std::string Format_F(double, int, const Gebietsschema&) { return "STUB"; }
std::string Format_G(double, int, const Gebietsschema&) { return "STUB"; }
std::string Ini_Zahl(double, const Gebietsschema&) { return "STUB"; }
bool Text2Zahl(std::string_view, double&) { return false; }
bool Text2Zahl_Lokal(std::string_view, double&, const Gebietsschema&) { return false; }
std::string Zahl_Kurz(double) { return "STUB"; }

} // namespace fitwerk
