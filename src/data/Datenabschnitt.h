#pragma once

#include "data/Lesebericht.h"
#include "data/Werttyp.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// Collects the points of a measurement file's section "Daten" from its entries, handed
// over one at a time in file order: "Anzahl" (the first one counts), then "x", "y", "a" and
// the optional "u" (the uncertainty u(Y)) with the point's index straight into the point
// array. Of two entries with one name the first is read; entries at or beyond the count are
// ignored. A value that is no finite number (for "u": no positive finite number) keeps the
// default and is noted in the report.
//
// Point entries that come before "Anzahl" are not kept: the count they depend on is not
// known yet, and holding them would cost memory for every entry instead of every point.
// Such a section must be read a second time with the count known (Nochmal).
class Datenabschnitt final {
public:
    // `vorgabe`: the count when the section has no "Anzahl" (or one that is no integer).
    explicit Datenabschnitt(int vorgabe) : Vorgabe(vorgabe) {}

    // Raises EDateifehler (naming `dateiname`) for a count below 0 or above Maximalanzahl.
    void Eintrag(std::string_view name, std::string_view wert, const std::string& dateiname);
    // True when point entries came before the count: read the section again with the
    // object Nochmal() returns.
    [[nodiscard]] bool Vorab_Verworfen() const { return Verworfen; }
    // A collector that knows the count from the start: the count this one found (or its
    // default), so the second reading keeps every entry below it. Raises as Eintrag does.
    [[nodiscard]] Datenabschnitt Nochmal(const std::string& dateiname);
    // The points once every entry is in; raises as Eintrag does.
    [[nodiscard]] Wertefeld Werte(const std::string& dateiname);
    [[nodiscard]] const Lesebericht& Bericht() const { return FBericht; }

    // Reading ahead on another thread: whole lines of "Daten" are read into a Vorlauf
    // without touching the collector, then entered in file order with Uebernehmen, as
    // Eintrag would have entered them. Only once the count is known.
    enum class Feldart : std::uint8_t { X = 1, Y = 2, A = 4, U = 8 };
    struct Vorgelesen {
        std::uint32_t Index;
        Feldart Art;
        bool Lesbar;
        double Wert; // X, Y or U; for A, 1 or 0
    };
    struct Vorlauf {
        std::vector<Vorgelesen> Eintraege;
        std::size_t Gelesen = 0; // bytes of the lines read: all, or up to a section header
    };
    [[nodiscard]] bool Anzahl_Fest() const { return Anzahl_Bekannt; }
    [[nodiscard]] std::size_t Punktzahl() const { return Punkte.size(); }
    // Safe beside any use of the collector: it reads nothing of it. `anzahl`: Punktzahl().
    // `vorlauf` is filled afresh; its memory is reused from piece to piece.
    static void Vorlesen(std::string_view zeilen, std::size_t anzahl, Vorlauf& vorlauf);
    void Uebernehmen(const Vorlauf& vorlauf);

private:
    static bool Feldbuchstabe(char c, Feldart& art);
    static bool Punktschluessel(std::string_view name, Feldart& art, std::size_t& index);
    // The line from p on when it has the usual shape: its end (CR, LF or `ende`), with the
    // entry and its index filled in; null when the general way must read it.
    static const char* Schnelle_Punktzeile(const char* p, const char* ende, Vorgelesen& eintrag, std::size_t& index);
    void Anzahl_Festlegen(int anzahl, const std::string& dateiname);
    void Setzen(Feldart art, std::size_t index, std::string_view wert);
    // The value of an entry as the format reads it; false when it is none.
    static bool Wert_Lesen(Feldart art, std::string_view wert, double& zahl);
    void Eintragen(Feldart art, std::size_t index, bool lesbar, double zahl);

    int Vorgabe;
    int Angegeben = -1; // "Anzahl" as the file gives it
    bool Anzahl_Bekannt = false;
    bool Verworfen = false;
    bool Anzahl_Unlesbar = false;
    Wertefeld Punkte;
    std::vector<std::uint8_t> Gelesen; // per point: the fields already read
    Lesebericht FBericht;
};

} // namespace fitwerk
