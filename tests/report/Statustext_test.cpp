#include "base/Gebietsschema.h"
#include "regression/TRegression.h"
#include "report/Statustext.h"

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

// The status line names R, for a transformed model also R² in Y, and says when a fit has
// no band for want of a degree of freedom.
TEST(Statustext, KennzahlenUndHinweis)
{
    const Gebietsschema deutsch = Gebietsschema::Deutsch();
    TRegression r;
    const struct {
        Wertefeld punkte;
        int art;
        const char* text;
    } faelle[] = {
        {{{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression, "Y = 0,500 + 0,800*x (R=0,8000)"},
        {{{1, 2}, {2, 3}, {3, 7}, {4, 15}, {5, 29}}, E_Regression, "Y = 0,883 *e(0,696*x) (R=0,9953; R² in Y=0,9979)"},
        {{{1, 5}, {2, 5}, {3, 5}}, L_Regression, "Y = 5,000 + 0,000*x (R=undefiniert)"},
        {{{1, 1}, {3, 5}}, L_Regression, "Y = -1,000 + 2,000*x (R=1,0000) – kein Vertrauensband: kein Freiheitsgrad"},
    };
    Systemformat_Setzen(deutsch);
    for (const auto& f : faelle) {
        r.Setdaten(f.punkte);
        ASSERT_EQ(r.Set_Regression(f.art), "");
        EXPECT_EQ(Statustext(r, deutsch), f.text);
    }
}

} // namespace
} // namespace fitwerk
