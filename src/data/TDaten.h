#pragma once

#include "base/Fortschritt.h"
#include "data/IniBild.h"
#include "data/Lesebericht.h"
#include "data/Werttyp.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace fitwerk {

// Reading a point past the last index.
class ERangeError final : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The data set: measured points with exclusion flags plus the texts describing the series.
class TDaten final {
public:
    TDaten() = default;

    std::string DimensionX = "X";
    std::string DimensionY = "Y";
    std::string Titel = "Messreihe";

    void Clear();

    [[nodiscard]] int Anzahl() const { return static_cast<int>(Werte.size()); }
    // Grows with (0, 0, not excluded) points or drops points at the end.
    void SetAnzahl(int anzahl);
    [[nodiscard]] int AnzahlAusschluss() const;
    [[nodiscard]] const Wertefeld& Feld() const { return Werte; }
    // Replaces all points at once.
    void Werte_Uebernehmen(Wertefeld werte) { Werte = std::move(werte); }

    // Reading past the end raises ERangeError; writing past the end grows the set.
    [[nodiscard]] double GetX(int index) const;
    [[nodiscard]] double GetY(int index) const;
    [[nodiscard]] bool GetAusschluss(int index) const;
    void SetX(int index, double wert);
    void SetY(int index, double wert);
    void SetAusschluss(int index, bool wert);
    // The whole point at once, every field of it.
    void SetPunkt(int index, const Werttyp& punkt);

    void Sort(bool ascending);
    // Exchanges X and Y of every point; the uncertainties u(Y) are dropped, since they do
    // not belong to the new Y.
    void Swap_XY();

    // Sections "Daten" and "Einstellungen" of a measurement file. Opening reads the file
    // once and returns the image of its sections other than "Daten" (the regression's
    // among them), so nothing need read the file again; `bericht` receives what the
    // reading noticed (unreadable values, missing points).
    void SaveToFile(const std::string& dateiname) const;
    IniBild LoadfromFile(const std::string& dateiname, const Fortschritt& fortschritt = {},
                         Lesebericht* bericht = nullptr);

    static std::string Replacepoint2Komma(std::string source);
    static std::string Replacekomma2Point(std::string source);

private:
    const Werttyp& Lesen(int index) const;
    Werttyp& Schreiben(int index);

    Wertefeld Werte;
};

} // namespace fitwerk
