#include "base/Gleitkomma.h"
#include "regression/T_Faktor.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fitwerk {
namespace {

struct Faktorfall {
    int stufe;
    double f;
    double erwartet;
    double toleranz; // relative
};

TEST(T_Faktor, FormelnDer95UndDer99ProzentStufe)
{
    const Faktorfall faelle[] = {
        {1, 2, 4.3027, 2e-5},  {3, 2, 9.9174, 2e-5}, {1, 8, 2.3058, 2e-5},
        {3, 8, 3.3537, 2e-5},  {1, 1, 12.607, 5e-5},
    };
    for (const auto& fall : faelle)
        EXPECT_NAHE_TOL(T_Faktor(fall.stufe, fall.f), fall.erwartet, fall.toleranz, 0) << fall.stufe << " " << fall.f;
    // Every level other than 1 and 2 is the 99 % level.
    for (const int stufe : {0, 4, 5, -1, 1000})
        EXPECT_EQ(T_Faktor(stufe, 8), T_Faktor(3, 8)) << stufe;
}

// The two-sided 97.5 % quantile of Student's t distribution (the 0.9875 quantile).
TEST(T_Faktor, Stufe2IstDasStudentQuantil)
{
    const Faktorfall faelle[] = {
        {2, 1, 25.451699579357078932, 1e-13},    {2, 2, 6.2053468165706943533, 1e-13},
        {2, 3, 4.1765348461044985843, 1e-13},    {2, 4, 3.4954059325164377095, 1e-13},
        {2, 5, 3.1633814497486054095, 1e-13},    {2, 10, 2.6337669157115983958, 1e-13},
        {2, 30, 2.3595624587009292525, 1e-13},   {2, 60, 2.2990455819788997546, 1e-13},
        {2, 100, 2.2756524130289557772, 1e-13},  {2, 250, 2.2549833231326356886, 1e-13},
        {2, 999.9, 2.2447834535824508421, 1e-13}, {2, 1000, 2.2447831150193919204, 1e-13},
        {2, 1e4, 2.2417403254161214677, 1e-13},  {2, 1e6, 2.2414061030985713848, 1e-13},
        {2, 0.5, 658.23411216007954441, 1e-12},  {2, 1.5, 9.6352932744652214025, 1e-13},
        {2, 2.5, 4.8639055543178519508, 1e-13},  {2, 7.3, 2.8112103990468056389, 1e-13},
        {2, 0.1, 1722738983674908.9091, 1e-11},
    };
    for (const auto& fall : faelle) {
        Gleitkomma_Loeschen();
        EXPECT_NAHE_TOL(T_Faktor(fall.stufe, fall.f), fall.erwartet, fall.toleranz, 0) << fall.f;
        EXPECT_FALSE(Gleitkomma_Fehler()) << fall.f;
    }
    EXPECT_NAHE_TOL(T_Faktor(2, std::numeric_limits<double>::infinity()), 2.241402727604945375, 1e-15, 0);
}

TEST(T_Faktor, Stufe2LiegtZwischenDenAnderen)
{
    for (double f = 1; f <= 300; f += 0.25) {
        const double t2 = T_Faktor(2, f);
        EXPECT_LT(T_Faktor(1, f), t2) << f;
        EXPECT_LT(t2, T_Faktor(3, f)) << f;
    }
}

// No degrees of freedom: every level divides by zero and leaves the fault for the band.
TEST(T_Faktor, OhneFreiheitsgradeDivisionDurchNull)
{
    for (const int stufe : {1, 2, 3}) {
        Gleitkomma_Loeschen();
        EXPECT_TRUE(std::isinf(T_Faktor(stufe, 0))) << stufe;
        EXPECT_THROW(Gleitkomma_Pruefen(), EGleitkomma) << stufe;
    }
    for (const double f : {-1.0, -2.5, -1e300}) {
        Gleitkomma_Loeschen();
        (void)T_Faktor(2, f);
        EXPECT_TRUE(Gleitkomma_Fehler()) << f;
        Gleitkomma_Loeschen();
    }
    EXPECT_TRUE(std::isnan(T_Faktor(2, std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
} // namespace fitwerk
