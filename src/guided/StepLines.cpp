/*
 * Keeps the lines of one step window for a single kind: setKind fixes the kind and present count,
 * setCount sizes the lines within the kind's limit, and the answers and cells follow the kind's
 * column layout.
 */
#include "StepLines.h"

#include "case/HeirCatalogue.h"

void StepLines::setKind(int murisId, int present)
{
    m_kind = murisId;
    m_present = present;
}

StepRules::CountCheck StepLines::setCount(int requested)
{
    const StepRules::CountCheck check = StepRules::checkCount(m_kind, requested, m_present);
    // Every line is replaced by a default HeirAnswers, so answers entered before a new count are
    // lost. check.count is the held count, not the requested one.
    m_lines = QList<HeirAnswers>(check.count, HeirAnswers{});
    return check;
}

HeirAnswers StepLines::answers(int line) const
{
    if (line < 1 || line > count())
        return {};
    return m_lines[line - 1];
}

void StepLines::setAnswers(int line, const HeirAnswers &answers)
{
    if (line < 1 || line > count())
        return;
    HeirAnswers a = answers;
    // The column count follows the kind, so setKind must come before setAnswers for the adoption
    // answers to be kept or dropped by the right layout.
    if (columnCount() == 5) {
        a.EvAl = false;
        a.EvVer = false;
    }
    m_lines[line - 1] = a;
}

QString StepLines::kindName() const
{
    const HeirKind *k = HeirCatalogue::find(m_kind);
    return k ? HeirCatalogue::stepName(*k) : QString();
}

QStringList StepLines::cells(int line) const
{
    const HeirAnswers a = answers(line);
    QStringList c = {QString::number(m_kind), QString::number(line), kindName(), StepRules::mark(a.Musluman),
                     StepRules::mark(a.OlumSebep)};
    if (columnCount() == 7)
        c << StepRules::mark(a.EvAl) << StepRules::mark(a.EvVer);
    return c;
}
