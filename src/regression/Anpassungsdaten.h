#pragma once

#include "data/Werttyp.h"
#include "regression/Geradenanpassung.h"
#include "regression/Gewichtung.h"
#include "regression/TSpline.h"
#include "regression/Zentrierte_Summen.h"

#include <memory>
#include <optional>

namespace fitwerk {

// What every fit works on: the points held, the cache of the sums step over their included
// points, and the counts that step sets. The counts belong to the data, not to a model: a
// model that refuses the data leaves them as the sums step found them.
class Anpassungsdaten final {
public:
    // Replaces the points; the cache goes when they differ from those held (true then).
    bool Setzen(const Wertefeld& daten);
    [[nodiscard]] const Wertefeld& Feld() const { return FFeld; }

    // X and Y of the included points (and their logarithms once a model needs them),
    // counts and the centred sums of the untransformed points, made on first use.
    struct Summen {
        TDynDoubleArray x, y;
        std::optional<TDynDoubleArray> ln_x, ln_y;
        // The unweighted line through (X, ln Y) once fitted: both exponential models take it.
        std::optional<Geradenanpassung> gerade_x_ln_y;
        int n = 0, wiederholt = 0;
        Zentrierte_Summen zentriert;
        // The weights of the last scheme asked for.
        Gewichtung gewichtung = Gewichtung::Keine;
        TDynDoubleArray w;
    };
    Summen& Spalten();
    // The same once made (after the sums step), else null.
    [[nodiscard]] const Summen* Spalten_Gebildet() const { return FSummen.get(); }
    // X or Y of the included points, shared with the cache rather than copied: a model
    // that keeps them (the spline's knots) holds them beyond a change of the points.
    [[nodiscard]] std::shared_ptr<const TDynDoubleArray> Geteilte_Spalte(bool von_x);
    // ln X or ln Y of the included points, all of which are positive.
    const TDynDoubleArray& Ln_Spalte(bool von_x);
    // Both at once, on two threads, for a long series whose included X and Y are all
    // positive, once the columns are made; otherwise nothing. Leaves the floating-point
    // flags as they were.
    void Ln_Spalten_Vorbereiten();
    // Σ(Y − Ȳ)² and alike of the included points (after the sums step).
    [[nodiscard]] const Zentrierte_Summen& Zentriert() const { return FSummen->zentriert; }
    // The same weighted by a scheme (Σw(Y − Ȳw)² …); Keine gives the sums above.
    [[nodiscard]] Zentrierte_Summen Zentriert(Gewichtung g) const;
    // The weights of the included points under a scheme, in the order of Spalten(); the
    // caller has made sure the scheme can weight them (Gewichtung_Pruefen).
    const TDynDoubleArray& Gewichtsspalte(Gewichtung g);

    // What the knot models need to know of the included points before they fit.
    struct Knotenbefund {
        std::size_t anzahl = 0;
        bool steigend = true; // X strictly increasing from one included point to the next
    };
    [[nodiscard]] Knotenbefund Knoten_Pruefen() const;

    // The counts of the included points; no point at all leaves them as they were.
    void Summen_Bilden();

    int N2 = 0;
    int Ausgeschlossen = 0;
    int Paralellbestimmungen = 0;
    // At least two distinct included X: the closed-form models can be fitted.
    bool Ok = false;

    // The counts above as a fit leaves them, to be put back as they were.
    struct Zaehlung {
        int N2, Ausgeschlossen, Paralellbestimmungen;
        bool Ok;
    };
    [[nodiscard]] Zaehlung Zaehlung_Lesen() const { return {N2, Ausgeschlossen, Paralellbestimmungen, Ok}; }
    void Zaehlung_Setzen(const Zaehlung& z)
    {
        N2 = z.N2;
        Ausgeschlossen = z.Ausgeschlossen;
        Paralellbestimmungen = z.Paralellbestimmungen;
        Ok = z.Ok;
    }

private:
    // Repeated X among the X of the included points.
    static int Wiederholte_X(const TDynDoubleArray& x);

    Wertefeld FFeld;
    // Shared, not copied, by the models that keep columns; made anew for other points.
    std::shared_ptr<Summen> FSummen;
};

} // namespace fitwerk
