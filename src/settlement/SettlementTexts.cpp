#include "SettlementTexts.h"

#include "results/TurkishNumber.h"

using namespace Qt::StringLiterals;

namespace SettlementTexts {

namespace {

// "Label : amount" with the labels padded to one width, so the amounts stand in a column.
QString line(const QString &label, qint64 kurus)
{
    return label.leftJustified(30) + u": "_s + TurkishNumber::hundredths(kurus).rightJustified(18);
}

QString money(qint64 kurus)
{
    return TurkishNumber::hundredths(kurus);
}

} // namespace

QString creditorName(const QList<Creditor> &creditors, qsizetype index)
{
    const QString name = creditors.value(index).name.trimmed();
    return name.isEmpty() ? u"Alacaklı %1"_s.arg(index + 1) : name;
}

QString bequestText(const Bequest &bequest)
{
    const QString name = bequest.beneficiary.trimmed().isEmpty() ? u"(adsız)"_s : bequest.beneficiary.trimmed();
    return name + u": "_s +
           (bequest.isFraction() ? u"%1/%2"_s.arg(bequest.numerator).arg(bequest.denominator)
                                 : TurkishNumber::estate(bequest.amountDigits));
}

QStringList summary(const SettlementInput &input, const SettlementResult &r)
{
    QStringList out;
    out << line(u"Terekenin tamamı"_s, r.gross);
    if (r.received > 0) {
        out << u"  (Kendi malı %1, önceki terekelerden aldığı %2.)"_s.arg(money(r.gross - r.received),
                                                                          money(r.received));
    }
    out << line(u"- Teçhiz ve tekfin giderleri"_s, r.funeral - r.funeralUnpaid);
    if (r.funeralUnpaid > 0) {
        out << u"  (Giderlerin %1 tutarındaki kısmını tereke karşılamıyor; murisin nafakası kime düşüyorsa "
               u"ona aittir.)"_s.arg(money(r.funeralUnpaid));
    }
    out << line(u"- Borçlar"_s, r.debtsExceedEstate ? r.gross - (r.funeral - r.funeralUnpaid) : r.debts);
    if (r.debtsExceedEstate) {
        out << u"  Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz. Alacaklılar kalanı alacakları oranında "
               u"paylaşır:"_s;
        for (qsizetype i = 0; i < input.creditors.size(); ++i) {
            out << u"    %1: alacağı %2, ödenen %3"_s.arg(creditorName(input.creditors, i),
                                                          TurkishNumber::estate(input.creditors[i].amountDigits),
                                                          money(r.creditorsPaid.value(i)));
        }
    }
    out << line(u"= Kalan"_s, r.remaining);
    out << line(u"Üçte bir sınırı"_s, r.third);
    for (qsizetype i = 0; i < input.bequests.size() && i < r.bequests.size(); ++i) {
        const BequestOutcome &b = r.bequests[i];
        QString text = u"    Vasiyet %1 (%2): istenen %3, ödenen %4"_s.arg(i + 1).arg(bequestText(input.bequests[i]),
                                                                               money(b.asked), money(b.paid));
        // Why it was paid less than asked: the third, an heir's refusal, or the remaining estate.
        if (b.paid < b.asked && b.cutToThird)
            text += u" (üçte bire indirildi)"_s;
        else if (b.paid < b.asked && b.toHeir && b.notAllowed)
            text += u" (mirasçıya vasiyet; mirasçıların izni kadar)"_s;
        else if (b.paid < b.asked && b.scaledDown)
            text += u" (vasiyetler kalanı aştığından oranla indirildi)"_s;
        out << text;
    }
    out << line(u"- Vasiyetler"_s, r.bequestsPaid);
    out << line(u"= Mirasçılara kalan"_s, r.net);
    if (r.undistributed > 0) {
        out << u"  Mirasçı olmadığından %1 tutarındaki kalan Beytülmal'e (Hazine'ye) kalır."_s.arg(
            money(r.undistributed));
    }
    return out;
}

QStringList listNotes(const SettlementInput &input, const SettlementResult &r, const QStringList &heirNames)
{
    QStringList out;
    if (r.debtsExceedEstate)
        out << u"Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz."_s;
    // Without deductions the block that says so is not shown.
    if (r.undistributed > 0 && !input.hasDeductions()) {
        out << u"Mirasçı olmadığından %1 tutarındaki kalan Beytülmal'e (Hazine'ye) kalır."_s.arg(
            money(r.undistributed));
    }
    QStringList bearing;
    for (qsizetype i = 0; i < r.heirBearsBequest.size(); ++i) {
        if (r.heirBearsBequest[i])
            bearing << heirNames.value(i).trimmed();
    }
    if (!bearing.isEmpty() && input.consent == ConsentMode::Selected) {
        out << u"Üçte biri aşan vasiyet ve mirasçıya vasiyet, yalnız izin veren mirasçıların (%1) paylarından "
               u"ödendi."_s.arg(bearing.join(u", "_s));
    } else if (!bearing.isEmpty()) {
        out << u"Üçte biri aşan vasiyet ve mirasçıya vasiyet, bütün mirasçıların izniyle ödendi."_s;
    }
    for (qsizetype i = 0; i < r.heirRaised.size(); ++i) {
        if (r.heirRaised[i])
            out << u"Yuvarlama: %1. satıra (%2) 1 kuruş eklendi."_s.arg(i + 1).arg(heirNames.value(i).trimmed());
    }
    return out;
}

QStringList heirLines(bool extraKurus, bool bearsBequest)
{
    QStringList out;
    if (bearsBequest)
        out << u"- İzin verdiği vasiyetin kendi payına düşen kısmı, bu mirasçının tutarından ödendi."_s;
    if (extraKurus)
        out << u"- Tutarlar kuruşa yuvarlanırken toplamın tutması için bu mirasçının tutarına 1 kuruş eklendi."_s;
    return out;
}

} // namespace SettlementTexts
