/*
 * Holds the fixed table of step-by-step questions and the two lookups over it. The table is built
 * once on first use and never changes afterwards, so the pointers that find and
 * GuidedFlow::nextStep hand out stay valid for the rest of the program. GuidedFlow walks the table
 * by position and skips a step whose flag is off at the moment it comes up. prompt turns an
 * entry's stored Turkish text into the running language when the window is shown.
 */
#include "GuidedSteps.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace GuidedSteps {

// The order of rows is the order of questions. GuidedFlow checks a step's flag only when it
// reaches it, so a step that an earlier answer can switch off must stay after that answer's step,
// and moving a row changes what a user is asked. Each row's flag is its kind, except the first
// two: the wives' step (kind 5) sits behind flag 4 and the husband's step (kind 4) behind flag 5.
// For a man (Olen 1), GuidedFlow::setSex turns flag 4 on and 5 off, so only the wives' count is
// asked.
const QList<GuidedStep> &steps()
{
    // {kind, guarding flag, prompt}; the prompts are shown exactly as written here.
    static const QList<GuidedStep> table = {
        {5, 4, QT_TRANSLATE_NOOP("GuidedSteps", "Hanımlarının Sayısını Giriniz.")},
        {4, 5, QT_TRANSLATE_NOOP("GuidedSteps", "Kocası, Sağ ise 1, Ölü ise 0 ı seçiniz.")},
        {6, 6, QT_TRANSLATE_NOOP("GuidedSteps", "Babası, Sağ ise 1, Ölü ise 0 ı seçiniz.")},
        {7, 7, QT_TRANSLATE_NOOP("GuidedSteps", "Annesi, Sağ ise 1, Ölü ise 0 ı seçiniz..")},
        {16, 16, QT_TRANSLATE_NOOP("GuidedSteps", "Oğullarının Sayısını Giriniz.")},
        {14, 14, QT_TRANSLATE_NOOP("GuidedSteps", "Kızlarının Sayısını Giriniz.")},
        {15, 15, QT_TRANSLATE_NOOP("GuidedSteps", "Oğlun Kızlarıının Sayısını Giriniz.")},
        {17, 17, QT_TRANSLATE_NOOP("GuidedSteps", "Oğlun Oğularının Sayısını Giriniz.")},
        {18, 18, QT_TRANSLATE_NOOP("GuidedSteps", "Oğlun Oğlunun Oğullarının Sayısını Giriniz.")},
        {19, 19, QT_TRANSLATE_NOOP("GuidedSteps", "Oğlun Oğlunun Kızlarının Sayısını Giriniz.")},
        {1, 1, QT_TRANSLATE_NOOP("GuidedSteps", "Dedesi (Babasının Babası), Sağ ise 1, Ölü ise 0 ı seçiniz.")},
        {2, 2, QT_TRANSLATE_NOOP("GuidedSteps", "Ninesi, (Babasının Annesi) Sağ ise 1, Ölü ise 0 ı seçiniz.")},
        {3, 3, QT_TRANSLATE_NOOP("GuidedSteps", "Ninesi (Annesinin Annesi), Sağ ise 1, Ölü ise 0 ı seçiniz.")},
        {8, 8, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Erkek Kardeşlerinin Sayısını Giriniz.")},
        {9, 9, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Kız Kardeşlerinin Sayısını Giriniz.")},
        {10, 10, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Erkek Kardeşlerinin Sayısını Giriniz.")},
        {11, 11, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Kız Kardeşlerinin Sayısını Giriniz.")},
        {12, 12, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Erkek Kardeşlerinin Sayısını Giriniz.")},
        {13, 13, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Kız Kardeşlerinin Sayısını Giriniz.")},
        {24, 24, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Erkek Kardeş Oğullarının Sayısını Giriniz.")},
        {25, 25, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Erkek Kardeş Oğullarının Sayısını Giriniz.")},
        {20, 20, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Amcalarının Sayısını Giriniz.")},
        {21, 21, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Amcalarının Sayısını Giriniz.")},
        {22, 22, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Amca Oğullarının Sayısını Giriniz.")},
        {23, 23, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Amca Oğullarının Sayısını Giriniz.")},
        {30, 30, QT_TRANSLATE_NOOP("GuidedSteps", "Kızın Oğullarının Sayısını Giriniz.")},
        {31, 31, QT_TRANSLATE_NOOP("GuidedSteps", "Kızın Kızlarının Sayısını Giriniz.")},
        {32, 32, QT_TRANSLATE_NOOP("GuidedSteps", "Oğlun Kızının Oğullarının Sayısını Giriniz.")},
        {33, 33, QT_TRANSLATE_NOOP("GuidedSteps", "Oğlun Kızının Kızlarının Sayısını Giriniz.")},
        {34, 34, QT_TRANSLATE_NOOP("GuidedSteps", "Kızın Oğlunun Oğullarının Sayısını Giriniz.")},
        {35, 35, QT_TRANSLATE_NOOP("GuidedSteps", "Kızın Oğlunun Kızlarının Sayısını Giriniz.")},
        {36, 36, QT_TRANSLATE_NOOP("GuidedSteps", "Kızın Kızının Oğullarının Sayısını Giriniz.")},
        {37, 37, QT_TRANSLATE_NOOP("GuidedSteps", "Kızın Kızının Kızlarının Sayısını Giriniz.")},
        {50, 50, QT_TRANSLATE_NOOP("GuidedSteps", "Dedesinin (Anasının Babası) Sayısını Giriniz.")},
        {51, 51, QT_TRANSLATE_NOOP("GuidedSteps", "Dedesinin (Babasının Anasının Babası) Sayısını Giriniz.")},
        {52, 52, QT_TRANSLATE_NOOP("GuidedSteps", "Dedesinin (Anasının Babasının Babası) Sayısını Giriniz.")},
        {53, 53, QT_TRANSLATE_NOOP("GuidedSteps", "Ninesinin (Anasının Babasının Anası) Sayısını Giriniz.")},
        {54, 54, QT_TRANSLATE_NOOP("GuidedSteps", "Dedesinin (Anasının Anasının Babası) Sayısını Giriniz.")},
        {60, 60, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Erkek Kardeş Oğullarının Sayısını Giriniz.")},
        {61, 61, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Erkek Kardeş Kızlarının Sayısını Giriniz.")},
        {62, 62, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Kız Kardeş Oğulllarının Sayısını Giriniz.")},
        {64, 64, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Erkek Kardeş Kızlarının Sayısını Giriniz.")},
        {65, 65, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Kız Kardeş Oğullarının Sayısını Giriniz.")},
        {66, 66, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Kız Kardeş Kızlarının Sayısını Giriniz.")},
        {67, 67, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Erkek Kardeş Kızlarının Sayısını Giriniz.")},
        {68, 68, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Kız Kardeş Oğullarının Sayısını Giriniz.")},
        {69, 69, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Kız Kardeş Kızlarının Sayısını Giriniz.")},
        {70, 70, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Amcalarının Sayısını Giriniz.")},
        {71, 71, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Halalarının Sayısını Giriniz.")},
        {72, 72, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Halalarının Sayısını Giriniz.")},
        {73, 73, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Halalarının Sayısını Giriniz.")},
        {74, 74, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Dayılarının Sayısını Giriniz.")},
        {75, 75, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Dayılarının Sayısını Giriniz.")},
        {76, 76, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Dayılarının Sayısını Giriniz.")},
        {77, 77, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Teyzelerinin Sayısını Giriniz.")},
        {78, 78, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Teyzelerinin Sayısını Giriniz.")},
        {79, 79, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Teyzelerinin Sayısını Giriniz.")},
        {80, 80, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Amca Oğullarının Sayısını Giriniz.")},
        {81, 81, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Amca Kızlarının Sayısını Giriniz.")},
        {82, 82, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Hala Oğullarının Sayısını Giriniz.")},
        {83, 83, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Hala Kızlarının Sayısını Giriniz.")},
        {84, 84, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Hala Oğullarının Sayısını Giriniz.")},
        {85, 85, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Hala Kızlarının Sayısını Giriniz.")},
        {86, 86, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Hala Oğullarının Sayısını Giriniz.")},
        {87, 87, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Hala Kızlarının Sayısını Giriniz.")},
        {90, 90, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Dayı Oğullarının Sayısını Giriniz.")},
        {91, 91, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Dayı Kızlarının Sayısını Giriniz.")},
        {92, 92, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Dayı Oğullarının Sayısını Giriniz.")},
        {93, 93, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Dayı Kızlarının Sayısını Giriniz.")},
        {94, 94, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Dayı Oğullarının Sayısını Giriniz.")},
        {95, 95, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Dayı Kızlarının Sayısını Giriniz.")},
        {96, 96, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Teyze Oğullarının Sayısını Giriniz.")},
        {97, 97, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Teyze Kızlarının Sayısını Giriniz.")},
        {98, 98, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Teyze Oğullarının Sayısını Giriniz.")},
        {99, 99, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Teyze Kızlarının Sayısını Giriniz.")},
        {100, 100, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Teyze Oğullarının Sayısını Giriniz.")},
        {101, 101, QT_TRANSLATE_NOOP("GuidedSteps", "(A) Teyze Kızlarının Sayısını Giriniz.")},
        {102, 102, QT_TRANSLATE_NOOP("GuidedSteps", "(AB) Amca Kızlarının Sayısını Giriniz.")},
        {103, 103, QT_TRANSLATE_NOOP("GuidedSteps", "(B) Amca Kızlarının Sayısını Giriniz.")},
    };
    // A reference to the static const table is returned. Its entries are never moved or changed,
    // so references and pointers to them do not dangle.
    return table;
}

// The table holds the Turkish source text, only marked by QT_TRANSLATE_NOOP, which leaves the
// literal as it is. Translation happens here on each call, so a translator installed later applies
// to the next prompt shown.
QString prompt(const GuidedStep &step)
{
    // The text goes back to UTF-8 because it is the lookup key in the "GuidedSteps" context and
    // must equal the marked literal byte for byte. Editing a prompt in the table therefore makes
    // its existing translations miss until they are redone. With no match, translate returns the
    // Turkish text unchanged.
    return QCoreApplication::translate("GuidedSteps", step.prompt.toUtf8().constData());
}

// Linear search over the table in which the first row with the kind wins. Kinds without a step,
// such as 63 or 0, give nullptr.
const GuidedStep *find(int murisId)
{
    for (const GuidedStep &s : steps()) {
        // Rows are compared by kind, not by flag, so the spouse rows are found by kinds 5 and 4
        // even though their flags are swapped.
        if (s.MurisID == murisId)
            return &s;
    }
    return nullptr;
}

} // namespace GuidedSteps
