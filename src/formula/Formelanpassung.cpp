#include "formula/Formelanpassung.h"

#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "formula/Formelkosten.h"
#include "regression/Quantile.h"

#include <ceres/ceres.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string_view>
#include <utility>

namespace fitwerk {

namespace {

// Column by column: the pivoted QR works down the columns of a tall Jacobian.
using Matrix = Eigen::MatrixXd;

// Points times free parameters from which a series counts as long: it is condensed for
// the search, and its sums of squares come from the double residuals.
constexpr std::size_t Lange_Reihe = 200000;

Formelergebnis Abgelehnt(std::string meldung)
{
    Formelergebnis ergebnis;
    ergebnis.meldung = std::move(meldung);
    return ergebnis;
}

// Why the search stopped, in the interface language for the report: Ceres names the rule that ended it
// at the start of its message.
std::string Abbruchgrund(const std::string& meldung)
{
    static const std::pair<std::string_view, const char*> gruende[] = {
        {"Function tolerance",
         Markiert("Formelanpassung", "Die Restquadratsumme ändert sich nicht mehr (Funktionstoleranz erreicht).")},
        {"Parameter tolerance",
         Markiert("Formelanpassung", "Die Parameter ändern sich nicht mehr (Schrittweitentoleranz erreicht).")},
        {"Gradient tolerance", Markiert("Formelanpassung", "Der Gradient verschwindet (Gradiententoleranz erreicht).")},
        {"Minimum trust region radius",
         Markiert("Formelanpassung", "Der Suchbereich ist auf sein Minimum geschrumpft.")},
        {"Maximum number of iterations", Markiert("Formelanpassung", "Die Höchstzahl der Iterationen ist erreicht.")},
    };
    for (const auto& [anfang, grund] : gruende)
        if (meldung.starts_with(anfang))
            return Uebersetzt("Formelanpassung", grund);
    return meldung;
}

ceres::Solver::Options Einstellungen()
{
    // Ceres reports through glog on standard error; its reasons reach the user in German
    // through the summary instead.
    static const bool leise = [] {
        FLAGS_minloglevel = google::GLOG_FATAL;
        return true;
    }();
    (void)leise;
    ceres::Solver::Options o;
    o.minimizer_type = ceres::TRUST_REGION;
    o.trust_region_strategy_type = ceres::LEVENBERG_MARQUARDT;
    o.linear_solver_type = ceres::DENSE_QR;
    o.max_num_iterations = 1000;
    o.function_tolerance = 1e-15;
    o.parameter_tolerance = 1e-15;
    o.gradient_tolerance = 0;
    o.logging_type = ceres::SILENT;
    o.minimizer_progress_to_stdout = false;
    return o;
}

// The trust region stops a hair's breadth before the minimum (its damping never quite
// vanishes). Undamped Gauss-Newton steps from there land on it to the last digits, for a
// model linear in its parameters in one step. A bound in force is left to the search.
void Nachschaerfen(const Formelkosten& kosten, std::span<const Parametervorgabe> vorgaben, std::vector<double>& frei,
                   std::vector<double>& residuen, Matrix& jacobi, Eigen::ColPivHouseholderQR<Matrix>& qr)
{
    const auto& index = kosten.Freie();
    for (std::size_t j = 0; j < frei.size(); ++j) {
        const auto& v = vorgaben[index[j]];
        if (frei[j] <= v.unten || frei[j] >= v.oben)
            return;
    }
    // Compared in long double: in double the rounding of the residuals can make the
    // minimum itself look a hair worse than a point next to it. On a long series the
    // residuals' own rounding averages out, and the residuals that the step needs anyway
    // serve, without a second pass through the formula: condensed, their squares sum to
    // the long double sum of the double residuals, rounded once more to double.
    const bool lang = kosten.Verdichtet();
    const auto summe = [](const std::vector<double>& r) {
        long double s = 0;
        for (const double w : r)
            s += static_cast<long double>(w) * w;
        return s;
    };
    long double rss = lang ? summe(residuen) : kosten.Quadratsumme_Genau(frei.data());
    std::vector<double> neu(frei.size());
    // Buffers for a step's residuals and Jacobian, swapped with the current ones: a long
    // series would otherwise map tens of megabytes afresh on every step.
    std::vector<double> r_neu;
    Matrix j_neu;
    for (int schritt = 0; schritt < 4; ++schritt) {
        const Eigen::VectorXd d =
            qr.solve(-Eigen::Map<const Eigen::VectorXd>(residuen.data(), static_cast<Eigen::Index>(residuen.size())));
        bool bewegt = false;
        for (std::size_t j = 0; j < frei.size(); ++j) {
            const double schrittweite = d(static_cast<Eigen::Index>(j));
            neu[j] = frei[j] + schrittweite;
            const auto& v = vorgaben[index[j]];
            if (!(neu[j] > v.unten && neu[j] < v.oben) || !std::isfinite(neu[j]))
                return;
            // Steps below the last few bits of a value change nothing worth a pass.
            bewegt = bewegt || std::fabs(schrittweite) > 0x1p-50 * std::fabs(frei[j]);
        }
        if (!bewegt)
            return;
        long double rss_neu = 0;
        if (!lang) {
            rss_neu = kosten.Quadratsumme_Genau(neu.data());
            if (!(rss_neu <= rss))
                return;
        }
        r_neu.resize(residuen.size());
        j_neu.resize(jacobi.rows(), jacobi.cols());
        if (!kosten.Auswerten(neu.data(), r_neu.data(), j_neu.data(), true))
            return;
        if (lang) {
            rss_neu = summe(r_neu);
            if (!(rss_neu <= rss))
                return;
        }
        frei = neu;
        residuen.swap(r_neu);
        jacobi.swap(j_neu);
        qr.compute(jacobi);
        rss = rss_neu;
    }
}

} // namespace

std::string Vorgabe_Pruefen(const std::string& name, const Parametervorgabe& vorgabe)
{
    if (!std::isfinite(vorgabe.start))
        return Eingesetzt(Uebersetzt("Formelanpassung", "Der Startwert von %1 ist keine Zahl."), {name});
    // Equal bounds would hold the value as "fest" does, without saying so.
    if (!(vorgabe.unten < vorgabe.oben))
        return Eingesetzt(Uebersetzt("Formelanpassung", "Die Untergrenze von %1 muss kleiner als die Obergrenze sein."),
                          {name});
    if (vorgabe.start < vorgabe.unten || vorgabe.start > vorgabe.oben)
        return Eingesetzt(Uebersetzt("Formelanpassung", "Der Startwert von %1 liegt außerhalb seiner Grenzen."),
                          {name});
    return {};
}

Formelergebnis Formel_Anpassen(const Formel& formel, std::span<const double> x, std::span<const double> y,
                               std::span<const Parametervorgabe> vorgaben, std::span<const double> w,
                               bool absolut)
{
    const bool gewichtet = !w.empty();
    const auto& namen = formel.Parameter();
    if (vorgaben.size() != namen.size())
        return Abgelehnt(Uebersetzt("Formelanpassung", "Für jeden Parameter der Formel ist ein Startwert nötig."));
    for (std::size_t i = 0; i < vorgaben.size(); ++i)
        if (std::string fehler = Vorgabe_Pruefen(namen[i], vorgaben[i]); !fehler.empty())
            return Abgelehnt(std::move(fehler));

    // A long series goes to Ceres condensed to a few residuals of the same sums; the
    // residuals and Jacobian of the whole series are never stored.
    const auto freie = static_cast<std::size_t>(
        std::count_if(vorgaben.begin(), vorgaben.end(), [](const Parametervorgabe& v) { return !v.fest; }));
    const bool lang = x.size() * freie > Lange_Reihe;
    // Ours, not the problem's: the refusals below return before it would take it over.
    const auto kosten = std::make_unique<Formelkosten>(formel, x, y, vorgaben, w, lang);
    ceres::Problem::Options problemoptionen;
    problemoptionen.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    ceres::Problem problem(problemoptionen);
    const std::size_t k = kosten->Freie().size();
    const std::size_t n = x.size();
    if (k == 0)
        return Abgelehnt(Uebersetzt("Formelanpassung", "Alle Parameter sind fest: es gibt nichts anzupassen."));
    if (n <= k)
        return Abgelehnt(
            Eingesetzt(Uebersetzt("Formelanpassung", "Für %1 freie Parameter sind mindestens %2 Meßwerte nötig."),
                       {std::to_string(k), std::to_string(k + 1)}));

    std::vector<double> frei(k);
    for (std::size_t j = 0; j < k; ++j)
        frei[j] = vorgaben[kosten->Freie()[j]].start;
    {
        const double stelle = kosten->Undefiniert_bei(kosten->Voll(frei.data()));
        if (!std::isnan(stelle))
            return Abgelehnt(Eingesetzt(
                Uebersetzt("Formelanpassung", "Die Formel ist mit den Startwerten bei X = %1 nicht definiert."),
                {Format_G(stelle, 8)}));
    }
    problem.AddResidualBlock(kosten.get(), nullptr, frei.data());
    for (std::size_t j = 0; j < k; ++j) {
        const auto& v = vorgaben[kosten->Freie()[j]];
        if (std::isfinite(v.unten))
            problem.SetParameterLowerBound(frei.data(), static_cast<int>(j), v.unten);
        if (std::isfinite(v.oben))
            problem.SetParameterUpperBound(frei.data(), static_cast<int>(j), v.oben);
    }

    // One search: Levenberg-Marquardt from the start values. Leaves the free values at the
    // result, the residuals, the Jacobian and its QR there; the reason when it failed.
    Formelergebnis ergebnis;
    const std::vector<double> anfang = frei;
    Matrix jacobi(static_cast<Eigen::Index>(kosten->Zeilen()), static_cast<Eigen::Index>(k));
    std::vector<double> residuen(kosten->Zeilen());
    Eigen::ColPivHouseholderQR<Matrix> qr;
    const auto suchen = [&](double radius) -> std::string {
        frei = anfang;
        ceres::Solver::Options einstellungen = Einstellungen();
        einstellungen.initial_trust_region_radius = radius;
        // The last digits come from the Gauss-Newton steps below; the search need not
        // creep towards them on a long series.
        if (lang)
            einstellungen.function_tolerance = 1e-10;
        ceres::Solver::Summary bericht;
        ceres::Solve(einstellungen, &problem, &bericht);
        ergebnis.iterationen += static_cast<int>(bericht.iterations.size()) - 1;
        ergebnis.abbruchgrund = Abbruchgrund(bericht.message);
        if (bericht.termination_type == ceres::NO_CONVERGENCE)
            return Eingesetzt(Uebersetzt("Formelanpassung", "Die Anpassung konvergiert nicht innerhalb von %1 "
                                                            "Iterationen. Andere Startwerte können helfen."),
                              {std::to_string(ergebnis.iterationen)});
        if (bericht.termination_type != ceres::CONVERGENCE)
            return Eingesetzt(Uebersetzt("Formelanpassung", "Die Anpassung ist gescheitert: %1"), {bericht.message});
        for (std::size_t j = 0; j < k; ++j)
            if (!std::isfinite(frei[j]) || std::fabs(frei[j]) > 1e150)
                return Eingesetzt(
                    Uebersetzt("Formelanpassung",
                               "Der Parameter %1 läuft gegen unendlich: die Formel hat hier kein Minimum."),
                    {namen[kosten->Freie()[j]]});
        if (!kosten->Auswerten(frei.data(), residuen.data(), jacobi.data(), true))
            return Uebersetzt("Formelanpassung", "Die Formel ist an der Lösung nicht überall definiert.");
        // Rank and inverse through a column-pivoted QR of J: cond(J), not cond(J^T J).
        // Condensed, of R, whose singular values are those of J.
        qr.setThreshold(1e-12);
        qr.compute(jacobi);
        if (qr.rank() < static_cast<Eigen::Index>(k))
            return Uebersetzt("Formelanpassung", "Die Parameter sind aus den Daten nicht bestimmbar: die Jacobi-Matrix "
                                                 "ist singulär (zu viele Parameter oder ein Parameter ohne Einfluss).");
        return {};
    };
    // A bold first step finds most minima fastest; where it leaps into a region without
    // one (a parameter whose influence dies out), smaller first steps follow the valley.
    std::string fehler;
    for (const double radius : {1e4, 1e-2, 1e-5}) {
        const std::string grund = suchen(radius);
        if (grund.empty()) {
            fehler.clear();
            break;
        }
        if (fehler.empty())
            fehler = grund;
    }
    if (!fehler.empty())
        return Abgelehnt(fehler);
    Nachschaerfen(*kosten, vorgaben, frei, residuen, jacobi, qr);

    // The reported sum of squares from residuals in long double: where the curve comes
    // close to the points, double residuals keep too few digits of it.
    const long double rss = kosten->Quadratsumme_Genau(frei.data());
    const int f = static_cast<int>(n - k);
    const double s2 = static_cast<double>(rss / f);
    const Eigen::MatrixXd r = qr.matrixR().topLeftCorner(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(k))
                                  .template triangularView<Eigen::Upper>();
    const Eigen::MatrixXd r_inv = r.triangularView<Eigen::Upper>().solve(
        Eigen::MatrixXd::Identity(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(k)));
    const Eigen::MatrixXd p_mat = qr.colsPermutation();
    // Absolute weights: the covariance unscaled, σ = 1 for the weights.
    const double faktor = gewichtet && absolut ? 1.0 : s2;
    const Eigen::MatrixXd kov = faktor * p_mat * (r_inv * r_inv.transpose()) * p_mat.transpose();

    const double t = T_Quantil(f, 0.975);
    ergebnis.parameter.resize(vorgaben.size());
    std::vector<double> voll = kosten->Voll(frei.data());
    for (std::size_t i = 0; i < vorgaben.size(); ++i) {
        auto& p = ergebnis.parameter[i];
        p.name = namen[i];
        p.wert = voll[i];
        p.fest = vorgaben[i].fest;
    }
    ergebnis.kovarianz.resize(k * k);
    ergebnis.korrelationen.resize(k * k);
    for (std::size_t a = 0; a < k; ++a) {
        auto& p = ergebnis.parameter[kosten->Freie()[a]];
        p.standardfehler = std::sqrt(kov(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(a)));
        p.untergrenze = p.wert - t * p.standardfehler;
        p.obergrenze = p.wert + t * p.standardfehler;
        for (std::size_t b = 0; b < k; ++b) {
            const double c = kov(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(b));
            ergebnis.kovarianz[a * k + b] = c;
            ergebnis.korrelationen[a * k + b] =
                c / std::sqrt(kov(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(a)) *
                              kov(static_cast<Eigen::Index>(b), static_cast<Eigen::Index>(b)));
        }
    }

    // Weighted: the weighted mean and Σw(y − ȳw)².
    const auto gewicht = [&](std::size_t i) { return gewichtet ? static_cast<long double>(w[i]) : 1.0L; };
    long double mittel = 0;
    long double summe_w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mittel += gewicht(i) * y[i];
        summe_w += gewicht(i);
    }
    mittel /= gewichtet ? summe_w : static_cast<long double>(n);
    long double sqt = 0;
    for (std::size_t i = 0; i < n; ++i)
        sqt += gewicht(i) * ((y[i] - mittel) * (y[i] - mittel));
    ergebnis.restquadratsumme = static_cast<double>(rss);
    ergebnis.freiheitsgrade = f;
    ergebnis.reststandardabweichung = std::sqrt(s2);
    ergebnis.r2 = sqt > 0 ? static_cast<double>(1 - rss / sqt) : std::numeric_limits<double>::quiet_NaN();
    ergebnis.r2_adjustiert = sqt > 0 ? static_cast<double>(1 - (rss / f) / (sqt / static_cast<long double>(n - 1)))
                                     : std::numeric_limits<double>::quiet_NaN();
    // AIC of a least-squares fit with normal errors, the variance counted as a parameter.
    const double nd = static_cast<double>(n);
    ergebnis.aic = nd * std::log(static_cast<double>(rss) / nd) + 2.0 * static_cast<double>(k + 1) +
                   nd * (std::log(2 * std::numbers::pi) + 1);
    ergebnis.ok = true;
    ergebnis.gewichtet = gewichtet;
    ergebnis.absolut = gewichtet && absolut;

    // A relative error of the residuals' size is what double arithmetic leaves in every
    // value of the curve; where the residuals are hardly larger, their sum of squares (and
    // with it s and the standard errors) keeps only a few digits. Say so.
    double groesstes_y = 0;
    for (const double wert : y)
        groesstes_y = std::max(groesstes_y, std::fabs(wert));
    const double aufloesung = static_cast<double>(std::numeric_limits<long double>::epsilon()) * groesstes_y;
    // Weighted, the mean square residual in Y is Σw·r²/Σw.
    const double nenner = gewichtet ? static_cast<double>(summe_w) : nd;
    if (std::sqrt(static_cast<double>(rss) / nenner) < 2e6 * aufloesung)
        ergebnis.meldung = Uebersetzt("Formelanpassung",
                                      "Hinweis: die Abweichungen von der Kurve liegen nahe an der Rechengenauigkeit; "
                                      "Restquadratsumme und Standardfehler sind nur auf wenige Stellen genau.");
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = a + 1; b < k; ++b)
            if (std::fabs(ergebnis.korrelationen[a * k + b]) > 0.99) {
                ergebnis.meldung += std::string(ergebnis.meldung.empty() ? "" : " ") +
                                    Eingesetzt(Uebersetzt("Formelanpassung",
                                                          "Warnung: die Parameter %1 und %2 korrelieren stark "
                                                          "(|r| > 0,99); das Modell hat womöglich zu viele Parameter."),
                                               {namen[kosten->Freie()[a]], namen[kosten->Freie()[b]]});
                return ergebnis;
            }
    return ergebnis;
}

} // namespace fitwerk
