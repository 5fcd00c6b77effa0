#include "formula/Formelabschnitt.h"

#include "base/Gebietsschema.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "formula/Formel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fitwerk {

namespace {

constexpr std::string_view Abschnitt = "Formel";

const Gebietsschema& Punktformat()
{
    static const Gebietsschema punkt = Gebietsschema::Englisch();
    return punkt;
}

std::string Schluessel(const char* name, std::size_t nummer)
{
    return name + std::to_string(nummer);
}

std::string Fehler(const std::string& was)
{
    return Eingesetzt(Uebersetzt("Formelabschnitt", "Der Abschnitt [Formel] der Datei ist beschädigt: %1"), {was});
}

} // namespace

void Formelabschnitt_Schreiben(IniBild& bild, const Formeleinstellung& einstellung)
{
    bild.Abschnitt_Loeschen(Abschnitt);
    bild.Schreiben(Abschnitt, "Ausdruck", einstellung.Ausdruck);
    bild.Schreiben_Ganzzahl(Abschnitt, "Parameterzahl", static_cast<int>(einstellung.Parameter.size()));
    for (std::size_t i = 0; i < einstellung.Parameter.size(); ++i) {
        const Formelparameter& p = einstellung.Parameter[i];
        const std::size_t nummer = i + 1;
        bild.Schreiben(Abschnitt, Schluessel("Name", nummer), p.Name);
        bild.Schreiben_Zahl(Abschnitt, Schluessel("Start", nummer), p.Vorgabe.start, Punktformat());
        if (std::isfinite(p.Vorgabe.unten))
            bild.Schreiben_Zahl(Abschnitt, Schluessel("Unten", nummer), p.Vorgabe.unten, Punktformat());
        if (std::isfinite(p.Vorgabe.oben))
            bild.Schreiben_Zahl(Abschnitt, Schluessel("Oben", nummer), p.Vorgabe.oben, Punktformat());
        bild.Schreiben_Bool(Abschnitt, Schluessel("Fest", nummer), p.Vorgabe.fest);
    }
}

std::string Formelabschnitt_Lesen(const IniBild& bild, Formeleinstellung& einstellung)
{
    if (!bild.Abschnitt_Vorhanden(Abschnitt))
        return Uebersetzt("Formelabschnitt",
                          "Die Datei enthält keinen Abschnitt [Formel]: die Formel des Modells fehlt.");
    Formeleinstellung gelesen;
    gelesen.Ausdruck = bild.Lesen(Abschnitt, "Ausdruck", "");
    std::optional<Formel> formel;
    try {
        formel = Formel::Lesen(gelesen.Ausdruck);
    } catch (const EFormel& fehler) {
        return Fehler(fehler.what());
    }
    const auto& namen = formel->Parameter();
    int anzahl = 0;
    if (!Ganzzahl_Lesen(bild.Lesen(Abschnitt, "Parameterzahl", ""), anzahl) || anzahl < 0)
        return Fehler(Uebersetzt("Formelabschnitt", "die Parameterzahl fehlt oder ist keine Zahl."));
    if (static_cast<std::size_t>(anzahl) != namen.size())
        return Fehler(Eingesetzt(Uebersetzt("Formelabschnitt", "angegeben sind %1 Parameter, die Formel hat %2."),
                                 {std::to_string(anzahl), std::to_string(namen.size())}));

    for (std::size_t nummer = 1; nummer <= namen.size(); ++nummer) {
        Formelparameter p;
        p.Name = bild.Lesen(Abschnitt, Schluessel("Name", nummer), "");
        if (std::find(namen.begin(), namen.end(), p.Name) == namen.end())
            return Fehler(
                Eingesetzt(Uebersetzt("Formelabschnitt", "„%1“ (Parameter %2) ist kein Parameter der Formel."),
                           {p.Name, std::to_string(nummer)}));
        if (gelesen.Finden(p.Name) != nullptr)
            return Fehler(Eingesetzt(Uebersetzt("Formelabschnitt", "der Parameter %1 steht zweimal darin."), {p.Name}));
        // A number that is missing or cannot be read; a bound that is not there stays open.
        const auto zahl = [&](const char* schluessel, double& wert, bool noetig) {
            const std::string name = Schluessel(schluessel, nummer);
            if (!bild.Wert_Vorhanden(Abschnitt, name))
                return !noetig;
            return Text2Zahl(bild.Lesen(Abschnitt, name, ""), wert);
        };
        if (!zahl("Start", p.Vorgabe.start, true))
            return Fehler(
                Eingesetzt(Uebersetzt("Formelabschnitt", "der Startwert von %1 fehlt oder ist keine Zahl."), {p.Name}));
        if (!zahl("Unten", p.Vorgabe.unten, false) || !zahl("Oben", p.Vorgabe.oben, false))
            return Fehler(Eingesetzt(Uebersetzt("Formelabschnitt", "eine Grenze von %1 ist keine Zahl."), {p.Name}));
        int fest = 0;
        const std::string fest_text = bild.Lesen(Abschnitt, Schluessel("Fest", nummer), "0");
        if (!Ganzzahl_Lesen(fest_text, fest) || (fest != 0 && fest != 1))
            return Fehler(
                Eingesetzt(Uebersetzt("Formelabschnitt", "„%1“ bei %2 ist weder 0 noch 1."), {fest_text, p.Name}));
        p.Vorgabe.fest = fest == 1;
        gelesen.Parameter.push_back(std::move(p));
    }
    // In the formula's order, however the file lists them.
    gelesen.Parameter = Parameter_Abgleichen(namen, gelesen.Parameter);
    einstellung = std::move(gelesen);
    return {};
}

} // namespace fitwerk
