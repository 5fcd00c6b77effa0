#include "formula/Formelkosten.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

bool Endlich(const double* werte, std::size_t n)
{
    return std::all_of(werte, werte + n, [](double w) { return std::isfinite(w); });
}

} // namespace

Formelkosten::Formelkosten(const Formel& formel, std::span<const double> x, std::span<const double> y,
                           std::span<const Parametervorgabe> vorgaben, std::span<const double> w)
    : m_programm(formel), m_x(x), m_y(y), m_w(w), m_vorgaben(vorgaben.begin(), vorgaben.end()), m_f(x.size())
{
    for (const double gewicht : w)
        m_wurzel.push_back(std::sqrt(gewicht));
    for (std::size_t i = 0; i < m_vorgaben.size(); ++i)
        if (!m_vorgaben[i].fest)
            m_frei.push_back(i);
    set_num_residuals(static_cast<int>(x.size()));
    mutable_parameter_block_sizes()->push_back(static_cast<int>(m_frei.size()));
}

std::vector<double> Formelkosten::Voll(const double* frei) const
{
    std::vector<double> voll(m_vorgaben.size());
    for (std::size_t i = 0; i < voll.size(); ++i)
        voll[i] = m_vorgaben[i].start;
    for (std::size_t j = 0; j < m_frei.size(); ++j)
        voll[m_frei[j]] = frei[j];
    return voll;
}

double Formelkosten::Undefiniert_bei(const std::vector<double>& voll) const
{
    m_programm.Werte(voll, m_x, m_f);
    for (std::size_t i = 0; i < m_f.size(); ++i)
        if (!std::isfinite(m_f[i]))
            return m_x[i];
    return std::numeric_limits<double>::quiet_NaN();
}

bool Formelkosten::Evaluate(double const* const* parameter, double* residuen, double** jacobi) const
{
    return Auswerten(parameter[0], residuen, jacobi != nullptr ? jacobi[0] : nullptr);
}

bool Formelkosten::Auswerten(const double* frei, double* residuen, double* jacobi, bool spaltenweise) const
{
    const auto voll = Voll(frei);
    const std::size_t n = m_x.size();
    if (jacobi == nullptr)
        m_programm.Werte(voll, m_x, m_f);
    else
        m_programm.Werte_und_Ableitungen(voll, m_frei, m_x, m_f, std::span<double>(jacobi, n * m_frei.size()),
                                         spaltenweise);
    for (std::size_t i = 0; i < n; ++i)
        residuen[i] = m_f[i] - m_y[i];
    if (!m_wurzel.empty()) {
        const std::size_t k = m_frei.size();
        for (std::size_t i = 0; i < n; ++i) {
            residuen[i] *= m_wurzel[i];
            if (jacobi != nullptr)
                for (std::size_t j = 0; j < k; ++j)
                    jacobi[spaltenweise ? j * n + i : i * k + j] *= m_wurzel[i];
        }
    }
    return Endlich(residuen, n) && (jacobi == nullptr || Endlich(jacobi, n * m_frei.size()));
}

long double Formelkosten::Quadratsumme_Genau(const double* frei) const
{
    return m_programm.Quadratsumme_Genau(Voll(frei), m_x, m_y, m_w);
}

} // namespace fitwerk
