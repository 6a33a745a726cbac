#include "StepRules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace StepRules {

namespace {

bool existsOnce(int murisId)
{
    return (murisId >= 1 && murisId <= 4) || murisId == 6 || murisId == 7 || (murisId >= 50 && murisId <= 54);
}

bool fiveColumns(int murisId)
{
    return (murisId >= 1 && murisId <= 7) || (murisId >= 50 && murisId <= 54);
}

} // namespace

int countLimit(int murisId)
{
    if (existsOnce(murisId))
        return 1;
    if (murisId == 5)
        return 4;
    return maxCount;
}

CountCheck checkCount(int murisId, int requested, int present)
{
    int count = std::clamp(requested, 0, maxCount);
    const int limit = countLimit(murisId);
    // A limited kind is limited in total: the heirs already in the case use up part of it.
    const int allowed = limit < maxCount ? std::max(0, limit - std::max(0, present)) : limit;
    QString refusal;
    if (count > allowed) {
        count = allowed;
        if (murisId == 5 && present > 0)
            refusal = wivesRefusal();
    }
    return {count, refusal};
}

QString wivesRefusal()
{
    return u"4 ten fazla Hanımı olamaz."_s;
}

int columnCount(int murisId)
{
    return fiveColumns(murisId) ? 5 : 7;
}

QStringList headers(int murisId)
{
    QStringList h = {QString(), u"NO"_s, u"VARİS TİPİ"_s, u"MÜS"_s, u"ÖS"_s, u"EA"_s, u"EV"_s};
    return h.mid(0, columnCount(murisId));
}

QList<int> columnWidths(int murisId)
{
    const QList<int> w = {1, 30, 200, 35, 35, 35, 35};
    return w.mid(0, columnCount(murisId));
}

Selection selection(int murisId)
{
    if (murisId >= 1 && murisId <= 7)
        return Selection::NoAdoption;
    if (murisId >= 50 && murisId <= 54)
        return Selection::AdoptionUnlabelled;
    return Selection::AllQuestions;
}

QString mark(bool yes)
{
    return yes ? u"√"_s : u"×"_s;
}

bool isYes(const QString &cell)
{
    return cell == u"√"_s;
}

} // namespace StepRules
