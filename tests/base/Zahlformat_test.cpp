#include "base/Zahlformat.h"

#include "support/Vergleich.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace fitwerk {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Textfall {
    double Wert;
    int Stellen;
    const char* Text;
};

TEST(Zahlformat, Format_F_rundet_halb_weg_von_null)
{
    const Gebietsschema de = Gebietsschema::Deutsch();
    const Textfall faelle[] = {
        {3.14159, 2, "3,14"},
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.675, 2, "2,67"}, // binary 2.67499999...: rounded once, from the binary value
        {-0.001, 2, "0,00"},
        {-0.0, 1, "0,0"},
        {0.0, 3, "0,000"},
        {999.9996, 3, "1000,000"},
        {1234567.891, 2, "1234567,89"},
        {0.1, 20, "0,100000000000000000"}, // more than 18 decimals count as 18
        {0.5, -3, "1"},
        {999999999999999.0, 1, "999999999999999,0"},
        {1e15, 2, "1E15"},
        {1.23456789012345678e17, 2, "1,23456789012346E17"},
        {Nan, 2, "NAN"},
        {Inf, 2, "INF"},
        {-Inf, 2, "-INF"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Format_F(f.Wert, f.Stellen, de), f.Text) << f.Wert << " mit " << f.Stellen;
    EXPECT_EQ(Format_F(-1234.5, 1, Gebietsschema::Englisch()), "-1234.5");
}

TEST(Zahlformat, Format_G_mit_dreistelligem_Exponenten)
{
    const Gebietsschema de = Gebietsschema::Deutsch();
    const Textfall faelle[] = {
        {12345.0, 4, "1,235E004"},
        {0.8, 4, "0,8"},
        {1.0, 4, "1"},
        {-1234.5678, 6, "-1234,57"},
        {0.00001, 4, "0,00001"},
        {0.0000012345, 3, "1,23E-006"},
        {1e20, 15, "1E020"},
        {9999.6, 4, "1E004"}, // the rounding carry makes the integer part too long
        {0.0, 4, "0"},
        {Nan, 4, "NAN"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Format_G(f.Wert, f.Stellen, de), f.Text) << f.Wert << " mit " << f.Stellen;
}

TEST(Zahlformat, Ini_Zahl_allgemeine_Form_mit_15_Stellen)
{
    const Gebietsschema de = Gebietsschema::Deutsch();
    const struct {
        double Wert;
        const char* Text;
    } faelle[] = {
        {0.00001, "1E-5"},
        {0.0001, "0,0001"},
        {2.50, "2,5"},
        {1e20, "1E20"},
        {10.0, "10"},
        {-4.75, "-4,75"},
        {0.3, "0,3"},
        {0.1 + 0.2, "0,30000000000000004"}, // 15 digits would read back as 0.3
        {1.0 / 3.0, "0,3333333333333333"},
        {123456.78901234567, "123456,78901234567"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {-1.5e-7, "-1,5E-7"},
        {-0.0, "0"},
        {Nan, "NAN"},
        {-Inf, "-INF"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ini_Zahl(f.Wert, de), f.Text) << f.Wert;
    EXPECT_EQ(Ini_Zahl(2.5, Gebietsschema::Englisch()), "2.5");
}

TEST(Zahlformat, Text2Zahl_liest_Komma_und_Punkt)
{
    const struct {
        const char* Text;
        double Wert;
    } faelle[] = {
        {"2,5", 2.5},   {"2.5", 2.5},     {" -1,5E-3 ", -0.0015}, {"+4", 4.0},        {"1e20", 1e20},
        {".5", 0.5},    {"5,", 5.0},      {"\t7\t", 7.0},         {"1E+05", 1e5},     {"nan", Nan},
        {"NaN", Nan},   {"INF", Inf},     {"-Inf", -Inf},         {"1e-400", 0.0},    {"-0", -0.0},
    };
    for (const auto& f : faelle) {
        double wert = 99.0;
        EXPECT_TRUE(Text2Zahl(f.Text, wert)) << f.Text;
        EXPECT_NAHE(wert, f.Wert) << f.Text;
    }
    for (const char* falsch : {"", "   ", "abc", "1,5,3", "1.5,3", "1 5", "0x10", "infinity", "1e", "1e999",
                               "--1", "+-1", "1.234,5", ",", "-nan", "12a", "1e5.5"}) {
        double wert = 99.0;
        EXPECT_FALSE(Text2Zahl(falsch, wert)) << falsch;
        EXPECT_EQ(wert, 99.0) << falsch;
    }
}

TEST(Zahlformat, Text2Zahl_Lokal_nur_mit_dem_Trenner_des_Gebietsschemas)
{
    const Gebietsschema de = Gebietsschema::Deutsch();
    const Gebietsschema en = Gebietsschema::Englisch();
    double wert = 0.0;
    EXPECT_TRUE(Text2Zahl_Lokal(" 2,5 ", wert, de));
    EXPECT_NAHE(wert, 2.5);
    EXPECT_TRUE(Text2Zahl_Lokal("-1E3", wert, de));
    EXPECT_NAHE(wert, -1000.0);
    EXPECT_TRUE(Text2Zahl_Lokal("2.25", wert, en));
    EXPECT_NAHE(wert, 2.25);
    wert = 99.0;
    EXPECT_FALSE(Text2Zahl_Lokal("2.5", wert, de));
    EXPECT_FALSE(Text2Zahl_Lokal("2,5", wert, en));
    EXPECT_FALSE(Text2Zahl_Lokal("1.234,5", wert, de));
    EXPECT_EQ(wert, 99.0);
}

TEST(Zahlformat, Zahl_Kurz_liest_sich_genau_zurueck)
{
    EXPECT_EQ(Zahl_Kurz(0.1), "0.1");
    EXPECT_EQ(Zahl_Kurz(-2.5), "-2.5");
    EXPECT_EQ(Zahl_Kurz(Nan), "nan");
    EXPECT_EQ(Zahl_Kurz(-Nan), "nan");
    EXPECT_EQ(Zahl_Kurz(Inf), "inf");
    EXPECT_EQ(Zahl_Kurz(-Inf), "-inf");

    std::mt19937_64 zufall(42);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 1000; ++i) {
        const double wert = std::ldexp(mantisse(zufall), exponent(zufall));
        double gelesen = 0.0;
        ASSERT_TRUE(Text2Zahl(Zahl_Kurz(wert), gelesen)) << Zahl_Kurz(wert);
        EXPECT_EQ(gelesen, wert) << Zahl_Kurz(wert);
        // What the measurement file writes reads back to 15 significant digits.
        ASSERT_TRUE(Text2Zahl(Ini_Zahl(wert, Gebietsschema::Deutsch()), gelesen));
        EXPECT_NAHE_TOL(gelesen, wert, 1e-14, 0.0);
    }
}

} // namespace
} // namespace fitwerk
