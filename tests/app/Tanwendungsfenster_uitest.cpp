#include "app/Tanwendungsfenster.h"

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

TEST(Tanwendungsfenster, StartetMitTitel)
{
    Tanwendungsfenster fenster;
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Fitwerk"));
    EXPECT_NE(fenster.Eingabeformular(), nullptr);
}

} // namespace
} // namespace fitwerk
