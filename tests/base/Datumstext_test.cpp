#include "base/Datumstext.h"

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

TEST(Datumstext, AlleFormenVonTagMonatUndJahr)
{
    struct Fall {
        const char* muster;
        bool englisch;
        const char* text;
    };
    // Thursday, 5 March 2026.
    const Fall faelle[] = {
        {"dd.MM.yyyy", false, "05.03.2026"},
        {"d.M.yy", false, "5.3.26"},
        {"d MMM yyyy", true, "5 Mar 2026"},
        {"MMMM d, yyyy", true, "March 5, 2026"},
        {"yyyy-MM-dd", true, "2026-03-05"},
        {"dddd, d. MMMM yyyy", false, "Donnerstag, 5. März 2026"},
        {"ddd dd MMM", false, "Do. 05 März"},
        {"d 'de' MMMM 'de' yyyy", false, "5 de März de 2026"},
        {"'d''M' d''yy", false, "d'M 5'26"},
        {"yyy y ddddd", false, "26y y Donnerstag5"},
    };
    for (const Fall& fall : faelle) {
        Gebietsschema format = fall.englisch ? Gebietsschema::Englisch() : Gebietsschema::Deutsch();
        format.Datumsformat = fall.muster;
        EXPECT_EQ(Datum_Text(format, 5, 3, 2026), fall.text) << fall.muster;
    }
    Gebietsschema format = Gebietsschema::Deutsch();
    format.Datumsformat = "d. MMMM yyyy";
    EXPECT_EQ(Datum_Text(format, 31, 12, 987), "31. Dezember 0987");
}

} // namespace
} // namespace fitwerk
