#pragma once

#include "data/Werttyp.h"
#include "regression/Gewichtung.h"
#include "regression/Unsicherheitsverlauf.h"

#include <limits>
#include <optional>
#include <string>

namespace fitwerk {

// What the laboratory chooses for an evaluation of its calibration line.
struct Kalibriereinstellungen {
    double Alpha = 0.01; // significance level
    double K = 3;        // reciprocal of the wanted relative result uncertainty
    int M = 1;           // measurements of the analysis sample
    // Weights of the calibration line (those of the regression). Weighted, the limits use the
    // residual standard deviation at the blank and every interval the weight where it lies.
    Gewichtung Gewichte = Gewichtung::Keine;
};

// A test statistic compared with an F quantile: passed when PW ≤ F.
struct Pruefung {
    double PW = 0;
    double F = 0;
    bool Bestanden = false;
};

// The content of a sample from its mean signal, with its confidence interval.
struct Analysenergebnis {
    double Y = 0;
    double X = 0;
    double Delta = 0;
    double Unten = 0;
    double Oben = 0;
};

// A linear calibration by DIN 32645 (limits) and DIN 38402-51 (Mandel's linearity test,
// variance homogeneity), computed from the included points. A value that could not be
// computed is NaN; Ok is false and Meldung says why when the calibration is refused.
struct Kalibrierung {
    static constexpr double Keine = std::numeric_limits<double>::quiet_NaN();

    Kalibriereinstellungen Einstellungen;
    bool Ok = false;
    std::string Meldung;

    int N = 0;
    double A = Keine, B = Keine;
    double Mittel_X = Keine, Mittel_Y = Keine;
    long double Q_x = Keine; // Σ(x − x̄)², beyond double for a wide range
    double S_y = Keine;
    double S_x0 = Keine, V_x0 = Keine;
    double Y_k = Keine, X_NG = Keine, X_EG = Keine, X_BG = Keine;
    double X_Min = Keine, X_Max = Keine; // the working range
    double T_einseitig = Keine;          // t(f, 1 − α)
    double T_zweiseitig = Keine;         // t(f, 1 − α/2)
    // Weighted only: Σw, the scatter σ̂ = √(Σw·r²/f) of unit weight and the course of u for
    // 1/u² (without weights Σw = n and σ̂ = s_y).
    long double Summe_W = Keine;
    double S_w = Keine;
    Unsicherheitsverlauf U_Verlauf;

    std::optional<Pruefung> Mandel;
    std::string Mandel_Hinweis; // why the test is missing
    std::optional<Pruefung> Varianzhomogenitaet;
    std::string Varianz_Hinweis;

    // x̂ ± Δx for a sample whose m measurements have the mean signal y; NaN unless Ok.
    [[nodiscard]] Analysenergebnis Ergebnis(double y) const;
    // Whether the determination limit lies inside the working range.
    [[nodiscard]] bool BG_im_Arbeitsbereich() const { return X_BG >= X_Min && X_BG <= X_Max; }
    [[nodiscard]] bool Gewichtet() const { return Einstellungen.Gewichte != Gewichtung::Keine; }
    // The weight of a measurement with the signal y at the content x.
    [[nodiscard]] double Gewicht_Bei(double x, double y) const
    {
        return fitwerk::Gewicht_Bei(Einstellungen.Gewichte, x, y, U_Verlauf);
    }
};

[[nodiscard]] Kalibrierung Kalibrieren(const Wertefeld& punkte, const Kalibriereinstellungen& einstellungen = {});

} // namespace fitwerk
