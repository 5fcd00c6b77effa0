#include "chart/Zahlenfeld.h"

#include "base/Gebietsschema.h"
#include "base/Zahlformat.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace fitwerk {

Zahlenfeld::Zahlenfeld(QWidget* eltern) : QDoubleSpinBox(eltern)
{
    // As many decimals as a double can carry, so that setting a value never rounds it;
    // the text shows fewer.
    setDecimals(DBL_MAX_10_EXP + DBL_DIG);
    setRange(-DBL_MAX, DBL_MAX);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
}

QValidator::State Zahlenfeld::validate(QString& text, int&) const
{
    double wert = 0.0;
    const std::string eingabe = text.toStdString();
    if (Text2Zahl_Lokal(eingabe, wert) && std::isfinite(wert))
        return QValidator::Acceptable;
    // What can still grow into a number: sign, digits, one separator, an exponent begun.
    const QString trenner = QRegularExpression::escape(QString::fromStdString(Systemformat().Dezimaltrenner));
    const QRegularExpression anfang(QStringLiteral("^\\s*[+-]?\\d*(%1\\d*)?([eE][+-]?\\d*)?\\s*$").arg(trenner));
    return anfang.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

double Zahlenfeld::valueFromText(const QString& text) const
{
    // The text of the current value stands for the value itself, with all its digits.
    if (text == textFromValue(value()))
        return value();
    double wert = 0.0;
    if (Text2Zahl_Lokal(text.toStdString(), wert) && std::isfinite(wert))
        return wert;
    return value();
}

QString Zahlenfeld::textFromValue(double wert) const
{
    // Four decimals, as the dialog shows its limits; values so small that four decimals
    // would show nothing of them keep their leading digits.
    if (wert != 0.0 && std::fabs(wert) < 0.01)
        return QString::fromStdString(Format_G(wert, 5));
    return QString::fromStdString(Format_F(wert, 4));
}

void Zahlenfeld::fixup(QString& text) const
{
    text = textFromValue(value());
}

} // namespace fitwerk
