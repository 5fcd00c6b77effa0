#include "formula/Formelmodell.h"

#include "base/Gebietsschema.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "formula/Formelband.h"
#include "formula/Umkehrung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace fitwerk {

namespace {

// A fitted value as it stands in the equation: readable, yet a formula again.
std::string Gleichungszahl(double wert)
{
    static const Gebietsschema punkt = Gebietsschema::Englisch();
    const std::string text = Allgemein_Text(wert, 6, -4, 1, punkt);
    return wert < 0 ? "(" + text + ")" : text;
}

double Niveau(int stufe)
{
    return stufe == 1 ? 0.95 : stufe == 2 ? 0.975 : 0.99;
}

} // namespace

Formelmodell::Formelmodell(Formeleinstellung einstellung) : m_einstellung(std::move(einstellung)) {}

std::string Formelmodell::Anpassen(std::span<const double> x, std::span<const double> y)
{
    return Anpassen(m_einstellung, x, y);
}

std::string Formelmodell::Anpassen(const Formeleinstellung& einstellung, std::span<const double> x,
                                   std::span<const double> y, std::span<const double> w, bool absolut)
{
    if (x.size() != y.size())
        throw std::invalid_argument("Formelmodell::Anpassen: x und y verschieden lang");
    if (std::string fehler = Einstellung_Pruefen(einstellung); !fehler.empty())
        return fehler;
    const Formel formel = Formel::Lesen(einstellung.Ausdruck);
    std::vector<Parametervorgabe> vorgaben;
    for (const std::string& name : formel.Parameter())
        vorgaben.push_back(einstellung.Finden(name)->Vorgabe);
    const auto keine_zahl = [](double wert) { return !std::isfinite(wert); };
    if (std::any_of(x.begin(), x.end(), keine_zahl) || std::any_of(y.begin(), y.end(), keine_zahl))
        return Uebersetzt("Formelmodell", "Ein Meßwert ist keine Zahl: die Formel lässt sich nur an Zahlen anpassen.");

    Formelergebnis ergebnis = Formel_Anpassen(formel, x, y, vorgaben, w, absolut);
    if (!ergebnis.ok)
        return ergebnis.meldung;
    std::vector<double> werte;
    for (const auto& p : ergebnis.parameter)
        werte.push_back(p.wert);
    Formelauswertung auswertung(formel);
    Formeleinstellung uebernommen = einstellung;
    // Only moves from here on: the model changes in one piece.
    m_auswertung = std::move(auswertung);
    m_einstellung = std::move(uebernommen);
    m_ergebnis = std::move(ergebnis);
    m_werte = std::move(werte);
    m_anzahl = static_cast<int>(x.size());
    return {};
}

double Formelmodell::Wert(double x) const
{
    return m_auswertung ? m_auswertung->Wert(m_werte, x) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<Formelbandgrenzen> Formelmodell::Bandkanten(double x, int stufe, bool vorhersage, double w0) const
{
    if (!m_auswertung || m_ergebnis.freiheitsgrade <= 0)
        return std::nullopt;
    const Formelbandbreite b = Formelband(m_auswertung->Programm(), m_ergebnis, x, Niveau(stufe), w0);
    const double halb = vorhersage ? b.vorhersage : b.vertrauen;
    if (!std::isfinite(b.wert) || !std::isfinite(halb))
        return std::nullopt;
    return Formelbandgrenzen{b.wert - halb, b.wert + halb};
}

std::optional<Formelbandgrenzen> Formelmodell::Band(double x, int stufe, double w0) const
{
    return Bandkanten(x, stufe, true, w0);
}

std::optional<Formelbandgrenzen> Formelmodell::Vertrauensband(double x, int stufe) const
{
    return Bandkanten(x, stufe, false);
}

std::vector<double> Formelmodell::Umkehrwerte(double y, double xmin, double xmax) const
{
    if (!m_auswertung || !(xmin <= xmax))
        return {};
    return Umkehrung_Suchen(*m_auswertung, m_werte, y, xmin, xmax);
}

std::vector<std::string> Formelmodell::Freie_Parameter() const
{
    std::vector<std::string> namen;
    for (const auto& p : m_ergebnis.parameter)
        if (!p.fest)
            namen.push_back(p.name);
    return namen;
}

double Formelmodell::Korrelation(std::size_t a, std::size_t b) const
{
    const auto k = static_cast<std::size_t>(std::count_if(m_ergebnis.parameter.begin(), m_ergebnis.parameter.end(),
                                                          [](const Parameterergebnis& p) { return !p.fest; }));
    return m_ergebnis.korrelationen.at(a * k + b);
}

std::string Formelmodell::Gleichung() const
{
    const std::string& text = m_einstellung.Ausdruck;
    if (!m_auswertung)
        return "Y = " + text;
    std::string gleichung = "Y = ";
    std::size_t bisher = 0;
    for (const Namensstelle& stelle : Namensstellen(text)) {
        const std::string_view name = std::string_view(text).substr(stelle.anfang, stelle.laenge);
        const auto p = std::find_if(m_ergebnis.parameter.begin(), m_ergebnis.parameter.end(),
                                    [&](const Parameterergebnis& q) { return q.name == name; });
        if (p == m_ergebnis.parameter.end())
            continue;
        gleichung.append(text, bisher, stelle.anfang - bisher);
        gleichung += Gleichungszahl(p->wert);
        bisher = stelle.anfang + stelle.laenge;
    }
    gleichung.append(text, bisher);
    return gleichung;
}

} // namespace fitwerk
