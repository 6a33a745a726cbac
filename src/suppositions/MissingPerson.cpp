/*
 * Decides when a missing person's own estate may be divided and on which death date. deathDate
 * picks the judge's date, or else the day he turns presumedAgeYears. refusal compares that date
 * with the division day and words the reason when it is too early. asDeceased runs refusal first
 * and throws its text, so a returned Person always has a death date no later than `day`.
 */
#include "MissingPerson.h"

#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QDate>

using namespace Qt::StringLiterals;

namespace MissingPerson {

GenealogyDate deathDate(const GenealogyDate &birth, const GenealogyDate &judgment)
{
    if (judgment.isKnown())
        return judgment;
    // An open end gives no latest day to add ninety years to, so no date can be derived.
    if (!birth.isKnown() || birth.latestDay() == GenealogyDate::openEnd)
        return {};
    // The ninetieth birthday of the latest day he can have been born: by then he has turned ninety
    // whatever his birth day was.
    const GenealogyDate turned = birth.plusYears(presumedAgeYears);
    if (!turned.isKnown() || turned.latestDay() == GenealogyDate::openEnd)
        return {};
    // Taking the latest day of the shifted date turns a partial birth date into one exact day: the
    // last day of the range the shifted date covers.
    const QDate last = QDate::fromJulianDay(turned.latestDay());
    return GenealogyDate::fromDay(last.year(), last.month(), last.day());
}

QString refusal(const GenealogyDate &birth, const GenealogyDate &judgment, const GenealogyDate &day)
{
    const GenealogyDate death = deathDate(birth, judgment);
    if (death.isEmpty()) {
        return QCoreApplication::translate(
                   "MissingPerson",
                   "Kayıp kişinin malı, ölümüne hükmedilmeden taksim edilemez: doğum tarihi bilinmediğinden %1 yaşını "
                   "dolduracağı gün hesaplanamıyor. Hâkimin ölüm kararının tarihini giriniz.")
            .arg(presumedAgeYears);
    }
    // A death on or before the division day allows division, and the empty text says so.
    if (GenealogyDates::notAfter(death, day))
        return {};
    if (judgment.isKnown()) {
        return QCoreApplication::translate(
                   "MissingPerson", "Kayıp kişi için ölüm kararı %1 tarihlidir; malı bu tarihten önce taksim edilemez.")
            .arg(death.turkishText());
    }
    return QCoreApplication::translate("MissingPerson", "Kayıp kişinin malı, ölümüne hükmedilinceye kadar taksim "
                                                        "edilmez: %1 yaşını %2 tarihinde dolduracak. Daha "
                                                        "önce taksim için hâkimin ölüm kararının tarihini giriniz.")
        .arg(presumedAgeYears)
        .arg(death.turkishText());
}

Person asDeceased(const Person &person, const GenealogyDate &judgment, const GenealogyDate &day)
{
    const QString refused = refusal(person.birth, judgment, day);
    if (!refused.isEmpty())
        throw VarzunError(refused);
    // The caller's person is left unchanged; only the copy is marked dead and no longer missing.
    Person p = person;
    p.death = deathDate(person.birth, judgment);
    p.dead = true;
    p.missing = false;
    return p;
}

} // namespace MissingPerson
