#pragma once

#include <QString>

// What the user tells about a case besides its heirs.

// How heirs are entered: nothing chosen yet, one double click per heir, or the question flow
// (with the four answers per heir and the answer columns in the result list).
enum class CalculationMode
{
    None = 0,
    Direct = 1,
    StepByStep = 3
};

// The deceased's particulars as the data form asks for them.
struct Particulars
{
    QString AdiSoyadi;
    QString TCno;
    QString AnneBabaAdi;
    QString DogumTarihi;
    QString OlumTarihi;
    QString OlumSaati;

    bool isEmpty() const
    {
        return AdiSoyadi.isEmpty() && TCno.isEmpty() && AnneBabaAdi.isEmpty() && DogumTarihi.isEmpty() &&
               OlumTarihi.isEmpty() && OlumSaati.isEmpty();
    }
    friend bool operator==(const Particulars &, const Particulars &) = default;
};
