#include "base/Datumstext.h"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace fitwerk {

namespace {

std::string Zweistellig(int zahl)
{
    return (zahl >= 0 && zahl < 10 ? "0" : "") + std::to_string(zahl);
}

// Monday is 0.
std::size_t Wochentag(int tag, int monat, int jahr)
{
    const std::chrono::sys_days datum{std::chrono::year{jahr} / monat / tag};
    return std::chrono::weekday{datum}.iso_encoding() - 1;
}

// The text of one run of a pattern letter `laenge` letters long; `verbraucht` tells how
// many of them it took.
std::string Feld(const Gebietsschema& format, char zeichen, std::size_t laenge, int tag, int monat, int jahr,
                 std::size_t& verbraucht)
{
    const auto monatsindex = static_cast<std::size_t>(std::clamp(monat, 1, 12) - 1);
    verbraucht = std::min<std::size_t>(laenge, 4);
    if (zeichen == 'y') {
        // Four or two letters; a single one is no field.
        if (verbraucht == 4) {
            const std::string ziffern = std::to_string(jahr);
            return std::string(ziffern.size() < 4 ? 4 - ziffern.size() : 0, '0') + ziffern;
        }
        verbraucht = std::min<std::size_t>(verbraucht, 2);
        return verbraucht == 2 ? Zweistellig(jahr % 100) : std::string("y");
    }
    const bool ist_tag = zeichen == 'd';
    switch (verbraucht) {
    case 4: return ist_tag ? format.Tage_Lang[Wochentag(tag, monat, jahr)] : format.Monate_Lang[monatsindex];
    case 3: return ist_tag ? format.Tage_Kurz[Wochentag(tag, monat, jahr)] : format.Monate_Kurz[monatsindex];
    case 2: return Zweistellig(ist_tag ? tag : monat);
    default: return std::to_string(ist_tag ? tag : monat);
    }
}

} // namespace

std::string Datum_Text(const Gebietsschema& format, int tag, int monat, int jahr)
{
    const std::string_view muster = format.Datumsformat;
    std::string text;
    for (std::size_t i = 0; i < muster.size();) {
        const char zeichen = muster[i];
        if (zeichen == '\'') {
            // Quoted text up to the next lone quote; a doubled quote stands for one.
            ++i;
            if (i < muster.size() && muster[i] == '\'') {
                text += '\'';
                ++i;
                continue;
            }
            while (i < muster.size()) {
                if (muster[i] == '\'' && i + 1 < muster.size() && muster[i + 1] == '\'') {
                    text += '\'';
                    i += 2;
                } else if (muster[i] == '\'') {
                    ++i;
                    break;
                } else {
                    text += muster[i++];
                }
            }
            continue;
        }
        if (zeichen != 'd' && zeichen != 'M' && zeichen != 'y') {
            text += zeichen;
            ++i;
            continue;
        }
        std::size_t laenge = 0;
        while (i + laenge < muster.size() && muster[i + laenge] == zeichen)
            ++laenge;
        std::size_t verbraucht = 0;
        text += Feld(format, zeichen, laenge, tag, monat, jahr, verbraucht);
        i += verbraucht;
    }
    return text;
}

} // namespace fitwerk
