#include "formula/Formelkosten.h"

#include "base/Nebenher.h"
#include "regression/Zeilenfaltung.h"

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
                           std::span<const Parametervorgabe> vorgaben, std::span<const double> w,
                           bool verdichtet)
    : m_programm(formel), m_x(x), m_y(y), m_w(w), m_vorgaben(vorgaben.begin(), vorgaben.end()), m_f(x.size())
    , m_verdichtet(verdichtet)
{
    for (const double gewicht : w)
        m_wurzel.push_back(std::sqrt(gewicht));
    for (std::size_t i = 0; i < m_vorgaben.size(); ++i)
        if (!m_vorgaben[i].fest)
            m_frei.push_back(i);
    set_num_residuals(static_cast<int>(Zeilen()));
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
    if (m_verdichtet)
        return Verdichtet_Auswerten(frei, residuen, jacobi, spaltenweise);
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

bool Formelkosten::Verdichtet_Auswerten(const double* frei, double* residuen, double* jacobi,
                                        bool spaltenweise) const
{
    const auto voll = Voll(frei);
    const std::size_t k = m_frei.size();
    const std::size_t n = m_x.size();
    // One part of the series: Σ r² of its double residuals, summed in long double as the
    // full residual vector would be, and its rows [J | r] folded into an R of their own.
    struct Teil {
        Zeilenfaltung faltung;
        long double summe = 0;
        bool endlich = true;
    };
    const auto rechnen = [&](std::size_t von, std::size_t bis, Teil& teil) {
        const auto x = m_x.subspan(von, bis - von);
        const auto gewicht = [&](std::size_t i) { return m_wurzel.empty() ? 1.0 : m_wurzel[i]; };
        if (jacobi == nullptr) {
            double f[256];
            for (std::size_t a = 0; a < x.size(); a += std::size(f)) {
                const std::size_t anzahl = std::min(std::size(f), x.size() - a);
                m_programm.Werte(voll, x.subspan(a, anzahl), std::span<double>(f, anzahl));
                for (std::size_t i = 0; i < anzahl; ++i) {
                    const double r = (f[i] - m_y[von + a + i]) * gewicht(von + a + i);
                    teil.summe += static_cast<long double>(r) * r;
                }
            }
            teil.endlich = std::isfinite(teil.summe);
            return;
        }
        std::vector<double> block;
        m_programm.Bloecke_Ableiten(voll, m_frei, x, [&](const Formelprogramm::Ableitungsblock& b) {
            block.resize((k + 1) * b.abstand);
            for (std::size_t i = 0; i < b.anzahl; ++i) {
                const std::size_t punkt = von + b.anfang + i;
                const double r = (b.werte[i] - m_y[punkt]) * gewicht(punkt);
                block[k * b.abstand + i] = r;
                teil.summe += static_cast<long double>(r) * r;
            }
            for (std::size_t j = 0; j < k; ++j)
                for (std::size_t i = 0; i < b.anzahl; ++i)
                    block[j * b.abstand + i] = b.ableitungen[j * b.abstand + i] * gewicht(von + b.anfang + i);
            teil.endlich = teil.endlich && Endlich(block.data(), block.size());
            if (teil.endlich)
                teil.faltung.Einarbeiten(block.data(), b.abstand, b.anzahl);
        });
    };
    Teil teile[2] = {{Zeilenfaltung(k)}, {Zeilenfaltung(k)}};
    Zweigeteilt(n, [&](std::size_t von, std::size_t bis, int teil) { rechnen(von, bis, teile[teil]); });
    Teil& vorn = teile[0];
    Teil& hinten = teile[1];
    if (!vorn.endlich || !hinten.endlich)
        return false;
    const long double summe = vorn.summe + hinten.summe;
    if (jacobi == nullptr) {
        std::fill(residuen, residuen + k, 0.0);
        residuen[k] = static_cast<double>(std::sqrt(summe));
        return std::isfinite(residuen[k]);
    }
    Zeilenfaltung& r = hinten.faltung;
    r.Dazu(vorn.faltung);
    long double rest = summe;
    for (std::size_t i = 0; i < k; ++i) {
        residuen[i] = static_cast<double>(r.R(i, k));
        rest -= r.R(i, k) * r.R(i, k);
        for (std::size_t j = 0; j < k; ++j)
            jacobi[spaltenweise ? j * (k + 1) + i : i * k + j] = j >= i ? static_cast<double>(r.R(i, j)) : 0.0;
    }
    residuen[k] = static_cast<double>(std::sqrt(std::max(rest, 0.0L)));
    for (std::size_t j = 0; j < k; ++j)
        jacobi[spaltenweise ? j * (k + 1) + k : k * k + j] = 0.0;
    return Endlich(residuen, k + 1) && Endlich(jacobi, (k + 1) * k);
}

long double Formelkosten::Quadratsumme_Genau(const double* frei) const
{
    const auto voll = Voll(frei);
    // Two halves side by side: long double arithmetic has no vector instructions.
    long double summe[2] = {};
    Zweigeteilt(m_x.size(), [&](std::size_t von, std::size_t bis, int teil) {
        const std::size_t anzahl = bis - von;
        summe[teil] = m_programm.Quadratsumme_Genau(voll, m_x.subspan(von, anzahl), m_y.subspan(von, anzahl),
                                                    m_w.empty() ? m_w : m_w.subspan(von, anzahl));
    });
    return summe[0] + summe[1];
}

} // namespace fitwerk
