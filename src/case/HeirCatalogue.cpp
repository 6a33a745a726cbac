/*
 * Holds the fixed catalogue of heir kinds and answers lookups against it. One static table is
 * built on first use, and each row pairs a MurisID with four grouping numbers and three display
 * texts. find locates a row by MurisID, and list picks out the rows of one list in table order.
 * The three name functions translate a row's stored text at the time of the call, so names follow
 * whatever translator is installed then.
 */
#include "HeirCatalogue.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace HeirCatalogue {

// The table is a function-local static, built once on first call, and every later call returns the
// same object. Rows with list 1 have listNo equal to their MurisID (1 to 25). Rows with list 2 are
// numbered 1 to 55 in table order. In this table Tipi equals the lowest MurisID of the rows
// sharing it: 102 and 103 carry 80, for example. List-2 rows all carry Turu 3.
const QList<HeirKind> &kinds()
{
    // {MurisID, Turu, Tipi, list, listNo, list name, result-list name, step-window name}
    static const QList<HeirKind> table = {
    {1, 1, 1, 1, 1, QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Babasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dede (Babasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Babasının Babası)")},
    {2, 1, 2, 1, 2, QT_TRANSLATE_NOOP("HeirCatalogue", "Ninesi (Babasının Annesi)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Nine (Babasının Annesi)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Ninesi (Babasının Annesi)")},
    {3, 1, 2, 1, 3, QT_TRANSLATE_NOOP("HeirCatalogue", "Ninesi (Annesinin Annesi) "), QT_TRANSLATE_NOOP("HeirCatalogue", "Nine (Annesinin Annesi)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Ninesi (Annesinin Annesi)")},
    {4, 1, 4, 1, 4, QT_TRANSLATE_NOOP("HeirCatalogue", "Kocası"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kocası"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kocası")},
    {5, 1, 4, 1, 5, QT_TRANSLATE_NOOP("HeirCatalogue", "Hanımı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Hanımı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Hanımı")},
    {6, 1, 6, 1, 6, QT_TRANSLATE_NOOP("HeirCatalogue", "Babası"), QT_TRANSLATE_NOOP("HeirCatalogue", "Babası"), QT_TRANSLATE_NOOP("HeirCatalogue", "Babası")},
    {7, 1, 7, 1, 7, QT_TRANSLATE_NOOP("HeirCatalogue", "Annesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "Annesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "Annesi")},
    {8, 1, 8, 1, 8, QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Erkek Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Erkek Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Erkek Kardeşi")},
    {9, 1, 8, 1, 9, QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Kız Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Kız Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Kız Kardeşi")},
    {10, 2, 10, 1, 10, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşi")},
    {11, 1, 10, 1, 11, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşi")},
    {12, 2, 12, 1, 12, QT_TRANSLATE_NOOP("HeirCatalogue", "(B)   Erkek Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Erkek Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Erkek Kardeşi")},
    {13, 1, 12, 1, 13, QT_TRANSLATE_NOOP("HeirCatalogue", "(B)   Kız Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Kız Kardeşi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Kız Kardeşi")},
    {14, 1, 14, 1, 14, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızı")},
    {15, 1, 14, 1, 15, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Kızı")},
    {16, 2, 14, 1, 16, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlu")},
    {17, 2, 14, 1, 17, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlu")},
    {18, 2, 14, 1, 18, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlunun Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlunun Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlunun Oğlu")},
    {19, 1, 14, 1, 19, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlunun Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlunun Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlunun Oğlunun Kızı")},
    {20, 2, 20, 1, 20, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcası")},
    {21, 2, 20, 1, 21, QT_TRANSLATE_NOOP("HeirCatalogue", "(B)   Amcası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Amcası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Amcası")},
    {22, 2, 20, 1, 22, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcaoğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcaoğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcaoğlu")},
    {23, 2, 20, 1, 23, QT_TRANSLATE_NOOP("HeirCatalogue", "(B)   Amcaoğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Amcaoğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Amcaoğlu")},
    {24, 2, 24, 1, 24, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeş Oğlu")},
    {25, 2, 24, 1, 25, QT_TRANSLATE_NOOP("HeirCatalogue", "(B)   Erkek Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Erkek Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Erkek Kardeş Oğlu")},
    {30, 3, 30, 2, 1, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlu")},
    {31, 3, 30, 2, 2, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızı")},
    {32, 3, 32, 2, 3, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlun Kızının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlun Kızının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlun Kızının Oğlu")},
    {33, 3, 32, 2, 4, QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlun Kızının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlun Kızının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Oğlun Kızının Kızı")},
    {34, 3, 34, 2, 5, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlunun Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlunun Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlunun Oğlu")},
    {35, 3, 34, 2, 6, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlunun Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlunun Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Oğlunun Kızı")},
    {36, 3, 34, 2, 7, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızının Oğlu")},
    {37, 3, 34, 2, 8, QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "Kızın Kızının Kızı")},
    {50, 3, 50, 2, 9, QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Anasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Anasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dede (Anasının Babası)")},
    {51, 3, 51, 2, 10, QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Babanın Anasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Babanın Anasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dede (Babanın Anasının Babası)")},
    {52, 3, 51, 2, 11, QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Ananın Babasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Ananın Babasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dede (Ananın Babasının Babası)")},
    {53, 3, 51, 2, 12, QT_TRANSLATE_NOOP("HeirCatalogue", "Ninesi (Ananın Babasının Anası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Ninesi (Ananın Babasının Anası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Nine (Ananın Babasının Anası)")},
    {54, 3, 51, 2, 13, QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Ananın Anasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dedesi (Ananın Anasının Babası)"), QT_TRANSLATE_NOOP("HeirCatalogue", "Dede (Ananın Anasının Babası)")},
    {60, 3, 60, 2, 14, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Erkek Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Erkek Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Erkek Kardeş Oğlu")},
    {61, 3, 60, 2, 15, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Erkek Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Erkek Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Erkek Kardeş Kızı")},
    {62, 3, 60, 2, 16, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Kız Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Kız Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Kız Kardeş Oğlu")},
    {63, 3, 60, 2, 17, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Kız Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Kız Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Kız Kardeş Kızı")},
    {64, 3, 64, 2, 18, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Erkek Kardeş Kızı")},
    {65, 3, 64, 2, 19, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeş Oğlu")},
    {66, 3, 64, 2, 20, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Kız Kardeş Kızı")},
    {67, 3, 67, 2, 21, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Erkek Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Erkek Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Erkek Kardeş Kızı")},
    {68, 3, 67, 2, 22, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Kız Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Kız Kardeşinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Kız Kardeş Oğlu")},
    {69, 3, 67, 2, 23, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Kız Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Kız Kardeşinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Kız Kardeş Kızı")},
    {70, 3, 70, 2, 24, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amcası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Amcası "), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Amcası ")},
    {71, 3, 70, 2, 25, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halası "), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halası ")},
    {72, 3, 70, 2, 26, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Halası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Halası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Halası")},
    {73, 3, 70, 2, 27, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Halası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Halası"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Halası")},
    {74, 3, 74, 2, 28, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısı ")},
    {75, 3, 74, 2, 29, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayısı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Dayısı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Dayısı")},
    {76, 3, 74, 2, 30, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayısı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Dayısı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Dayısı")},
    {77, 3, 74, 2, 31, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesi ")},
    {78, 3, 74, 2, 32, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyzesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Teyzesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B)  Teyzesi ")},
    {79, 3, 74, 2, 33, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Teyzesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Teyzesi"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A)  Teyzesi ")},
    {102, 3, 80, 2, 34, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amcasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Amca Kızı")},
    {103, 3, 80, 2, 35, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Amcasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Amcasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Amca Kızı")},
    {80, 3, 80, 2, 36, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amcasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amcasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amca Oğlu")},
    {81, 3, 80, 2, 37, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amcasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amcasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Amca Kızı")},
    {82, 3, 80, 2, 38, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Hala Oğlu")},
    {83, 3, 80, 2, 39, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Halasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Hala Kızı")},
    {84, 3, 80, 2, 40, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Halasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Halasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Hala Oğlu")},
    {85, 3, 80, 2, 41, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Halasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Halasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Hala Kızı")},
    {86, 3, 80, 2, 42, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Halasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Halasının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Hala Oğlu")},
    {87, 3, 80, 2, 43, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Halasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Halasının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Hala Kızı")},
    {90, 3, 90, 2, 44, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayı Oğlu")},
    {91, 3, 90, 2, 45, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayısının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Dayı Kızı")},
    {92, 3, 90, 2, 46, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayısının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayısının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayı Oğlu")},
    {93, 3, 90, 2, 47, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayısının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayısının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Dayı Kızı")},
    {94, 3, 90, 2, 48, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayısının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayısının Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayı Oğlu")},
    {95, 3, 90, 2, 49, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayısının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayısının Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Dayı Kızı")},
    {96, 3, 90, 2, 50, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyze Oğlu")},
    {97, 3, 90, 2, 51, QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyzesinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(AB) Teyze Kızı")},
    {98, 3, 90, 2, 52, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyzesinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyzesinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyze Oğlu")},
    {99, 3, 90, 2, 53, QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyzesinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyzesinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(B) Teyze Kızı")},
    {100, 3, 90, 2, 54, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Teyzesinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Teyzesinin Oğlu"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Teyze Oğlu")},
    {101, 3, 90, 2, 55, QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Teyzesinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) Teyzesinin Kızı"), QT_TRANSLATE_NOOP("HeirCatalogue", "(A) teyze Kızı")},
    };
    // The reference stays valid for the life of the program. Pointers that find returns into the
    // table therefore never dangle.
    return table;
}

// A linear scan over the 80 rows finds the row. An id that no row has, such as 26 or 40, gives
// nullptr, so callers must check before use. The ids in the table are unique, so the first match
// is the only one.
const HeirKind *find(qint64 murisId)
{
    for (const HeirKind &k : kinds()) {
        // The address is of the element inside the static table, not of a copy.
        if (k.MurisID == murisId)
            return &k;
    }
    return nullptr;
}

namespace {

// Looks up a stored source text in the "HeirCatalogue" context, the same context the table marks
// its texts with. translate matches the source exactly, so the table texts and the translation
// files must agree character for character, trailing and double spaces included, as in "(A)
// Amcası ".
QString translated(const QString &source)
{
    // translate takes the source as UTF-8 bytes, so the Turkish letters are passed through toUtf8.
    // When no translation exists, the source text itself comes back.
    return QCoreApplication::translate("HeirCatalogue", source.toUtf8().constData());
}

} // namespace

QString listName(const HeirKind &kind)
{
    // The name used in the heir lists.
    return translated(kind.listName);
}

QString resultName(const HeirKind &kind)
{
    // The name shown in the result list. It differs from the list name in rows such as 1, where
    // "Dedesi" becomes "Dede".
    return translated(kind.resultName);
}

QString stepName(const HeirKind &kind)
{
    // The name for the step window, often a shorter form such as "(AB) Amca Kızı" for "(AB)
    // Amcasının Kızı".
    return translated(kind.stepName);
}

// Rows are copied out in table order, not MurisID order. In list 2 that puts 102 and 103 ahead of
// 80. Only the values 1 and 2 occur in the table, so any other which gives an empty list.
QList<HeirKind> list(int which)
{
    QList<HeirKind> out;
    for (const HeirKind &k : kinds()) {
        // Only the list column is compared, so each row lands in exactly one of the two lists.
        if (k.list == which)
            out << k;
    }
    // The copies are independent of the static table, so a caller may reorder or trim its own list
    // freely.
    return out;
}

} // namespace HeirCatalogue
