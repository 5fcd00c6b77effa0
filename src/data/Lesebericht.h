#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fitwerk {

// What reading a measurement file noticed without refusing it: values that are no finite
// number (they keep the format's default) and a count larger than the points the file
// holds. The window shows it in one message, the command line on standard error.
class Lesebericht final {
public:
    // The entry `schluessel` ("y2", "Anzahl") could not be read.
    void Unlesbar(std::string schluessel);
    // The file's "Anzahl" and how many points have both an x and a y entry.
    void Anzahl_Setzen(int angegeben, std::size_t vorhanden);

    [[nodiscard]] bool Leer() const { return Unlesbar_Anzahl == 0 && !Zu_Wenig(); }
    [[nodiscard]] bool Zu_Wenig() const { return Angegeben >= 0 && Vorhanden < static_cast<std::size_t>(Angegeben); }
    [[nodiscard]] const std::vector<std::string>& Unlesbare() const { return Schluessel; }
    [[nodiscard]] std::size_t Anzahl_Unlesbar() const { return Unlesbar_Anzahl; }
    // The German notes, one per finding, each naming the file.
    [[nodiscard]] std::vector<std::string> Hinweise(const std::string& dateiname) const;

    // At most this many keys are named; the rest are counted.
    static constexpr std::size_t Genannt = 20;

private:
    std::vector<std::string> Schluessel;
    std::size_t Unlesbar_Anzahl = 0;
    int Angegeben = -1;
    std::size_t Vorhanden = 0;
};

} // namespace fitwerk
