#include "regression/Zeilenfaltung.h"

#include <cmath>

namespace fitwerk {

Zeilenfaltung::Zeilenfaltung(std::size_t unbekannte)
    : m_(unbekannte)
    , r_(m_ * (m_ + 1), 0.0L)
{
}

// One Householder reflection per column annihilates the block's entries below the
// diagonal entry of R; the reflection touches only row j of R and the block.
template <class Zahl>
void Zeilenfaltung::Einarbeiten(Zahl* block, std::size_t abstand, std::size_t zeilen)
{
    for (std::size_t j = 0; j < m_; ++j) {
        Zahl* spalte = block + j * abstand;
        Zahl unten = 0;
        for (std::size_t i = 0; i < zeilen; ++i)
            unten += spalte[i] * spalte[i];
        if (unten == 0)
            continue;
        const long double oben = R(j, j);
        const long double norm = std::sqrt(oben * oben + unten);
        const long double alpha = std::signbit(oben) ? norm : -norm;
        const long double v0 = oben - alpha;
        const long double vv = v0 * v0 + unten;
        for (std::size_t k = j + 1; k <= m_; ++k) {
            Zahl* andere = block + k * abstand;
            // Four partial sums, so that the additions do not wait on one another.
            Zahl s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            std::size_t z = 0;
            for (; z + 4 <= zeilen; z += 4) {
                s0 += spalte[z] * andere[z];
                s1 += spalte[z + 1] * andere[z + 1];
                s2 += spalte[z + 2] * andere[z + 2];
                s3 += spalte[z + 3] * andere[z + 3];
            }
            for (; z < zeilen; ++z)
                s0 += spalte[z] * andere[z];
            const long double w = v0 * R(j, k) + ((s0 + s1) + (s2 + s3));
            const long double f = 2 * w / vv;
            R(j, k) -= f * v0;
            const Zahl f_block = static_cast<Zahl>(f);
            for (std::size_t i = 0; i < zeilen; ++i)
                andere[i] -= f_block * spalte[i];
        }
        R(j, j) = alpha;
    }
}

template void Zeilenfaltung::Einarbeiten<double>(double*, std::size_t, std::size_t);
template void Zeilenfaltung::Einarbeiten<long double>(long double*, std::size_t, std::size_t);

void Zeilenfaltung::Dazu(const Zeilenfaltung& andere)
{
    std::vector<long double> block((m_ + 1) * m_, 0.0L);
    for (std::size_t i = 0; i < m_; ++i)
        for (std::size_t j = i; j <= m_; ++j)
            block[j * m_ + i] = andere.R(i, j);
    Einarbeiten(block.data(), m_, m_);
}

} // namespace fitwerk
