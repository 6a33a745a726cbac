#include "LifeAtDeath.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace LifeAtDeath {

namespace {

// A death entered by rank against one with a date (or none): the rank came after the first deceased's
// death, so it is after every death certainly before that one, and after the first deceased himself.
TimeOrder rankAgainstDate(const Person &, const Person &dated, const Context &context)
{
    if (dated.id == context.firstDeceased)
        return TimeOrder::After;
    if (GenealogyDates::order(dated.death, context.firstDeath) == TimeOrder::Before)
        return TimeOrder::After;
    return TimeOrder::Unknown;
}

TimeOrder reversed(TimeOrder o)
{
    return o == TimeOrder::Before ? TimeOrder::After : o == TimeOrder::After ? TimeOrder::Before : o;
}

} // namespace

TimeOrder deathOrder(const Person &a, const Person &b, const Context &context)
{
    if (a.id == b.id)
        return TimeOrder::Unknown;
    // A placeholder died before anybody else of the case.
    if (a.placeholder != b.placeholder)
        return a.placeholder ? TimeOrder::Before : TimeOrder::After;
    if (a.laterDeathRank > 0 && b.laterDeathRank > 0) {
        if (a.laterDeathRank == b.laterDeathRank)
            return TimeOrder::Unknown;
        return a.laterDeathRank < b.laterDeathRank ? TimeOrder::Before : TimeOrder::After;
    }
    if (a.laterDeathRank > 0)
        return rankAgainstDate(a, b, context);
    if (b.laterDeathRank > 0)
        return reversed(rankAgainstDate(b, a, context));
    return GenealogyDates::order(a.death, b.death);
}

Presence presence(const Person &person, const Person &deceased, const Context &context)
{
    if (person.placeholder)
        return Presence::DiedBefore;
    if (person.unborn)
        return Presence::Unborn;
    const GenealogyDate &T = deceased.death;
    // Born by the death: an unknown birth counts as before, and so does a birth on the day itself (the
    // child was in the womb at the death in any case).
    if (person.birth.isKnown() && T.isKnown() && !GenealogyDates::notAfter(person.birth, T)) {
        return GenealogyDates::order(person.birth, T) == TimeOrder::After ? Presence::BornAfter
                                                                          : Presence::BirthOrderUnknown;
    }
    if (person.isDead()) {
        switch (deathOrder(person, deceased, context)) {
        case TimeOrder::After:
            return Presence::Living;
        case TimeOrder::Before:
            return Presence::DiedBefore;
        case TimeOrder::Unknown:
            return Presence::DeathOrderUnknown;
        }
    }
    if (!person.presumedAlive && person.birth.isKnown()) {
        const GenealogyDate &question = T.isKnown() ? T : context.today;
        if (GenealogyDates::order(person.birth.plusYears(presumedLifetimeYears), question) == TimeOrder::Before)
            return Presence::PresumedDead;
    }
    return Presence::Living;
}

QString reason(Presence presence)
{
    switch (presence) {
    case Presence::Living:
        return {};
    case Presence::DiedBefore:
        return QCoreApplication::translate("LifeAtDeath", "muristen önce vefat etmiş");
    case Presence::DeathOrderUnknown:
        return QCoreApplication::translate(
            "LifeAtDeath", "muristen önce mi sonra mı vefat ettiği bilinmiyor; birbirlerine mirasçı olmazlar");
    case Presence::BornAfter:
        return QCoreApplication::translate("LifeAtDeath", "murisin ölümünden sonra doğmuş");
    case Presence::BirthOrderUnknown:
        return QCoreApplication::translate("LifeAtDeath", "murisin ölümünden önce doğduğu kesin değil");
    case Presence::PresumedDead:
        return QCoreApplication::translate("LifeAtDeath",
                                           "doğumunun üzerinden %1 yıldan fazla geçtiği için ölmüş sayılır")
            .arg(ProgramLanguage::integer(presumedLifetimeYears));
    case Presence::Unborn:
        return QCoreApplication::translate("LifeAtDeath", "ana rahminde (cenin)");
    }
    return {};
}

} // namespace LifeAtDeath
