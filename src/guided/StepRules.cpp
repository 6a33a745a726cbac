/*
 * Turns a heir kind code into the step window's rules: how many heirs it keeps, how many line
 * columns it shows, which questions the selection window asks, and the marks in the yes/no cells.
 * checkCount rests on countLimit, and headers and columnWidths both cut their seven-entry lists to
 * columnCount, so the header and width lists always have the same length.
 */
#include "StepRules.h"

#include <QCoreApplication>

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
        // Only wives already in the case earn a message; any other cut to the limit is silent.
        if (murisId == 5 && present > 0)
            refusal = wivesRefusal();
    }
    return {count, refusal};
}

QString wivesRefusal()
{
    return QCoreApplication::translate("StepRules", "4 ten fazla Hanımı olamaz.");
}

int columnCount(int murisId)
{
    return fiveColumns(murisId) ? 5 : 7;
}

QStringList headers(int murisId)
{
    // NO, the kind, and the four answers: Muslim, caused the death, adopted in, given away.
    QStringList h = {QString(),
                     QCoreApplication::translate("StepRules", "NO"),
                     QCoreApplication::translate("StepRules", "VARİS TİPİ"),
                     QCoreApplication::translate("StepRules", "MÜS"),
                     QCoreApplication::translate("StepRules", "ÖS"),
                     QCoreApplication::translate("StepRules", "EA"),
                     QCoreApplication::translate("StepRules", "EV")};
    // Five columns drop EA and EV, the two adoption answers.
    return h.mid(0, columnCount(murisId));
}

QList<int> columnWidths(int murisId)
{
    // The 1-pixel first column matches the empty first header.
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
