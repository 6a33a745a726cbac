#pragma once

#include "calc/Calculation.h"

#include <QString>

// Random admissible families from a seed, the same on every machine: the heirs in the command
// line's notation ("4 11x2 16:g"), the method for the distant kindred and the answer to the
// Hicariye question. Half the families are drawn from the first list (fixed-share heirs and
// residuaries), half from the distant kindred with now and then a spouse or a first-list heir
// beside them. Kinds that may stand only once, and the spouses, keep the admission rules.
class CaseGenerator
{
public:
    struct Case
    {
        QString heirs;
        Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed;
        bool hicariyeYes = false;
        // "--yusuf --haceriye 4 11x2 16:g": the case as varzun-hesap takes it.
        QString commandLine() const;
    };

    explicit CaseGenerator(quint64 seed) : m_state(seed) {}

    Case next();

private:
    quint64 random();
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    QString heir(qint64 kind, bool single);

    quint64 m_state;
    int m_drawn = 0;
};
