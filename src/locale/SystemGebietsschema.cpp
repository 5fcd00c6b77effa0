#include "locale/SystemGebietsschema.h"

#include <QLocale>

namespace fitwerk {

namespace {

// Turns a formatted currency amount into a pattern: the amount becomes "n", the
// symbol "$", so the core can set its own number into it.
std::string Muster(const QLocale& locale, double betrag)
{
    QString text = locale.toCurrencyString(betrag);
    const QString zahl = locale.toString(std::abs(betrag), 'f', 2);
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    text.replace(zahl, QStringLiteral("n"));
    if (!symbol.isEmpty())
        text.replace(symbol, QStringLiteral("$"));
    return text.toStdString();
}

} // namespace

Gebietsschema Gebietsschema_Aus(const QLocale& locale)
{
    Gebietsschema g;
    g.Dezimaltrenner = locale.decimalPoint().toStdString();
    g.Tausendertrenner = locale.groupSeparator().toStdString();
    g.Waehrungssymbol = locale.currencySymbol(QLocale::CurrencySymbol).toStdString();
    g.Waehrungsmuster = Muster(locale, 1234.5);
    g.Waehrungsmuster_Negativ = Muster(locale, -1234.5);
    // Reports carry the full year even where the short format has two digits.
    QString datum = locale.dateFormat(QLocale::ShortFormat);
    if (!datum.contains(QLatin1String("yyyy")))
        datum.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    g.Datumsformat = datum.toStdString();
    for (int monat = 1; monat <= 12; ++monat) {
        g.Monate_Kurz[static_cast<std::size_t>(monat - 1)] = locale.monthName(monat, QLocale::ShortFormat).toStdString();
        g.Monate_Lang[static_cast<std::size_t>(monat - 1)] = locale.monthName(monat, QLocale::LongFormat).toStdString();
    }
    for (int tag = 1; tag <= 7; ++tag) { // Monday first, as Qt counts
        g.Tage_Kurz[static_cast<std::size_t>(tag - 1)] = locale.dayName(tag, QLocale::ShortFormat).toStdString();
        g.Tage_Lang[static_cast<std::size_t>(tag - 1)] = locale.dayName(tag, QLocale::LongFormat).toStdString();
    }
    return g;
}

} // namespace fitwerk
