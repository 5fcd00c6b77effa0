#include "report/TDatenAusgabe.h"

namespace fitwerk {

void TDatenAusgabe::Prepare(Zeilenliste& text) const { text.clear(); }
void TDatenAusgabe::WerteTabelle(Zeilenliste&) const {}
void TDatenAusgabe::StatistischeWerte(Zeilenliste&) const {}
void TDatenAusgabe::Finish(Zeilenliste&) const {}
Zeilenliste TDatenAusgabe::Seite() const { Zeilenliste z; Prepare(z); WerteTabelle(z); StatistischeWerte(z); Finish(z); return z; }
std::string Html_Text(const std::string& text) { return text; }
std::string Seite_Kodieren(const Zeilenliste&) { return {}; }

} // namespace fitwerk
