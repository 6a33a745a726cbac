#include "DigitsValidator.h"

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent) : QValidator(parent), m_maxDigits(maxDigits) {}

QValidator::State DigitsValidator::validate(QString &input, int &) const
{
    for (const QChar c : input) {
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    if (input.size() > m_maxDigits) {
        emit tooLong();
        return Invalid;
    }
    return Acceptable;
}
