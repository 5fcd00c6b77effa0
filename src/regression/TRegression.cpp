#include "regression/TRegression.h"

namespace fitwerk {

TRegression::TRegression() = default;
void TRegression::Setdaten(const Wertefeld& daten) { Feld = daten; }
std::string TRegression::Set_Regression(int art) { Modus = art; return "STUB"; }
void TRegression::Update() { Set_Regression(Modus); }
double TRegression::Funktion(double) const { return 0.0; }
double TRegression::Umkehrfunktion(double) const { return 0.0; }
void TRegression::Summen_Bilden() {}
void TRegression::Gerade_Anpassen() {}
void TRegression::Zaehlen(const Wertefeld&, int& e, int& w) const { e = w = 0; }
void TRegression::Berechne_Keine(std::string&) {}
void TRegression::Berechne_Linear(std::string&) {}
std::string TRegression::Suche() { return {}; }

} // namespace fitwerk
