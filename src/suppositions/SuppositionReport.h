#pragma once

#include "CaseSuppositions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A division with heirs not yet known as tables and report lines: what each heir receives now, the
// reserve on a line of its own, one table per supposition, and the differences once the outcome is
// recorded. The report, the command line and the window read the same tables.
namespace SuppositionReport {

// One line of a table: who, the share of the whole estate ("a/b"), the kuruş (-1 where a supposition's
// table has no money), the person (0 for the reserve or a child of the womb) and the heir of the case
// (-1 for none).
struct Line
{
    QString name;
    QString share;
    qint64 kurus = -1;
    int person = 0;
    int heir = -1;
    bool reserve = false;
};

struct Table
{
    QString title;
    QList<Line> lines;
};

// The name of an heir of the case: the kind, its mark and the person's name where he has one.
using PersonName = std::function<QString(int person)>;
QString heirName(const DivisionSuppositions &d, int heir, const PersonName &personName);

// Now: every heir of the case and the children born, then the reserve; with the net estate's kuruş.
Table now(const DivisionSuppositions &d, const PersonName &personName);
// One table per supposition (shares only).
QList<Table> suppositions(const DivisionSuppositions &d, const PersonName &personName);
// The differences an outcome brought: what each still receives (+) or gives back (−), in kuruş.
Table differences(const DivisionSuppositions &d, const PersonName &personName);

// The report's section for a division.
QStringList lines(const DivisionSuppositions &d, const PersonName &personName);

} // namespace SuppositionReport
