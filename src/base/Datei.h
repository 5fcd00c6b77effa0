#pragma once

#include "base/Fortschritt.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fitwerk {

// A file that cannot be read or written; the message is German and names the file.
class EDateifehler final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] bool Datei_Existiert(const std::string& pfad);

// Size and time of the last change of a file, to notice when another program wrote it.
struct Dateistand {
    bool Vorhanden = false;
    long long Groesse = 0;
    long long Zeit_ns = 0; // modification time in nanoseconds since 1970
    bool operator==(const Dateistand&) const = default;
};
// The state of the file now; Vorhanden is false when it does not exist or is no file.
[[nodiscard]] Dateistand Datei_Stand(const std::string& pfad);
// The first `anzahl` bytes of the file (fewer when it is shorter); empty when it cannot be read.
[[nodiscard]] std::string Datei_Anfang(const std::string& pfad, std::size_t anzahl);
// Reads the whole file; raises EDateifehler when it cannot.
[[nodiscard]] std::string Datei_Lesen(const std::string& pfad);
// Hands the file to f in pieces of at most `stueck` bytes as they are read, so a large
// file need not be held whole; raises EDateifehler. `fortschritt` hears of the bytes read
// so far after each piece; when it returns false, EAbgebrochen is raised.
void Datei_Stueckweise_Lesen(const std::string& pfad, std::size_t stueck,
                             const std::function<void(std::string_view)>& f, const Fortschritt& fortschritt = {});
// Writes to a temporary file beside the target and renames it over the target, so a
// failed write leaves the old file as it was; raises EDateifehler.
void Datei_Schreiben(const std::string& pfad, std::string_view inhalt);
// The same with the content in pieces, written one after the other.
void Datei_Schreiben(const std::string& pfad, const std::vector<std::string_view>& stuecke);
// The same with the content made while it is written: `erzeugen` hands each piece to the
// function it is given, so the whole content need never be held. An exception from
// `erzeugen` leaves the old file as it was and passes on.
using Dateistrom = std::function<void(std::string_view)>;
void Datei_Strom_Schreiben(const std::string& pfad, const std::function<void(const Dateistrom&)>& erzeugen);

} // namespace fitwerk
