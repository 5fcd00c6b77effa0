#include "cli/Json.h"

#include "base/Nebenher.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace fitwerk {

std::string Json_Text(const std::string& text)
{
    std::string j = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': j += "\\\""; break;
        case '\\': j += "\\\\"; break;
        case '\n': j += "\\n"; break;
        case '\r': j += "\\r"; break;
        case '\t': j += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                j += "\\u00";
                j += hex[(c >> 4) & 0xF];
                j += hex[c & 0xF];
            } else {
                j += c;
            }
        }
    }
    return j + "\"";
}

std::string Json_Gewichtung(Gewichtung g, bool absolut, double chi2, long long freiheitsgrade, bool angewandt)
{
    if (g == Gewichtung::Keine)
        return {};
    return ",\"Gewichtung\":" + Json_Text(Gewichtungsschluessel(g)) + ",\"Absolut\":" + (absolut ? "true" : "false") +
           ",\"Chi2\":" + Json_Zahl(chi2) + ",\"Chi2_reduziert\":" + Json_Zahl(Reduziertes_Chi2(chi2, freiheitsgrade)) +
           (angewandt ? "" : ",\"Angewandt\":false");
}

bool Gewichtungsoption::Lesen(const std::string& arg, const std::function<const std::string&()>& wert,
                              std::string& fehler)
{
    if (arg == "--absolut") {
        Absolut = true;
        return true;
    }
    if (arg != "--gewichtung")
        return false;
    const std::string& text = wert();
    Gewichte = Gewichtung_Lesen(text);
    if (!Gewichte)
        fehler = Eingesetzt(Uebersetzt("Json", "Unbekannte Gewichtung: %1 (erlaubt: keine, 1/u2, 1/x, 1/x2, 1/y, 1/y2)"),
                            {text});
    return true;
}

void Gewichtungsoption::Anwenden(Gewichtung& gewichte, bool& absolut) const
{
    // --gewichtung replaces the file's scheme and flag; --absolut alone marks the file's
    // weights as absolute.
    if (Gewichte) {
        gewichte = *Gewichte;
        absolut = Absolut;
    } else if (Absolut) {
        absolut = true;
    }
}

std::string Json_Zahl(double wert)
{
    return std::isfinite(wert) ? Zahl_Kurz(wert) : "null";
}

namespace {

// The numbers werte[von, bis), each but the list's first after a comma, handed to
// `schreiben` in pieces of up to 64 KiB.
template <class Schreiben>
void Zahlen_Formatieren(const std::vector<double>& werte, std::size_t von, std::size_t bis, Schreiben&& schreiben)
{
    std::array<char, 1 << 16> puffer;
    constexpr std::size_t Platz = 32; // the longest number and its comma
    std::size_t belegt = 0;
    for (std::size_t i = von; i < bis; ++i) {
        if (puffer.size() - belegt < Platz) {
            schreiben(puffer.data(), belegt);
            belegt = 0;
        }
        if (i > 0)
            puffer[belegt++] = ',';
        char* stelle = puffer.data() + belegt;
        if (std::isfinite(werte[i]))
            stelle = std::to_chars(stelle, puffer.data() + puffer.size(), werte[i]).ptr;
        else
            stelle = std::copy_n("null", 4, stelle);
        belegt = static_cast<std::size_t>(stelle - puffer.data());
    }
    schreiben(puffer.data(), belegt);
}

} // namespace

void Json_Liste_Schreiben(std::ostream& out, const std::vector<double>& werte)
{
    const auto nach_out = [&out](const char* text, std::size_t laenge) {
        out.write(text, static_cast<std::streamsize>(laenge));
    };
    out.put('[');
    // The shortest digits that read back exactly cost more than writing them: a long list
    // (a spline's second derivatives, one per point) is formatted in two halves side by
    // side, the second into memory while the first is written.
    if (werte.size() >= Teilungsgrenze && Zweiter_Kern()) {
        const std::size_t mitte = werte.size() / 2;
        std::string hinten;
        Nebenher(
            [&] {
                hinten.reserve(25 * (werte.size() - mitte));
                Zahlen_Formatieren(werte, mitte, werte.size(),
                                   [&hinten](const char* text, std::size_t laenge) { hinten.append(text, laenge); });
            },
            [&] { Zahlen_Formatieren(werte, 0, mitte, nach_out); });
        nach_out(hinten.data(), hinten.size());
    } else {
        Zahlen_Formatieren(werte, 0, werte.size(), nach_out);
    }
    out.put(']');
}

} // namespace fitwerk
