#include "CalculationTexts.h"

using namespace Qt::StringLiterals;

namespace CalculationTexts {

QString hicariyeCaption()
{
    return u"UYARI"_s;
}

QString hicariyeQuestion()
{
    // Two lines: the question and, under it, the names of the case.
    return u"Ana bir Kardeşlerin Hisseleri, Ana Baba bir Erkek Kardeşlere paylaştırılsın mı?"_s + u"\n"_s +
           u"(HACERİYE/HİMARİYE Yapılsın mı?)"_s;
}

} // namespace CalculationTexts
