#include "DigitsValidator.h"

#include "TurkishNumber.h"

#include <QLineEdit>

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent) : QValidator(parent), m_maxDigits(maxDigits)
{
    if (auto *edit = qobject_cast<QLineEdit *>(parent)) {
        m_shown = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
    }
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty() || TurkishNumber::isDigits(input)) {
        if (input.size() <= m_maxDigits)
            return Acceptable;
        emit refused(TurkishNumber::tooManyDigits());
        return Invalid;
    }
    // A text the program itself puts in the field (the formatted value) is no edit of the user's.
    const auto *edit = qobject_cast<const QLineEdit *>(parent());
    if (!edit || !edit->isModified())
        return Intermediate;

    // What the user put in: an insertion leaves the cursor just after the inserted text and the
    // text after the cursor as it was.
    const qsizetype after = input.size() - pos;
    qsizetype before = 0;
    while (before < pos && before < m_shown.size() - after && input[before] == m_shown[before])
        ++before;
    const QString inserted = input.mid(before, pos - before);
    // One typed character that is not a digit is filtered out without a word, as keys always were.
    if (inserted.size() <= 1)
        return Invalid;
    const TurkishNumber::LiraReading reading = TurkishNumber::readLira(inserted);
    if (reading.outcome != TurkishNumber::LiraReading::Outcome::Lira) {
        emit refused(TurkishNumber::refusal(inserted.trimmed(), reading.outcome));
        return Invalid;
    }
    QString digits = input.left(before) + reading.digits + input.mid(pos);
    if (!TurkishNumber::isDigits(digits)) {
        emit refused(TurkishNumber::refusal(inserted.trimmed(), TurkishNumber::LiraReading::Outcome::NotAnAmount));
        return Invalid;
    }
    // A paste after the field's "0" gives the amount itself, not one with a leading zero.
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    digits.remove(0, zeros);
    if (digits.size() > m_maxDigits) {
        emit refused(TurkishNumber::tooManyDigits());
        return Invalid;
    }
    pos = int(qMax<qsizetype>(0, before + reading.digits.size() - zeros));
    input = digits;
    return Acceptable;
}
