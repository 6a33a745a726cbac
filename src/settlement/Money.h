#pragma once

#include <QString>

#include <compare>

// An amount of money, exact to the kuruş: whole kuruş in a 64-bit integer, never a binary
// fraction. Every amount a user types or pastes, a case file holds or the command line is given is
// read here, under one rule and with one wording for each refusal: digits grouped by "." (or
// blanks) or not grouped at all, kuruş after ",", "TL" or "₺" before or after the number, leading
// zeros counting as nothing, and at most twelve significant digits of lira (999.999.999.999).
class Money
{
public:
    // The most significant digits the lira of an amount may have.
    static constexpr int maxLiraDigits = 12;

    // Whether a field takes kuruş. The estate, the costs, the debts, the bequests and a dead heir's
    // own property are kept in whole lira, so their fields refuse kuruş rather than drop them.
    enum class Kurus
    {
        Refused,
        Allowed
    };

    enum class Outcome
    {
        Amount,      // the value holds the amount
        NotAnAmount, // the text is no amount at all
        HasKurus,    // an amount with kuruş where whole lira are asked
        TooLarge     // more than maxLiraDigits significant digits of lira
    };

    struct Reading
    {
        Outcome outcome = Outcome::NotAnAmount;
        qint64 kurus = 0;
        bool isAmount() const { return outcome == Outcome::Amount; }
        Money value() const { return fromKurus(kurus); }
    };

    constexpr Money() = default;
    static constexpr Money fromKurus(qint64 kurus)
    {
        Money m;
        m.m_kurus = kurus;
        return m;
    }

    qint64 kurus() const { return m_kurus; }
    bool isZero() const { return m_kurus == 0; }
    bool isWholeLira() const { return m_kurus % 100 == 0; }
    // The whole lira as plain digits, as case files and the command line write amounts: "250000",
    // "0" for nothing. Any kuruş are left out.
    QString liraDigits() const;
    // The amount as the program shows it: "250.000,00", "1.234,50", "0,00".
    QString text() const;

    friend auto operator<=>(const Money &, const Money &) = default;

    // An amount as a user types or pastes it: "250000", "250.000", "100000,00", "250.000 TL",
    // "₺250.000,00", "1 250 000". An empty text is nothing (0). With Kurus::Refused an amount
    // whose kuruş are not zero is refused as HasKurus.
    static Reading read(const QString &text, Kurus kurus = Kurus::Refused);
    // Whole lira as plain digits (a case file's amount, a command-line option): digits only,
    // leading zeros allowed and not counted.
    static Reading readLiraDigits(const QString &digits);
    // The same, for the core's own checks: throws VarzunError naming `what` when the text is not
    // such an amount.
    static Money fromLiraDigits(const QString &digits, const QString &what);

    // The short message for a text that was not read as an amount (the text is quoted, cut to a
    // readable length).
    static QString refusal(const QString &text, Outcome outcome);
    // The message for an amount beyond maxLiraDigits: the same wherever an amount is entered.
    static QString tooLarge();

private:
    qint64 m_kurus = 0;
};
