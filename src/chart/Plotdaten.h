#pragma once

#include <optional>
#include <vector>

namespace fitwerk {

class TDaten;
class TRegression;

// What the plot dialog proposes when it opens: ranges that enclose every point with its
// error bar and, when
// a model is chosen, the fitted curve at both ends of the data; and the values of the
// first and last point for the information labels beside the fields.
struct Bereichsvorschlag {
    double Xmin = 0.0;
    double Xmax = 0.0;
    double Ymin = 0.0;
    double Ymax = 0.0;
    // From the first and the last point only.
    double Rand_Xmin = 0.0;
    double Rand_Xmax = 0.0;
    double Rand_Ymin = 0.0;
    double Rand_Ymax = 0.0;
};

// Raises the data set's index error (ERangeError) when it holds no point. Values that are
// no finite number (a point typed as text, a curve that faults) do not widen the ranges.
Bereichsvorschlag Bereich_Vorschlagen(const TDaten& daten, const TRegression& regression);

// The lower limit proposed when an axis turns logarithmic while its limit is 0 or below:
// the power of ten at or below the smallest positive value of the points in X (`x`) or
// Y. Nothing when no point has a positive value there.
std::optional<double> Logarithmische_Untergrenze(const TDaten& daten, bool x);

// The curve's values at the two X limits typed so far, smaller first; nothing when the
// model cannot be evaluated there.
struct Kurvengrenzen {
    double Unten = 0.0;
    double Oben = 0.0;
};
std::optional<Kurvengrenzen> Kurvenwerte_An_Grenzen(const TRegression& regression, double xu, double xo);

// Curve and band lines are sampled at this many X values.
inline constexpr int Abtastungen = 100;

struct Plotpunkt {
    double X = 0.0;
    double Y = 0.0;
};

struct Plotlinien {
    std::vector<Plotpunkt> Kurve;
    std::vector<Plotpunkt> Oben;  // upper band line, empty without band
    std::vector<Plotpunkt> Unten; // lower band line, empty without band
};

// The sample X values: xu, then the step (xo - xu) / 100 added again and again; the last
// one lies a step short of xo.
std::vector<double> Abtastpunkte(double xu, double xo);

// Samples the fitted curve and, with `band`, the lower and upper edge of the model's band
// at level sigma (none for a model without a band). A sample where the model faults or
// gives no finite value is left out of every line, so the lines stop where the model does;
// the band lines also leave out the X where the band cannot be computed.
Plotlinien Linien_Berechnen(const TRegression& regression, double xu, double xo, bool band, int sigma);

// The sample X values for a logarithmic X axis: xu, then multiplied by the same factor
// again and again, so that they lie evenly across the decades; the last one lies a factor
// short of xo. Both limits must be above zero.
std::vector<double> Abtastpunkte_Logarithmisch(double xu, double xo);
// As above, at the given X values.
Plotlinien Linien_Berechnen(const TRegression& regression, const std::vector<double>& xwerte, bool band, int sigma);

// The shown range of an axis: the limits themselves, or around a single value when both
// limits agree (an axis needs some width to be drawn at all).
struct Achsenbereich {
    double Min = 0.0;
    double Max = 0.0;
};
Achsenbereich Anzeigebereich(double unten, double oben);

// Major ticks of an axis at round values (1, 2, 2.5 or 5 times a power of ten) within the
// fixed range: ticks at Anker + k * Schritt, labels with `Nachkommastellen` decimals, or
// in exponent form (Exponent) when plain decimals would not read well.
struct Achsenteilung {
    double Anker = 0.0;
    double Schritt = 1.0;
    int Nachkommastellen = 0;
    bool Exponent = false;
};
Achsenteilung Teilung_Berechnen(double min, double max, int hoechstens_striche);

} // namespace fitwerk
