#pragma once

#include "storage/HisseRow.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Calculation;
class HeirTableSnapshot;

// The reason for an eligible heir's share where the sentence catalogue has none: who bars it, why
// a residuary is one and with whom it shares, why nothing was left for it, and for the distant
// kindred the class and rank that decide and how the chosen method's share-out reached it. Every
// sentence is drawn from the same rows and notes as the numbers beside it: it names only heirs
// present and eligible, and the share phrases are the row's own.
class ReasonSentences
{
    Q_DECLARE_TR_FUNCTIONS(ReasonSentences)

public:
    ReasonSentences(const HeirTableSnapshot &table, const HisseRow &row, const Calculation &calc);

    QStringList lines() const;

private:
    // The first list.
    QStringList barred() const;
    QStringList residuary() const;
    QStringList nothingLeft() const;
    QStringList sonsSonsDaughterFixed() const;

    // The distant kindred.
    QStringList kindred() const;
    QStringList kindredBarredByFirstList() const;
    QStringList siblingsChildrenWithoutShare() const;
    QStringList uncleDaughter() const;
    QStringList uncleOrCousin(bool cousins) const;

    bool present(qint64 kind) const;
    bool nothingWasLeft() const;
    bool M() const;
    QString share(qint64 numerator) const;
    // "Buradaki hissesi 2/6", or "Buradaki 1 (B) Erkek Kardeşin hissesi 2/6" among several heads.
    QString part(const char *perHead, qint64 numerator) const;

    const HeirTableSnapshot &m_table;
    const HisseRow &m_row;
    const Calculation &m_calc;
};
