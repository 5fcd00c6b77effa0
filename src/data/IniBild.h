#pragma once

#include "base/Gebietsschema.h"
#include "base/Textkodierung.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fitwerk {

// In-memory image of an INI file (measurement and settings files): ordered sections of
// ordered entries, names compared without regard to letter case, first occurrence wins.
class IniBild final {
public:
    struct Eintrag {
        std::string Name;
        std::string Wert;
        bool Ohne_Gleich = false; // a line without "=": written back as it was read
    };

    // An image of the file; a file that does not exist gives an empty image.
    // Raises EDateifehler when the file exists but cannot be read.
    static IniBild Laden(const std::string& pfad);
    static IniBild Aus_Text(std::string_view bytes);

    // The image as file bytes (CR LF, an empty line after each section) in Kodierung.
    [[nodiscard]] std::string Als_Text() const;
    // Writes the image atomically; raises EDateifehler.
    void Speichern(const std::string& pfad) const;

    [[nodiscard]] bool Abschnitt_Vorhanden(std::string_view abschnitt) const;
    [[nodiscard]] bool Wert_Vorhanden(std::string_view abschnitt, std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Abschnitte() const;
    // Entries of a section in file order, duplicates included; empty when missing.
    [[nodiscard]] const std::vector<Eintrag>& Eintraege(std::string_view abschnitt) const;

    [[nodiscard]] std::string Lesen(std::string_view abschnitt, std::string_view name, std::string_view vorgabe) const;
    [[nodiscard]] int Lesen_Ganzzahl(std::string_view abschnitt, std::string_view name, int vorgabe) const;
    [[nodiscard]] double Lesen_Zahl(std::string_view abschnitt, std::string_view name, double vorgabe) const;
    [[nodiscard]] bool Lesen_Bool(std::string_view abschnitt, std::string_view name, bool vorgabe) const;

    void Schreiben(std::string_view abschnitt, std::string_view name, std::string_view wert);
    void Schreiben_Ganzzahl(std::string_view abschnitt, std::string_view name, int wert);
    void Schreiben_Zahl(std::string_view abschnitt, std::string_view name, double wert,
                        const Gebietsschema& format = Systemformat());
    void Schreiben_Bool(std::string_view abschnitt, std::string_view name, bool wert);

    void Abschnitt_Loeschen(std::string_view abschnitt);
    void Wert_Loeschen(std::string_view abschnitt, std::string_view name);

    // Prepares a section for many entries (avoids rehashing while a large set is written).
    void Reservieren(std::string_view abschnitt, std::size_t eintraege);

    Textkodierung Kodierung = Textkodierung::Windows1252;

private:
    struct Abschnitt {
        std::string Name;
        std::vector<Eintrag> Liste;
        std::unordered_map<std::string, std::size_t> Index; // lower-case name -> first position
    };

    [[nodiscard]] const Abschnitt* Finden(std::string_view abschnitt) const;
    Abschnitt& Holen(std::string_view abschnitt);
    [[nodiscard]] const std::string* Finden_Wert(std::string_view abschnitt, std::string_view name) const;

    std::vector<Abschnitt> Liste;
    std::unordered_map<std::string, std::size_t> Index; // lower-case section name -> position
};

// Integer as the files read it: decimal, "0x"/"$" hexadecimal, an optional sign;
// false for anything else, including values outside 32 bits.
bool Ganzzahl_Lesen(std::string_view text, int& wert);

} // namespace fitwerk
