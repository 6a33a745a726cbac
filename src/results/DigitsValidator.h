#pragma once

#include <QValidator>

// Keeps a money field to plain digits, at most `maxDigits` of them. A typed character that is not
// a digit is swallowed; a pasted or dropped text is read as an amount of lira ("250.000 TL"
// becomes 250000). A pasted text that is no amount, one with kuruş, or a value too long is
// refused and reported, never dropped silently.
class DigitsValidator : public QValidator
{
    Q_OBJECT
public:
    // parent is the line edit the validator serves.
    explicit DigitsValidator(int maxDigits, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

signals:
    // The change was refused; the message says why, in Turkish.
    void refused(const QString &message) const;

private:
    // The part of the input the user put in by the change being validated.
    QString insertedText(const QString &input, int pos, qsizetype &start) const;

    int m_maxDigits;
    // The field as it stood before the change being validated: its text, cursor and selection.
    QString m_shown;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
};
