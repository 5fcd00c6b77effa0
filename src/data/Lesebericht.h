#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fitwerk {

// What reading a measurement file noticed without refusing it: values that are no finite
// number (they keep the format's default), uncertainties that are no positive finite
// number (their points stay without one) and a count larger than the points the file
// holds. The window shows it in one message, the command line on standard error.
class Lesebericht final {
public:
    // The entry `schluessel` ("y2", "u4", "Anzahl") could not be read.
    void Unlesbar(std::string schluessel);
    // The file's "Anzahl" and how many points have both an x and a y entry.
    void Anzahl_Setzen(int angegeben, std::size_t vorhanden);

    [[nodiscard]] bool Leer() const { return Werte.Anzahl == 0 && Unsicherheiten.Anzahl == 0 && !Zu_Wenig(); }
    [[nodiscard]] bool Zu_Wenig() const { return Angegeben >= 0 && Vorhanden < static_cast<std::size_t>(Angegeben); }
    // The keys of values, and apart from them of uncertainties ("u4"), that could not be read.
    [[nodiscard]] const std::vector<std::string>& Unlesbare() const { return Werte.Schluessel; }
    [[nodiscard]] std::size_t Anzahl_Unlesbar() const { return Werte.Anzahl; }
    [[nodiscard]] const std::vector<std::string>& Unlesbare_Unsicherheiten() const { return Unsicherheiten.Schluessel; }
    [[nodiscard]] std::size_t Anzahl_Unlesbare_Unsicherheiten() const { return Unsicherheiten.Anzahl; }
    // The German notes, one per finding, each naming the file.
    [[nodiscard]] std::vector<std::string> Hinweise(const std::string& dateiname) const;

    // At most this many keys are named; the rest are counted.
    static constexpr std::size_t Genannt = 20;

private:
    struct Liste {
        std::vector<std::string> Schluessel; // the first Genannt
        std::size_t Anzahl = 0;

        void Dazu(std::string schluessel);
        // The keys, comma-separated, with the count of those not named.
        [[nodiscard]] std::string Text() const;
    };
    Liste Werte;
    Liste Unsicherheiten;
    int Angegeben = -1;
    std::size_t Vorhanden = 0;
};

} // namespace fitwerk
