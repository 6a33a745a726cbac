#include "HeirCatalogue.h"

using namespace Qt::StringLiterals;

namespace HeirCatalogue {

const QList<HeirKind> &kinds()
{
    // {MurisID, Turu, Tipi, list, listNo, list name, result-list name, step-window name}
    static const QList<HeirKind> table = {
    {1, 1, 1, 1, 1, u"Dedesi (Babasının Babası)"_s, u"Dede (Babasının Babası)"_s, u"Dedesi (Babasının Babası)"_s},
    {2, 1, 2, 1, 2, u"Ninesi (Babasının Annesi)"_s, u"Nine (Babasının Annesi)"_s, u"Ninesi (Babasının Annesi)"_s},
    {3, 1, 2, 1, 3, u"Ninesi (Annesinin Annesi) "_s, u"Nine (Annesinin Annesi)"_s, u"Ninesi (Annesinin Annesi)"_s},
    {4, 1, 4, 1, 4, u"Kocası"_s, u"Kocası"_s, u"Kocası"_s},
    {5, 1, 4, 1, 5, u"Hanımı"_s, u"Hanımı"_s, u"Hanımı"_s},
    {6, 1, 6, 1, 6, u"Babası"_s, u"Babası"_s, u"Babası"_s},
    {7, 1, 7, 1, 7, u"Annesi"_s, u"Annesi"_s, u"Annesi"_s},
    {8, 1, 8, 1, 8, u"(A)  Erkek Kardeşi"_s, u"(A)  Erkek Kardeşi"_s, u"(A)  Erkek Kardeşi"_s},
    {9, 1, 8, 1, 9, u"(A)  Kız Kardeşi"_s, u"(A)  Kız Kardeşi"_s, u"(A)  Kız Kardeşi"_s},
    {10, 2, 10, 1, 10, u"(AB) Erkek Kardeşi"_s, u"(AB) Erkek Kardeşi"_s, u"(AB) Erkek Kardeşi"_s},
    {11, 1, 10, 1, 11, u"(AB) Kız Kardeşi"_s, u"(AB) Kız Kardeşi"_s, u"(AB) Kız Kardeşi"_s},
    {12, 2, 12, 1, 12, u"(B)   Erkek Kardeşi"_s, u"(B)  Erkek Kardeşi"_s, u"(B)  Erkek Kardeşi"_s},
    {13, 1, 12, 1, 13, u"(B)   Kız Kardeşi"_s, u"(B)  Kız Kardeşi"_s, u"(B)  Kız Kardeşi"_s},
    {14, 1, 14, 1, 14, u"Kızı"_s, u"Kızı"_s, u"Kızı"_s},
    {15, 1, 14, 1, 15, u"Oğlunun Kızı"_s, u"Oğlunun Kızı"_s, u"Oğlunun Kızı"_s},
    {16, 2, 14, 1, 16, u"Oğlu"_s, u"Oğlu"_s, u"Oğlu"_s},
    {17, 2, 14, 1, 17, u"Oğlunun Oğlu"_s, u"Oğlunun Oğlu"_s, u"Oğlunun Oğlu"_s},
    {18, 2, 14, 1, 18, u"Oğlunun Oğlunun Oğlu"_s, u"Oğlunun Oğlunun Oğlu"_s, u"Oğlunun Oğlunun Oğlu"_s},
    {19, 1, 14, 1, 19, u"Oğlunun Oğlunun Kızı"_s, u"Oğlunun Oğlunun Kızı"_s, u"Oğlunun Oğlunun Kızı"_s},
    {20, 2, 20, 1, 20, u"(AB) Amcası"_s, u"(AB) Amcası"_s, u"(AB) Amcası"_s},
    {21, 2, 20, 1, 21, u"(B)   Amcası"_s, u"(B)  Amcası"_s, u"(B)  Amcası"_s},
    {22, 2, 20, 1, 22, u"(AB) Amcaoğlu"_s, u"(AB) Amcaoğlu"_s, u"(AB) Amcaoğlu"_s},
    {23, 2, 20, 1, 23, u"(B)   Amcaoğlu"_s, u"(B)  Amcaoğlu"_s, u"(B)  Amcaoğlu"_s},
    {24, 2, 24, 1, 24, u"(AB) Erkek Kardeşinin Oğlu"_s, u"(AB) Erkek Kardeşinin Oğlu"_s, u"(AB) Erkek Kardeş Oğlu"_s},
    {25, 2, 24, 1, 25, u"(B)   Erkek Kardeşinin Oğlu"_s, u"(B)  Erkek Kardeşinin Oğlu"_s, u"(B)  Erkek Kardeş Oğlu"_s},
    {30, 3, 30, 2, 1, u"Kızın Oğlu"_s, u"Kızın Oğlu"_s, u"Kızın Oğlu"_s},
    {31, 3, 30, 2, 2, u"Kızın Kızı"_s, u"Kızın Kızı"_s, u"Kızın Kızı"_s},
    {32, 3, 32, 2, 3, u"Oğlun Kızının Oğlu"_s, u"Oğlun Kızının Oğlu"_s, u"Oğlun Kızının Oğlu"_s},
    {33, 3, 32, 2, 4, u"Oğlun Kızının Kızı"_s, u"Oğlun Kızının Kızı"_s, u"Oğlun Kızının Kızı"_s},
    {34, 3, 34, 2, 5, u"Kızın Oğlunun Oğlu"_s, u"Kızın Oğlunun Oğlu"_s, u"Kızın Oğlunun Oğlu"_s},
    {35, 3, 34, 2, 6, u"Kızın Oğlunun Kızı"_s, u"Kızın Oğlunun Kızı"_s, u"Kızın Oğlunun Kızı"_s},
    {36, 3, 34, 2, 7, u"Kızın Kızının Oğlu"_s, u"Kızın Kızının Oğlu"_s, u"Kızın Kızının Oğlu"_s},
    {37, 3, 34, 2, 8, u"Kızın Kızının Kızı"_s, u"Kızın Kızının Kızı"_s, u"Kızın Kızının Kızı"_s},
    {50, 3, 50, 2, 9, u"Dedesi (Anasının Babası)"_s, u"Dedesi (Anasının Babası)"_s, u"Dede (Anasının Babası)"_s},
    {51, 3, 51, 2, 10, u"Dedesi (Babanın Anasının Babası)"_s, u"Dedesi (Babanın Anasının Babası)"_s, u"Dede (Babanın Anasının Babası)"_s},
    {52, 3, 51, 2, 11, u"Dedesi (Ananın Babasının Babası)"_s, u"Dedesi (Ananın Babasının Babası)"_s, u"Dede (Ananın Babasının Babası)"_s},
    {53, 3, 51, 2, 12, u"Ninesi (Ananın Babasının Anası)"_s, u"Ninesi (Ananın Babasının Anası)"_s, u"Nine (Ananın Babasının Anası)"_s},
    {54, 3, 51, 2, 13, u"Dedesi (Ananın Anasının Babası)"_s, u"Dedesi (Ananın Anasının Babası)"_s, u"Dede (Ananın Anasının Babası)"_s},
    {60, 3, 60, 2, 14, u"(A) Erkek Kardeşinin Oğlu"_s, u"(A) Erkek Kardeşinin Oğlu"_s, u"(A) Erkek Kardeş Oğlu"_s},
    {61, 3, 60, 2, 15, u"(A) Erkek Kardeşinin Kızı"_s, u"(A) Erkek Kardeşinin Kızı"_s, u"(A) Erkek Kardeş Kızı"_s},
    {62, 3, 60, 2, 16, u"(A) Kız Kardeşinin Oğlu"_s, u"(A) Kız Kardeşinin Oğlu"_s, u"(A) Kız Kardeş Oğlu"_s},
    {63, 3, 60, 2, 17, u"(A) Kız Kardeşinin Kızı"_s, u"(A) Kız Kardeşinin Kızı"_s, u"(A) Kız Kardeş Kızı"_s},
    {64, 3, 64, 2, 18, u"(AB) Erkek Kardeşinin Kızı"_s, u"(AB) Erkek Kardeşinin Kızı"_s, u"(AB) Erkek Kardeş Kızı"_s},
    {65, 3, 64, 2, 19, u"(AB) Kız Kardeşinin Oğlu"_s, u"(AB) Kız Kardeşinin Oğlu"_s, u"(AB) Kız Kardeş Oğlu"_s},
    {66, 3, 64, 2, 20, u"(AB) Kız Kardeşinin Kızı"_s, u"(AB) Kız Kardeşinin Kızı"_s, u"(AB) Kız Kardeş Kızı"_s},
    {67, 3, 67, 2, 21, u"(B) Erkek Kardeşinin Kızı"_s, u"(B) Erkek Kardeşinin Kızı"_s, u"(B) Erkek Kardeş Kızı"_s},
    {68, 3, 67, 2, 22, u"(B) Kız Kardeşinin Oğlu"_s, u"(B) Kız Kardeşinin Oğlu"_s, u"(B) Kız Kardeş Oğlu"_s},
    {69, 3, 67, 2, 23, u"(B) Kız Kardeşinin Kızı"_s, u"(B) Kız Kardeşinin Kızı"_s, u"(B) Kız Kardeş Kızı"_s},
    {70, 3, 70, 2, 24, u"(A) Amcası"_s, u"(A)  Amcası "_s, u"(A)  Amcası "_s},
    {71, 3, 70, 2, 25, u"(AB) Halası"_s, u"(AB) Halası "_s, u"(AB) Halası "_s},
    {72, 3, 70, 2, 26, u"(B) Halası"_s, u"(B)  Halası"_s, u"(B)  Halası"_s},
    {73, 3, 70, 2, 27, u"(A) Halası"_s, u"(A)  Halası"_s, u"(A)  Halası"_s},
    {74, 3, 74, 2, 28, u"(AB) Dayısı"_s, u"(AB) Dayısı"_s, u"(AB) Dayısı "_s},
    {75, 3, 74, 2, 29, u"(B) Dayısı"_s, u"(B)  Dayısı"_s, u"(B)  Dayısı"_s},
    {76, 3, 74, 2, 30, u"(A) Dayısı"_s, u"(A)  Dayısı"_s, u"(A)  Dayısı"_s},
    {77, 3, 74, 2, 31, u"(AB) Teyzesi"_s, u"(AB) Teyzesi"_s, u"(AB) Teyzesi "_s},
    {78, 3, 74, 2, 32, u"(B) Teyzesi"_s, u"(B)  Teyzesi"_s, u"(B)  Teyzesi "_s},
    {79, 3, 74, 2, 33, u"(A) Teyzesi"_s, u"(A)  Teyzesi"_s, u"(A)  Teyzesi "_s},
    {102, 3, 80, 2, 34, u"(AB) Amcasının Kızı"_s, u"(AB) Amcasının Kızı"_s, u"(AB) Amca Kızı"_s},
    {103, 3, 80, 2, 35, u"(B) Amcasının Kızı"_s, u"(B) Amcasının Kızı"_s, u"(B) Amca Kızı"_s},
    {80, 3, 80, 2, 36, u"(A) Amcasının Oğlu"_s, u"(A) Amcasının Oğlu"_s, u"(A) Amca Oğlu"_s},
    {81, 3, 80, 2, 37, u"(A) Amcasının Kızı"_s, u"(A) Amcasının Kızı"_s, u"(A) Amca Kızı"_s},
    {82, 3, 80, 2, 38, u"(AB) Halasının Oğlu"_s, u"(AB) Halasının Oğlu"_s, u"(AB) Hala Oğlu"_s},
    {83, 3, 80, 2, 39, u"(AB) Halasının Kızı"_s, u"(AB) Halasının Kızı"_s, u"(AB) Hala Kızı"_s},
    {84, 3, 80, 2, 40, u"(B) Halasının Oğlu"_s, u"(B) Halasının Oğlu"_s, u"(B) Hala Oğlu"_s},
    {85, 3, 80, 2, 41, u"(B) Halasının Kızı"_s, u"(B) Halasının Kızı"_s, u"(B) Hala Kızı"_s},
    {86, 3, 80, 2, 42, u"(A) Halasının Oğlu"_s, u"(A) Halasının Oğlu"_s, u"(A) Hala Oğlu"_s},
    {87, 3, 80, 2, 43, u"(A) Halasının Kızı"_s, u"(A) Halasının Kızı"_s, u"(A) Hala Kızı"_s},
    {90, 3, 90, 2, 44, u"(AB) Dayısının Oğlu"_s, u"(AB) Dayısının Oğlu"_s, u"(AB) Dayı Oğlu"_s},
    {91, 3, 90, 2, 45, u"(AB) Dayısının Kızı"_s, u"(AB) Dayısının Kızı"_s, u"(AB) Dayı Kızı"_s},
    {92, 3, 90, 2, 46, u"(B) Dayısının Oğlu"_s, u"(B) Dayısının Oğlu"_s, u"(B) Dayı Oğlu"_s},
    {93, 3, 90, 2, 47, u"(B) Dayısının Kızı"_s, u"(B) Dayısının Kızı"_s, u"(B) Dayı Kızı"_s},
    {94, 3, 90, 2, 48, u"(A) Dayısının Oğlu"_s, u"(A) Dayısının Oğlu"_s, u"(A) Dayı Oğlu"_s},
    {95, 3, 90, 2, 49, u"(A) Dayısının Kızı"_s, u"(A) Dayısının Kızı"_s, u"(A) Dayı Kızı"_s},
    {96, 3, 90, 2, 50, u"(AB) Teyzesinin Oğlu"_s, u"(AB) Teyzesinin Oğlu"_s, u"(AB) Teyze Oğlu"_s},
    {97, 3, 90, 2, 51, u"(AB) Teyzesinin Kızı"_s, u"(AB) Teyzesinin Kızı"_s, u"(AB) Teyze Kızı"_s},
    {98, 3, 90, 2, 52, u"(B) Teyzesinin Oğlu"_s, u"(B) Teyzesinin Oğlu"_s, u"(B) Teyze Oğlu"_s},
    {99, 3, 90, 2, 53, u"(B) Teyzesinin Kızı"_s, u"(B) Teyzesinin Kızı"_s, u"(B) Teyze Kızı"_s},
    {100, 3, 90, 2, 54, u"(A) Teyzesinin Oğlu"_s, u"(A) Teyzesinin Oğlu"_s, u"(A) Teyze Oğlu"_s},
    {101, 3, 90, 2, 55, u"(A) Teyzesinin Kızı"_s, u"(A) Teyzesinin Kızı"_s, u"(A) teyze Kızı"_s},
    };
    return table;
}

const HeirKind *find(qint64 murisId)
{
    for (const HeirKind &k : kinds()) {
        if (k.MurisID == murisId)
            return &k;
    }
    return nullptr;
}

QList<HeirKind> list(int which)
{
    QList<HeirKind> out;
    for (const HeirKind &k : kinds()) {
        if (k.list == which)
            out << k;
    }
    return out;
}

} // namespace HeirCatalogue
