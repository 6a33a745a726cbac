#include "MoneyEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// A character a user may type into an amount: digits, the grouping point or blank, the comma.
bool canType(QChar ch)
{
    return isDigit(ch) || ch == u'.' || ch == u',' || ch == u' ';
}

// Digits typed on an Arabic or Persian keyboard ("٢٥٠") become the digits the amount is read in.
void westernDigits(QString &text)
{
    for (QChar &ch : text) {
        if (ch.unicode() >= 0x0660 && ch.unicode() <= 0x0669)
            ch = QChar(u'0' + (ch.unicode() - 0x0660));
        else if (ch.unicode() >= 0x06F0 && ch.unicode() <= 0x06F9)
            ch = QChar(u'0' + (ch.unicode() - 0x06F0));
    }
}

// An amount as a field holds it for editing: plain lira, and the kuruş after a comma when there are any.
QString plainText(Money value)
{
    if (value.isWholeLira())
        return value.liraDigits();
    return value.liraDigits() + u',' + QString::number(value.kurus() % 100).rightJustified(2, u'0');
}

} // namespace

// Keeps the field's text on the way to an amount and reports what it refuses. It compares each
// change with the text before it to tell a typed key from a paste.
class MoneyEdit::Validator : public QValidator
{
public:
    Validator(MoneyEdit *edit, std::function<void(const QString &)> refuse)
        : QValidator(edit), m_edit(edit), m_refuse(std::move(refuse))
    {
        // The field reports its changes only after they are validated, so these hold the state before.
        const auto remember = [this] {
            m_shown = m_edit->text();
            m_cursor = m_edit->cursorPosition();
            m_selectionStart = m_edit->selectionStart();
            m_selectionEnd = m_edit->hasSelectedText() ? m_edit->selectionEnd() : -1;
        };
        remember();
        connect(edit, &QLineEdit::textChanged, this, remember);
        connect(edit, &QLineEdit::cursorPositionChanged, this, remember);
        connect(edit, &QLineEdit::selectionChanged, this, remember);
    }

    State validate(QString &input, int &pos) const override
    {
        westernDigits(input);
        // A text the program itself puts in the field (an amount it shows) is no edit of the user's.
        if (!m_edit->isModified())
            return readable(input) ? Acceptable : Intermediate;
        qsizetype before = 0;
        const QString inserted = insertedText(input, pos, before);
        if (inserted.size() <= 1) {
            // A key (or a deletion): a key that can make no amount is dropped, as keys always were.
            if (!inserted.isEmpty() && !canType(inserted.front()))
                return Invalid;
            return check(input, Source::Typed);
        }
        // A paste or a drop is read as an amount on its own, then takes its place as plain digits.
        const Money::Reading reading = Money::read(inserted, m_edit->m_kurus);
        if (!reading.isAmount()) {
            m_refuse(Money::refusal(inserted.trimmed(), reading.outcome));
            return Invalid;
        }
        const QString plain = plainText(reading.value());
        QString text = input.left(before) + plain + input.mid(pos);
        // A paste after the field's "0" gives the amount itself, not one with a leading zero.
        qsizetype zeros = 0;
        while (zeros + 1 < text.size() && text[zeros] == u'0' && isDigit(text[zeros + 1]))
            ++zeros;
        text.remove(0, zeros);
        const State state = check(text, Source::Pasted);
        if (state != Invalid) {
            input = text;
            pos = int(qMax<qsizetype>(0, before + plain.size() - zeros));
        }
        return state;
    }

private:
    enum class Source
    {
        Typed,
        Pasted
    };

    bool readable(const QString &text) const { return Money::read(text, m_edit->m_kurus).isAmount(); }

    // The whole new text: only what can make an amount, kuruş only where the field takes them, at
    // most two kuruş digits and twelve significant digits of lira.
    State check(const QString &text, Source source) const
    {
        const qsizetype comma = text.indexOf(u',');
        const QString whole = comma < 0 ? text : text.left(comma);
        const QString decimals = comma < 0 ? QString() : text.mid(comma + 1);
        const auto shapeFails = [&] {
            // A typed key that does not fit is dropped; a pasted text that does not fit is reported.
            if (source == Source::Pasted)
                m_refuse(Money::refusal(text, Money::Outcome::NotAnAmount));
            return Invalid;
        };
        for (QChar ch : whole) {
            if (!canType(ch) || ch == u',')
                return shapeFails();
        }
        for (QChar ch : decimals) {
            if (!isDigit(ch))
                return shapeFails();
        }
        // "250,000" is no amount in Turkish; taking "250,00" of it would change the amount.
        if (decimals.size() > 2) {
            m_refuse(Money::refusal(text, Money::Outcome::NotAnAmount));
            return Invalid;
        }
        if (m_edit->m_kurus == Money::Kurus::Refused && decimals.count(u'0') != decimals.size()) {
            m_refuse(Money::refusal(text, Money::Outcome::HasKurus));
            return Invalid;
        }
        qsizetype significant = 0;
        for (QChar ch : whole) {
            if (isDigit(ch) && (significant > 0 || ch != u'0'))
                ++significant;
        }
        if (significant > Money::maxLiraDigits) {
            m_refuse(Money::tooLarge());
            return Invalid;
        }
        return readable(text) ? Acceptable : Intermediate;
    }

    // The part of the input the user put in by the change being validated.
    QString insertedText(const QString &input, int pos, qsizetype &start) const
    {
        // An insertion replaces the selection, or goes in at the cursor, and leaves the cursor after it.
        const qsizetype from = m_selectionStart >= 0 ? m_selectionStart : m_cursor;
        const qsizetype to = m_selectionStart >= 0 ? m_selectionEnd : m_cursor;
        if (from <= pos && to <= m_shown.size() && input.left(from) == m_shown.left(from) &&
            input.mid(pos) == m_shown.mid(to)) {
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

    MoneyEdit *m_edit;
    std::function<void(const QString &)> m_refuse;
    // The field as it stood before the change being validated: its text, cursor and selection.
    QString m_shown;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
};

MoneyEdit::MoneyEdit(Money::Kurus kurus, QWidget *parent) : QLineEdit(parent), m_kurus(kurus)
{
    setAlignment(Qt::AlignRight);
    setValidator(new Validator(this, [this](const QString &message) { refuse(message); }));
    // What the program shows is the value an edit that is no amount goes back to.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!isModified() && Money::read(text, m_kurus).isAmount())
            m_lastAmount = text;
    });
}

void MoneyEdit::refuse(const QString &message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { emit refused(message); }, Qt::QueuedConnection);
}

std::optional<Money> MoneyEdit::peek() const
{
    const Money::Reading reading = Money::read(text(), m_kurus);
    return reading.isAmount() ? std::optional(reading.value()) : std::nullopt;
}

std::optional<Money> MoneyEdit::amount()
{
    const Money::Reading reading = Money::read(text(), m_kurus);
    if (reading.isAmount()) {
        m_lastAmount = text();
        return reading.value();
    }
    refuse(Money::refusal(text().trimmed(), reading.outcome));
    setText(m_lastAmount);
    return std::nullopt;
}

void MoneyEdit::setAmount(Money amount)
{
    setText(plainText(m_kurus == Money::Kurus::Refused ? Money::fromKurus(amount.kurus() / 100 * 100) : amount));
}

void MoneyEdit::keyPressEvent(QKeyEvent *event)
{
    // Enter reads the field: a text that is no amount is refused here, where the field would
    // otherwise swallow the key without a word.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !hasAcceptableInput())
        amount();
    QLineEdit::keyPressEvent(event);
}

void MoneyEdit::focusOutEvent(QFocusEvent *event)
{
    // Leaving the field reads it too, unless another window or a popup only borrows the focus.
    const bool borrowed = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!borrowed && isModified() && !hasAcceptableInput())
        amount();
    QLineEdit::focusOutEvent(event);
}
