#include "formula/Formelbefehl.h"

#include "base/Datei.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "cli/Befehle.h"
#include "cli/Json.h"
#include "csv/CsvLesen.h"
#include "data/IniBild.h"
#include "data/TDaten.h"
#include "formula/Formelanpassung.h"
#include "formula/Formelauswertung.h"
#include "formula/Formeleinstellung.h"
#include "formula/Modellkatalog.h"
#include "formula/Umkehrung.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace fitwerk {

namespace {

// clang-format off
constexpr const char* Gebrauch = Markiert("Formelbefehl",
    "Aufruf:\n"
    "  fitwerk-cli fit DATEI --formel FORMEL [--start a=1,b=2] [--grenzen a=0:1,b=:5] [--fest a,b]\n"
    "  fitwerk-cli fit DATEI --modell NAME [--start ...] [--grenzen ...] [--fest ...]\n"
    "  fitwerk-cli eval DATEI (--formel FORMEL | --modell NAME) [...] [--inverse] WERT...\n"
    "  [--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]\n"
    "Modelle: exp_abfall exp2_abfall michaelis_menten hill logistisch4 logistisch5 gauss lorentz\n"
    "         boltzmann gompertz potenz_offset\n");
// clang-format on

class EAufruf final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Formelauftrag {
    std::string befehl;
    std::string datei;
    std::string formel;
    std::string modell;
    std::map<std::string, double> start;
    std::map<std::string, std::pair<double, double>> grenzen;
    std::vector<std::string> fest;
    bool umkehrung = false;
    std::vector<double> werte;
    Gewichtungsoption gewichtungen;
};

double Zahl_Aus(const std::string& text, const std::string& wo)
{
    double wert = 0;
    if (!Text2Zahl(text, wert) || !std::isfinite(wert))
        throw EAufruf(Eingesetzt(Uebersetzt("Formelbefehl", "Kein Zahlenwert für %1: %2"), {wo, text}));
    return wert;
}

std::vector<std::string> Teile(const std::string& text, char trenner)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const auto ende = std::min(text.find(trenner, anfang), text.size());
        if (ende > anfang)
            teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return teile;
}

std::pair<std::string, std::string> Zuweisung(const std::string& teil, const char* option)
{
    const auto gleich = teil.find('=');
    if (gleich == std::string::npos || gleich == 0)
        throw EAufruf(Eingesetzt(Uebersetzt("Formelbefehl", "Erwartet NAME=WERT bei %1: %2"), {option, teil}));
    return {teil.substr(0, gleich), teil.substr(gleich + 1)};
}

Formelauftrag Lesen(const std::vector<std::string>& a)
{
    Formelauftrag auftrag;
    if (a.empty() || (a[0] != "fit" && a[0] != "eval"))
        throw EAufruf(Uebersetzt("Formelbefehl", "Formeln und Modelle gibt es für fit und eval."));
    auftrag.befehl = a[0];
    for (std::size_t i = 1; i < a.size(); ++i) {
        const std::string& arg = a[i];
        const auto wert = [&]() -> const std::string& {
            if (i + 1 >= a.size())
                throw EAufruf(Eingesetzt(Uebersetzt("Formelbefehl", "Zur Option %1 fehlt der Wert."), {arg}));
            return a[++i];
        };
        std::string fehler;
        if (auftrag.gewichtungen.Lesen(arg, wert, fehler)) {
            if (!fehler.empty())
                throw EAufruf(fehler);
        } else if (arg == "--formel") {
            auftrag.formel = wert();
        } else if (arg == "--modell") {
            auftrag.modell = wert();
        } else if (arg == "--start") {
            for (const auto& teil : Teile(wert(), ',')) {
                const auto [name, text] = Zuweisung(teil, "--start");
                auftrag.start[name] = Zahl_Aus(text, name);
            }
        } else if (arg == "--grenzen") {
            for (const auto& teil : Teile(wert(), ',')) {
                const auto [name, text] = Zuweisung(teil, "--grenzen");
                const auto doppelpunkt = text.find(':');
                if (doppelpunkt == std::string::npos)
                    throw EAufruf(
                        Eingesetzt(Uebersetzt("Formelbefehl", "Erwartet NAME=UNTEN:OBEN bei --grenzen: %1"), {teil}));
                const std::string unten = text.substr(0, doppelpunkt);
                const std::string oben = text.substr(doppelpunkt + 1);
                auftrag.grenzen[name] = {unten.empty() ? -HUGE_VAL : Zahl_Aus(unten, name),
                                         oben.empty() ? HUGE_VAL : Zahl_Aus(oben, name)};
            }
        } else if (arg == "--fest") {
            for (const auto& name : Teile(wert(), ','))
                auftrag.fest.push_back(name);
        } else if (arg == "--inverse" && auftrag.befehl == "eval") {
            auftrag.umkehrung = true;
        } else if (auftrag.datei.empty() && !arg.starts_with("--")) {
            auftrag.datei = arg;
        } else if (auftrag.befehl == "eval") {
            auftrag.werte.push_back(Zahl_Aus(arg, "eval"));
        } else {
            throw EAufruf(Eingesetzt(Uebersetzt("Formelbefehl", "Unbekanntes Argument: %1"), {arg}));
        }
    }
    if (auftrag.datei.empty())
        throw EAufruf(Uebersetzt("Formelbefehl", "Es fehlt die Messdatei."));
    if (auftrag.formel.empty() == auftrag.modell.empty())
        throw EAufruf(Uebersetzt("Formelbefehl", "Genau eine von --formel und --modell ist nötig."));
    if (auftrag.befehl == "eval" && auftrag.werte.empty())
        throw EAufruf(Uebersetzt("Formelbefehl", "Es fehlen die Werte."));
    return auftrag;
}


int Ausfuehren(const Formelauftrag& auftrag, std::ostream& out, std::ostream& err)
{
    TDaten daten;
    const IniBild bild = Messdaten_Lesen(auftrag.datei, Csv_Endung(auftrag.datei), CsvFormat{}, daten, err);
    // The file's weighting, or the options' in its place.
    Modellvorgaben datei;
    TRegression::Gewichtung_Aus_Bild(bild, datei);
    Gewichtung gewichte = datei.Gewichte;
    bool absolut = datei.Absolut;
    auftrag.gewichtungen.Anwenden(gewichte, absolut);
    if (const std::optional<std::string> grund = Gewichtung_Pruefen(daten.Feld(), gewichte)) {
        err << *grund << '\n';
        return 1;
    }
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> punktgewichte;
    for (const auto& p : daten.Feld())
        if (!p.Ausschluss && std::isfinite(p.X) && std::isfinite(p.Y)) {
            x.push_back(p.X);
            y.push_back(p.Y);
            if (gewichte != Gewichtung::Keine)
                punktgewichte.push_back(Punktgewicht(p, gewichte));
        }

    Formeleinstellung einstellung;
    if (!auftrag.modell.empty()) {
        const auto* modell = Katalogmodell_Finden(auftrag.modell);
        if (modell == nullptr)
            throw EAufruf(Eingesetzt(Uebersetzt("Formelbefehl", "Unbekanntes Modell: %1"), {auftrag.modell}));
        einstellung = Katalogeinstellung(*modell, x, y);
    } else {
        einstellung.Ausdruck = auftrag.formel;
        einstellung.Parameter = Parameter_Abgleichen(Formel::Lesen(auftrag.formel).Parameter(), {});
    }
    const std::string& text = einstellung.Ausdruck;
    const Formel formel = Formel::Lesen(text);
    const auto& namen = formel.Parameter();
    std::vector<Parametervorgabe> vorgaben;
    for (Formelparameter& p : einstellung.Parameter) {
        if (const auto s = auftrag.start.find(p.Name); s != auftrag.start.end())
            p.Vorgabe.start = s->second;
        if (const auto g = auftrag.grenzen.find(p.Name); g != auftrag.grenzen.end()) {
            p.Vorgabe.unten = g->second.first;
            p.Vorgabe.oben = g->second.second;
        }
        p.Vorgabe.fest = std::find(auftrag.fest.begin(), auftrag.fest.end(), p.Name) != auftrag.fest.end();
        vorgaben.push_back(p.Vorgabe);
    }
    const auto nennt = [&](const std::string& name) {
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            throw EAufruf(Eingesetzt(Uebersetzt("Formelbefehl", "Die Formel hat keinen Parameter %1."), {name}));
    };
    for (const auto& [name, wert] : auftrag.start)
        nennt(name);
    for (const auto& [name, grenzen] : auftrag.grenzen)
        nennt(name);
    for (const auto& name : auftrag.fest)
        nennt(name);

    const Formelergebnis ergebnis = Formel_Anpassen(formel, x, y, vorgaben, punktgewichte, absolut);
    if (auftrag.befehl == "fit") {
        out << Json_Formel(text, ergebnis, gewichte);
    } else if (ergebnis.ok) {
        std::vector<double> p;
        for (const auto& q : ergebnis.parameter)
            p.push_back(q.wert);
        Formelauswertung auswertung(formel);
        const auto [kleinstes, groesstes] = std::minmax_element(x.begin(), x.end());
        for (double w : auftrag.werte) {
            if (!auftrag.umkehrung) {
                out << Zahl_Kurz(auswertung.Wert(p, w)) << '\n';
                continue;
            }
            const auto wurzeln = Umkehrung_Suchen(auswertung, p, w, *kleinstes, *groesstes);
            out << (wurzeln.empty() ? "nan" : Zahl_Kurz(wurzeln.front())) << '\n';
            if (wurzeln.size() > 1)
                err << Eingesetzt(
                           Uebersetzt(
                               "Formelbefehl",
                               "Zu Y = %1 gibt es %2 Lösungen im Bereich der Meßwerte; genannt ist die kleinste."),
                           {Zahl_Kurz(w), std::to_string(wurzeln.size())})
                    << '\n';
            if (wurzeln.empty())
                err << Eingesetzt(
                           Uebersetzt("Formelbefehl", "Die Kurve erreicht Y = %1 im Bereich der Meßwerte nicht."),
                           {Zahl_Kurz(w)})
                    << '\n';
        }
    }
    if (!ergebnis.ok) {
        err << ergebnis.meldung << '\n';
        return 1;
    }
    if (!ergebnis.meldung.empty())
        err << ergebnis.meldung << '\n';
    return 0;
}

} // namespace

std::string Json_Formel(const std::string& formel, const Formelergebnis& e, Gewichtung gewichte)
{
    std::string json = "{\"Mode\":" + std::to_string(Formel_Regression) + ",\"Formel\":" + Json_Text(formel) +
                       ",\"Parameter\":[";
    for (std::size_t i = 0; i < e.parameter.size(); ++i) {
        const auto& p = e.parameter[i];
        json += (i > 0 ? "," : "");
        json += "{\"Name\":" + Json_Text(p.name) + ",\"Wert\":" + Json_Zahl(p.wert) +
                ",\"Standardfehler\":" + Json_Zahl(p.standardfehler) + ",\"Untergrenze\":" +
                Json_Zahl(p.untergrenze) + ",\"Obergrenze\":" + Json_Zahl(p.obergrenze) +
                ",\"Fest\":" + (p.fest ? "true" : "false") + "}";
    }
    json += "],\"Restquadratsumme\":" + Json_Zahl(e.ok ? e.restquadratsumme : NAN) +
            ",\"Reststandardabweichung\":" + Json_Zahl(e.ok ? e.reststandardabweichung : NAN) +
            ",\"Freiheitsgrade\":" + std::to_string(e.freiheitsgrade) + ",\"R2\":" + Json_Zahl(e.ok ? e.r2 : NAN) +
            ",\"R2_adjustiert\":" + Json_Zahl(e.ok ? e.r2_adjustiert : NAN) + ",\"AIC\":" +
            Json_Zahl(e.ok ? e.aic : NAN) + ",\"Iterationen\":" + std::to_string(e.iterationen) +
            ",\"Korrelationen\":[";
    const auto k = static_cast<std::size_t>(std::llround(std::sqrt(static_cast<double>(e.korrelationen.size()))));
    for (std::size_t a = 0; a < k; ++a) {
        json += (a > 0 ? ",[" : "[");
        for (std::size_t b = 0; b < k; ++b)
            json += (b > 0 ? "," : "") + Json_Zahl(e.korrelationen[a * k + b]);
        json += "]";
    }
    json += "],\"Ok\":" + std::string(e.ok ? "true" : "false") + ",\"Meldung\":" + Json_Text(e.meldung);
    json += Json_Gewichtung(gewichte, e.absolut, e.ok && e.gewichtet ? e.restquadratsumme : NAN, e.freiheitsgrade);
    json += "}\n";
    return json;
}

bool Ist_Formelbefehl(const std::vector<std::string>& argumente)
{
    return std::any_of(argumente.begin(), argumente.end(),
                       [](const std::string& a) { return a == "--formel" || a == "--modell"; });
}

int Formelbefehl_Ausfuehren(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err)
{
    try {
        return Ausfuehren(Lesen(argumente), out, err);
    } catch (const EAufruf& e) {
        err << e.what() << '\n' << Uebersetzt("Formelbefehl", Gebrauch);
        return 2;
    } catch (const EFormel& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const EDateifehler& e) {
        err << e.what() << '\n';
        return 2;
    }
}

} // namespace fitwerk
