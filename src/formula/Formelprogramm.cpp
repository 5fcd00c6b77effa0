#include "formula/Formelprogramm.h"

#include "formula/Formelparser.h"

#include <muParserBytecode.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace fitwerk {

namespace {

// Points per block: the stack of a formula stays in the first-level cache.
constexpr std::size_t Block = 256;

using Befehl = Formelprogramm::Befehl;

Befehl Befehl_der_Funktion(Formelparser::Funktion f)
{
    using F = Formelparser::Funktion;
    switch (f) {
    case F::Minus: return Befehl::Negativ;
    case F::Exp: return Befehl::Exp;
    case F::Ln: return Befehl::Ln;
    case F::Lg: return Befehl::Lg;
    case F::Wurzel: return Befehl::Wurzel;
    case F::Betrag: return Befehl::Betrag;
    case F::Sin: return Befehl::Sin;
    case F::Cos: return Befehl::Cos;
    case F::Tan: return Befehl::Tan;
    case F::Atan: return Befehl::Atan;
    case F::Sinh: return Befehl::Sinh;
    case F::Cosh: return Befehl::Cosh;
    case F::Tanh: return Befehl::Tanh;
    case F::Plus:
    case F::Keine: break;
    }
    throw std::logic_error("Formelprogramm: unbekannte Funktion");
}

bool Zweistellig(Befehl b)
{
    return b == Befehl::Plus || b == Befehl::Minus || b == Befehl::Mal || b == Befehl::Durch || b == Befehl::Hoch;
}

// One operation over a block: r = op(a) or r = op(a, b), element by element.
template <class T>
void Ausfuehren(const Formelprogramm::Schritt& s, T* a, const T* b, std::size_t n)
{
    switch (s.befehl) {
    case Befehl::Plus: for (std::size_t i = 0; i < n; ++i) a[i] += b[i]; break;
    case Befehl::Minus: for (std::size_t i = 0; i < n; ++i) a[i] -= b[i]; break;
    case Befehl::Mal: for (std::size_t i = 0; i < n; ++i) a[i] *= b[i]; break;
    case Befehl::Durch: for (std::size_t i = 0; i < n; ++i) a[i] /= b[i]; break;
    case Befehl::Hoch: for (std::size_t i = 0; i < n; ++i) a[i] = std::pow(a[i], b[i]); break;
    // a*a is what pow(a, 2) gives, correctly rounded, without the cost of pow.
    case Befehl::Quadrat: for (std::size_t i = 0; i < n; ++i) a[i] *= a[i]; break;
    case Befehl::Hoch_Konstant: {
        const T c = static_cast<T>(s.wert);
        for (std::size_t i = 0; i < n; ++i) a[i] = std::pow(a[i], c);
        break;
    }
    case Befehl::Negativ: for (std::size_t i = 0; i < n; ++i) a[i] = -a[i]; break;
    case Befehl::Exp: for (std::size_t i = 0; i < n; ++i) a[i] = std::exp(a[i]); break;
    case Befehl::Ln: for (std::size_t i = 0; i < n; ++i) a[i] = std::log(a[i]); break;
    case Befehl::Lg: for (std::size_t i = 0; i < n; ++i) a[i] = std::log10(a[i]); break;
    case Befehl::Wurzel: for (std::size_t i = 0; i < n; ++i) a[i] = std::sqrt(a[i]); break;
    case Befehl::Betrag: for (std::size_t i = 0; i < n; ++i) a[i] = std::fabs(a[i]); break;
    case Befehl::Sin: for (std::size_t i = 0; i < n; ++i) a[i] = std::sin(a[i]); break;
    case Befehl::Cos: for (std::size_t i = 0; i < n; ++i) a[i] = std::cos(a[i]); break;
    case Befehl::Tan: for (std::size_t i = 0; i < n; ++i) a[i] = std::tan(a[i]); break;
    case Befehl::Atan: for (std::size_t i = 0; i < n; ++i) a[i] = std::atan(a[i]); break;
    case Befehl::Sinh: for (std::size_t i = 0; i < n; ++i) a[i] = std::sinh(a[i]); break;
    case Befehl::Cosh: for (std::size_t i = 0; i < n; ++i) a[i] = std::cosh(a[i]); break;
    case Befehl::Tanh: for (std::size_t i = 0; i < n; ++i) a[i] = std::tanh(a[i]); break;
    case Befehl::Konstante:
    case Befehl::X:
    case Befehl::Parameter: break;
    }
}

} // namespace

Formelprogramm::Formelprogramm(const Formel& formel)
{
    const auto& namen = formel.Parameter();
    m_parameter = namen.size();
    Formelparser parser;
    double x = 0;
    std::vector<double> p(namen.size(), 0.0);
    parser.DefineVar("x", &x);
    for (std::size_t j = 0; j < namen.size(); ++j)
        parser.DefineVar(namen[j], &p[j]);
    parser.SetExpr(formel.Text());
    (void)parser.Eval();

    const auto& code = parser.GetByteCode();
    const mu::SToken* token = code.GetBase();
    std::size_t tiefe = 0;
    for (std::size_t i = 0; i < code.GetSize() && token[i].Cmd != mu::cmEND; ++i) {
        const mu::SToken& t = token[i];
        Schritt s{Befehl::Konstante};
        switch (t.Cmd) {
        case mu::cmVAL:
            s.wert = t.Val.data2;
            break;
        case mu::cmVAR:
            if (t.Val.ptr == &x) {
                s.befehl = Befehl::X;
            } else {
                const auto j = static_cast<std::size_t>(t.Val.ptr - p.data());
                if (j >= p.size())
                    throw std::logic_error("Formelprogramm: unbekannte Variable");
                s.befehl = Befehl::Parameter;
                s.index = static_cast<std::uint32_t>(j);
            }
            break;
        case mu::cmADD: s.befehl = Befehl::Plus; break;
        case mu::cmSUB: s.befehl = Befehl::Minus; break;
        case mu::cmMUL: s.befehl = Befehl::Mal; break;
        case mu::cmDIV: s.befehl = Befehl::Durch; break;
        case mu::cmPOW:
            // A constant exponent (x^2, (x/C)^1.5) becomes a function of the base alone:
            // cheaper, and its derivative needs no logarithm.
            if (!m_schritte.empty() && m_schritte.back().befehl == Befehl::Konstante) {
                s.wert = m_schritte.back().wert;
                s.befehl = s.wert == 2 ? Befehl::Quadrat : Befehl::Hoch_Konstant;
                m_schritte.pop_back();
                --tiefe;
                m_schritte.push_back(s);
                continue;
            }
            s.befehl = Befehl::Hoch;
            break;
        case mu::cmFUNC: {
            if (t.Fun.argc != 1)
                throw std::logic_error("Formelprogramm: Funktion mit mehreren Argumenten");
            const auto f = Formelparser::Funktion_von(t.Fun.cb);
            if (f == Formelparser::Funktion::Plus)
                continue;
            s.befehl = Befehl_der_Funktion(f);
            break;
        }
        default:
            throw std::logic_error("Formelprogramm: unbekannter Befehl");
        }
        if (s.befehl == Befehl::Konstante || s.befehl == Befehl::X || s.befehl == Befehl::Parameter)
            m_tiefe = std::max(m_tiefe, ++tiefe);
        else if (Zweistellig(s.befehl))
            --tiefe;
        m_schritte.push_back(s);
    }
    if (tiefe != 1)
        throw std::logic_error("Formelprogramm: Stapel nicht ausgeglichen");
}

template <class T>
void Formelprogramm::Block_Werte(std::span<const double> p, const double* x, std::size_t n, T* f) const
{
    T stapel[16][Block];
    std::vector<T> gross;
    T* basis = &stapel[0][0];
    if (m_tiefe > 16) {
        gross.resize(m_tiefe * Block);
        basis = gross.data();
    }
    std::size_t oben = 0;
    for (const Schritt& s : m_schritte) {
        T* ziel = basis + oben * Block;
        switch (s.befehl) {
        case Befehl::Konstante:
            std::fill(ziel, ziel + n, static_cast<T>(s.wert));
            ++oben;
            break;
        case Befehl::X:
            for (std::size_t i = 0; i < n; ++i)
                ziel[i] = static_cast<T>(x[i]);
            ++oben;
            break;
        case Befehl::Parameter:
            std::fill(ziel, ziel + n, static_cast<T>(p[s.index]));
            ++oben;
            break;
        default:
            if (Zweistellig(s.befehl)) {
                --oben;
                Ausfuehren<T>(s, basis + (oben - 1) * Block, basis + oben * Block, n);
            } else {
                Ausfuehren<T>(s, basis + (oben - 1) * Block, nullptr, n);
            }
        }
    }
    std::copy(basis, basis + n, f);
}

void Formelprogramm::Werte(std::span<const double> p, std::span<const double> x, std::span<double> f) const
{
    for (std::size_t a = 0; a < x.size(); a += Block)
        Block_Werte<double>(p, x.data() + a, std::min(Block, x.size() - a), f.data() + a);
}

long double Formelprogramm::Quadratsumme_Genau(std::span<const double> p, std::span<const double> x,
                                               std::span<const double> y, std::span<const double> w) const
{
    long double summe = 0;
    long double f[Block];
    for (std::size_t a = 0; a < x.size(); a += Block) {
        const std::size_t n = std::min(Block, x.size() - a);
        Block_Werte<long double>(p, x.data() + a, n, f);
        for (std::size_t i = 0; i < n; ++i) {
            const long double r = f[i] - y[a + i];
            summe += w.empty() ? r * r : w[a + i] * r * r;
        }
    }
    return summe;
}

void Formelprogramm::Werte_und_Ableitungen(std::span<const double> p, std::span<const std::size_t> frei,
                                           std::span<const double> x, std::span<double> f,
                                           std::span<double> ableitungen, bool spaltenweise) const
{
    const std::size_t k = frei.size();
    const std::size_t zeilen = x.size();
    Bloecke_Ableiten(p, frei, x, [&](const Ableitungsblock& b) {
        std::copy(b.werte, b.werte + b.anzahl, f.data() + b.anfang);
        for (std::size_t j = 0; j < k; ++j) {
            const double* quelle = b.ableitungen + j * b.abstand;
            for (std::size_t i = 0; i < b.anzahl; ++i) {
                const double w = quelle[i];
                if (spaltenweise)
                    ableitungen[j * zeilen + b.anfang + i] = w;
                else
                    ableitungen[(b.anfang + i) * k + j] = w;
            }
        }
    });
}

void Formelprogramm::Bloecke_Ableiten(std::span<const double> p, std::span<const std::size_t> frei,
                                      std::span<const double> x,
                                      const std::function<void(const Ableitungsblock&)>& je_block) const
{
    const std::size_t k = frei.size();
    // Column of each parameter among the derivatives, or k when it is held.
    std::vector<std::size_t> spalte(m_parameter, k);
    for (std::size_t j = 0; j < k; ++j)
        spalte[frei[j]] = j;
    // Per stack place: the value, k derivative rows, and for each row whether it can be
    // other than zero. Most rows are zero (a term holds one or two of the parameters, or
    // none: constants, x, terms in x alone); they are neither stored nor computed.
    std::vector<double> wert(m_tiefe * Block);
    std::vector<double> ableitung(m_tiefe * k * Block);
    std::vector<char> besetzt(m_tiefe * k);
    std::vector<double> hilf(Block);
    std::vector<double> quotient(Block);

    for (std::size_t a = 0; a < x.size(); a += Block) {
        const std::size_t n = std::min(Block, x.size() - a);
        std::size_t oben = 0;
        for (const Schritt& s : m_schritte) {
            double* v = wert.data() + oben * Block;
            double* d = ableitung.data() + oben * k * Block;
            char* da = besetzt.data() + oben * k;
            switch (s.befehl) {
            case Befehl::Konstante:
                std::fill(v, v + n, s.wert);
                std::fill(da, da + k, false);
                ++oben;
                continue;
            case Befehl::X:
                std::copy(x.data() + a, x.data() + a + n, v);
                std::fill(da, da + k, false);
                ++oben;
                continue;
            case Befehl::Parameter: {
                std::fill(v, v + n, p[s.index]);
                std::fill(da, da + k, false);
                const std::size_t j = spalte[s.index];
                if (j < k) {
                    da[j] = true;
                    std::fill(d + j * Block, d + j * Block + n, 1.0);
                }
                ++oben;
                continue;
            }
            default:
                break;
            }
            if (Zweistellig(s.befehl)) {
                --oben;
                double* av = wert.data() + (oben - 1) * Block;
                double* ad = ableitung.data() + (oben - 1) * k * Block;
                char* ja = besetzt.data() + (oben - 1) * k;
                const double* bv = wert.data() + oben * Block;
                const double* bd = ableitung.data() + oben * k * Block;
                const char* jb = besetzt.data() + oben * k;
                // a/b once for every row of a quotient's derivative.
                if (s.befehl == Befehl::Durch && std::find(jb, jb + k, true) != jb + k)
                    for (std::size_t i = 0; i < n; ++i)
                        quotient[i] = av[i] / bv[i];
                const double* q = quotient.data();
                for (std::size_t j = 0; j < k; ++j) {
                    if (!ja[j] && !jb[j])
                        continue;
                    double* aj = ad + j * Block;
                    const double* bj = bd + j * Block;
                    switch (s.befehl) {
                    case Befehl::Plus:
                        if (!ja[j])
                            std::copy(bj, bj + n, aj);
                        else if (jb[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] += bj[i];
                        break;
                    case Befehl::Minus:
                        if (!ja[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] = -bj[i];
                        else if (jb[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] -= bj[i];
                        break;
                    case Befehl::Mal:
                        if (!ja[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] = av[i] * bj[i];
                        else if (!jb[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] *= bv[i];
                        else
                            for (std::size_t i = 0; i < n; ++i) aj[i] = aj[i] * bv[i] + av[i] * bj[i];
                        break;
                    case Befehl::Durch:
                        // (a/b)' = (a' - (a/b)·b')/b
                        if (!ja[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] = -q[i] * bj[i] / bv[i];
                        else if (!jb[j])
                            for (std::size_t i = 0; i < n; ++i) aj[i] /= bv[i];
                        else
                            for (std::size_t i = 0; i < n; ++i) aj[i] = (aj[i] - q[i] * bj[i]) / bv[i];
                        break;
                    case Befehl::Hoch:
                        // (a^b)' = b·a^(b-1)·a' + a^b·ln(a)·b', each term only where it exists.
                        for (std::size_t i = 0; i < n; ++i) {
                            double summe = 0;
                            if (ja[j])
                                summe += bv[i] * std::pow(av[i], bv[i] - 1) * aj[i];
                            if (jb[j])
                                summe += std::pow(av[i], bv[i]) * std::log(av[i]) * bj[i];
                            aj[i] = summe;
                        }
                        break;
                    default:
                        break;
                    }
                    ja[j] = true;
                }
                Ausfuehren<double>(s, av, bv, n);
                continue;
            }
            // A function of the top place: the chain rule needs f'(a) at the old value.
            double* av = wert.data() + (oben - 1) * Block;
            double* ad = ableitung.data() + (oben - 1) * k * Block;
            const char* ja = besetzt.data() + (oben - 1) * k;
            if (std::find(ja, ja + k, true) == ja + k) {
                Ausfuehren<double>(s, av, nullptr, n);
                continue;
            }
            double* faktor = hilf.data();
            for (std::size_t i = 0; i < n; ++i) {
                const double u = av[i];
                switch (s.befehl) {
                case Befehl::Negativ: faktor[i] = -1; break;
                case Befehl::Quadrat: faktor[i] = 2 * u; break;
                case Befehl::Hoch_Konstant: faktor[i] = s.wert * std::pow(u, s.wert - 1); break;
                case Befehl::Exp: faktor[i] = std::exp(u); break;
                case Befehl::Ln: faktor[i] = 1 / u; break;
                case Befehl::Lg: faktor[i] = 1 / (u * std::numbers::ln10); break;
                case Befehl::Wurzel: faktor[i] = 0.5 / std::sqrt(u); break;
                case Befehl::Betrag: faktor[i] = u > 0 ? 1.0 : (u < 0 ? -1.0 : 0.0); break;
                case Befehl::Sin: faktor[i] = std::cos(u); break;
                case Befehl::Cos: faktor[i] = -std::sin(u); break;
                case Befehl::Tan: { const double t = std::tan(u); faktor[i] = 1 + t * t; break; }
                case Befehl::Atan: faktor[i] = 1 / (1 + u * u); break;
                case Befehl::Sinh: faktor[i] = std::cosh(u); break;
                case Befehl::Cosh: faktor[i] = std::sinh(u); break;
                case Befehl::Tanh: { const double t = std::tanh(u); faktor[i] = 1 - t * t; break; }
                default: faktor[i] = 0; break;
                }
            }
            for (std::size_t j = 0; j < k; ++j) {
                if (!ja[j])
                    continue;
                double* aj = ad + j * Block;
                for (std::size_t i = 0; i < n; ++i)
                    aj[i] *= faktor[i];
            }
            // exp is its own derivative: its value is already at hand.
            if (s.befehl == Befehl::Exp)
                std::copy(faktor, faktor + n, av);
            else
                Ausfuehren<double>(s, av, nullptr, n);
        }
        // The rows that stayed zero are written out as zeros.
        for (std::size_t j = 0; j < k; ++j)
            if (!besetzt[j])
                std::fill(ableitung.data() + j * Block, ableitung.data() + j * Block + n, 0.0);
        je_block(Ableitungsblock{a, n, wert.data(), ableitung.data(), Block});
    }
}

} // namespace fitwerk
