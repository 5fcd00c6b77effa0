#include "formula/Formelkosten.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

bool Endlich(const std::vector<double>& werte)
{
    return std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); });
}

} // namespace

Formelkosten::Formelkosten(const Formel& formel, std::span<const double> x, std::span<const double> y,
                           std::span<const Parametervorgabe> vorgaben)
    : m_auswertung(formel), m_x(x), m_y(y), m_vorgaben(vorgaben.begin(), vorgaben.end()), m_f(x.size()),
      m_stuetz(4, std::vector<double>(x.size()))
{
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

bool Formelkosten::Werte(const std::vector<double>& voll, std::vector<double>& f) const
{
    m_auswertung.Werte(voll, m_x, f);
    return Endlich(f);
}

double Formelkosten::Undefiniert_bei(const std::vector<double>& voll) const
{
    m_auswertung.Werte(voll, m_x, m_f);
    for (std::size_t i = 0; i < m_f.size(); ++i)
        if (!std::isfinite(m_f[i]))
            return m_x[i];
    return std::numeric_limits<double>::quiet_NaN();
}

bool Formelkosten::Evaluate(double const* const* parameter, double* residuen, double** jacobi) const
{
    return Auswerten(parameter[0], residuen, jacobi != nullptr ? jacobi[0] : nullptr);
}

bool Formelkosten::Auswerten(const double* frei, double* residuen, double* jacobi) const
{
    auto voll = Voll(frei);
    if (!Werte(voll, m_f))
        return false;
    const std::size_t n = m_x.size();
    for (std::size_t i = 0; i < n; ++i)
        residuen[i] = m_f[i] - m_y[i];
    if (jacobi == nullptr)
        return true;

    const std::size_t k = m_frei.size();
    // h ~ eps^(1/5) balances the h^4 error of the stencil against rounding.
    constexpr double fuenfte_wurzel_eps = 7.4e-4;
    constexpr double dritte_wurzel_eps = 6.1e-6;
    for (std::size_t j = 0; j < k; ++j) {
        const std::size_t q = m_frei[j];
        const double p = voll[q];
        const double skala = std::max(std::fabs(p), 1e-8);
        const Parametervorgabe& v = m_vorgaben[q];
        double h = fuenfte_wurzel_eps * skala;
        bool ok = true;
        if (p - 2 * h >= v.unten && p + 2 * h <= v.oben) {
            const double schritte[4] = {-2 * h, -h, h, 2 * h};
            for (int s = 0; s < 4 && ok; ++s) {
                voll[q] = p + schritte[s];
                ok = Werte(voll, m_stuetz[static_cast<std::size_t>(s)]);
            }
            voll[q] = p;
            if (ok) {
                const double* a = m_stuetz[0].data();
                const double* b = m_stuetz[1].data();
                const double* c = m_stuetz[2].data();
                const double* d = m_stuetz[3].data();
                for (std::size_t i = 0; i < n; ++i)
                    jacobi[i * k + j] = (a[i] - 8 * b[i] + 8 * c[i] - d[i]) / (12 * h);
                continue;
            }
        }
        // Near a bound (or where the wide stencil leaves the formula's domain): a
        // three-point one-sided difference into the allowed side.
        h = dritte_wurzel_eps * skala;
        const double richtung = p + 2 * h <= v.oben ? 1.0 : -1.0;
        voll[q] = p + richtung * h;
        ok = Werte(voll, m_stuetz[0]);
        voll[q] = p + richtung * 2 * h;
        ok = ok && Werte(voll, m_stuetz[1]);
        voll[q] = p;
        if (!ok)
            return false;
        const double* a = m_stuetz[0].data();
        const double* b = m_stuetz[1].data();
        for (std::size_t i = 0; i < n; ++i)
            jacobi[i * k + j] = richtung * (-3 * m_f[i] + 4 * a[i] - b[i]) / (2 * h);
    }
    return true;
}

} // namespace fitwerk
