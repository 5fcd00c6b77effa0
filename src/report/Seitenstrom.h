#pragma once

#include "base/Datei.h"
#include "report/Berichtsziel.h"

#include <string>

namespace fitwerk {

// Turns report lines into the bytes of the page file as they come: every line followed
// by CR LF, in ISO-8859-1 with numeric references for characters outside it, no
// byte-order mark. The bytes go on in pieces of some ten kilobytes, so the page passes
// through a buffer of fixed size whatever its length.
class Seitenstrom final : public Berichtsziel {
public:
    explicit Seitenstrom(Dateistrom ausgabe);

    void Zeile(std::string_view zeile) override;
    // Hands on the bytes still held; call once after the last line.
    void Abschliessen();

private:
    Dateistrom Ausgabe;
    std::string Puffer;
};

} // namespace fitwerk
