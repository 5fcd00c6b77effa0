#pragma once

#include "data/Werttyp.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// Collects the points of a measurement file's section "Daten" from its entries, handed
// over one at a time in file order: "Anzahl" (the first one counts), then "x", "y" and "a"
// with the point's index straight into the point array. Of two entries with one name the
// first is read; entries at or beyond the count are ignored.
class Datenabschnitt final {
public:
    // `vorgabe`: the count when the section has no "Anzahl" (or one that is no integer).
    explicit Datenabschnitt(int vorgabe) : Vorgabe(vorgabe) {}

    // Raises EDateifehler (naming `dateiname`) for a count below 0 or above Maximalanzahl.
    void Eintrag(std::string_view name, std::string_view wert, const std::string& dateiname);
    // The points once every entry is in; raises as Eintrag does.
    [[nodiscard]] Wertefeld Werte(const std::string& dateiname);

private:
    enum class Feldart : std::uint8_t { X = 1, Y = 2, A = 4 };
    // An entry that came before "Anzahl", kept until the count is known.
    struct Frueh {
        Feldart Art;
        std::size_t Index;
        std::string Wert;
    };

    static bool Punktschluessel(std::string_view name, Feldart& art, std::size_t& index);
    void Anzahl_Festlegen(int anzahl, const std::string& dateiname);
    void Setzen(Feldart art, std::size_t index, std::string_view wert);

    int Vorgabe;
    bool Anzahl_Bekannt = false;
    Wertefeld Punkte;
    std::vector<std::uint8_t> Gelesen; // per point: the fields already read
    std::vector<Frueh> Vorab;
};

} // namespace fitwerk
