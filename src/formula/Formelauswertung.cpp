#include "formula/Formelauswertung.h"

#include "formula/Formelparser.h"

#include <algorithm>

namespace fitwerk {

Formelauswertung::Formelauswertung(const Formel& formel)
    : m_formel(formel), m_parser(std::make_unique<Formelparser>()), m_x(1, 0.0)
{
    for (const auto& name : m_formel.Parameter())
        m_parser->DefineConst(name, 1.0);
    m_parser->DefineVar("x", m_x.data());
    m_parser->SetExpr(m_formel.Text());
}

Formelauswertung::~Formelauswertung() = default;

void Formelauswertung::Werte(std::span<const double> p, std::span<const double> x, std::span<double> werte)
{
    const auto& namen = m_formel.Parameter();
    for (std::size_t i = 0; i < namen.size(); ++i)
        m_parser->DefineConst(namen[i], p[i]);
    if (x.empty())
        return;
    const double* alt = m_x.data();
    m_x.assign(x.begin(), x.end());
    if (m_x.data() != alt)
        m_parser->DefineVar("x", m_x.data());
    // muparser evaluates the whole run in one call, reading x at the running index.
    m_parser->Eval(werte.data(), static_cast<int>(x.size()));
}

double Formelauswertung::Wert(std::span<const double> p, double x)
{
    double wert = 0;
    Werte(p, std::span<const double>(&x, 1), std::span<double>(&wert, 1));
    return wert;
}

} // namespace fitwerk
