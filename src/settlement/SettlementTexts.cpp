/*
 * Turns a settlement's input and its SettlementResult into the Turkish lines the program shows: a
 * summary column of the deductions, notes under the heir list, and remarks for one heir row. Every
 * amount arrives in kuruş and is written through ProgramLanguage::hundredths. The functions only
 * read the result, so the texts follow whatever settle produced, including its per-row lists in
 * heir order.
 */
#include "SettlementTexts.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace SettlementTexts {

namespace {

// "Label : amount" with the labels padded to one width, so the amounts stand in a column.
QString line(const QString &label, qint64 kurus)
{
    // leftJustified does not cut a label longer than 30 characters, so such a label pushes its
    // amount out of the column; the amount is padded on the left to 18 characters.
    return label.leftJustified(30) + u": "_s + ProgramLanguage::hundredths(kurus).rightJustified(18);
}

QString money(qint64 kurus)
{
    return ProgramLanguage::hundredths(kurus);
}

// Every text here is looked up under the "SettlementTexts" context, so the translation files must
// carry the strings under that name.
QString tr(const char *text)
{
    return QCoreApplication::translate("SettlementTexts", text);
}

} // namespace

QString creditorName(const QList<Creditor> &creditors, qsizetype index)
{
    // QList::value gives an empty Creditor for an index out of range, so a blank or missing name
    // becomes a numbered label counted from 1: index 0 gives "Alacaklı 1".
    const QString name = creditors.value(index).name.trimmed();
    return name.isEmpty() ? tr("Alacaklı %1").arg(ProgramLanguage::integer(index + 1)) : name;
}

QString bequestText(const Bequest &bequest)
{
    // A blank beneficiary shows as "(adsız)"; a fraction bequest shows its terms, an amount
    // bequest its lira digits.
    const QString name = bequest.beneficiary.trimmed().isEmpty() ? tr("(adsız)") : bequest.beneficiary.trimmed();
    return name + u": "_s +
           (bequest.isFraction() ? ProgramLanguage::fraction(bequest.numerator, bequest.denominator)
                                 : ProgramLanguage::estate(bequest.amountDigits));
}

QStringList summary(const SettlementInput &input, const SettlementResult &r)
{
    QStringList out;
    out << line(tr("Terekenin tamamı"), r.gross);
    if (r.received > 0) {
        // The gross already includes what was received, so the person's own property is the
        // difference: a gross of 300.000,00 with 50.000,00 received shows 250.000,00 of his own.
        out << tr("  (Kendi malı %1, önceki terekelerden aldığı %2.)").arg(money(r.gross - r.received), money(r.received));
    }
    // The costs actually paid, the same as funeralPaid().
    out << line(tr("- Teçhiz ve tekfin giderleri"), r.funeral - r.funeralUnpaid);
    if (r.funeralUnpaid > 0) {
        out << tr("  (Giderlerin %1 tutarındaki kısmını tereke karşılamıyor; murisin nafakası kime düşüyorsa ona "
                  "aittir.)")
                   .arg(money(r.funeralUnpaid));
    }
    // When the debts exceed the estate, this line shows what the creditors can be paid (the gross
    // less the funeral costs paid), not the debts as entered.
    out << line(tr("- Borçlar"), r.debtsExceedEstate ? r.gross - (r.funeral - r.funeralUnpaid) : r.debts);
    if (r.debtsExceedEstate) {
        out << tr("  Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz. Alacaklılar kalanı alacakları oranında "
                  "paylaşır:");
        for (qsizetype i = 0; i < input.creditors.size(); ++i) {
            out << tr("    %1: alacağı %2, ödenen %3").arg(creditorName(input.creditors, i),
                                                          ProgramLanguage::estate(input.creditors[i].amountDigits),
                                                          money(r.creditorsPaid.value(i)));
        }
    }
    out << line(tr("= Kalan"), r.remaining);
    out << line(tr("Üçte bir sınırı"), r.third);
    // Stops at the shorter list, so a result holding fewer outcomes than there are bequests prints
    // only those it has.
    for (qsizetype i = 0; i < input.bequests.size() && i < r.bequests.size(); ++i) {
        const BequestOutcome &b = r.bequests[i];
        QString text = tr("    Vasiyet %1 (%2): istenen %3, ödenen %4")
                           .arg(ProgramLanguage::integer(i + 1), bequestText(input.bequests[i]), money(b.asked),
                                money(b.paid));
        // Why it was paid less than asked: the third, an heir's refusal, or the remaining estate.
        if (b.paid < b.asked && b.cutToThird)
            text += tr(" (üçte bire indirildi)");
        else if (b.paid < b.asked && b.toHeir && b.notAllowed)
            text += tr(" (mirasçıya vasiyet; mirasçıların izni kadar)");
        else if (b.paid < b.asked && b.scaledDown)
            text += tr(" (vasiyetler kalanı aştığından oranla indirildi)");
        out << text;
    }
    out << line(tr("- Vasiyetler"), r.bequestsPaid);
    out << line(tr("= Mirasçılara kalan"), r.net);
    // Any positive amount left to the treasury is named here, beneath the total for the heirs.
    if (r.undistributed > 0) {
        out << tr("  Mirasçı olmadığından %1 tutarındaki kalan Beytülmal'e (Hazine'ye) kalır.").arg(money(r.undistributed));
    }
    return out;
}

QStringList listNotes(const SettlementInput &input, const SettlementResult &r, const QStringList &heirNames)
{
    QStringList out;
    if (r.debtsExceedEstate)
        out << tr("Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz.");
    // Without deductions the block that says so is not shown.
    if (r.undistributed > 0 && !input.hasDeductions()) {
        out << tr("Mirasçı olmadığından %1 tutarındaki kalan Beytülmal'e (Hazine'ye) kalır.").arg(money(r.undistributed));
    }
    QStringList bearing;
    for (qsizetype i = 0; i < r.heirBearsBequest.size(); ++i) {
        if (r.heirBearsBequest[i])
            bearing << heirNames.value(i).trimmed();
    }
    // Under ConsentMode::Selected, the note names the heirs whose amounts carry a bequest; under
    // any other mode it says that all the heirs allowed it.
    if (!bearing.isEmpty() && input.consent == ConsentMode::Selected) {
        out << tr("Üçte biri aşan vasiyet ve mirasçıya vasiyet, yalnız izin veren mirasçıların (%1) paylarından "
                  "ödendi.")
                   .arg(bearing.join(u", "_s));
    } else if (!bearing.isEmpty()) {
        out << tr("Üçte biri aşan vasiyet ve mirasçıya vasiyet, bütün mirasçıların izniyle ödendi.");
    }
    // Each row raised by the rounding gets its own note, numbered from 1 in heir order; a missing
    // name prints as empty.
    for (qsizetype i = 0; i < r.heirRaised.size(); ++i) {
        if (r.heirRaised[i])
            out << tr("Yuvarlama: %1. satıra (%2) 1 kuruş eklendi.")
                       .arg(ProgramLanguage::integer(i + 1), heirNames.value(i).trimmed());
    }
    return out;
}

// The remarks for one heir row: the bequest note comes before the rounding note, and neither is
// given when its flag is false.
QStringList heirLines(bool extraKurus, bool bearsBequest)
{
    QStringList out;
    if (bearsBequest)
        out << tr("- İzin verdiği vasiyetin kendi payına düşen kısmı, bu mirasçının tutarından ödendi.");
    if (extraKurus)
        out << tr("- Tutarlar kuruşa yuvarlanırken toplamın tutması için bu mirasçının tutarına 1 kuruş eklendi.");
    return out;
}

} // namespace SettlementTexts
