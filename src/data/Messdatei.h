#pragma once

#include "base/Fortschritt.h"
#include "data/IniBild.h"
#include "data/Lesebericht.h"

#include <cstddef>
#include <string>

namespace fitwerk {

class TDaten;

// Largest number of points a measurement file may declare. A damaged "Anzahl" must not
// make the program allocate without bound; ten million points are far beyond any series.
inline constexpr int Maximalanzahl = 10'000'000;

// Files are read in pieces of this many bytes.
inline constexpr std::size_t Lesestueck = std::size_t{1} << 20;

// The sections "Daten" and "Einstellungen" of a measurement file image.
void Messdatei_Daten_Schreiben(IniBild& bild, const TDaten& daten);
// Reads the file in one pass, in pieces of `stueck` bytes, into daten (unsorted): the
// points never pass through an image of the whole file (a second pass only where point
// entries stand before "Anzahl"; large pieces of points are read by two threads). Rules
// and errors as below; a file
// without a section "Daten", or one that holds a zero byte (a picture, a program) without
// a UTF-16 mark, is no measurement file and raises EDateifehler.
// Returns the image of the file's other sections, for whatever else reads from it.
// `fortschritt` hears of every piece; when it returns false, EAbgebrochen is raised and
// daten is left as it was. `bericht`, when given, receives what the reading noticed.
IniBild Messdatei_Lesen(const std::string& dateiname, TDaten& daten, std::size_t stueck = Lesestueck,
                        const Fortschritt& fortschritt = {}, Lesebericht* bericht = nullptr);
// That image alone, the section "Daten" passed over unread; a missing file gives an empty
// image, one that cannot be read raises EDateifehler.
IniBild Messdatei_Abschnitte_Lesen(const std::string& dateiname, std::size_t stueck = Lesestueck);
// Reads them into daten (unsorted). An image without "Daten", or an "Anzahl" below 0 or
// above Maximalanzahl, rejects the file with EDateifehler and leaves daten as it was.
void Messdatei_Daten_Lesen(const IniBild& bild, TDaten& daten, const std::string& dateiname,
                           Lesebericht* bericht = nullptr);

} // namespace fitwerk
