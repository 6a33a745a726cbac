/*
 * Maps catalogue kind codes to kinship shapes and back, and spells a shape as a relation phrase in
 * the program's language. A shape is made of up-links ('F', 'M'), a sibling line and down-links
 * ('s', 'd'). The static `shapes` table is the one source: of() scans it, while kindOf() uses a
 * hash built from it once and keyed by key(). words() turns a shape into a list of translatable
 * relation words. relation() joins such a list by ProgramLanguage::current(): "'s" possessives in
 * English, reversed with a definite possessor in Arabic, genitive suffixes in Turkish.
 */
#include "KinshipShapes.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("KinshipShapes", text);
}

// An Arabic relation word made definite, its adjective of line with it: "أخ شقيق" → "الأخ الشقيق"
// ("لأب", "لأم" stay as they are).
QString definite(const QString &word)
{
    // Empty parts are dropped; the first word and any full-sibling adjective take the prefix, and
    // every other word is left unchanged.
    QStringList parts = word.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i == 0 || parts[i] == u"شقيق"_s || parts[i] == u"شقيقة"_s)
            parts[i].prepend(u"ال"_s);
    }
    return parts.join(u' ');
}


// `up` and `down` are UTF-16 literals so the table can be a constant array; they are turned into
// QStrings on use.
struct KindShape
{
    qint64 kind;
    const char16_t *up;
    SiblingLine line;
    const char16_t *down;
};

// Short aliases keep the table rows readable: AB is the full line, B the paternal line, A the
// maternal line.
constexpr SiblingLine None = SiblingLine::None, AB = SiblingLine::Full, B = SiblingLine::Paternal,
                      A = SiblingLine::Maternal;

// Every blood kind of the catalogue, as its name spells it. For uncles and aunts the line is the uncle's
// tie to the parent; for cousins, their parent's tie to the deceased's parent.
const KindShape shapes[] = {
    // Ancestors.
    {6, u"F", None, u""},
    {7, u"M", None, u""},
    {1, u"FF", None, u""},
    {2, u"FM", None, u""},
    {3, u"MM", None, u""},
    {50, u"MF", None, u""},
    {51, u"FMF", None, u""},
    {52, u"MFF", None, u""},
    {53, u"MFM", None, u""},
    {54, u"MMF", None, u""},
    // Descendants.
    {16, u"", None, u"s"},
    {14, u"", None, u"d"},
    {17, u"", None, u"ss"},
    {15, u"", None, u"sd"},
    {30, u"", None, u"ds"},
    {31, u"", None, u"dd"},
    {18, u"", None, u"sss"},
    {19, u"", None, u"ssd"},
    {32, u"", None, u"sds"},
    {33, u"", None, u"sdd"},
    {34, u"", None, u"dss"},
    {35, u"", None, u"dsd"},
    {36, u"", None, u"dds"},
    {37, u"", None, u"ddd"},
    // Brothers and sisters, and their children.
    {10, u"", AB, u"s"},
    {11, u"", AB, u"d"},
    {12, u"", B, u"s"},
    {13, u"", B, u"d"},
    {8, u"", A, u"s"},
    {9, u"", A, u"d"},
    {24, u"", AB, u"ss"},
    {64, u"", AB, u"sd"},
    {65, u"", AB, u"ds"},
    {66, u"", AB, u"dd"},
    {25, u"", B, u"ss"},
    {67, u"", B, u"sd"},
    {68, u"", B, u"ds"},
    {69, u"", B, u"dd"},
    {60, u"", A, u"ss"},
    {61, u"", A, u"sd"},
    {62, u"", A, u"ds"},
    {63, u"", A, u"dd"},
    // The father's brothers and sisters, and their children.
    {20, u"F", AB, u"s"},
    {21, u"F", B, u"s"},
    {70, u"F", A, u"s"},
    {71, u"F", AB, u"d"},
    {72, u"F", B, u"d"},
    {73, u"F", A, u"d"},
    {22, u"F", AB, u"ss"},
    {23, u"F", B, u"ss"},
    {80, u"F", A, u"ss"},
    {102, u"F", AB, u"sd"},
    {103, u"F", B, u"sd"},
    {81, u"F", A, u"sd"},
    {82, u"F", AB, u"ds"},
    {83, u"F", AB, u"dd"},
    {84, u"F", B, u"ds"},
    {85, u"F", B, u"dd"},
    {86, u"F", A, u"ds"},
    {87, u"F", A, u"dd"},
    // The mother's brothers and sisters, and their children.
    {74, u"M", AB, u"s"},
    {75, u"M", B, u"s"},
    {76, u"M", A, u"s"},
    {77, u"M", AB, u"d"},
    {78, u"M", B, u"d"},
    {79, u"M", A, u"d"},
    {90, u"M", AB, u"ss"},
    {91, u"M", AB, u"sd"},
    {92, u"M", B, u"ss"},
    {93, u"M", B, u"sd"},
    {94, u"M", A, u"ss"},
    {95, u"M", A, u"sd"},
    {96, u"M", AB, u"ds"},
    {97, u"M", AB, u"dd"},
    {98, u"M", B, u"ds"},
    {99, u"M", B, u"dd"},
    {100, u"M", A, u"ds"},
    {101, u"M", A, u"dd"},
};

// One character per line for the lookup key. None and Unknown get their own marks, so a shape with
// an Unknown line never matches a table row.
QChar lineMark(SiblingLine line)
{
    switch (line) {
    case SiblingLine::Full:
        return u'a';
    case SiblingLine::Paternal:
        return u'b';
    case SiblingLine::Maternal:
        return u'c';
    case SiblingLine::None:
        return u'-';
    case SiblingLine::Unknown:
        return u'?';
    }
    return u'?';
}

// Kind 20 (up "F", Full, down "s") gives "F|a|s"; kind 16 gives "|-|s".
QString key(const KinshipShape &s)
{
    return s.up + u'|' + lineMark(s.line) + u'|' + s.down;
}

const QHash<QString, qint64> &kindsByShape()
{
    // Built on the first call only. If the table held a shape twice, QHash::insert would keep the
    // later kind.
    static const QHash<QString, qint64> table = [] {
        QHash<QString, qint64> t;
        for (const KindShape &k : shapes)
            t.insert(key({QString::fromUtf16(k.up), k.line, QString::fromUtf16(k.down)}), k.kind);
        return t;
    }();
    return table;
}

// The mark carries its trailing space so it can be put directly before the word; None and Unknown
// give an empty string.
QString markText(SiblingLine line)
{
    switch (line) {
    case SiblingLine::Full:
        return QCoreApplication::translate("KinshipShapes", "(AB) ");
    case SiblingLine::Paternal:
        return QCoreApplication::translate("KinshipShapes", "(B) ");
    case SiblingLine::Maternal:
        return QCoreApplication::translate("KinshipShapes", "(A) ");
    case SiblingLine::None:
    case SiblingLine::Unknown:
        break;
    }
    return {};
}

} // namespace

namespace KinshipShapes {

std::optional<KinshipShape> of(qint64 kind)
{
    // A linear scan where the first row with the kind wins; kinds not in the table, the spouse
    // kinds included, give nullopt.
    for (const KindShape &k : shapes) {
        if (k.kind == kind)
            return KinshipShape{QString::fromUtf16(k.up), k.line, QString::fromUtf16(k.down)};
    }
    return std::nullopt;
}

qint64 kindOf(const KinshipShape &shape)
{
    // 0 means no kind has this shape.
    return kindsByShape().value(key(shape), 0);
}

QString parentWord(QChar sex)
{
    // Any character other than 'F' and 'M' gives the neutral parent word.
    return sex == u'F' ? tr("Babası") : sex == u'M' ? tr("Annesi") : tr("Ebeveyni");
}

QString childWord(QChar sex)
{
    return sex == u's' ? tr("Oğlu") : sex == u'd' ? tr("Kızı") : tr("Çocuğu");
}

QString spouseWord(bool husband)
{
    return husband ? tr("Kocası") : tr("Hanımı");
}

QStringList words(const KinshipShape &shape)
{
    QStringList out;
    // A line without down-links does not count as collateral, so its line is ignored.
    const bool collateral = shape.line != SiblingLine::None && !shape.down.isEmpty();
    // Under a collateral the last ancestor and the sibling make one word: the father's brother is the
    // "Amcası", the mother's sister the "Teyzesi".
    const qsizetype ancestors = collateral && !shape.up.isEmpty() ? shape.up.size() - 1 : shape.up.size();
    for (qsizetype i = 0; i < ancestors; ++i)
        out << parentWord(shape.up[i]);
    if (collateral) {
        const QChar parent = shape.up.isEmpty() ? QChar() : shape.up.back();
        const QChar sibling = shape.down.front();
        QString word;
        if (shape.up.isEmpty())
            word = sibling == u's' ? tr("Erkek Kardeşi") : sibling == u'd' ? tr("Kız Kardeşi") : tr("Kardeşi");
        else if (parent == u'F' && sibling == u's')
            word = tr("Amcası");
        else if (parent == u'F' && sibling == u'd')
            word = tr("Halası");
        else if (parent == u'M' && sibling == u's')
            word = tr("Dayısı");
        else if (parent == u'M' && sibling == u'd')
            word = tr("Teyzesi");
        else {
            // An up-link other than 'F' or 'M', or a sibling of unknown sex under an ancestor,
            // falls back to the parent word followed by the plain sibling word.
            out << parentWord(parent);
            word = tr("Kardeşi");
        }
        // The line's mark comes before the word, e.g. "(AB) " and then the sibling word.
        out << QCoreApplication::translate("KinshipShapes", "%1%2", "a sibling line's mark, then the relation")
                   .arg(markText(shape.line), word);
    }
    for (qsizetype i = collateral ? 1 : 0; i < shape.down.size(); ++i)
        out << childWord(shape.down[i]);
    return out;
}

QString genitive(const QString &word)
{
    // The suffix follows the last vowel: -nın, -nin, -nun, -nün.
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        const QChar c = word[i].toLower();
        if (c == u'a' || c == u'ı')
            return word + u"nın"_s;
        if (c == u'e' || c == u'i')
            return word + u"nin"_s;
        if (c == u'o' || c == u'u')
            return word + u"nun"_s;
        if (c == u'ö' || c == u'ü')
            return word + u"nün"_s;
    }
    return word + u"nin"_s;
}

QString relation(const QStringList &words)
{
    // English and Arabic return from their cases; Turkish breaks out to the genitive loop below.
    switch (ProgramLanguage::current()) {
    case ProgramLanguage::Language::English: {
        // "Father's Brother's Son": the same order, each possessor with "'s".
        QStringList out;
        for (qsizetype i = 0; i < words.size(); ++i)
            out << (i + 1 < words.size() ? words[i] + u"'s"_s : words[i]);
        return out.join(u' ');
    }
    case ProgramLanguage::Language::Arabic: {
        // "ابن أخ الأب": the possessed first, the possessors after it, the last of them definite.
        QStringList out;
        // Words [A, B, C] give "C B" followed by definite(A). A single word is left as it is.
        for (qsizetype i = words.size() - 1; i >= 0; --i)
            out << (i == 0 && words.size() > 1 ? definite(words[i]) : words[i]);
        return out.join(u' ');
    }
    case ProgramLanguage::Language::Turkish:
        break;
    }
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += u' ';
        // Every word but the last takes the genitive: ["Babası", "Oğlu"] gives "Babasının Oğlu".
        out += i + 1 < words.size() ? genitive(words[i]) : words[i];
    }
    return out;
}

} // namespace KinshipShapes
