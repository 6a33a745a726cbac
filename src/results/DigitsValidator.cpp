#include "DigitsValidator.h"

#include "TurkishNumber.h"

#include <QLineEdit>

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent) : QValidator(parent), m_maxDigits(maxDigits)
{
    if (auto *edit = qobject_cast<QLineEdit *>(parent)) {
        // The field reports its changes only after they are validated, so these hold the state before.
        const auto remember = [this, edit] {
            m_shown = edit->text();
            m_cursor = edit->cursorPosition();
            m_selectionStart = edit->selectionStart();
            m_selectionEnd = edit->hasSelectedText() ? edit->selectionEnd() : -1;
        };
        remember();
        connect(edit, &QLineEdit::textChanged, this, remember);
        connect(edit, &QLineEdit::cursorPositionChanged, this, remember);
        connect(edit, &QLineEdit::selectionChanged, this, remember);
    }
}

QString DigitsValidator::insertedText(const QString &input, int pos, qsizetype &start) const
{
    // An insertion replaces the selection, or goes in at the cursor, and leaves the cursor after it.
    const qsizetype from = m_selectionStart >= 0 ? m_selectionStart : m_cursor;
    const qsizetype to = m_selectionStart >= 0 ? m_selectionEnd : m_cursor;
    if (from <= pos && to <= m_shown.size() && input.left(from) == m_shown.left(from)
        && input.mid(pos) == m_shown.mid(to)) {
        start = from;
        return input.mid(from, pos - from);
    }
    // Otherwise what differs between the old text and the new one before the cursor.
    const qsizetype after = input.size() - pos;
    start = 0;
    while (start < pos && start < m_shown.size() - after && input[start] == m_shown[start])
        ++start;
    return input.mid(start, pos - start);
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

    qsizetype before = 0;
    const QString inserted = insertedText(input, pos, before);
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
