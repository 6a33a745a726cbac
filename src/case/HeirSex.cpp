/*
 * Works out a heir kind's sex from its Turkish result name in the catalogue. Bracketed notes are
 * stripped, the rest is split into words, and the last meaningful word is looked up in a list of
 * male words and a list of female words. An unknown kind, an empty name or a word in neither list
 * gives Unknown.
 */
#include "HeirSex.h"

#include "HeirCatalogue.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace HeirSexes {

HeirSex of(qint64 kind)
{
    const HeirKind *k = HeirCatalogue::find(kind);
    if (!k)
        return HeirSex::Unknown;
    // The last word of the name without its bracketed notes decides: "(AB) Kız Kardeşi", "Dede
    // (Babasının Babası)", "Kızın Oğlunun Kızı".
    static const QRegularExpression brackets(u"\\([^)]*\\)"_s);
    const QStringList words = QString(k->resultName).remove(brackets).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return HeirSex::Unknown;
    QString last = words.last();
    // Example: "(AB) Kız Kardeşi" loses its brackets and becomes "Kız Kardeşi"; "Kardeşi" alone
    // tells no sex, so the word before it, "Kız", decides and the result is Female.
    if (last == u"Kardeşi"_s && words.size() > 1)
        last = words[words.size() - 2];
    static const QStringList men{u"Dede"_s,   u"Dedesi"_s,   u"Kocası"_s, u"Babası"_s, u"Oğlu"_s,
                                 u"Amcası"_s, u"Amcaoğlu"_s, u"Dayısı"_s, u"Erkek"_s};
    static const QStringList women{u"Nine"_s,  u"Ninesi"_s, u"Hanımı"_s, u"Annesi"_s,
                                   u"Kızı"_s,  u"Halası"_s, u"Teyzesi"_s, u"Kız"_s};
    if (men.contains(last))
        return HeirSex::Male;
    if (women.contains(last))
        return HeirSex::Female;
    return HeirSex::Unknown;
}

} // namespace HeirSexes
