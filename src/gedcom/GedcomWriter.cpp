/*
 * Turns a Family into GEDCOM 5.5.1 bytes in UTF-8 with CRLF line ends, and writes them to a file.
 * Writer::run checks the family first and throws GedcomError before any output exists. Next it
 * fixes every person's identifier, folds marriages and parent ties into family records whose
 * indices are kept by partner and by child, and then appends the header, the INDI records (whose
 * FAMC and FAMS lines point at those records), the FAM records and TRLR, in that order. writeFile
 * writes the bytes to a temporary file beside the target and only then hands it to
 * FileReplace::replace.
 */
#include "GedcomWriter.h"

#include "AncestryCycle.h"
#include "GedcomError.h"
#include "GedcomTags.h"
#include "GedcomTexts.h"
#include "GedcomXref.h"
#include "ProgramVersion.h"
#include "ReligionName.h"
#include "storage/FileReplace.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <tuple>

using namespace Qt::StringLiterals;

namespace GedcomWriter {

namespace {

// Two bytes long; text takes them off maxLineBytes when it measures how much of a value fits on a
// line.
const char *const lineEnd = "\r\n";

// A child in a family record, with how he stands to each partner.
struct ChildEntry
{
    int child = 0;
    // A tie is blood unless stated, matching the reader's default, so familyRecord notes only
    // adoptive ties.
    ParentTieKind toHusband = ParentTieKind::Blood;
    ParentTieKind toWife = ParentTieKind::Blood;
    // Written as _EVLILIKDISI with HUSB, WIFE or BOTH; kept per partner because the two ties can
    // differ.
    bool outsideMarriageHusband = false;
    bool outsideMarriageWife = false;
};

// One family record to write: a marriage, or parents who share children without one.
struct FamilyRecord
{
    QString xref;
    int husband = 0;
    int wife = 0;
    // Points into the family's marriages list, so the Family must outlive the Writer; it is null
    // for records built from parent ties alone.
    const Marriage *marriage = nullptr;
    bool notMarried = false; // both partners, but no marriage between them
    QList<ChildEntry> children;
    // Lets the marriage pass and recordFor see that a child already stands in a record, so a
    // second tie to the same pair opens another record instead of listing him twice.
    QSet<int> childIds;
};

[[noreturn]] void refuse(const QString &reason)
{
    throw GedcomError(GedcomFault::InvalidFamily, 0, GedcomTexts::invalidFamily(reason));
}

// The whole family checked before a byte is written, so that what is written reads back.
void check(const Family &family)
{
    // Duplicate ids are refused because every lookup below (identifiers, record lists, sexes) is
    // keyed by person id.
    QSet<int> ids;
    for (const Person &p : family.persons) {
        if (ids.contains(p.id))
            refuse(GedcomTexts::duplicatePerson(p.id));
        ids.insert(p.id);
    }
    auto known = [&](int id) {
        if (!ids.contains(id))
            refuse(GedcomTexts::tieToNobody(id));
    };
    // Dereferences the person without a check; it is only called for ids that known() has already
    // accepted.
    auto label = [&](int id) {
        const Person *p = family.person(id);
        return GedcomTexts::personLabel(p->name, p->xref, id);
    };
    for (const ParentTie &t : family.parentTies) {
        known(t.parent);
        known(t.child);
        // A tie from a person to himself is a cycle of length one and is reported as "X → X".
        if (t.parent == t.child)
            refuse(GedcomTexts::ancestryCycle(label(t.parent) + u" → "_s + label(t.parent)));
    }
    for (const Marriage &m : family.marriages) {
        known(m.husband);
        known(m.wife);
        if (m.husband == m.wife)
            refuse(GedcomTexts::selfMarriage(label(m.husband)));
    }
    for (const Killing &k : family.killings) {
        known(k.killer);
        known(k.victim);
    }
    // Longer cycles are searched only after every tie's ends are known to exist, so each label in
    // the chain finds its person.
    if (const std::optional<AncestryCycle> cycle = findAncestryCycle(family.parentTies)) {
        QStringList chain;
        for (const int id : cycle->chain)
            chain << label(id);
        refuse(GedcomTexts::ancestryCycle(chain.join(u" → "_s)));
    }
}

// A text's bytes in UTF-8 for one character at `i` (a surrogate pair counts as one, at its first half).
int utf8Bytes(const QString &s, qsizetype i)
{
    // Counts per UTF-16 unit: below 0x80 one byte, below 0x800 two, a high surrogate followed by a
    // low one four (the pair together), anything else three, a lone surrogate included.
    const char16_t c = s[i].unicode();
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return 4;
    return 3;
}

// Where a text may be cut for CONC: between two characters neither of which is a blank (readers that
// trim lines would lose it), and not before a combining mark or inside a surrogate pair.
bool goodCut(const QString &s, qsizetype i)
{
    // Needs i ≥ 1; text only asks for cuts above start + 1. Refusing a low surrogate after the cut
    // keeps a pair together, and refusing a mark keeps a combining accent on its base letter.
    const QChar before = s[i - 1], after = s[i];
    return !before.isSpace() && !after.isSpace() && !after.isLowSurrogate() && !after.isMark();
}

// Used once: run fills the members in order, and each step reads what the earlier ones built.
class Writer
{
public:
    explicit Writer(const Family &family) : m_family(family) {}
    QByteArray run();

private:
    // Writes "level [xref] tag [value]" with no escaping and no splitting; free text has to go
    // through text instead.
    void line(int level, const char *tag, const QString &value = {}, const QString &xref = {});
    // A text value in as many lines as it needs: CONT at each line break, CONC where a line is full.
    // A text's "@" is doubled as GEDCOM asks; a date's calendar escape ("@#DJULIAN@") is not text.
    enum class At
    {
        Double,
        AsIs
    };
    void text(int level, const char *tag, const QString &value, At at = At::Double);
    void event(int level, const char *tag, const GenealogyDate &date);
    void header();
    void person(const Person &p);
    void familyRecord(const FamilyRecord &f);
    void groupFamilies();
    QString freshXref(const QString &prefix);
    FamilyRecord &recordFor(int husband, int wife, bool married, int child);

    const Family &m_family;
    QByteArray m_out;
    QHash<int, QString> m_xrefs;
    QSet<QString> m_taken;
    QHash<QString, int> m_serials; // by prefix
    QList<FamilyRecord> m_records;
    QHash<int, QList<qsizetype>> m_recordsOf;      // by partner
    QHash<int, QList<qsizetype>> m_childRecordsOf; // by child
    QHash<int, QList<int>> m_victimsOf;            // by killer
};

void Writer::line(int level, const char *tag, const QString &value, const QString &xref)
{
    m_out += QByteArray::number(level);
    if (!xref.isEmpty()) {
        m_out += ' ';
        m_out += xref.toUtf8();
    }
    m_out += ' ';
    m_out += tag;
    if (!value.isEmpty()) {
        m_out += ' ';
        m_out += value.toUtf8();
    }
    m_out += lineEnd;
}

void Writer::text(int level, const char *tag, const QString &value, At at)
{
    // CRLF and a lone CR both become LF, so every line break in the value becomes exactly one CONT
    // line.
    QString normalized = value;
    normalized.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    if (at == At::Double)
        normalized.replace(u"@"_s, u"@@"_s);
    // An empty paragraph still yields one line through the do-while below, so blank lines in a
    // note come back as empty CONT lines.
    const QStringList paragraphs = normalized.split(u'\n');
    const int room = maxLineBytes - 2; // the line ending
    for (qsizetype n = 0; n < paragraphs.size(); ++n) {
        const QString &s = paragraphs[n];
        const int lineLevel = n == 0 ? level : level + 1;
        const char *lineTag = n == 0 ? tag : "CONT";
        // The bytes taken by "level tag " on this line: for "1 NOTE " that is 1 + 2 + 4 = 7, so 7
        // bytes fewer than room are left for the value.
        int limit = room - int(QByteArray::number(lineLevel).size() + 2 + qstrlen(lineTag));
        qsizetype start = 0;
        bool first = true;
        do {
            qsizetype end = start;
            int bytes = 0;
            // Characters are added while their bytes still fit; a surrogate pair moves end by two
            // units, so the hard cut never splits one.
            while (end < s.size()) {
                const int b = utf8Bytes(s, end);
                if (bytes + b > limit)
                    break;
                bytes += b;
                end += b == 4 ? 2 : 1;
            }
            // When the paragraph did not fit, the cut moves back to the nearest point goodCut
            // allows; if there is none after start + 1, the hard cut at the byte limit stays.
            if (end < s.size()) {
                qsizetype cut = end;
                while (cut > start + 1 && !goodCut(s, cut))
                    --cut;
                if (cut > start + 1)
                    end = cut;
            }
            // The first piece carries the tag, or CONT for later paragraphs; each further piece is
            // a CONC one level below the tag.
            line(first ? lineLevel : level + 1, first ? lineTag : "CONC", s.sliced(start, end - start));
            if (first)
                limit = room - int(QByteArray::number(level + 1).size() + 2 + 4);
            first = false;
            start = end;
        } while (start < s.size());
    }
}

void Writer::event(int level, const char *tag, const GenealogyDate &date)
{
    // GEDCOM's "Y" states that the event happened when no date is known, so an undated death or
    // marriage is still written.
    if (date.isEmpty()) {
        line(level, tag, u"Y"_s);
        return;
    }
    line(level, tag);
    // AsIs keeps a calendar escape such as "@#DJULIAN@" from having its "@" doubled.
    text(level + 1, "DATE", date.gedcomText(), At::AsIs);
    // A time is written only when the day is exact; the minute of day is split into zero-padded
    // hours and minutes, so 545 gives "09:05".
    if (date.minuteOfDay() && date.isExactDay()) {
        const int m = *date.minuteOfDay();
        line(level + 2, "TIME", u"%1:%2"_s.arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0')));
    }
}

QString Writer::freshXref(const QString &prefix)
{
    // The counter per prefix persists, and any identifier already taken is skipped: if a person
    // kept "@F1@", the first family record gets "@F2@".
    int &serial = m_serials[prefix];
    QString x;
    do {
        x = u"@%1%2@"_s.arg(prefix).arg(++serial);
    } while (m_taken.contains(x));
    m_taken.insert(x);
    return x;
}

// The family record of these partners that the child can join: an existing one of the same kind he is
// not yet in, else a new one.
FamilyRecord &Writer::recordFor(int husband, int wife, bool married, int child)
{
    // Records are looked up under the husband, or under the wife when there is none; a match must
    // have the same two partners, the same married state and not yet contain the child.
    const int key = husband != 0 ? husband : wife;
    for (const qsizetype i : m_recordsOf.value(key)) {
        FamilyRecord &r = m_records[i];
        if (r.husband == husband && r.wife == wife && (r.marriage != nullptr) == married && !r.childIds.contains(child))
            return r;
    }
    FamilyRecord r;
    r.husband = husband;
    r.wife = wife;
    // A record made here has no marriage, so one with both partners is marked as not married,
    // which becomes _EVLILIKYOK.
    r.notMarried = husband != 0 && wife != 0;
    m_records << r;
    const qsizetype index = m_records.size() - 1;
    if (husband != 0)
        m_recordsOf[husband] << index;
    // The guard keeps a record from being listed twice under the same person.
    if (wife != 0 && wife != husband)
        m_recordsOf[wife] << index;
    // The reference is into m_records and stops being valid at the next append; join uses it at
    // once and takes its index from the pointer.
    return m_records.last();
}

void Writer::groupFamilies()
{
    // A family record for every marriage, in their order.
    for (const Marriage &m : m_family.marriages) {
        FamilyRecord r;
        r.husband = m.husband;
        r.wife = m.wife;
        r.marriage = &m;
        m_records << r;
        m_recordsOf[m.husband] << m_records.size() - 1;
        m_recordsOf[m.wife] << m_records.size() - 1;
    }
    // Each child's ties in one order, so that a family read back from the file writes the same file.
    QHash<int, QList<const ParentTie *>> tiesOf;
    for (const ParentTie &t : m_family.parentTies)
        tiesOf[t.child] << &t;
    // Sorting by parent, kind and outside-marriage flag makes the grouping below depend only on
    // the ties' contents, not on the order in which they were stored.
    for (QList<const ParentTie *> &ties : tiesOf) {
        std::sort(ties.begin(), ties.end(), [](const ParentTie *a, const ParentTie *b) {
            return std::tuple(a->parent, int(a->kind), a->outsideMarriage) <
                   std::tuple(b->parent, int(b->kind), b->outsideMarriage);
        });
    }

    QHash<int, Sex> sexes;
    sexes.reserve(m_family.persons.size());
    for (const Person &p : m_family.persons)
        sexes.insert(p.id, p.sex);
    // An id missing from the map gets the default Sex; at the split below, anyone not Female is
    // taken as a father.
    auto sexOf = [&](int id) { return sexes.value(id); };
    auto join = [&](FamilyRecord &r, int child, const ParentTie *toHusband, const ParentTie *toWife) {
        ChildEntry e;
        e.child = child;
        if (toHusband) {
            e.toHusband = toHusband->kind;
            e.outsideMarriageHusband = toHusband->outsideMarriage;
        }
        if (toWife) {
            e.toWife = toWife->kind;
            e.outsideMarriageWife = toWife->outsideMarriage;
        }
        r.children << e;
        r.childIds.insert(child);
        // The index is worked out from the pointer, so r has to be an element of m_records, which
        // both callers ensure.
        m_childRecordsOf[child] << (&r - m_records.data());
    };

    for (const Person &p : m_family.persons) {
        // Ties that repeat a parent with the same kind and flag are dropped, so one tie stands for
        // each of them.
        QList<const ParentTie *> open;
        for (const ParentTie *t : tiesOf.value(p.id)) {
            const bool same = std::any_of(open.cbegin(), open.cend(), [t](const ParentTie *o) {
                return o->parent == t->parent && o->kind == t->kind && o->outsideMarriage == t->outsideMarriage;
            });
            if (!same)
                open << t;
        }
        // Parents married to each other: the child joins their marriage.
        for (bool found = true; found;) {
            found = false;
            for (qsizetype a = 0; a < open.size() && !found; ++a) {
                for (const qsizetype i : m_recordsOf.value(open[a]->parent)) {
                    FamilyRecord &r = m_records[i];
                    if (!r.marriage || r.childIds.contains(p.id))
                        continue;
                    const int other = r.husband == open[a]->parent ? r.wife : r.husband;
                    const auto b = std::find_if(open.cbegin(), open.cend(),
                                                [other](const ParentTie *t) { return t->parent == other; });
                    if (b == open.cend())
                        continue;
                    // The tie whose parent is the record's husband goes to the husband's side,
                    // whichever of the two was found first.
                    const ParentTie *h = r.husband == open[a]->parent ? open[a] : *b;
                    const ParentTie *w = h == open[a] ? *b : open[a];
                    join(r, p.id, h, w);
                    open.removeOne(h);
                    open.removeOne(w);
                    found = true;
                    break;
                }
            }
        }
        // Other fathers and mothers in pairs, a tie of the same kind first; then those left alone.
        QList<const ParentTie *> fathers, mothers;
        for (const ParentTie *t : std::as_const(open))
            (sexOf(t->parent) == Sex::Female ? mothers : fathers) << t;
        // The first pass pairs fathers only with mothers whose tie has the same kind, the second
        // with any mother left: a blood father facing an adoptive and a blood mother is paired
        // with the blood one.
        for (const bool sameKind : {true, false}) {
            for (qsizetype f = 0; f < fathers.size();) {
                const auto m = std::find_if(mothers.cbegin(), mothers.cend(), [&](const ParentTie *t) {
                    return !sameKind || t->kind == fathers[f]->kind;
                });
                if (m == mothers.cend()) {
                    ++f;
                    continue;
                }
                const ParentTie *mother = *m;
                join(recordFor(fathers[f]->parent, mother->parent, false, p.id), p.id, fathers[f], mother);
                mothers.removeOne(mother);
                // f is not advanced, because removeAt moves the next father into position f.
                fathers.removeAt(f);
            }
        }
        // Parents left without a partner each get a record of their own with the other side empty.
        for (const ParentTie *t : std::as_const(fathers))
            join(recordFor(t->parent, 0, false, p.id), p.id, t, nullptr);
        for (const ParentTie *t : std::as_const(mothers))
            join(recordFor(0, t->parent, false, p.id), p.id, nullptr, t);
    }
    // Identifiers are given only once all records exist, in record order, so marriages come first
    // and the result does not depend on when a record was made.
    for (FamilyRecord &r : m_records)
        r.xref = freshXref(u"F"_s);
}

void Writer::header()
{
    line(0, "HEAD");
    line(1, "SOUR", u"Varzun"_s);
    line(2, "VERS", QString::fromLatin1(ProgramVersion::text));
    line(2, "NAME", u"Varzun"_s);
    // Today's date goes through GenealogyDate so it has the same GEDCOM form as every other date
    // in the file.
    line(1, "DATE",
         GenealogyDate::fromDay(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day())
             .gedcomText());
    // The submitter's identifier also comes from freshXref, so it cannot clash with a person's
    // kept identifier.
    const QString submitter = freshXref(u"U"_s);
    line(1, "SUBM", submitter);
    line(1, "GEDC");
    line(2, "VERS", u"5.5.1"_s);
    line(2, "FORM", u"LINEAGE-LINKED"_s);
    line(1, "CHAR", u"UTF-8"_s);
    line(1, "LANG", u"Turkish"_s);
    line(0, "SUBM", {}, submitter);
    line(1, "NAME", u"Varzun"_s);
}

void Writer::person(const Person &p)
{
    line(0, "INDI", {}, m_xrefs.value(p.id));
    // The last word as the surname, between the slashes GEDCOM marks it with.
    QStringList words = p.name.simplified().replace(u'/', u' ').split(u' ', Qt::SkipEmptyParts);
    if (words.size() > 1)
        words.last() = u'/' + words.last() + u'/';
    if (!words.isEmpty())
        text(1, "NAME", words.join(u' '));
    line(1, "SEX", p.sex == Sex::Male ? u"M"_s : p.sex == Sex::Female ? u"F"_s : u"U"_s);
    if (!p.birth.isEmpty())
        event(1, "BIRT", p.birth);
    // A dead person with no known death date is still written, as "DEAT Y".
    if (p.isDead())
        event(1, "DEAT", p.death);
    if (p.religion != Religion::Unspecified) {
        QString religion = p.religionText.simplified();
        // The person's own wording is kept only when it classifies back to the same religion, so
        // reading the file back gives the same Religion; otherwise the standard word is written.
        if (religion.isEmpty() || ReligionName::classify(religion) != p.religion)
            religion = ReligionName::word(p.religion);
        text(1, "RELI", religion);
    }
    if (!p.note.isEmpty())
        text(1, "NOTE", p.note);
    for (const qsizetype i : m_childRecordsOf.value(p.id)) {
        const FamilyRecord &r = m_records[i];
        line(1, "FAMC", r.xref);
        // The search always finds the child, because m_childRecordsOf lists only records that join
        // added him to.
        const ChildEntry &e =
            *std::find_if(r.children.cbegin(), r.children.cend(), [&](const ChildEntry &c) { return c.child == p.id; });
        // PEDI adopted is written only when every partner present in the record adopted the child;
        // mixed ties are carried by _FREL and _MREL under CHIL instead.
        const bool adoptedByHusband = r.husband == 0 || e.toHusband == ParentTieKind::Adoptive;
        const bool adoptedByWife = r.wife == 0 || e.toWife == ParentTieKind::Adoptive;
        if (adoptedByHusband && adoptedByWife)
            line(2, "PEDI", u"adopted"_s);
    }
    for (const qsizetype i : m_recordsOf.value(p.id))
        line(1, "FAMS", m_records[i].xref);
    // The person number is always written, so that the program can restore the same numbers when
    // it reads its own file.
    line(1, GedcomTags::personNumber, QString::number(p.id));
    // One line per person this one killed, each pointing at the victim's identifier.
    for (const int victim : m_victimsOf.value(p.id))
        line(1, GedcomTags::causedDeath, m_xrefs.value(victim));
    if (p.laterDeathRank > 0)
        line(1, GedcomTags::laterDeathRank, QString::number(p.laterDeathRank));
    const std::pair<bool, const char *> flags[] = {{p.placeholder, GedcomTags::placeholder},
                                                   {p.presumedAlive, GedcomTags::presumedAlive},
                                                   {p.unborn, GedcomTags::unborn},
                                                   {p.missing, GedcomTags::missing},
                                                   {p.sexUnsettled, GedcomTags::sexUnsettled}};
    for (const auto &[set, tag] : flags) {
        if (set)
            line(1, tag, u"Y"_s);
    }
}

void Writer::familyRecord(const FamilyRecord &r)
{
    line(0, "FAM", {}, r.xref);
    if (r.husband != 0)
        line(1, "HUSB", m_xrefs.value(r.husband));
    if (r.wife != 0)
        line(1, "WIFE", m_xrefs.value(r.wife));
    for (const ChildEntry &c : r.children) {
        line(1, "CHIL", m_xrefs.value(c.child));
        // Only adoptive ties are noted, and only toward a partner who is present; blood is what a
        // reader assumes without a note.
        if (r.husband != 0 && c.toHusband == ParentTieKind::Adoptive)
            line(2, GedcomTags::fatherRelation, u"Adopted"_s);
        if (r.wife != 0 && c.toWife == ParentTieKind::Adoptive)
            line(2, GedcomTags::motherRelation, u"Adopted"_s);
        if (c.outsideMarriageHusband || c.outsideMarriageWife) {
            line(2, GedcomTags::outsideMarriage,
                 c.outsideMarriageHusband && c.outsideMarriageWife ? u"BOTH"_s
                 : c.outsideMarriageHusband                        ? u"HUSB"_s
                                                                   : u"WIFE"_s);
        }
    }
    // A marriage record always gets MARR, as "MARR Y" when undated; DIV or ANUL follow only for a
    // marriage that ended that way.
    if (const Marriage *m = r.marriage) {
        event(1, "MARR", m->date);
        if (m->state == MarriageState::Divorced)
            event(1, "DIV", m->ended);
        else if (m->state == MarriageState::Annulled)
            event(1, "ANUL", m->ended);
    }
    if (r.notMarried)
        line(1, GedcomTags::notMarried, u"Y"_s);
}

QByteArray Writer::run()
{
    // The check comes first, so an invalid family throws before anything is built.
    check(m_family);
    m_xrefs = xrefs(m_family);
    // Person identifiers are reserved before any family or submitter identifier is made, so
    // freshXref never hands one out again.
    for (const QString &x : std::as_const(m_xrefs))
        m_taken.insert(x);
    // Families are grouped before persons are written because each INDI record needs its FAMC and
    // FAMS identifiers.
    groupFamilies();
    for (const Killing &k : m_family.killings)
        m_victimsOf[k.killer] << k.victim;
    m_out.reserve(qsizetype(m_family.persons.size()) * 200 + 1024);
    header();
    for (const Person &p : m_family.persons)
        person(p);
    for (const FamilyRecord &r : std::as_const(m_records))
        familyRecord(r);
    line(0, "TRLR");
    return m_out;
}

} // namespace

// Two passes: valid, distinct identifiers that persons already carry are kept first, so no
// generated one can take them; when two persons carry the same identifier, the first in order
// keeps it.
QHash<int, QString> xrefs(const Family &family)
{
    QHash<int, QString> result;
    QSet<QString> taken;
    for (const Person &p : family.persons) {
        if (GedcomXref::isValid(p.xref) && !taken.contains(p.xref)) {
            result.insert(p.id, p.xref);
            taken.insert(p.xref);
        }
    }
    for (const Person &p : family.persons) {
        if (result.contains(p.id))
            continue;
        // A person without a usable identifier gets "@I<id>@", or "@I<id>_<n>@" if that is taken:
        // id 5 beside a person who kept "@I5@" gets "@I5_1@".
        QString x = u"@I%1@"_s.arg(p.id);
        for (int n = 1; taken.contains(x); ++n)
            x = u"@I%1_%2@"_s.arg(p.id).arg(n);
        result.insert(p.id, x);
        taken.insert(x);
    }
    return result;
}

QByteArray write(const Family &family)
{
    return Writer(family).run();
}

void writeFile(const Family &family, const QString &path)
{
    // The bytes are built first, so an invalid family throws before the disk is touched.
    const QByteArray bytes = write(family);
    const QFileInfo target(path);
    if (target.isDir())
        throw VarzunError(
            GedcomTexts::writeFailed(path, QCoreApplication::translate("GedcomTexts", "Bu ad bir klasörün adı.")));
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        throw VarzunError(
            GedcomTexts::writeFailed(path, QCoreApplication::translate("GedcomTexts", "Klasör bulunamadı.")));
    // The temporary file sits in the target's own folder under a name with a leading dot;
    // QTemporaryFile replaces the XXXXXX.
    QTemporaryFile temporary(folder + u"/."_s + target.fileName() + u".XXXXXX"_s);
    // The temporary file is removed when this function leaves by a throw, so a failed write leaves
    // nothing behind.
    temporary.setAutoRemove(true);
    if (!temporary.open()) {
        // When the folder cannot be written, the reason given is the one FileReplace gives for
        // EACCES; otherwise it is a plain write failure, and the system's error text goes along as
        // detail.
        throw VarzunError(
            GedcomTexts::writeFailed(path, QFileInfo(folder).isWritable()
                                               ? QCoreApplication::translate("GedcomTexts", "Dosya yazılamadı.")
                                               : FileReplace::reasonFor(EACCES)),
            temporary.errorString());
    }
    // A short write or a failed flush counts as a failure, so the target is never replaced by a
    // partial file.
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        throw VarzunError(
            GedcomTexts::writeFailed(path, QCoreApplication::translate("GedcomTexts", "Dosya yazılamadı.")),
            temporary.errorString());
    // The file is closed so all its bytes are on disk before it takes the target's place.
    temporary.close();
    try {
        FileReplace::replace(temporary.fileName(), path);
    } catch (const VarzunError &e) {
        // The error from the replacement is given again with this file's head line, keeping its
        // detail.
        throw VarzunError(GedcomTexts::writeFailed(path, e.message()), e.detail());
    }
}

} // namespace GedcomWriter
