#pragma once

#include <cstddef>
#include <vector>

namespace fitwerk {

// R of a tall least-squares system A·c ≈ b, built up from its rows one block at a time by
// Householder reflections, R kept in long double: the working storage is R and one block
// whatever the number of rows. The right-hand side rides along as the last column, which
// ends up holding Qᵀb.
class Zeilenfaltung final {
public:
    Zeilenfaltung() = default;
    // For `unbekannte` columns of A; R is unbekannte × (unbekannte + 1), zero at first.
    explicit Zeilenfaltung(std::size_t unbekannte);

    [[nodiscard]] std::size_t Unbekannte() const { return m_; }
    // Folds `zeilen` rows in: column j (j ≤ Unbekannte(), the last one b) starts at
    // block[j * abstand]. The block is used up as working storage.
    template <class Zahl>
    void Einarbeiten(Zahl* block, std::size_t abstand, std::size_t zeilen);
    // Folds another's R in as rows of its own: R₁ᵀR₁ + R₂ᵀR₂ is AᵀA of both sets of rows,
    // so the result is an R of all of them.
    void Dazu(const Zeilenfaltung& andere);

    [[nodiscard]] long double& R(std::size_t i, std::size_t j) { return r_[i * (m_ + 1) + j]; }
    [[nodiscard]] long double R(std::size_t i, std::size_t j) const { return r_[i * (m_ + 1) + j]; }

private:
    std::size_t m_ = 0;
    // Row by row, Qᵀb as the last column.
    std::vector<long double> r_;
};

} // namespace fitwerk
