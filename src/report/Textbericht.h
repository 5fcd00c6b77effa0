#pragma once

#include "report/Berichtsziel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// Turns the HTML of a report page into plain text as it comes, so that a page of any
// length can be written as text without being held whole: one line per paragraph or
// heading, one line per table row with its cells separated by tabs, a blank line after
// each table, the lines of preformatted text kept as lines. Runs of white space become
// one blank, entities are decoded, head, title and style give no text. Runs of empty
// lines become one, and none stands at the start.
class Textbericht final : public Berichtsziel {
public:
    // Each finished line goes to `ausgabe`: UTF-8, trimmed, without its line end.
    explicit Textbericht(std::function<void(std::string_view)> ausgabe);

    // One line of the page; its line end counts as white space.
    void Zeile(std::string_view html) override;
    // A piece of the page, cut anywhere.
    void Text(std::string_view html);
    // Hands on the last line; call once after the last piece.
    void Abschliessen();

private:
    void Zeichen(char c);
    void Tag_Auswerten();
    void Entitaet_Auswerten();
    void Anfuegen(std::string_view text);
    void Leerraum();
    // Ends the paragraph being collected (or the cell's current part).
    void Absatz_Beenden();
    void Zelle_Beenden();
    void Reihe_Beenden();
    void Ausgeben(std::string_view zeile);

    std::function<void(std::string_view)> Ausgabe;
    enum class Zustand { Text, Tag, Entitaet } FZustand = Zustand::Text;
    std::string Puffer;   // tag or entity being read
    std::string Absatz;   // text of the paragraph or cell part being collected
    bool Luecke = false;  // white space seen since the last character
    int Verborgen = 0;    // inside head, title or style
    bool Vorformatiert = false;
    bool In_Tabelle = false;
    bool In_Zelle = false;
    std::string Zelle;                 // parts of the cell so far, joined by blanks
    std::vector<std::string> Zellen;   // cells of the row so far
    std::size_t Spalten = 0;           // widest row of the table so far
    bool Leer = true;                  // the last line given out was empty (or none yet)
};

// Writes a report as a text file, atomically, without holding it whole: `seite` feeds the
// page to the converter it is given; the lines go out in Windows-1252, ended by CR LF,
// the exclusion mark "√", which that code page lacks, as "x". Raises EDateifehler.
void Textdatei_Schreiben(const std::string& pfad, const std::function<void(Textbericht&)>& seite);

} // namespace fitwerk
