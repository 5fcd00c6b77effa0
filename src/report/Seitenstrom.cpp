#include "report/Seitenstrom.h"

#include "base/Textkodierung.h"

#include <utility>

namespace fitwerk {

namespace {
constexpr std::size_t Stueckgroesse = std::size_t{1} << 16;
}

Seitenstrom::Seitenstrom(Dateistrom ausgabe) : Ausgabe(std::move(ausgabe))
{
    Puffer.reserve(Stueckgroesse + 512);
}

void Seitenstrom::Zeile(std::string_view zeile)
{
    // Lines hold whole characters, so encoding them one by one gives the bytes of the
    // page encoded at once.
    if (Ist_Ascii(zeile))
        Puffer += zeile;
    else
        Puffer += Latin1_Html_Kodieren(zeile);
    Puffer += "\r\n";
    if (Puffer.size() >= Stueckgroesse) {
        Ausgabe(Puffer);
        Puffer.clear();
    }
}

void Seitenstrom::Abschliessen()
{
    if (!Puffer.empty())
        Ausgabe(Puffer);
    Puffer.clear();
}

} // namespace fitwerk
