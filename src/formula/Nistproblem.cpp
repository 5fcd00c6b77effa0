#include "formula/Nistproblem.h"

#include "base/Zeichen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fitwerk {

namespace {

std::vector<std::string_view> Zeilen(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const auto ende = text.find('\n');
        zeilen.push_back(text.substr(0, ende));
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

std::vector<std::string_view> Woerter(std::string_view zeile)
{
    std::vector<std::string_view> woerter;
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && Leerraum(zeile[i]))
            ++i;
        std::size_t ende = i;
        while (ende < zeile.size() && !Leerraum(zeile[ende]))
            ++ende;
        if (ende > i)
            woerter.push_back(zeile.substr(i, ende - i));
        i = ende;
    }
    return woerter;
}

bool Zahl(std::string_view wort, double& wert)
{
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    return fehler == std::errc() && ende == wort.data() + wort.size();
}

void Ersetzen(std::string& text, std::string_view alt, std::string_view neu)
{
    for (auto stelle = text.find(alt); stelle != std::string::npos; stelle = text.find(alt, stelle + neu.size()))
        text.replace(stelle, alt.size(), neu);
}

// "y = b1*exp[-b2*x]  +  e" over one or more lines becomes "b1*exp(-b2*x)".
std::string Modell(std::string text)
{
    const auto gleich = text.find('=');
    text = std::string(Getrimmt(std::string_view(text).substr(gleich + 1)));
    if (text.size() >= 1 && text.back() == 'e') {
        text.pop_back();
        text = std::string(Getrimmt(text));
        if (!text.empty() && text.back() == '+')
            text.pop_back();
    }
    Ersetzen(text, "**", "^");
    Ersetzen(text, "[", "(");
    Ersetzen(text, "]", ")");
    Ersetzen(text, "arctan", "atan");
    return std::string(Getrimmt(text));
}

// The number after the colon of a line such as "Residual Sum of Squares:   1.2E-03".
bool Wert_Nach(std::string_view zeile, std::string_view kopf, double& wert)
{
    const auto stelle = zeile.find(kopf);
    if (stelle == std::string_view::npos)
        return false;
    const auto woerter = Woerter(zeile.substr(stelle + kopf.size()));
    return !woerter.empty() && Zahl(woerter.front(), wert);
}

} // namespace

std::optional<Nistproblem> Nistproblem_Lesen(std::string_view name, std::string_view text)
{
    Nistproblem p;
    p.name = std::string(name);
    const auto zeilen = Zeilen(text);
    bool im_modell = false;
    bool modell_fertig = false;
    bool daten = false;
    std::string modell;
    for (const auto zeile : zeilen) {
        const auto woerter = Woerter(zeile);
        if (daten) {
            double y = 0;
            double x = 0;
            if (woerter.size() == 2 && Zahl(woerter[0], y) && Zahl(woerter[1], x)) {
                p.y.push_back(y);
                p.x.push_back(x);
            }
            continue;
        }
        if (im_modell) {
            if (woerter.empty()) {
                im_modell = false;
                modell_fertig = true;
            } else {
                modell += ' ';
                modell += Getrimmt(zeile);
            }
            continue;
        }
        if (!modell_fertig && woerter.size() >= 2 && woerter[0] == "y" && woerter[1].starts_with("=")) {
            modell = std::string(Getrimmt(zeile));
            im_modell = true;
            continue;
        }
        if (woerter.size() == 6 && woerter[0].size() >= 2 && woerter[0][0] == 'b' && woerter[1] == "=") {
            double w[4];
            for (int i = 0; i < 4; ++i)
                if (!Zahl(woerter[static_cast<std::size_t>(i) + 2], w[i]))
                    return std::nullopt;
            p.start1.push_back(w[0]);
            p.start2.push_back(w[1]);
            p.zertifiziert.push_back(w[2]);
            p.standardabweichung.push_back(w[3]);
            continue;
        }
        (void)(Wert_Nach(zeile, "Residual Sum of Squares:", p.restquadratsumme) ||
               Wert_Nach(zeile, "Residual Standard Deviation:", p.reststandardabweichung));
        if (woerter.size() >= 3 && woerter[0] == "Data:" && woerter[1] == "y" && woerter[2] == "x")
            daten = true;
    }
    if (modell.empty() || p.start1.empty() || p.x.empty())
        return std::nullopt;
    p.formel = Modell(modell);
    return p;
}

std::vector<Nistproblem> Nistprobleme_Laden(const std::string& ordner)
{
    std::vector<Nistproblem> probleme;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        if (eintrag.path().extension() != ".dat")
            continue;
        std::ifstream datei(eintrag.path(), std::ios::binary);
        std::stringstream text;
        text << datei.rdbuf();
        if (auto p = Nistproblem_Lesen(eintrag.path().stem().string(), text.str()))
            probleme.push_back(std::move(*p));
    }
    std::sort(probleme.begin(), probleme.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return probleme;
}

std::size_t Nist_Index(std::string_view name)
{
    std::size_t nummer = 0;
    std::from_chars(name.data() + 1, name.data() + name.size(), nummer);
    return nummer - 1;
}

std::vector<double> Nist_Werte(const std::vector<double>& werte, const std::vector<std::string>& namen)
{
    std::vector<double> geordnet;
    for (const auto& name : namen)
        geordnet.push_back(werte.at(Nist_Index(name)));
    return geordnet;
}

double Korrekte_Stellen(double wert, double referenz)
{
    if (wert == referenz)
        return 16;
    return -std::log10(std::fabs(wert - referenz) / std::fabs(referenz));
}

} // namespace fitwerk
