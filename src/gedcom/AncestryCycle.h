#pragma once

#include "family/Family.h"

#include <QList>

#include <optional>

// A person who is, through parent ties of any kind, his own ancestor: impossible in a real family, and
// a derivation over it would never end. Found in time linear in the ties.
struct AncestryCycle
{
    // The persons from a child up through his parents back to the same child: each is a child of the
    // next, and the last equals the first.
    QList<int> chain;
    // The index in the tie list of one tie on the cycle (the one found last), for a message that points
    // to where it was written.
    qsizetype tie = -1;
};

std::optional<AncestryCycle> findAncestryCycle(const QList<ParentTie> &ties);
