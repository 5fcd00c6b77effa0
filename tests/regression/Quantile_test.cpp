#include "base/Gleitkomma.h"
#include "regression/Quantile.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fitwerk {
namespace {

// Reference values to 20 digits, computed with 40-digit arithmetic from the incomplete beta
// function at the double nearest to p; rounded, they are the figures of the printed tables, e.g. t(10; 0.975) = 2.228,
// t(1; 0.95) = 6.314, F(1; 10; 0.99) = 10.04, F(3; 5; 0.99) = 12.06, F(5; 5; 0.99) = 10.97.
struct T_Fall {
    double f;
    double p;
    double t;
};

TEST(Quantile, StudentT)
{
    const T_Fall faelle[] = {
        {1, 0.95, 6.313751514675043099},          {2, 0.99, 6.9645567342832741871},
        {5, 0.995, 4.0321429835552280784},        {10, 0.975, 2.2281388519862747484},
        {30, 0.9, 1.3104150253913955782},         {3, 0.6, 0.27667066233268991054},
        {7, 0.05, -1.8945786050900073895},        {1, 0.75, 1.0},
        {4, 0.999, 7.1731822197823084789},        {12, 0.5000001, 2.5593362568787821815e-7},
        {0.5, 0.99, 1028.4910104716219157},       {2.5, 0.9, 1.7302509288071765896},
        {1000, 0.99, 2.3300826747555129819},      {20000, 0.999, 3.0906398618543305766},
        {8, 1e-10, -39.129562973382648461},       {100, 0.9999999, 5.586900474706952946},
        {99999, 0.9875, 2.2414364833191651092},   {200000, 0.999, 3.0902730573051987961},
        {1e7, 0.05, -1.6448537793284016743},
    };
    for (const auto& fall : faelle) {
        Gleitkomma_Loeschen();
        EXPECT_NAHE_TOL(T_Quantil(fall.f, fall.p), fall.t, 1e-13, 0) << fall.f << " " << fall.p;
        EXPECT_FALSE(Gleitkomma_Fehler()) << fall.f << " " << fall.p;
    }
    EXPECT_EQ(T_Quantil(3, 0.5), 0.0);
    EXPECT_NAHE_TOL(T_Quantil(std::numeric_limits<double>::infinity(), 0.995), 2.5758293035489004, 1e-15, 0);
}

TEST(Quantile, StudentTIstSymmetrisch)
{
    for (const double f : {0.7, 1.0, 3.0, 17.5, 400.0})
        for (const double p : {0.001, 0.2, 0.49})
            EXPECT_NAHE_TOL(T_Quantil(f, p), -T_Quantil(f, 1 - p), 1e-14, 0) << f << " " << p;
}

struct F_Fall {
    double f1;
    double f2;
    double p;
    double F;
};

TEST(Quantile, FisherF)
{
    const F_Fall faelle[] = {
        {1, 1, 0.99, 4052.1806954768291218},        {1, 5, 0.99, 16.25817703983365629},
        {1, 10, 0.99, 10.04428927339659296},        {3, 5, 0.99, 12.059953691651987535},
        {5, 5, 0.99, 10.967020650907996024},        {4, 9, 0.95, 3.6330885114190812852},
        {2, 2, 0.5, 1.0},                           {10, 20, 0.01, 0.22699441321991305067},
        {1, 3, 0.99, 34.116221564529803983},        {2, 7, 0.99, 9.5465780211022905816},
        {0.5, 3.5, 0.9, 4.8863891032399987161},     {120, 60, 0.99, 1.7263195115781168906},
        {1000, 1000, 0.95, 1.1096882902429865841},
    };
    for (const auto& fall : faelle) {
        Gleitkomma_Loeschen();
        EXPECT_NAHE_TOL(F_Quantil(fall.f1, fall.f2, fall.p), fall.F, 1e-13, 0)
            << fall.f1 << " " << fall.f2 << " " << fall.p;
        EXPECT_FALSE(Gleitkomma_Fehler()) << fall.f1 << " " << fall.f2 << " " << fall.p;
    }
    // F(1, f) is the square of t(f) two-sided; swapping the degrees of freedom inverts F.
    for (const double f : {1.0, 4.0, 25.0})
        EXPECT_NAHE_TOL(F_Quantil(1, f, 0.99), std::pow(T_Quantil(f, 0.995), 2), 1e-13, 0) << f;
    EXPECT_NAHE_TOL(F_Quantil(3, 8, 0.05), 1 / F_Quantil(8, 3, 0.95), 1e-13, 0);
}

TEST(Quantile, UngueltigeArgumenteGebenNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [f, p] : {std::pair{0.0, 0.9}, {-2.0, 0.9}, {nan, 0.9}, {3.0, 0.0}, {3.0, 1.0}, {3.0, nan}}) {
        Gleitkomma_Loeschen();
        EXPECT_TRUE(std::isnan(T_Quantil(f, p))) << f << " " << p;
        EXPECT_THROW(Gleitkomma_Pruefen(), EGleitkomma);
    }
    for (const auto& [f1, f2] : {std::pair{0.0, 3.0}, {3.0, -1.0}, {inf, 3.0}, {3.0, nan}}) {
        Gleitkomma_Loeschen();
        EXPECT_TRUE(std::isnan(F_Quantil(f1, f2, 0.99))) << f1 << " " << f2;
        EXPECT_THROW(Gleitkomma_Pruefen(), EGleitkomma);
    }
    // Far below one degree of freedom the quantile lies beyond the range of double.
    Gleitkomma_Loeschen();
    EXPECT_TRUE(std::isinf(T_Quantil(0.001, 0.99)));
    EXPECT_THROW(Gleitkomma_Pruefen(), EGleitkomma);
}

} // namespace
} // namespace fitwerk
