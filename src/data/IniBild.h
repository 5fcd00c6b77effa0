#pragma once

#include "base/Gebietsschema.h"
#include "base/Textkodierung.h"
#include "data/IniZeile.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fitwerk {

// In-memory image of an INI file (measurement and settings files): ordered sections of
// ordered entries, names compared without regard to letter case, first occurrence wins.
// A section read from a file stays text until something looks into it, so a file with
// a million entries in one section costs one scan for a look-up in another.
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
    static IniBild Aus_Text(std::string bytes);

    // The image as file bytes (CR LF, an empty line after each section) in Kodierung.
    [[nodiscard]] std::string Als_Text() const;
    // Writes the image atomically; raises EDateifehler.
    void Speichern(const std::string& pfad) const;

    [[nodiscard]] bool Abschnitt_Vorhanden(std::string_view abschnitt) const;
    [[nodiscard]] bool Wert_Vorhanden(std::string_view abschnitt, std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Abschnitte() const;
    // Entries of a section in file order, duplicates included; empty when missing.
    [[nodiscard]] const std::vector<Eintrag>& Eintraege(std::string_view abschnitt) const;
    // Calls f(name, wert) for the entries of a section in file order, duplicates included
    // (an entry without "=" has an empty value), until f returns false. Unlike Eintraege,
    // a section still in text form is read as it stands, without storing its entries.
    template <class F>
    void Durchlaufen(std::string_view abschnitt, F&& f) const;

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
    // Removes the section and appends it anew with `zeilen`: entry lines "name=value",
    // each ended by CR LF, as the file is to hold them.
    void Abschnitt_Ersetzen(std::string_view abschnitt, std::string zeilen);
    void Wert_Loeschen(std::string_view abschnitt, std::string_view name);

    Textkodierung Kodierung = Textkodierung::Windows1252;

private:
    struct Abschnitt {
        std::string Name;
        // Text stretches of the section not yet split into entries; once anything needs
        // the entries, they move into Liste and Index (the image stays the same file).
        mutable std::vector<std::string_view> Text;
        bool Schreibform = false; // Text already as the file is to hold it
        mutable std::vector<Eintrag> Liste;
        mutable std::unordered_map<std::string, std::size_t> Index; // lower-case name -> first position

        void Aufloesen() const;
    };

    [[nodiscard]] const Abschnitt* Finden(std::string_view abschnitt) const;
    Abschnitt& Holen(std::string_view abschnitt);
    [[nodiscard]] const std::string* Finden_Wert(std::string_view abschnitt, std::string_view name) const;
    // The file's text (UTF-8) in order, after `vorspann`: the pieces built here are kept in
    // `eigene`, the texts of sections already in written form are handed on as they are held.
    [[nodiscard]] std::vector<std::string_view> Stuecke(std::deque<std::string>& eigene,
                                                        std::string_view vorspann) const;

    std::vector<Abschnitt> Liste;
    std::unordered_map<std::string, std::size_t> Index; // lower-case section name -> position
    // The texts that the sections' text stretches point into.
    std::vector<std::shared_ptr<const std::string>> Texte;
};

template <class F>
void IniBild::Durchlaufen(std::string_view abschnitt, F&& f) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (a == nullptr)
        return;
    for (const Eintrag& e : a->Liste)
        if (!f(std::string_view(e.Name), std::string_view(e.Wert)))
            return;
    bool weiter = true;
    for (const std::string_view stueck : a->Text) {
        IniZeile::Zeilen(stueck, [&](std::string_view zeile) {
            const IniZeile z = IniZeile::Zerlegen(zeile);
            if (z.Zeilenart == IniZeile::Art::Eintrag)
                weiter = f(z.Name, z.Wert);
            return weiter;
        });
        if (!weiter)
            return;
    }
}

// Integer as the files read it: decimal, "0x"/"$" hexadecimal, an optional sign;
// false for anything else, including values outside 32 bits.
bool Ganzzahl_Lesen(std::string_view text, int& wert);

} // namespace fitwerk
