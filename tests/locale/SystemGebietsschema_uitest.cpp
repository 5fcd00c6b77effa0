#include "locale/SystemGebietsschema.h"

#include "base/Datumstext.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace fitwerk {
namespace {

// Every locale Qt knows: the report's date reads as Qt writes the locale's short date
// (with the full year, which the report always shows).
TEST(SystemGebietsschema, DatumWieQtInJedemGebietsschema)
{
    const QList<QLocale> alle =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(alle.size(), 100);
    int geprueft = 0;
    for (const QLocale& locale : alle) {
        if (locale.zeroDigit() != QLatin1String("0"))
            continue; // the core writes Western digits
        const Gebietsschema format = Gebietsschema_Aus(locale);
        for (const QDate datum : {QDate(2026, 3, 5), QDate(2026, 12, 15), QDate(2000, 1, 1), QDate(1999, 9, 30)}) {
            const QString erwartet = locale.toString(datum, QString::fromStdString(format.Datumsformat));
            ASSERT_EQ(Datum_Text(format, datum.day(), datum.month(), datum.year()), erwartet.toStdString())
                << locale.name().toStdString() << ": " << format.Datumsformat;
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 100);

    // The C locale's "d MMM yyyy".
    EXPECT_EQ(Datum_Text(Gebietsschema_Aus(QLocale::c()), 15, 12, 2026), "15 Dec 2026");
}

} // namespace
} // namespace fitwerk
