#include "formula/Formelanpassung.h"
#include "formula/Nistproblem.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fitwerk {
namespace {

// Correct significant digits of a against the reference r (log relative error).
double Stellen(double a, double r)
{
    if (a == r)
        return 16;
    return -std::log10(std::fabs(a - r) / std::fabs(r));
}

std::vector<Nistproblem> Alle_Probleme()
{
    std::vector<Nistproblem> probleme;
    for (const auto& eintrag : std::filesystem::directory_iterator(FITWERK_TESTDATEN "/nist-nls")) {
        if (eintrag.path().extension() != ".dat")
            continue;
        std::ifstream datei(eintrag.path());
        std::stringstream text;
        text << datei.rdbuf();
        auto p = Nistproblem_Lesen(eintrag.path().stem().string(), text.str());
        EXPECT_TRUE(p.has_value()) << eintrag.path();
        if (p)
            probleme.push_back(std::move(*p));
    }
    std::sort(probleme.begin(), probleme.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return probleme;
}

// NIST names its parameters b1, b2, ...; the formula lists them as they first appear.
std::size_t Nist_Index(const std::string& name)
{
    return static_cast<std::size_t>(std::stoi(name.substr(1)) - 1);
}

struct Bilanz {
    double parameter = 16;
    double fehler = 16;
    double rss = 16;
};

Bilanz Vergleichen(const Nistproblem& p, const Formelergebnis& e)
{
    Bilanz b;
    for (const auto& q : e.parameter) {
        const auto i = Nist_Index(q.name);
        b.parameter = std::min(b.parameter, Stellen(q.wert, p.zertifiziert[i]));
        b.fehler = std::min(b.fehler, Stellen(q.standardfehler, p.standardabweichung[i]));
    }
    b.rss = Stellen(e.restquadratsumme, p.restquadratsumme);
    return b;
}

// Every NIST problem from both starting points: either solved to the certified digits
// (parameters and residual sum of squares to 6, standard errors to 3) or refused. A
// result reported as a success is never wrong.
TEST(Formelanpassung, NistReferenzproblemeGeloestOderAbgelehnt)
{
    int geloest = 0;
    int faelle = 0;
    for (const auto& p : Alle_Probleme()) {
        const auto formel = Formel::Lesen(p.formel);
        ASSERT_EQ(formel.Parameter().size(), p.zertifiziert.size()) << p.name;
        for (const auto* start : {&p.start1, &p.start2}) {
            std::vector<Parametervorgabe> vorgaben;
            for (const auto& name : formel.Parameter())
                vorgaben.push_back({.start = (*start)[Nist_Index(name)]});
            const auto e = Formel_Anpassen(formel, p.x, p.y, vorgaben);
            ++faelle;
            const char* welcher = start == &p.start1 ? "Start 1" : "Start 2";
            if (!e.ok) {
                std::printf("%-10s %s: abgelehnt: %s\n", p.name.c_str(), welcher, e.meldung.c_str());
                continue;
            }
            const auto b = Vergleichen(p, e);
            std::printf("%-10s %s: %5.1f %5.1f %5.1f  (%d it.)\n", p.name.c_str(), welcher, b.parameter, b.fehler,
                        b.rss, e.iterationen);
            EXPECT_GE(b.parameter, 6) << p.name << ' ' << welcher;
            EXPECT_GE(b.fehler, 3) << p.name << ' ' << welcher;
            EXPECT_GE(b.rss, 6) << p.name << ' ' << welcher;
            geloest += b.parameter >= 6 && b.fehler >= 3 && b.rss >= 6;
        }
    }
    std::printf("gelöst: %d von %d\n", geloest, faelle);
}

} // namespace
} // namespace fitwerk
