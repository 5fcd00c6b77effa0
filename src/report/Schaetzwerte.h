#pragma once

#include "base/Gebietsschema.h"
#include "report/TDatenAusgabe.h"

#include <string>
#include <vector>

namespace fitwerk {

class TRegression;

// The estimate of one typed value: Y of a known X (x_bekannt) from the curve, X of a
// known Y from its inverse. A curve that faults there gives NaN.
double Schaetzwert(const TRegression& regression, double wert, bool x_bekannt);

// The estimate as the estimates window shows it: general style, 16 significant digits.
std::string Schaetzwert_Text(const TRegression& regression, double wert, bool x_bekannt,
                             const Gebietsschema& format = Systemformat());

// One typed value and its estimate as X and Y texts.
struct Schaetzpaar {
    std::string X;
    std::string Y;
};

std::vector<Schaetzpaar> Schaetzpaare(const TRegression& regression, const std::vector<double>& werte, bool x_bekannt,
                                      const Gebietsschema& format = Systemformat());

// The plain-text block of "Zur Ausgabe anfügen": the fit's kind and the title, the mode,
// a heading and one right-aligned line per value, numbered from 0.
Zeilenliste Schaetzwerte_Block(const TRegression& regression, const std::vector<double>& werte, bool x_bekannt,
                               const std::string& ueberschrift, const Gebietsschema& format = Systemformat());

// The pairs as CSV: a heading line, then X and Y of each pair; lines end in CR LF.
std::string Schaetzwerte_Csv(const std::vector<Schaetzpaar>& paare, const std::string& trenner);

// The pairs as an HTML page in the style of the report (UTF-8 lines; Seite_Kodieren writes it).
Zeilenliste Schaetzwerte_Html(const TRegression& regression, const std::vector<Schaetzpaar>& paare, bool x_bekannt,
                              const std::string& ueberschrift);

} // namespace fitwerk
