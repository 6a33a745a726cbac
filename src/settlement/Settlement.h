#pragma once

#include "Money.h"

#include <QList>
#include <QSet>
#include <QString>

// Settling an estate before and after the division: the funeral costs come out of the gross estate,
// then the debts, then the bequests (within a third of what the debts leave, beyond it and to heirs
// only with the heirs' consent); the net estate is divided by the heirs' shares. Every amount is in
// whole kuruş and every column adds up exactly.

// A creditor and the amount owed, in lira as plain digits.
struct Creditor
{
    QString name;
    QString amountDigits;
    friend bool operator==(const Creditor &, const Creditor &) = default;
};

// One bequest: to a beneficiary by name, who may be one of the heirs of the list (heirId is that
// heir row's identifier, 0 for someone else), of an amount in lira or of a fraction of what remains
// after the funeral costs and the debts.
struct Bequest
{
    QString beneficiary;
    qint64 heirId = 0;
    QString amountDigits; // empty for a fraction
    qint64 numerator = 0;
    qint64 denominator = 0;

    bool isFraction() const { return amountDigits.isEmpty(); }
    friend bool operator==(const Bequest &, const Bequest &) = default;
};

// Who allows the part of the bequests beyond the third and the bequests to heirs.
enum class ConsentMode
{
    Nobody,    // "hiçbiri"
    Everybody, // "hepsi"
    Selected   // the ticked heir rows
};

// How bequests beyond a third share the third when the heirs do not allow more: Imam Ebu Hanife
// counts a bequest above a third as a third, Imam Ebu Yusuf and Imam Muhammed (İmameyn) count each
// in full.
enum class BequestView
{
    EbuHanife,
    Imameyn
};

// What the user enters besides the heirs.
struct SettlementInput
{
    QString grossDigits = QStringLiteral("0");
    QString funeralDigits = QStringLiteral("0");
    QList<Creditor> creditors;
    QList<Bequest> bequests;
    ConsentMode consent = ConsentMode::Nobody;
    QSet<qint64> consentingHeirs; // heir row identifiers, for ConsentMode::Selected
    BequestView view = BequestView::EbuHanife;

    // Anything taken out before the division.
    bool hasDeductions() const;
    friend bool operator==(const SettlementInput &, const SettlementInput &) = default;
};

// One heir row's share of the division: total numerator over the denominator (0/0 for no share).
struct HeirShare
{
    qint64 heirId = 0;
    qint64 numerator = 0;
    qint64 denominator = 0;
};

struct BequestOutcome
{
    qint64 asked = 0; // kuruş, a fraction taken of what the debts leave and rounded down
    qint64 paid = 0;
    bool toHeir = false;     // the beneficiary is an heir who inherits
    bool cutToThird = false; // a bequest to someone else held to the third for an heir who did not allow more
    bool notAllowed = false; // a bequest to an heir that an heir who inherits did not allow
    bool scaledDown = false; // the bequests together asked more than remains, so each gave in proportion
};

// Everything in kuruş. The funeral costs paid, the creditors, the bequests, the heirs and what is
// left when nobody inherits add up to the gross estate.
struct SettlementResult
{
    qint64 gross = 0;
    qint64 received = 0;      // part of the gross: what a dead heir received from earlier estates
    qint64 funeral = 0;       // the costs as entered
    qint64 funeralUnpaid = 0; // costs the estate did not cover
    qint64 debts = 0;
    qint64 remaining = 0; // after the funeral costs and the debts
    qint64 third = 0;     // a third of the remaining, rounded down
    qint64 bequestsAsked = 0;
    qint64 bequestsPaid = 0;
    qint64 net = 0;           // for the heirs
    qint64 undistributed = 0; // left over when nobody inherits: the treasury's
    bool debtsExceedEstate = false;
    QList<qint64> creditorsPaid;
    QList<BequestOutcome> bequests;
    // Per heir row, in the order given.
    QList<qint64> heirAmounts;
    QList<bool> heirRaised;          // got one kuruş above the floor of its exact amount
    QList<bool> heirBearsBequest;    // its amount carries part of a bequest it allowed
    QList<qint64> percentHundredths; // -1 where the row has no share
    qint64 percentTotal = 0;         // hundredths of a percent, 10000 whenever anybody inherits

    qint64 funeralPaid() const { return funeral - funeralUnpaid; }
    qint64 creditorsTotal() const;
};

namespace Settlement {

// The most significant digits an amount in lira may have.
inline constexpr int maxDigits = Money::maxLiraDigits;
// The most digits each term of a bequest's fraction may have.
inline constexpr int maxFractionDigits = 10;

// Checks the amounts and fractions a user entered: VarzunError with a Turkish message for an amount
// that is not plain digits of at most twelve significant ones or a fraction that is not between 0
// and 1.
void check(const SettlementInput &input);

// Settles the estate for these heir shares (one per heir row, in the result list's order). The
// gross estate is the input's plus `received` kuruş: what a dead heir received from earlier estates
// before his own is divided. Throws VarzunError for amounts that are not plain digits of at most
// twelve, a fraction that is not between 0 and 1, or a bequest to an heir row that is not in the list.
SettlementResult settle(const SettlementInput &input, const QList<HeirShare> &heirs, qint64 received = 0);

// Reads "1/3" as a fraction of at most 1 with a positive numerator and terms of at most
// maxFractionDigits digits; returns why it cannot be a bequest's fraction, or an empty text.
QString fractionProblem(const QString &text, qint64 &numerator, qint64 &denominator);
// The same as a yes or no.
bool parseFraction(const QString &text, qint64 &numerator, qint64 &denominator);

} // namespace Settlement
