#pragma once

#include <QValidator>

// Lets only the digits 0 to 9 into a money field, by typing, pasting or dropping alike,
// and at most `maxDigits` of them; a longer value is refused and reported once.
class DigitsValidator : public QValidator
{
    Q_OBJECT
public:
    explicit DigitsValidator(int maxDigits, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

signals:
    void tooLong() const;

private:
    int m_maxDigits;
};
