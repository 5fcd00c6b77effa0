#include "data/Spaltentransformation.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "data/TDaten.h"

#include <cmath>

namespace fitwerk {

namespace {

double Wert(const Werttyp& punkt, Datenspalte spalte)
{
    return spalte == Datenspalte::X ? punkt.X : punkt.Y;
}

double Anwenden(double wert, Transformation art)
{
    switch (art) {
    case Transformation::Quadrieren: return wert * wert;
    case Transformation::Wurzel: return std::sqrt(wert);
    case Transformation::Logarithmus: return std::log(wert);
    case Transformation::Exponential: return std::exp(wert);
    }
    return wert;
}

// The uncertainty of Y carried through the transformation to first order: u·|f'(y)|.
// One that comes out as no positive finite number (y = 0 squared) is none.
double Fortpflanzen(double u, double y, Transformation art)
{
    double abgeleitet = 0;
    switch (art) {
    case Transformation::Quadrieren: abgeleitet = 2 * std::fabs(y) * u; break;
    case Transformation::Wurzel: abgeleitet = u / (2 * std::sqrt(y)); break;
    case Transformation::Logarithmus: abgeleitet = u / y; break;
    case Transformation::Exponential: abgeleitet = std::exp(y) * u; break;
    }
    return std::isfinite(abgeleitet) && abgeleitet > 0 ? abgeleitet : 0.0;
}

} // namespace

bool Werte_Positiv(const TDaten& daten, Datenspalte spalte)
{
    for (const Werttyp& punkt : daten.Feld()) {
        // Written so that NaN passes: it is not "not greater than 0" here.
        if (Wert(punkt, spalte) <= 0)
            return false;
    }
    return true;
}

bool Spalte_Transformieren(TDaten& daten, Datenspalte spalte, Transformation art)
{
    if ((art == Transformation::Wurzel || art == Transformation::Logarithmus) && !Werte_Positiv(daten, spalte))
        return false;
    // Computed into a copy and taken over only when no value overflowed.
    TDaten neu = daten;
    Gleitkomma_Loeschen();
    for (int i = 0; i < neu.Anzahl(); ++i) {
        if (spalte == Datenspalte::X)
            neu.SetX(i, Anwenden(neu.GetX(i), art));
        else {
            Werttyp punkt = neu.Feld()[static_cast<std::size_t>(i)];
            if (punkt.Hat_U())
                punkt.U = Fortpflanzen(punkt.U, punkt.Y, art);
            punkt.Y = Anwenden(punkt.Y, art);
            neu.SetPunkt(i, punkt);
        }
    }
    Gleitkomma_Pruefen();
    daten = std::move(neu);
    return true;
}

std::string Meldung_Nicht_Positiv(Datenspalte spalte, Transformation art)
{
    const char* wert = spalte == Datenspalte::X ? "X" : "Y";
    const char* was = art == Transformation::Logarithmus ? Markiert("Spaltentransformation", "Logarithmierein")
                                                         : Markiert("Spaltentransformation", "Radizieren");
    return Eingesetzt(Uebersetzt("Spaltentransformation",
                                 "Mindestens ein %1 Wert ist kleiner oder gleich Null. %2 ist nicht möglich!"),
                      {wert, Uebersetzt("Spaltentransformation", was)});
}

} // namespace fitwerk
