#include "data/Messdatei.h"

#include "base/Datei.h"
#include "base/Hilfsfaden.h"
#include "base/Nebenher.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "base/Zeichen.h"
#include "data/Datenabschnitt.h"
#include "data/IniBild.h"
#include "data/Speicherpruefung.h"
#include "data/TDaten.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

namespace fitwerk {

namespace {

constexpr std::string_view Daten_Abschnitt = "Daten";
constexpr std::string_view Einstellungen = "Einstellungen";
constexpr const char* Ohne_Daten = Markiert("Messdatei", "sie enthält keinen Abschnitt [Daten].");
// Pieces of point lines at least this large are read by two threads.
constexpr std::size_t Teilungsgroesse = std::size_t{1} << 16;

void Texte_Lesen(const IniBild& bild, TDaten& daten)
{
    // One pass that stops when all three are found, without storing the section's entries:
    // a section of garbage costs no more than reading it.
    const std::pair<std::string_view, std::string*> texte[] = {
        {"DimensionX", &daten.DimensionX}, {"Dimensiony", &daten.DimensionY}, {"Titel", &daten.Titel}};
    bool gefunden[3] = {false, false, false};
    for (const auto& [name, text] : texte)
        text->clear();
    bild.Durchlaufen(Einstellungen, [&](std::string_view name, std::string_view wert) {
        for (std::size_t i = 0; i < 3; ++i)
            if (!gefunden[i] && Gleich_Ohne_Fall(name, texte[i].first)) {
                gefunden[i] = true;
                texte[i].second->assign(wert);
            }
        return !(gefunden[0] && gefunden[1] && gefunden[2]);
    });
}

void Zeile_Beginnen(std::string& zeilen, char feld, std::string_view index)
{
    zeilen += feld;
    zeilen += index;
    zeilen += '=';
}

// `grund` is a German text marked in the context "Messdatei".
std::string Keine_Messdatei(const std::string& dateiname, const char* grund)
{
    return Eingesetzt(Uebersetzt("Messdatei", "Die Datei „%1“ ist keine Messdatei: %2"),
                      {dateiname, Uebersetzt("Messdatei", grund)});
}

} // namespace

void Messdatei_Daten_Schreiben(IniBild& bild, const TDaten& daten)
{
    // The last guard: a value that is no number never reaches a file.
    if (const std::string fehler = Nicht_Endlich(daten); !fehler.empty())
        throw EDateifehler(fehler);
    // The section goes into one buffer in the form the file holds; the image only keeps it.
    const Gebietsschema& format = Systemformat();
    const Wertefeld& feld = daten.Feld();
    std::string zeilen;
    zeilen.reserve(32 + feld.size() * 64);
    zeilen += "Anzahl=" + std::to_string(daten.Anzahl()) + "\r\n";
    char puffer[16];
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const std::string_view index(puffer, static_cast<std::size_t>(std::to_chars(puffer, puffer + sizeof puffer, i).ptr - puffer));
        const Werttyp& w = feld[i];
        Zeile_Beginnen(zeilen, 'x', index);
        Ini_Zahl_Anhaengen(zeilen, w.X, format);
        zeilen += "\r\n";
        Zeile_Beginnen(zeilen, 'y', index);
        Ini_Zahl_Anhaengen(zeilen, w.Y, format);
        zeilen += "\r\n";
        Zeile_Beginnen(zeilen, 'a', index);
        zeilen += w.Ausschluss ? "1\r\n" : "0\r\n";
        // Only a known uncertainty gets an entry: a file without any stays as it always was.
        if (w.Hat_U()) {
            Zeile_Beginnen(zeilen, 'u', index);
            Ini_Zahl_Anhaengen(zeilen, w.U, format);
            zeilen += "\r\n";
        }
    }
    bild.Abschnitt_Ersetzen(Daten_Abschnitt, std::move(zeilen));
    bild.Schreiben(Einstellungen, "DimensionX", daten.DimensionX);
    bild.Schreiben(Einstellungen, "Dimensiony", daten.DimensionY);
    bild.Schreiben(Einstellungen, "Titel", daten.Titel);
}

void Messdatei_Daten_Lesen(const IniBild& bild, TDaten& daten, const std::string& dateiname, Lesebericht* bericht)
{
    if (!bild.Abschnitt_Vorhanden(Daten_Abschnitt))
        throw EDateifehler(Keine_Messdatei(dateiname, Ohne_Daten));
    const auto lesen = [&](Datenabschnitt& abschnitt) {
        bild.Durchlaufen(Daten_Abschnitt, [&](std::string_view name, std::string_view wert) {
            abschnitt.Eintrag(name, wert, dateiname);
            return true;
        });
    };
    Datenabschnitt abschnitt(daten.Anzahl());
    lesen(abschnitt);
    if (abschnitt.Vorab_Verworfen()) {
        abschnitt = abschnitt.Nochmal(dateiname);
        lesen(abschnitt);
    }
    daten.Werte_Uebernehmen(abschnitt.Werte(dateiname));
    if (bericht != nullptr)
        *bericht = abschnitt.Bericht();
    Texte_Lesen(bild, daten);
}

namespace {

// Reads the file in one pass, in pieces: the entries of "Daten" go straight to `abschnitt`
// as they are read (and are passed over without it); the few lines of the other sections
// are kept, with their headers, and come back as the general image. Without a mark, and
// with the UTF-8 mark, every character the reader looks at is ASCII, and each byte of
// another character is not: the bytes are read as they are, and only the kept lines are
// decoded. UTF-16 is decoded whole first: then the image holds the whole file, "Daten"
// included, `ganz` is set and `abschnitt` has seen nothing.
IniBild Abschnitte_Lesen(const std::string& dateiname, std::size_t stueck, Datenabschnitt* abschnitt, bool& ganz,
                         bool& daten_gesehen, const Fortschritt& fortschritt = {})
{
    std::string andere; // lines of the other sections
    std::string zeile;  // a line that runs on into the next piece
    enum class Ort { Vorspann, Daten, Andere } ort = Ort::Vorspann;
    const auto zeile_lesen = [&](std::string_view z) {
        const IniZeile teile = IniZeile::Zerlegen(z);
        if (teile.Zeilenart == IniZeile::Art::Abschnitt) {
            ort = Gleich_Ohne_Fall(teile.Name, Daten_Abschnitt) ? Ort::Daten : Ort::Andere;
            daten_gesehen = daten_gesehen || ort == Ort::Daten;
        }
        if (ort == Ort::Daten) {
            if (abschnitt != nullptr && teile.Zeilenart == IniZeile::Art::Eintrag)
                abschnitt->Eintrag(teile.Name, teile.Wert, dateiname);
        } else if (ort == Ort::Andere) {
            andere += z;
            andere += '\n';
        }
    };
    // Lines of points read ahead, then entered in file order: the halves of a piece.
    Datenabschnitt::Vorlauf vorn;
    Datenabschnitt::Vorlauf hinten;
    std::optional<Hilfsfaden> helfer; // started at the first piece it can take
    // This thread's share of a piece. The helper reads text that the kernel copied on this
    // core, and how fast either runs depends on what else the machine does: the share
    // follows the speeds measured on the pieces before, so that both finish together.
    double anteil = 0.6;
    const auto schnell_moeglich = [&] { return abschnitt != nullptr && ort == Ort::Daten && abschnitt->Anzahl_Fest(); };
    // Points of a section whose count is known, read ahead, a large piece in two halves by
    // two threads, and entered afterwards, in file order. Returns the rest from the first
    // section header on, or nothing.
    const auto schnell = [&](std::string_view ganze) -> std::string_view {
        const std::size_t anzahl = abschnitt->Punktzahl();
        const auto mitte = static_cast<std::size_t>(static_cast<double>(ganze.size()) * anteil);
        const char* const trennung = IniZeile::Zeilenende(ganze.data() + mitte, ganze.data() + ganze.size());
        if (!Zweiter_Kern() || ganze.size() < Teilungsgroesse || trennung == ganze.data() + ganze.size()) {
            Datenabschnitt::Vorlesen(ganze, anzahl, vorn);
            abschnitt->Uebernehmen(vorn);
            return ganze.substr(vorn.Gelesen);
        }
        const std::string_view erste(ganze.data(), static_cast<std::size_t>(trennung - ganze.data()));
        const std::string_view zweite = ganze.substr(erste.size() + 1);
        if (!helfer)
            helfer.emplace();
        using Uhr = std::chrono::steady_clock;
        const Uhr::time_point anfang = Uhr::now();
        Uhr::time_point helfer_fertig;
        helfer->Starten([zweite, anzahl, &hinten, &helfer_fertig] {
            Datenabschnitt::Vorlesen(zweite, anzahl, hinten);
            helfer_fertig = Uhr::now();
        });
        try {
            Datenabschnitt::Vorlesen(erste, anzahl, vorn);
            abschnitt->Uebernehmen(vorn);
        } catch (...) {
            helfer->Abwarten(); // it reads the piece, which goes with the exception
            throw;
        }
        const Uhr::time_point selbst_fertig = Uhr::now();
        helfer->Warten();
        const std::chrono::duration<double> selbst = selbst_fertig - anfang;
        const std::chrono::duration<double> dort = helfer_fertig - anfang;
        if (selbst.count() > 0 && dort.count() > 0) {
            const double tempo_hier = static_cast<double>(erste.size()) / selbst.count();
            const double tempo_dort = static_cast<double>(zweite.size()) / dort.count();
            anteil = std::clamp(0.5 * anteil + 0.5 * tempo_hier / (tempo_hier + tempo_dort), 0.3, 0.8);
        }
        // A header in the first half: the second is read again from there, as the header
        // decides, its reading ahead dropped.
        if (vorn.Gelesen < erste.size())
            return ganze.substr(vorn.Gelesen);
        abschnitt->Uebernehmen(hinten);
        return zweite.substr(hinten.Gelesen);
    };
    // At least the first line, then on line by line until the points can be read fast.
    // Returns the rest.
    const auto zeilenweise = [&](std::string_view ganze) -> std::string_view {
        const char* p = ganze.data();
        const char* const ende = p + ganze.size();
        for (bool erste = true; p < ende; erste = false) {
            if (!erste && schnell_moeglich())
                break;
            const char* z = IniZeile::Zeilenende(p, ende);
            if (z > p)
                zeile_lesen(std::string_view(p, static_cast<std::size_t>(z - p)));
            p = z == ende ? ende : z + 1;
        }
        return std::string_view(p, static_cast<std::size_t>(ende - p));
    };
    // Whole lines. Every turn of the loop reads at least one line.
    const auto ganze_lesen = [&](std::string_view ganze) {
        while (!ganze.empty()) {
            if (schnell_moeglich()) {
                ganze = schnell(ganze);
                if (ganze.empty())
                    break;
            }
            ganze = zeilenweise(ganze);
        }
    };
    const auto zeilen_lesen = [&](std::string_view text) {
        const char* p = text.data();
        const char* const ende = p + text.size();
        if (!zeile.empty()) { // the line that ran on from the piece before
            const char* z = IniZeile::Zeilenende(p, ende);
            zeile.append(p, z);
            if (z == ende)
                return;
            zeile_lesen(zeile);
            zeile.clear();
            p = z + 1;
        }
        const char* letzte = ende;
        while (letzte > p && letzte[-1] != '\n' && letzte[-1] != '\r')
            --letzte;
        if (letzte > p)
            ganze_lesen(std::string_view(p, static_cast<std::size_t>(letzte - 1 - p)));
        zeile.assign(letzte, ende);
    };

    // The first three bytes tell the encoding.
    std::string anfang;
    bool bekannt = false;
    bool utf8_marke = false;
    bool utf16 = false;
    std::string ganz_text; // a UTF-16 file
    const auto annehmen = [&](std::string_view text) {
        if (utf16) {
            ganz_text += text;
            return;
        }
        // No text file of ours holds a zero byte: a picture or other binary file is refused
        // at its first piece instead of being read to the end.
        if (std::memchr(text.data(), 0, text.size()) != nullptr)
            throw EDateifehler(Keine_Messdatei(dateiname, Markiert("Messdatei", "sie ist keine Textdatei.")));
        zeilen_lesen(text);
    };
    const auto entscheiden = [&] {
        bekannt = true;
        utf8_marke = anfang.starts_with("\xEF\xBB\xBF");
        utf16 = anfang.starts_with("\xFF\xFE") || anfang.starts_with("\xFE\xFF");
        annehmen(std::string_view(anfang).substr(utf8_marke ? 3 : 0));
    };
    Datei_Stueckweise_Lesen(dateiname, stueck, [&](std::string_view text) {
        if (!bekannt) {
            const std::size_t dazu = std::min<std::size_t>(3 - anfang.size(), text.size());
            anfang += text.substr(0, dazu);
            text.remove_prefix(dazu);
            if (anfang.size() < 3)
                return;
            entscheiden();
        }
        annehmen(text);
    }, fortschritt);
    if (!bekannt)
        entscheiden();
    ganz = utf16;
    if (utf16) {
        IniBild bild = IniBild::Aus_Text(std::move(ganz_text));
        daten_gesehen = bild.Abschnitt_Vorhanden(Daten_Abschnitt);
        return bild;
    }
    if (!zeile.empty())
        zeile_lesen(zeile);
    return IniBild::Aus_Text(utf8_marke ? "\xEF\xBB\xBF" + andere : std::move(andere));
}

} // namespace

IniBild Messdatei_Lesen(const std::string& dateiname, TDaten& daten, std::size_t stueck, const Fortschritt& fortschritt,
                        Lesebericht* bericht)
{
    Datenabschnitt abschnitt(daten.Anzahl());
    bool ganz = false;
    bool daten_gesehen = false;
    IniBild bild = Abschnitte_Lesen(dateiname, stueck, &abschnitt, ganz, daten_gesehen, fortschritt);
    if (ganz) {
        Messdatei_Daten_Lesen(bild, daten, dateiname, bericht);
        return bild;
    }
    if (!daten_gesehen)
        throw EDateifehler(Keine_Messdatei(dateiname, Ohne_Daten));
    if (abschnitt.Vorab_Verworfen()) {
        // Point entries before the count: the file once more, now that the count is known.
        abschnitt = abschnitt.Nochmal(dateiname);
        bild = Abschnitte_Lesen(dateiname, stueck, &abschnitt, ganz, daten_gesehen, fortschritt);
    }
    daten.Werte_Uebernehmen(abschnitt.Werte(dateiname));
    if (bericht != nullptr)
        *bericht = abschnitt.Bericht();
    Texte_Lesen(bild, daten);
    return bild;
}

IniBild Messdatei_Abschnitte_Lesen(const std::string& dateiname, std::size_t stueck)
{
    // As the general image: only a missing file gives an empty image.
    std::error_code fehler;
    if (!std::filesystem::exists(dateiname, fehler) && !fehler)
        return IniBild{};
    bool ganz = false;
    bool daten_gesehen = false;
    return Abschnitte_Lesen(dateiname, stueck, nullptr, ganz, daten_gesehen);
}

} // namespace fitwerk
