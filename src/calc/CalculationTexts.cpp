#include "CalculationTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace CalculationTexts {

QString hicariyeCaption()
{
    return QCoreApplication::translate("CalculationTexts", "UYARI");
}

QString hicariyeQuestion()
{
    // Two lines: the question and, under it, the names of the case.
    return QCoreApplication::translate("CalculationTexts",
                                       "Ana bir Kardeşlerin Hisseleri, Ana Baba bir Erkek Kardeşlere paylaştırılsın mı?\n"
                                       "(HACERİYE/HİMARİYE Yapılsın mı?)");
}

} // namespace CalculationTexts
