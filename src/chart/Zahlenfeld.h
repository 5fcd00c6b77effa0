#pragma once

#include <QDoubleSpinBox>

namespace fitwerk {

// A validating edit for a decimal number: it accepts only numbers in the user's notation
// (decimal separator of the locale, optional exponent), shows them with four decimals and
// keeps the value it was given to the last digit until the user types another one.
class Zahlenfeld final : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit Zahlenfeld(QWidget* eltern = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double wert) const override;
    void fixup(QString& text) const override;
};

} // namespace fitwerk
