#include "ReligionName.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ReligionName {

namespace {

// Lower case without diacritics, the dotless and dotted i of Turkish met in "i": "Müslüman" and
// "MUSLUMAN", "İslam" and "ISLAM" fold alike.
QString fold(const QString &text)
{
    QString s = text.normalized(QString::NormalizationForm_D);
    s.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    s.replace(QChar(0x0131), u'i');
    return s.toLower();
}

// Words that name Islam at the start of a word ("Islamic", "İslamiyet", "Müslümanlık") and names of its
// branches as whole words.
const QStringList &islamStems()
{
    static const QStringList stems{u"islam"_s,      u"muslim"_s,     u"musluman"_s, u"moslem"_s,
                                   u"mohammedan"_s, u"muhammedan"_s, u"mahometan"_s};
    return stems;
}

const QStringList &islamBranches()
{
    static const QStringList branches{u"sunni"_s, u"sunnite"_s, u"shia"_s, u"shiite"_s, u"sii"_s};
    return branches;
}

// Words that turn the name next to them into its opposite: "non muslim", "not Islam", "müslüman değil".
bool negatesFollowing(const QString &word)
{
    return word == u"non"_s || word == u"not"_s || word == u"no"_s || word == u"gayri"_s;
}

bool negatesPreceding(const QString &word)
{
    return word == u"degil"_s;
}

bool namesIslam(const QString &word)
{
    for (const QString &stem : islamStems()) {
        if (word.startsWith(stem))
            return true;
    }
    return islamBranches().contains(word);
}

} // namespace

Religion classify(const QString &text)
{
    const QString folded = fold(text).trimmed();
    if (folded.isEmpty())
        return Religion::Unspecified;
    // Words are letters joined by hyphens, so that "non-Muslim" and "gayrimüslim" stay one word that does
    // not begin with a name of Islam.
    QStringList words;
    QString word;
    for (const QChar c : folded) {
        if (c.isLetter() || c == u'-') {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!namesIslam(words[i]))
            continue;
        const bool negated =
            (i > 0 && negatesFollowing(words[i - 1])) || (i + 1 < words.size() && negatesPreceding(words[i + 1]));
        if (!negated)
            return Religion::Muslim;
    }
    return Religion::Other;
}

QString word(Religion religion)
{
    switch (religion) {
    case Religion::Muslim:
        return u"İslam"_s;
    case Religion::Other:
        return u"Gayrimüslim"_s;
    case Religion::Unspecified:
        return {};
    }
    return {};
}

} // namespace ReligionName
