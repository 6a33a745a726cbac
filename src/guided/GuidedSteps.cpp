#include "GuidedSteps.h"

using namespace Qt::StringLiterals;

namespace GuidedSteps {

const QList<GuidedStep> &steps()
{
    // {kind, guarding flag, prompt}; the prompts are shown exactly as written here.
    static const QList<GuidedStep> table = {
        {5, 4, u"Hanımlarının Sayısını Giriniz."_s},
        {4, 5, u"Kocası, Sağ ise 1, Ölü ise 0 ı seçiniz."_s},
        {6, 6, u"Babası, Sağ ise 1, Ölü ise 0 ı seçiniz."_s},
        {7, 7, u"Annesi, Sağ ise 1, Ölü ise 0 ı seçiniz.."_s},
        {16, 16, u"Oğullarının Sayısını Giriniz."_s},
        {14, 14, u"Kızlarının Sayısını Giriniz."_s},
        {15, 15, u"Oğlun Kızlarıının Sayısını Giriniz."_s},
        {17, 17, u"Oğlun Oğularının Sayısını Giriniz."_s},
        {18, 18, u"Oğlun Oğlunun Oğullarının Sayısını Giriniz."_s},
        {19, 19, u"Oğlun Oğlunun Kızlarının Sayısını Giriniz."_s},
        {1, 1, u"Dedesi (Babasının Babası), Sağ ise 1, Ölü ise 0 ı seçiniz."_s},
        {2, 2, u"Ninesi, (Babasının Annesi) Sağ ise 1, Ölü ise 0 ı seçiniz."_s},
        {3, 3, u"Ninesi (Annesinin Annesi), Sağ ise 1, Ölü ise 0 ı seçiniz."_s},
        {8, 8, u"(A) Erkek Kardeşlerinin Sayısını Giriniz."_s},
        {9, 9, u"(A) Kız Kardeşlerinin Sayısını Giriniz."_s},
        {10, 10, u"(AB) Erkek Kardeşlerinin Sayısını Giriniz."_s},
        {11, 11, u"(AB) Kız Kardeşlerinin Sayısını Giriniz."_s},
        {12, 12, u"(B) Erkek Kardeşlerinin Sayısını Giriniz."_s},
        {13, 13, u"(B) Kız Kardeşlerinin Sayısını Giriniz."_s},
        {24, 24, u"(AB) Erkek Kardeş Oğullarının Sayısını Giriniz."_s},
        {25, 25, u"(B) Erkek Kardeş Oğullarının Sayısını Giriniz."_s},
        {20, 20, u"(AB) Amcalarının Sayısını Giriniz."_s},
        {21, 21, u"(B) Amcalarının Sayısını Giriniz."_s},
        {22, 22, u"(AB) Amca Oğullarının Sayısını Giriniz."_s},
        {23, 23, u"(B) Amca Oğullarının Sayısını Giriniz."_s},
        {30, 30, u"Kızın Oğullarının Sayısını Giriniz."_s},
        {31, 31, u"Kızın Kızlarının Sayısını Giriniz."_s},
        {32, 32, u"Oğlun Kızının Oğullarının Sayısını Giriniz."_s},
        {33, 33, u"Oğlun Kızının Kızlarının Sayısını Giriniz."_s},
        {34, 34, u"Kızın Oğlunun Oğullarının Sayısını Giriniz."_s},
        {35, 35, u"Kızın Oğlunun Kızlarının Sayısını Giriniz."_s},
        {36, 36, u"Kızın Kızının Oğullarının Sayısını Giriniz."_s},
        {37, 37, u"Kızın Kızının Kızlarının Sayısını Giriniz."_s},
        {50, 50, u"Dedesinin (Anasının Babası) Sayısını Giriniz."_s},
        {51, 51, u"Dedesinin (Babasının Anasının Babası) Sayısını Giriniz."_s},
        {52, 52, u"Dedesinin (Anasının Babasının Babası) Sayısını Giriniz."_s},
        {53, 53, u"Ninesinin (Anasının Babasının Anası) Sayısını Giriniz."_s},
        {54, 54, u"Dedesinin (Anasının Anasının Babası) Sayısını Giriniz."_s},
        {60, 60, u"(A) Erkek Kardeş Oğullarının Sayısını Giriniz."_s},
        {61, 61, u"(A) Erkek Kardeş Kızlarının Sayısını Giriniz."_s},
        {62, 62, u"(A) Kız Kardeş Oğulllarının Sayısını Giriniz."_s},
        {64, 64, u"(AB) Erkek Kardeş Kızlarının Sayısını Giriniz."_s},
        {65, 65, u"(AB) Kız Kardeş Oğullarının Sayısını Giriniz."_s},
        {66, 66, u"(AB) Kız Kardeş Kızlarının Sayısını Giriniz."_s},
        {67, 67, u"(B) Erkek Kardeş Kızlarının Sayısını Giriniz."_s},
        {68, 68, u"(B) Kız Kardeş Oğullarının Sayısını Giriniz."_s},
        {69, 69, u"(B) Kız Kardeş Kızlarının Sayısını Giriniz."_s},
        {70, 70, u"(A) Amcalarının Sayısını Giriniz."_s},
        {71, 71, u"(AB) Halalarının Sayısını Giriniz."_s},
        {72, 72, u"(B) Halalarının Sayısını Giriniz."_s},
        {73, 73, u"(A) Halalarının Sayısını Giriniz."_s},
        {74, 74, u"(AB) Dayılarının Sayısını Giriniz."_s},
        {75, 75, u"(B) Dayılarının Sayısını Giriniz."_s},
        {76, 76, u"(A) Dayılarının Sayısını Giriniz."_s},
        {77, 77, u"(AB) Teyzelerinin Sayısını Giriniz."_s},
        {78, 78, u"(B) Teyzelerinin Sayısını Giriniz."_s},
        {79, 79, u"(A) Teyzelerinin Sayısını Giriniz."_s},
        {80, 80, u"(A) Amca Oğullarının Sayısını Giriniz."_s},
        {81, 81, u"(A) Amca Kızlarının Sayısını Giriniz."_s},
        {82, 82, u"(AB) Hala Oğullarının Sayısını Giriniz."_s},
        {83, 83, u"(AB) Hala Kızlarının Sayısını Giriniz."_s},
        {84, 84, u"(B) Hala Oğullarının Sayısını Giriniz."_s},
        {85, 85, u"(B) Hala Kızlarının Sayısını Giriniz."_s},
        {86, 86, u"(A) Hala Oğullarının Sayısını Giriniz."_s},
        {87, 87, u"(A) Hala Kızlarının Sayısını Giriniz."_s},
        {90, 90, u"(AB) Dayı Oğullarının Sayısını Giriniz."_s},
        {91, 91, u"(AB) Dayı Kızlarının Sayısını Giriniz."_s},
        {92, 92, u"(B) Dayı Oğullarının Sayısını Giriniz."_s},
        {93, 93, u"(B) Dayı Kızlarının Sayısını Giriniz."_s},
        {94, 94, u"(A) Dayı Oğullarının Sayısını Giriniz."_s},
        {95, 95, u"(A) Dayı Kızlarının Sayısını Giriniz."_s},
        {96, 96, u"(AB) Teyze Oğullarının Sayısını Giriniz."_s},
        {97, 97, u"(AB) Teyze Kızlarının Sayısını Giriniz."_s},
        {98, 98, u"(B) Teyze Oğullarının Sayısını Giriniz."_s},
        {99, 99, u"(B) Teyze Kızlarının Sayısını Giriniz."_s},
        {100, 100, u"(A) Teyze Oğullarının Sayısını Giriniz."_s},
        {101, 101, u"(A) Teyze Kızlarının Sayısını Giriniz."_s},
        {102, 102, u"(AB) Amca Kızlarının Sayısını Giriniz."_s},
        {103, 103, u"(B) Amca Kızlarının Sayısını Giriniz."_s},
    };
    return table;
}

const GuidedStep *find(int murisId)
{
    for (const GuidedStep &s : steps()) {
        if (s.MurisID == murisId)
            return &s;
    }
    return nullptr;
}

} // namespace GuidedSteps
