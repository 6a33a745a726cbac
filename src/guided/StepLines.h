#pragma once

#include "StepRules.h"
#include "case/HeirRows.h"

#include <QList>
#include <QStringList>

// The heir lines of the step window: one line per heir of one kind with its four answers. Every new
// count resets all lines to the defaults (Muslim, no other answer), as the window shows them.
class StepLines
{
public:
    // The kind of the lines, and how many heirs of it the case already holds (for the wives' total).
    void setKind(int murisId, int present = 0);
    int kind() const { return m_kind; }
    int present() const { return m_present; }
    int columnCount() const { return StepRules::columnCount(m_kind); }

    // Takes a new count, held to the kind's limit, and resets every line to the defaults.
    StepRules::CountCheck setCount(int requested);
    int count() const { return int(m_lines.size()); }

    // Lines are numbered from 1, as in the "NO" column.
    HeirAnswers answers(int line) const;
    // The adoption answers have no column in the five-column layout and are dropped there.
    void setAnswers(int line, const HeirAnswers &answers);
    const QList<HeirAnswers> &lines() const { return m_lines; }

    // The cells of one line: kind code, number, the kind's step-window name and the answer marks.
    QStringList cells(int line) const;
    // The kind's name as the step window shows it.
    QString kindName() const;

private:
    int m_kind = 0;
    int m_present = 0;
    QList<HeirAnswers> m_lines;
};
