#include "report/Zahlenstil.h"

#include <gtest/gtest.h>

#include <limits>

namespace fitwerk {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Fall {
    double Wert;
    int Stil;
    int Stellen;
    const char* Text;
};

void Pruefen(const Fall& f, const Gebietsschema& format)
{
    EXPECT_EQ(Zahl2Text(f.Wert, f.Stil, f.Stellen, format), f.Text)
        << f.Wert << ", Stil " << f.Stil << ", Stellen " << f.Stellen;
}

class Zahlenstil_Deutsch : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }
};

TEST_F(Zahlenstil_Deutsch, Beispiele_der_Ausgabeeinstellungen)
{
    const Fall faelle[] = {
        {3.14159, Festkomma, 3, "3,142"},
        {0.5, Festkomma, 6, "0,500000"},
        {0.1 + 0.2, Allgmein, 0, "0,3"},
        {0.1 + 0.2, Allgmein, 4, "0,3"},
        {1234567.891, Zahl, 2, "1.234.567,89"},
        {42.25, Festkomma, 0, "42"},
        {1500.0, Exponential, 2, "1,500000000000000E+03"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zahl2Text(f.Wert, f.Stil, f.Stellen), f.Text) << f.Wert; // through Systemformat()
}

TEST_F(Zahlenstil_Deutsch, Sonderwerte_in_jedem_Stil)
{
    for (int stil = Allgmein; stil <= Waehrung; ++stil) {
        Pruefen({Nan, stil, 3, "NAN"}, Systemformat());
        Pruefen({-Nan, stil, 3, "NAN"}, Systemformat());
        Pruefen({Inf, stil, 3, "INF"}, Systemformat());
        Pruefen({-Inf, stil, 3, "-INF"}, Systemformat());
    }
}

TEST_F(Zahlenstil_Deutsch, Allgemein_an_den_Grenzen)
{
    const Fall faelle[] = {
        {0.0, Allgmein, 3, "0"},
        {-0.0, Allgmein, 3, "0"},
        {-123.456, Allgmein, 0, "-123,456"},
        {1.0 / 3.0, Allgmein, 0, "0,3333333333333333"},
        {0.00001, Allgmein, 0, "0,00001"},
        {-0.00001, Allgmein, 0, "-0,00001"},
        {0.000009, Allgmein, 2, "9E-06"},
        {1e15, Allgmein, 0, "1000000000000000"},
        {1e16, Allgmein, 0, "1E16"},
        {1e16, Allgmein, 3, "1E016"},
        {-1.5e17, Allgmein, 4, "-1,5E0017"},
        {1e17, Allgmein, 9, "1E0017"}, // exponent padding stops at 4
        {1e17, Allgmein, -2, "1E17"},
        {1.2345678901234567e-20, Allgmein, 1, "1,234567890123457E-20"},
    };
    for (const auto& f : faelle)
        Pruefen(f, Systemformat());
}

TEST_F(Zahlenstil_Deutsch, Exponential_mit_Vorzeichen_und_Auffuellung)
{
    const Fall faelle[] = {
        {0.0, Exponential, 2, "0,000000000000000E+00"},
        {-0.0, Exponential, 0, "0,000000000000000E+0"},
        {0.1 + 0.2, Exponential, 2, "3,000000000000000E-01"},
        {-1.5e-7, Exponential, 0, "-1,500000000000000E-7"},
        {1e100, Exponential, 7, "1,000000000000000E+0100"},
        {1.0 / 3.0, Exponential, 1, "3,333333333333333E-1"},
        {9.99999999999999999, Exponential, 2, "1,000000000000000E+01"},
    };
    for (const auto& f : faelle)
        Pruefen(f, Systemformat());
}

TEST_F(Zahlenstil_Deutsch, Festkomma_und_Zahl_an_den_Grenzen)
{
    const Fall faelle[] = {
        {0.0, Festkomma, 0, "0"},
        {-0.0, Festkomma, 2, "0,00"},
        {-0.0001, Festkomma, 3, "0,000"},      // negative zero after rounding has no sign
        {-2.5, Festkomma, 0, "-3"},            // half away from zero
        {2.675, Festkomma, 2, "2,67"},         // rounded once: the double lies below 2.675
        {526.6704452974953, Festkomma, 13, "526,6704452974953"}, // not ...954 from 17 digits
        {526.6704452974953, Allgmein, 0, "526,6704452974953"},
        {526.6704452974953, Exponential, 2, "5,266704452974953E+02"},
        {0.125, Festkomma, 2, "0,13"},         // an exact tie: away from zero
        {0.00001, Festkomma, 3, "0,000"},
        {0.00001, Festkomma, 5, "0,00001"},
        {1.0 / 3.0, Festkomma, 18, "0,333333333333333300"},
        {0.1, Festkomma, 25, "0,100000000000000000"}, // more than 18 count as 18
        {0.5, Festkomma, -1, "1"},
        {1e15, Festkomma, 2, "1000000000000000,00"},
        {1e16, Festkomma, 2, "1E16"},
        {1.23456789012345e17, Festkomma, 3, "1,23456789012345E17"},
        {-1e17, Zahl, 2, "-1E17"},
        {1e15, Zahl, 0, "1.000.000.000.000.000"},
        {-1234.5, Zahl, 1, "-1.234,5"},
        {999.9996, Zahl, 3, "1.000,000"},
        {123.0, Zahl, 0, "123"},
        {0.25, Zahl, 1, "0,3"},
    };
    for (const auto& f : faelle)
        Pruefen(f, Systemformat());
}

TEST(Zahlenstil, Waehrung_nach_den_Mustern_des_Gebietsschemas)
{
    const Gebietsschema de = Gebietsschema::Deutsch();
    const Fall deutsch[] = {
        {1234.5, Waehrung, 2, "1.234,50 €"},
        {-1234.5, Waehrung, 2, "-1.234,50 €"},
        {-0.001, Waehrung, 2, "0,00 €"},
        {0.0, Waehrung, 0, "0 €"},
        {1e17, Waehrung, 2, "1E17 €"},
    };
    for (const auto& f : deutsch)
        Pruefen(f, de);

    const Gebietsschema en = Gebietsschema::Englisch();
    const Fall englisch[] = {
        {1234.5, Waehrung, 2, "$1,234.50"},
        {-1234.5, Waehrung, 2, "-$1,234.50"},
        {3.14159, Festkomma, 3, "3.142"},
        {1234567.891, Zahl, 2, "1,234,567.89"},
        {1500.0, Exponential, 2, "1.500000000000000E+03"},
    };
    for (const auto& f : englisch)
        Pruefen(f, en);

    Gebietsschema klammern = en;
    klammern.Waehrungsmuster_Negativ = "($n)";
    Pruefen({-5.0, Waehrung, 1, "($5.0)"}, klammern);
}

} // namespace
} // namespace fitwerk
