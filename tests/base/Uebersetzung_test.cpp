#include "base/Uebersetzung.h"

#include <gtest/gtest.h>

namespace fitwerk
{
namespace
{

TEST(Eingesetzt, PlatzhalterInJederReihenfolge)
{
    struct Fall {
        const char* muster;
        std::initializer_list<std::string_view> werte;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"Zeile %1: %2", {"7", "leer"}, "Zeile 7: leer"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1%1", {"x"}, "xx"},
        {"%9-%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9-1"},
        // A placeholder without a value, %0 and a lone % stay as they are.
        {"%1 und %3", {"a", "b"}, "a und %3"},
        {"%0 %", {"a"}, "%0 %"},
        {"100 %", {}, "100 %"},
        {"%", {"a"}, "%"},
        {"%%1", {"a"}, "%a"},
        // A value is put in as it is, never read as a pattern again.
        {"%1 %2", {"%2", "x"}, "%2 x"},
        {"", {"a"}, ""},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Eingesetzt(fall.muster, fall.werte), fall.ergebnis) << fall.muster;
}

} // namespace
} // namespace fitwerk
