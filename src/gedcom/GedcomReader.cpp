/*
 * Reads a GEDCOM file into a Family with warnings about what was guessed, dropped or left unread.
 * run checks the size and character set and turns UTF-16 into UTF-8. parse then splits lines as
 * bytes, and addLine builds each record as a tree of Nodes. When a record ends, finishRecord hands
 * it to readHeader, readPerson, readFamily or the note list and counts the tags nobody read.
 * resolve then links pointers through m_index, numbers the persons and builds marriages, parent
 * ties and killings, with a final cycle check. Every refusal throws through fail, so a returned
 * import is whole.
 */
#include "GedcomReader.h"

#include "AncestryCycle.h"
#include "GedcomError.h"
#include "GedcomTags.h"
#include "GedcomTexts.h"
#include "ReligionName.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

// One line of a record, with the CONC and CONT lines under it already joined into its value.
struct Node
{
    QByteArray tag; // upper case
    // The bytes after the tag's single delimiter; a view into the file's bytes until a CONC or
    // CONT appends to it.
    QByteArray value;
    int level = 0;
    int line = 0;
    // Index in m_nodes of the line this one stands under; -1 only for the record's level-0 line.
    int parent = -1;
    // Children form a singly linked list through `next`, as indices into m_nodes with -1 for none;
    // lastChild lets addLine append a child without walking the list.
    int firstChild = -1;
    int lastChild = -1;
    int next = -1;
    bool used = false; // read by the program; what is not is counted as ignored
};

struct Pointer
{
    QByteArray target; // "@I1@"; empty for none
    // The file line of the pointer, from 1, for messages about what it points to.
    int line = 0;
    bool isSet() const { return !target.isEmpty(); }
};

// How a child stands to a parent, as a file says it.
enum class Relation
{
    // No word given: a later, less particular source may decide, and if none does the tie is
    // counted as blood.
    Unsaid,
    Blood,
    Adoptive,
    None // foster, step, guardianship, sealing: no parent tie
};

// FAM.CHIL with what stands under it.
struct ChildLink
{
    Pointer child;
    Relation toHusband = Relation::Unsaid; // _FREL
    Relation toWife = Relation::Unsaid;    // _MREL
    Relation toBoth = Relation::Unsaid;    // PEDI, where a program puts it here
    // Set from the program's outsideMarriage tag under CHIL, whose value names HUSB, WIFE or BOTH.
    bool outsideMarriageHusband = false;
    bool outsideMarriageWife = false;
};

struct PendingFamily
{
    int line = 0;
    Pointer husband;
    Pointer wife;
    QList<ChildLink> children;
    // From MARR N, a MARR TYPE saying unmarried or the program's own flags; such a family still
    // gives parent ties but no marriage.
    bool notMarried = false;
    // An annulment overrides a divorce whichever comes first in the record; see readFamily.
    MarriageState state = MarriageState::Standing;
    GenealogyDate date;
    GenealogyDate ended;
};

// INDI.FAMC with what stands under it.
struct FamilyLink
{
    Pointer family;
    int familyIndex = -1; // once the pointers are resolved
    Relation pedigree = Relation::Unsaid;
    Relation toHusband = Relation::Unsaid;
    Relation toWife = Relation::Unsaid;
};

// INDI.ADOP.FAMC: the family that adopted him, and which of its partners did.
struct Adoption
{
    Pointer family;
    int familyIndex = -1; // once the pointers are resolved
    // Both partners adopted unless an ADOP under the FAMC names only HUSB or only WIFE.
    bool byHusband = true;
    bool byWife = true;
};

struct NotePart
{
    QString text;
    Pointer note; // a NOTE record instead of text
};

struct PendingPerson
{
    Person person;
    int line = 0;
    QList<FamilyLink> childOf;
    QList<Pointer> spouseOf;
    QList<Adoption> adoptions;
    QList<Pointer> victims;
    QList<NotePart> notes;
    // Set only for a value in 1..100000000; hasNumberTag records the tag even when its value is
    // refused, which feeds the numbersIgnored warning.
    std::optional<int> number;
    bool hasNumberTag = false;
    // A DEAT other than "DEAT N"; a burial alone also makes the person dead, with a warning, in
    // resolve.
    bool died = false;
    bool buried = false;
};

enum class RecordKind
{
    Person,
    Family,
    Note,
    Other
};

struct RecordInfo
{
    RecordKind kind = RecordKind::Other;
    // Index into m_persons, m_families or m_notes by kind; -1 for any other record.
    int index = -1;
    // The record's level-0 line, named when a second record uses the same identifier.
    int line = 0;
};

constexpr int sink = -2; // a CONC or CONT line: what stands under it is not read

bool isTagChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// At least "@x@", with one "@" at each end and none between: "@@" and an escape such as
// "@#DJULIAN@" are not pointers.
bool isPointer(QByteArrayView v)
{
    return v.size() >= 3 && v.front() == '@' && v.back() == '@' && v[1] != '#' &&
           !v.sliced(1, v.size() - 2).contains('@');
}

// Tags that only keep the records' bookkeeping: not worth a word when they are skipped.
bool bookkeeping(const QByteArray &tag)
{
    return tag == "CHAN" || tag == "RIN" || tag == "_UID" || tag == "UID";
}

// A yes/no value of the program's own tags: empty or "Y" is yes.
std::optional<bool> flagOf(const QByteArray &value)
{
    // Case is ignored and Turkish yes/no words count too; any other value gives nullopt, which
    // ownFlag counts as unreadable without changing the flag.
    const QByteArray v = value.trimmed().toUpper();
    if (v.isEmpty() || v == "Y" || v == "YES" || v == "E" || v == "EVET")
        return true;
    if (v == "N" || v == "NO" || v == "H" || v == "HAYIR")
        return false;
    return std::nullopt;
}

class Reader
{
public:
    // A Reader holds the state of one file; read() makes a fresh one for every call.
    Reader(const QString &fileName, const GedcomReader::Limits &limits) : m_fileName(fileName), m_limits(limits) {}

    GedcomImport run(const QByteArray &bytes);

private:
    // Every refusal passes through here: the message names the file and the line (0 for the file
    // as a whole), and the throw ends the reading.
    [[noreturn]] void fail(GedcomFault fault, int line, const QString &reason) const
    {
        throw GedcomError(fault, line, GedcomTexts::readFailed(m_fileName, line, reason));
    }

    void parse(QByteArrayView data);
    void addLine(QByteArrayView line, int lineNo, QVarLengthArray<int, 100> &stack, int &previousLevel);
    void finishRecord();
    void registerRecord(RecordKind kind, int index);
    void readHeader();
    void readPerson();
    void readFamily();
    void countIgnored();
    void resolve();

    // Navigation in the current record; every node returned is marked as read.
    Node &node(int i) { return m_nodes[i]; }
    int child(int parent, const char *tag);
    // Unlike child(), this does not mark the nodes it visits: each caller sets `used` on the tags
    // it reads.
    template <typename F> void forEachChild(int parent, F f)
    {
        for (int c = m_nodes[parent].firstChild; c >= 0; c = m_nodes[c].next)
            f(c);
    }

    // Values as text: `plain` trimmed, `text` as written with the doubled "@" of GEDCOM made single.
    QString decoded(const QByteArray &bytes);
    QString plain(int i) { return decoded(m_nodes[i].value).trimmed(); }
    QString text(int i) { return decoded(m_nodes[i].value).replace(u"@@"_s, u"@"_s); }
    Pointer pointer(int i);
    Relation relation(int i);
    GenealogyDate event(int i);
    QString nameOf(int i);
    void ownFlag(int i, bool &flag);

    int personIndex(const Pointer &p) const;
    int familyIndex(const Pointer &p) const;
    int noteIndex(const Pointer &p) const;
    int recordIndex(const Pointer &p, RecordKind kind, const QString &kindName) const;
    QString label(int personIndex) const;

    QString m_fileName;
    GedcomReader::Limits m_limits;
    // Decides how values are decoded; after the UTF-16 conversion in run, decode reads them as
    // UTF-8.
    GedcomCharset m_charset = GedcomCharset::Utf8;
    GedcomImport m_result;

    QList<Node> m_nodes; // the record being read
    QByteArray m_xref;   // of the record being read: a view of the file's bytes
    // Level-0 records begun, HEAD included and TRLR not; while it is 0, parse still expects the
    // header line.
    int m_records = 0;
    // Set by TRLR; parse stops there, so anything after the trailer is never read.
    bool m_trailer = false;

    // Records by identifier. The keys point into the file's bytes, which outlive the reading.
    std::unordered_map<std::string_view, RecordInfo> m_index;
    QList<PendingPerson> m_persons;
    QList<PendingFamily> m_families;
    QList<QString> m_notes;
};

GedcomImport Reader::run(const QByteArray &bytes)
{
    // Checked before anything else, so an oversized buffer is refused without being scanned.
    if (bytes.size() > m_limits.fileBytes)
        fail(GedcomFault::TooLarge, 0, GedcomTexts::tooLarge(m_limits.fileBytes));
    const GedcomCharsets::Result detection = GedcomCharsets::detect(bytes);
    if (detection.unsupported)
        fail(GedcomFault::UnsupportedCharset, 0, GedcomTexts::unsupportedCharset(detection.detection.declared));
    m_result.charset = detection.detection;
    m_result.warnings.charsetGuessed = detection.detection.guessed;
    m_charset = detection.detection.charset;

    QByteArrayView data = bytes;
    QByteArray converted;
    if (m_charset == GedcomCharset::Utf16LE || m_charset == GedcomCharset::Utf16BE) {
        // UTF-16 is turned into UTF-8 whole, so that lines are split as bytes like every other set.
        QStringDecoder decoder(m_charset == GedcomCharset::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder(bytes);
        // The decoder puts replacement characters for broken units, so the file is still read; the
        // whole file counts as one invalid value.
        if (decoder.hasError())
            ++m_result.warnings.invalidCharacterValues;
        converted = text.toUtf8();
        data = converted;
    } else if (detection.detection.byteOrderMark) {
        // Outside UTF-16, detect reports a byte-order mark only for the three bytes of UTF-8,
        // which are skipped so that the first line starts with "0 HEAD".
        data = data.sliced(3);
    }
    // A guess of one record per 256 bytes, only to spare rehashing.
    m_index.reserve(size_t(data.size() / 256));
    parse(data);
    // All records are read first, because a pointer may name a record further down the file;
    // resolve links them afterwards.
    resolve();
    return std::move(m_result);
}

void Reader::parse(QByteArrayView data)
{
    // stack[level] holds the node index of the last line seen at that level, or sink, and addLine
    // finds a line's parent at stack[level - 1]. A level has at most two digits, so 100 slots
    // reach every one.
    QVarLengthArray<int, 100> stack(100, -1);
    // -1 so that the first line can only be level 0.
    int previousLevel = -1;
    int lineNo = 0;
    qsizetype pos = 0;
    const qsizetype size = data.size();
    const char *p = data.data();
    // Lines end in CR, LF, CR LF or LF CR; the pair the first line ends in counts as one ending throughout.
    bool lfcr = false;
    bool firstEnding = true;
    while (pos < size && !m_trailer) {
        qsizetype end = pos;
        while (end < size && p[end] != '\n' && p[end] != '\r')
            ++end;
        ++lineNo;
        const QByteArrayView raw(p + pos, end - pos);
        if (end < size) {
            // CR LF is always one ending; LF CR only when the first line ended with LF CR. In a
            // file of LF endings, "\n\r" ends a line and the CR then ends an empty one, which is
            // skipped as blank but still counted in lineNo.
            const bool pair = end + 1 < size && ((p[end] == '\r' && p[end + 1] == '\n') ||
                                                 (p[end] == '\n' && p[end + 1] == '\r' && (lfcr || firstEnding)));
            if (firstEnding)
                lfcr = p[end] == '\n' && pair;
            firstEnding = false;
            pos = end + (pair ? 2 : 1);
        } else {
            pos = end;
        }
        // Blank lines may come first; the first line with text must be "0 HEAD", compared with its
        // blanks simplified, so "0  HEAD" passes too.
        if (m_records == 0 && !raw.trimmed().isEmpty()) {
            const QByteArray first = raw.first(qMin(raw.size(), qsizetype(64))).toByteArray().simplified();
            if (first != "0 HEAD" && !first.startsWith("0 HEAD "))
                fail(GedcomFault::NotGedcom, lineNo, GedcomTexts::notGedcom());
        }
        // Measured with the leading blanks, before they are cut off.
        if (raw.size() > m_limits.lineBytes)
            fail(GedcomFault::LineTooLong, lineNo, GedcomTexts::lineTooLong(m_limits.lineBytes));
        qsizetype from = 0;
        while (from < raw.size() && isBlank(raw[from]))
            ++from;
        const QByteArrayView line = raw.sliced(from);
        // Blank lines, and the end-of-file mark of old DOS programs.
        if (line.isEmpty() || line == "\x1A")
            continue;
        addLine(line, lineNo, stack, previousLevel);
    }
    // The file held no record at all, only blank lines or nothing.
    if (m_records == 0)
        fail(GedcomFault::NotGedcom, 0, GedcomTexts::notGedcom());
    // After a TRLR the nodes are already empty; without one the last record is still read, so its
    // own errors are raised before Truncated.
    finishRecord();
    if (!m_trailer)
        fail(GedcomFault::Truncated, lineNo, GedcomTexts::truncated());
}

void Reader::addLine(QByteArrayView line, int lineNo, QVarLengthArray<int, 100> &stack, int &previousLevel)
{
    // level [@xref@] tag [value]
    qsizetype i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    // A level is one or two digits followed by a blank or the end of the line: "01" is 1, while
    // "100" or "1A" is refused.
    if (i == 0 || i > 2 || (i < line.size() && !isBlank(line[i])))
        fail(GedcomFault::BadLevel, lineNo, GedcomTexts::badLevel());
    const int level = line.first(i).toInt();
    // A line may go at most one level deeper than the line before: after level 1 a level 3 is
    // refused, while any shallower level is allowed.
    if (level > previousLevel + 1)
        fail(GedcomFault::BadLevel, lineNo, GedcomTexts::levelJump(level, previousLevel));
    while (i < line.size() && isBlank(line[i]))
        ++i;
    QByteArrayView xref;
    if (i < line.size() && line[i] == '@') {
        qsizetype end = i;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        xref = line.sliced(i, end - i);
        if (!isPointer(xref))
            fail(GedcomFault::BadXref, lineNo, GedcomTexts::badXref(QString::fromLatin1(xref)));
        i = end;
        while (i < line.size() && isBlank(line[i]))
            ++i;
    }
    const qsizetype tagStart = i;
    while (i < line.size() && isTagChar(line[i]))
        ++i;
    // Nothing after the level and identifier: blanks were skipped, so an empty tag can only mean
    // the end of the line.
    if (i == line.size() && i == tagStart)
        fail(GedcomFault::MissingTag, lineNo, GedcomTexts::missingTag());
    // A tag must end at a blank or the end of the line: in "NAME:" or a word with a letter outside
    // ASCII, the whole word is reported as a bad tag.
    if (i < line.size() && !isBlank(line[i])) {
        qsizetype end = i;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        fail(GedcomFault::MissingTag, lineNo,
             GedcomTexts::badTag(decoded(line.sliced(tagStart, end - tagStart).toByteArray())));
    }
    // Tags longer than 31 characters are refused, with their first 31 shown.
    if (i - tagStart > 31)
        fail(GedcomFault::MissingTag, lineNo,
             GedcomTexts::badTag(QString::fromLatin1(line.sliced(tagStart, 31)) + u'…'));
    // Tags and values point into the file's bytes, which outlive the reading: no copy per line. A text
    // continued by CONC or CONT gets its own bytes when it grows.
    const QByteArrayView tagView = line.sliced(tagStart, i - tagStart);
    // A tag already in upper case shares the file's bytes; only one with lower-case letters is
    // copied to upper case.
    const bool upper = std::none_of(tagView.begin(), tagView.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const QByteArray tag =
        upper ? QByteArray::fromRawData(tagView.data(), tagView.size()) : tagView.toByteArray().toUpper();
    // One delimiter, then the value exactly as written (a continued text keeps its blanks).
    const QByteArrayView value = i < line.size() ? line.sliced(i + 1) : QByteArrayView();
    // Set for CONC, CONT and sunk lines too, so the level check always compares with the line just
    // before.
    previousLevel = level;

    // A level-0 line closes the record before it, so each record is read whole once its last line
    // has been seen.
    if (level == 0) {
        finishRecord();
        if (tag == "TRLR") {
            m_trailer = true;
            return;
        }
        if (++m_records > m_limits.records)
            fail(GedcomFault::TooManyRecords, lineNo, GedcomTexts::tooManyRecords(m_limits.records));
        m_nodes.clear();
        // Empty when the record has no identifier: registerRecord then skips it, and no pointer
        // can reach it.
        m_xref = QByteArray::fromRawData(xref.data(), xref.size());
        Node n;
        n.tag = tag;
        n.value = QByteArray::fromRawData(value.data(), value.size());
        n.line = lineNo;
        // The record's own line counts as read, so countIgnored judges only what stands under it.
        n.used = true;
        m_nodes.append(std::move(n));
        // The record line is node 0, the parent of every level-1 line.
        stack[0] = 0;
        return;
    }
    // Valid because a line is at most one level deeper than the previous one, so the slot was
    // written earlier in this record.
    const int parent = stack[level - 1];
    // Lines under a CONC or CONT, at any depth, inherit sink and are dropped.
    if (parent == sink) {
        stack[level] = sink;
        return;
    }
    // CONT starts a new line of the text and CONC continues the same one; appending copies the
    // owner's value out of the file's bytes.
    if (tag == "CONC" || tag == "CONT") {
        Node &owner = m_nodes[parent];
        // The +1 allows for the newline a CONT adds.
        if (owner.value.size() + value.size() + 1 > m_limits.valueBytes)
            fail(GedcomFault::ValueTooLong, lineNo, GedcomTexts::valueTooLong(m_limits.valueBytes));
        if (tag == "CONT")
            owner.value += '\n';
        owner.value += value;
        // A CONC or CONT becomes no node, so nothing can hang under it.
        stack[level] = sink;
        return;
    }
    // Counts the nodes of the record, its level-0 line included.
    if (m_nodes.size() >= m_limits.recordLines)
        fail(GedcomFault::RecordTooLarge, lineNo, GedcomTexts::recordTooLarge(m_limits.recordLines));
    Node n;
    n.tag = tag;
    n.value = QByteArray::fromRawData(value.data(), value.size());
    n.level = level;
    n.line = lineNo;
    n.parent = parent;
    const int index = int(m_nodes.size());
    Node &owner = m_nodes[parent];
    if (owner.lastChild >= 0)
        m_nodes[owner.lastChild].next = index;
    else
        owner.firstChild = index;
    owner.lastChild = index;
    m_nodes.append(std::move(n));
    stack[level] = index;
}

void Reader::registerRecord(RecordKind kind, int index)
{
    // A record without an identifier cannot be pointed to, so it is not indexed and cannot clash.
    if (m_xref.isEmpty())
        return;
    // The key views the file's bytes through m_xref (made by fromRawData), so it stays valid after
    // m_xref moves to the next record.
    const auto [it, added] = m_index.try_emplace(std::string_view(m_xref.constData(), size_t(m_xref.size())),
                                                 RecordInfo{kind, index, m_nodes[0].line});
    // The message names the line of the record that first used the identifier.
    if (!added)
        fail(GedcomFault::DuplicateRecord, m_nodes[0].line,
             GedcomTexts::duplicateRecord(decoded(m_xref), it->second.line));
}

void Reader::finishRecord()
{
    if (m_nodes.isEmpty())
        return;
    const QByteArray &tag = m_nodes[0].tag;
    // HEAD is not registered, and its unread tags are not counted.
    if (tag == "HEAD") {
        readHeader();
    } else if (tag == "INDI") {
        // The index is the size before reading, which is where readPerson appends the person; the
        // same holds for families and notes.
        registerRecord(RecordKind::Person, int(m_persons.size()));
        readPerson();
        countIgnored();
    } else if (tag == "FAM") {
        registerRecord(RecordKind::Family, int(m_families.size()));
        readFamily();
        countIgnored();
    } else if (tag == "NOTE") {
        registerRecord(RecordKind::Note, int(m_notes.size()));
        // The NOTE record's own value, with its CONC and CONT lines joined.
        m_notes << text(0);
        countIgnored();
    } else {
        registerRecord(RecordKind::Other, -1);
        // SUBM and SUBN pass without remark; any other record counts as a single ignored tag,
        // since its contents stand under an unread line.
        if (tag != "SUBM" && tag != "SUBN") {
            m_nodes[0].used = false;
            countIgnored();
        }
    }
    m_nodes.clear();
}

void Reader::countIgnored()
{
    GedcomWarnings &w = m_result.warnings;
    for (qsizetype i = 0; i < m_nodes.size(); ++i) {
        const Node &n = m_nodes[i];
        // Only the top unread line of a branch counts: lines under an unread line are skipped, so
        // an unread "1 EVEN" with its DATE and PLAC counts once.
        if (n.used || (n.parent >= 0 && !m_nodes[n.parent].used) || bookkeeping(n.tag))
            continue;
        ++w.ignoredTags;
        const QString tag = QString::fromLatin1(n.tag);
        // A hostile file could bring a million tags of its own: the table keeps the first few hundred.
        if (w.ignoredByTag.contains(tag) || w.ignoredByTag.size() < 200)
            ++w.ignoredByTag[tag];
    }
}

int Reader::child(int parent, const char *tag)
{
    for (int c = m_nodes[parent].firstChild; c >= 0; c = m_nodes[c].next) {
        if (m_nodes[c].tag == tag) {
            m_nodes[c].used = true;
            return c;
        }
    }
    return -1;
}

QString Reader::decoded(const QByteArray &bytes)
{
    bool invalid = false;
    QString s = GedcomCharsets::decode(bytes, m_charset, invalid);
    // One count per decoded value with bad bytes, however many bytes are bad.
    if (invalid)
        ++m_result.warnings.invalidCharacterValues;
    return s;
}

Pointer Reader::pointer(int i)
{
    const QByteArray v = m_nodes[i].value.trimmed();
    // Gives an unset pointer, which every caller drops; any other value that is not a pointer
    // refuses the file.
    if (v == "@VOID@") // GEDCOM 7's pointer to nothing
        return {};
    if (!isPointer(v))
        fail(GedcomFault::BadXref, m_nodes[i].line, GedcomTexts::badXref(decoded(v)));
    return {v, m_nodes[i].line};
}

Relation Reader::relation(int i)
{
    // "Birth" is blood, "adopted" adoptive, "Step" no tie; an unknown word such as "legal" counts
    // as blood and raises unknownRelations.
    const QString v = plain(i).toLower();
    if (v.isEmpty() || v == u"unknown"_s)
        return Relation::Unsaid;
    if (v == u"birth"_s || v == u"natural"_s || v == u"biological"_s || v == u"blood"_s)
        return Relation::Blood;
    if (v.startsWith(u"adopt"_s))
        return Relation::Adoptive;
    if (v.startsWith(u"foster"_s) || v.startsWith(u"step"_s) || v == u"sealing"_s || v == u"guardian"_s ||
        v == u"sponsored"_s)
        return Relation::None;
    ++m_result.warnings.unknownRelations;
    return Relation::Blood;
}

GenealogyDate Reader::event(int i)
{
    GenealogyDate date;
    const int d = child(i, "DATE");
    if (d < 0)
        return date;
    date = GenealogyDate::parse(plain(d));
    // An empty DATE raises no warning; text that parses to something not known does.
    if (!date.isEmpty() && !date.isKnown())
        ++m_result.warnings.unreadableDates;
    // TIME may stand under DATE or beside it under the event, and is used only on an exact day:
    // "14:05:30" gives minute 845, while "14" alone is dropped because minuteOk stays false.
    int t = child(d, "TIME");
    if (t < 0)
        t = child(i, "TIME");
    if (t >= 0 && date.isExactDay()) {
        const QStringList parts = plain(t).split(u':');
        bool hourOk = false, minuteOk = false;
        const int hour = parts.value(0).toInt(&hourOk);
        const int minute = parts.size() >= 2 ? parts[1].left(2).toInt(&minuteOk) : 0;
        if (hourOk && minuteOk && hour >= 0 && hour < 24 && minute >= 0 && minute < 60)
            date.setMinuteOfDay(hour * 60 + minute);
    }
    return date;
}

QString Reader::nameOf(int i)
{
    // "Ahmet /Yılmaz/": the slashes only mark the surname.
    QString name = text(i).replace(u'/', u' ').simplified();
    QStringList parts;
    // The pieces are read, and so marked used, even when NAME's own value wins, so they are not
    // counted as ignored.
    for (const char *tag : {"NPFX", "GIVN", "SPFX", "SURN", "NSFX"}) {
        const int c = child(i, tag);
        if (c >= 0)
            parts << text(c).replace(u',', u' ').replace(u'/', u' ').simplified();
    }
    // Pieces are used only when NAME has no value, in the order prefix, given, surname prefix,
    // surname, suffix; commas inside a piece become blanks.
    if (name.isEmpty())
        name = parts.join(u' ').simplified();
    return name;
}

void Reader::ownFlag(int i, bool &flag)
{
    // Marked read even when the value is unreadable, so the tag is warned of once, not also
    // counted as ignored.
    m_nodes[i].used = true;
    if (const std::optional<bool> f = flagOf(m_nodes[i].value))
        flag = *f;
    else
        ++m_result.warnings.unreadableOwnTags;
}

void Reader::readHeader()
{
    // The header gives only the writing program (SOUR.NAME, else SOUR's own value) and GEDC.VERS;
    // its CHAR was already read from the raw bytes by detect.
    const int source = child(0, "SOUR");
    if (source >= 0) {
        const int name = child(source, "NAME");
        m_result.sourceProgram = name >= 0 ? plain(name) : plain(source);
    }
    const int gedc = child(0, "GEDC");
    if (gedc >= 0) {
        const int vers = child(gedc, "VERS");
        if (vers >= 0)
            m_result.version = plain(vers);
    }
}

void Reader::readPerson()
{
    PendingPerson pp;
    pp.line = m_nodes[0].line;
    pp.person.xref = decoded(m_xref);
    Person &person = pp.person;
    // Only the first NAME, SEX, BIRT and RELI are taken; later ones stay unread and are counted as
    // ignored.
    bool named = false, sexed = false, born = false, religious = false;
    forEachChild(0, [&](int c) {
        Node &n = m_nodes[c];
        const QByteArray &tag = n.tag;
        if (tag == "NAME" && !named) {
            n.used = named = true;
            person.name = nameOf(c);
        } else if (tag == "SEX" && !sexed) {
            n.used = sexed = true;
            const QString v = plain(c).toUpper();
            // Anything else, such as "U", is unknown.
            person.sex = v == u"M"_s || v == u"MALE"_s     ? Sex::Male
                         : v == u"F"_s || v == u"FEMALE"_s ? Sex::Female
                                                           : Sex::Unknown;
        } else if (tag == "BIRT" && !born) {
            n.used = born = true;
            person.birth = event(c);
        } else if (tag == "DEAT" && !pp.died) {
            // A "DEAT N" leaves pp.died false, so a later DEAT can still give the death.
            n.used = true;
            // "DEAT N" is not a death; "DEAT Y", an empty DEAT and a DEAT with a date are.
            if (n.value.trimmed().toUpper() != "N") {
                pp.died = true;
                person.death = event(c);
            }
        } else if (tag == "BURI" || tag == "CREM") {
            // Every BURI and CREM is marked read; they only make the person dead, in resolve, when
            // no DEAT does.
            n.used = true;
            if (n.value.trimmed().toUpper() != "N")
                pp.buried = true;
        } else if (tag == "RELI" && !religious) {
            n.used = religious = true;
            const QString words = text(c).simplified();
            person.religion = ReligionName::classify(words);
            // The program's own words are not kept: they are what it writes anyway.
            if (words != ReligionName::word(person.religion))
                person.religionText = words;
        } else if (tag == "NOTE") {
            n.used = true;
            // Note pointers are resolved in resolve, once every NOTE record is known.
            if (isPointer(n.value.trimmed()))
                pp.notes << NotePart{{}, pointer(c)};
            else
                pp.notes << NotePart{text(c), {}};
        } else if (tag == "FAMC") {
            n.used = true;
            FamilyLink link;
            link.family = pointer(c);
            if (const int pedi = child(c, "PEDI"); pedi >= 0)
                link.pedigree = relation(pedi);
            if (const int f = child(c, GedcomTags::fatherRelation); f >= 0)
                link.toHusband = relation(f);
            if (const int m = child(c, GedcomTags::motherRelation); m >= 0)
                link.toWife = relation(m);
            // A FAMC pointing to @VOID@ adds nothing.
            if (link.family.isSet())
                pp.childOf << link;
        } else if (tag == "FAMS") {
            n.used = true;
            if (const Pointer f = pointer(c); f.isSet())
                pp.spouseOf << f;
        } else if (tag == "ADOP") {
            n.used = true;
            // An ADOP without FAMC is marked read but adds nothing.
            if (const int famc = child(c, "FAMC"); famc >= 0) {
                Adoption a;
                a.family = pointer(famc);
                if (const int by = child(famc, "ADOP"); by >= 0) {
                    const QString who = plain(by).toUpper();
                    // "HUSB" makes only the husband adoptive and "WIFE" only the wife; "BOTH" or
                    // any other value keeps both.
                    a.byHusband = who != u"WIFE"_s;
                    a.byWife = who != u"HUSB"_s;
                }
                if (a.family.isSet())
                    pp.adoptions << a;
            }
        } else if (tag == GedcomTags::personNumber) {
            // A refused value keeps hasNumberTag set, which makes resolve fall back to the file's
            // order with a warning.
            n.used = pp.hasNumberTag = true;
            bool ok = false;
            const int number = n.value.trimmed().toInt(&ok);
            if (ok && number > 0 && number <= 100000000)
                pp.number = number;
        } else if (tag == GedcomTags::causedDeath) {
            n.used = true;
            if (const Pointer v = pointer(c); v.isSet())
                pp.victims << v;
        } else if (tag == GedcomTags::laterDeathRank) {
            n.used = true;
            bool ok = false;
            const int rank = n.value.trimmed().toInt(&ok);
            // A rank outside 1..1000000 is dropped with a warning.
            if (ok && rank > 0 && rank <= 1000000)
                person.laterDeathRank = rank;
            else
                ++m_result.warnings.unreadableOwnTags;
        } else if (tag == GedcomTags::placeholder) {
            ownFlag(c, person.placeholder);
        } else if (tag == GedcomTags::presumedAlive) {
            ownFlag(c, person.presumedAlive);
        } else if (tag == GedcomTags::unborn) {
            ownFlag(c, person.unborn);
        } else if (tag == GedcomTags::missing) {
            ownFlag(c, person.missing);
        } else if (tag == GedcomTags::sexUnsettled) {
            ownFlag(c, person.sexUnsettled);
        }
    });
    // Only DEAT decides here; a burial without a death is applied in resolve.
    person.dead = pp.died;
    m_persons << std::move(pp);
}

void Reader::readFamily()
{
    PendingFamily pf;
    pf.line = m_nodes[0].line;
    // A second HUSB or WIFE pointer is dropped; the family counts once in extraPartners however
    // many there are.
    bool extra = false, married = false, divorced = false, annulled = false;
    forEachChild(0, [&](int c) {
        Node &n = m_nodes[c];
        const QByteArray &tag = n.tag;
        if (tag == "HUSB" || tag == "WIFE") {
            n.used = true;
            Pointer &slot = tag == "HUSB" ? pf.husband : pf.wife;
            const Pointer p = pointer(c);
            // The first set pointer fills the slot; @VOID@ never counts as one.
            if (slot.isSet() && p.isSet())
                extra = true;
            else if (p.isSet())
                slot = p;
        } else if (tag == "CHIL") {
            n.used = true;
            ChildLink link;
            link.child = pointer(c);
            if (const int f = child(c, GedcomTags::fatherRelation); f >= 0)
                link.toHusband = relation(f);
            if (const int m = child(c, GedcomTags::motherRelation); m >= 0)
                link.toWife = relation(m);
            if (const int pedi = child(c, "PEDI"); pedi >= 0)
                link.toBoth = relation(pedi);
            if (const int outside = child(c, GedcomTags::outsideMarriage); outside >= 0) {
                const QString who = plain(outside).toUpper();
                link.outsideMarriageHusband = who == u"HUSB"_s || who == u"BOTH"_s;
                link.outsideMarriageWife = who == u"WIFE"_s || who == u"BOTH"_s;
                if (!link.outsideMarriageHusband && !link.outsideMarriageWife)
                    ++m_result.warnings.unreadableOwnTags;
            }
            if (link.child.isSet())
                pf.children << link;
        } else if (tag == "MARR" && !married) {
            n.used = married = true;
            if (n.value.trimmed().toUpper() == "N")
                pf.notMarried = true;
            // The date is kept even for an unmarried family, though no marriage is made of it.
            pf.date = event(c);
            if (const int type = child(c, "TYPE"); type >= 0) {
                const QString t = plain(type).toLower();
                if (t.contains(u"unmarried"_s) || t.contains(u"not married"_s) || t.contains(u"evli değil"_s))
                    pf.notMarried = true;
            }
        } else if ((tag == "DIV" && !divorced) || (tag == "ANUL" && !annulled)) {
            n.used = true;
            (tag == "DIV" ? divorced : annulled) = true;
            // "DIV N": the file says there was no divorce.
            if (n.value.trimmed().toUpper() != "N") {
                const GenealogyDate when = event(c);
                // An annulment overrides a divorce in either order, a divorce never overrides an
                // annulment; a second DIV or ANUL stays unread.
                if (tag == "ANUL" || pf.state != MarriageState::Annulled) {
                    pf.state = tag == "ANUL" ? MarriageState::Annulled : MarriageState::Divorced;
                    pf.ended = when;
                }
            }
        } else if (tag == GedcomTags::notMarried || tag == GedcomTags::brothersKeeperNotMarried) {
            bool flag = false;
            ownFlag(c, flag);
            // The flags can only set notMarried: a "N" value does not clear an earlier MARR N.
            pf.notMarried = pf.notMarried || flag;
        } else if (tag == GedcomTags::marriageStatus) {
            // Read by its words; a value matching none, or "divorced" after a DIV or ANUL, stays
            // unread and is counted as ignored.
            const QString s = plain(c).toLower();
            if (s.contains(u"never married"_s) || s.contains(u"not married"_s) || s.contains(u"unmarried"_s)) {
                n.used = pf.notMarried = true;
            } else if (s.contains(u"divorced"_s) && pf.state == MarriageState::Standing) {
                n.used = true;
                pf.state = MarriageState::Divorced;
            } else if (s.contains(u"annul"_s)) {
                n.used = true;
                pf.state = MarriageState::Annulled;
            }
        }
    });
    if (extra)
        ++m_result.warnings.extraPartners;
    m_families << std::move(pf);
}

int Reader::recordIndex(const Pointer &p, RecordKind kind, const QString &kindName) const
{
    const auto found = m_index.find(std::string_view(p.target.constData(), size_t(p.target.size())));
    // Both refusals point to the line of the pointer, not of any record.
    if (found == m_index.cend())
        fail(GedcomFault::MissingRecord, p.line, GedcomTexts::missingRecord(QString::fromLatin1(p.target)));
    if (found->second.kind != kind)
        fail(GedcomFault::WrongRecord, p.line, GedcomTexts::wrongRecord(QString::fromLatin1(p.target), kindName));
    return found->second.index;
}

int Reader::personIndex(const Pointer &p) const
{
    return recordIndex(p, RecordKind::Person, GedcomTexts::kindPerson());
}

int Reader::familyIndex(const Pointer &p) const
{
    return recordIndex(p, RecordKind::Family, GedcomTexts::kindFamily());
}

int Reader::noteIndex(const Pointer &p) const
{
    return recordIndex(p, RecordKind::Note, GedcomTexts::kindNote());
}

QString Reader::label(int personIndex) const
{
    const Person &p = m_persons[personIndex].person;
    return GedcomTexts::personLabel(p.name, p.xref, p.id);
}

void Reader::resolve()
{
    GedcomWarnings &warnings = m_result.warnings;
    Family &family = m_result.family;

    // Numbers: the program's own where a file it wrote gives one to everybody, else the file's order.
    bool numbered = !m_persons.isEmpty();
    bool anyNumberTag = false;
    QSet<int> numbers;
    for (const PendingPerson &pp : std::as_const(m_persons)) {
        anyNumberTag = anyNumberTag || pp.hasNumberTag;
        if (!pp.number || numbers.contains(*pp.number))
            numbered = false;
        else
            numbers.insert(*pp.number);
    }
    warnings.numbersIgnored = anyNumberTag && !numbered;
    for (qsizetype i = 0; i < m_persons.size(); ++i)
        m_persons[i].person.id = numbered ? *m_persons[i].number : int(i) + 1;

    // Persons, with their notes and what their own records say of their families.
    QList<QList<qsizetype>> childOfFamily(m_families.size()); // persons naming a family in FAMC
    for (qsizetype i = 0; i < m_persons.size(); ++i) {
        PendingPerson &pp = m_persons[i];
        QStringList notes;
        for (const NotePart &part : std::as_const(pp.notes))
            notes << (part.note.isSet() ? m_notes[noteIndex(part.note)] : part.text);
        pp.person.note = notes.join(u'\n');
        if (pp.buried && !pp.died) {
            pp.person.dead = true;
            ++warnings.buriedWithoutDeath;
        }
        // FAMS pointers are only checked; the family record's HUSB and WIFE alone make the
        // marriage.
        for (const Pointer &f : std::as_const(pp.spouseOf))
            familyIndex(f);
        for (Adoption &a : pp.adoptions)
            a.familyIndex = familyIndex(a.family);
        for (FamilyLink &link : pp.childOf) {
            link.familyIndex = familyIndex(link.family);
            // Kept so that each family can also take the children whom only their own record
            // names.
            childOfFamily[link.familyIndex] << i;
        }
        // Appended in file order, after the note and burial are settled.
        family.persons << pp.person;
    }

    // The first FAMC of that person naming that family, or null.
    auto familyLinkOf = [&](qsizetype person, qsizetype fam) -> const FamilyLink * {
        for (const FamilyLink &link : m_persons[person].childOf) {
            if (link.familyIndex == fam)
                return &link;
        }
        return nullptr;
    };
    auto adoptionOf = [&](qsizetype person, qsizetype fam) -> const Adoption * {
        for (const Adoption &a : m_persons[person].adoptions) {
            if (a.familyIndex == fam)
                return &a;
        }
        return nullptr;
    };

    QList<int> tieLines;
    // A tie once per parent, child and kind (numbers stay below 2^30).
    QSet<quint64> tieKeys;
    for (qsizetype f = 0; f < m_families.size(); ++f) {
        const PendingFamily &pf = m_families[f];
        const int husband = pf.husband.isSet() ? personIndex(pf.husband) : -1;
        const int wife = pf.wife.isSet() ? personIndex(pf.wife) : -1;
        // Refused at the line of the WIFE pointer.
        if (husband >= 0 && husband == wife)
            fail(GedcomFault::SelfMarriage, pf.wife.line, GedcomTexts::selfMarriage(label(husband)));
        // Ties are still made below when the family is unmarried or has one partner.
        if (husband >= 0 && wife >= 0 && !pf.notMarried) {
            family.marriages << Marriage{m_persons[husband].person.id, m_persons[wife].person.id, pf.state, pf.date,
                                         pf.ended};
        }
        // The children the family record lists, then those whose own record alone names the family.
        struct Member
        {
            qsizetype person;
            const ChildLink *link;
            int line;
        };
        QList<Member> members;
        // A child listed twice, or by both the family and his own record, becomes one member.
        QSet<qsizetype> listed;
        for (const ChildLink &link : pf.children) {
            const qsizetype c = personIndex(link.child);
            if (!listed.contains(c)) {
                listed.insert(c);
                members << Member{c, &link, link.child.line};
            }
        }
        for (const qsizetype c : std::as_const(childOfFamily[f])) {
            if (!listed.contains(c)) {
                listed.insert(c);
                const FamilyLink *link = familyLinkOf(c, f);
                // A child named only by his own record points to his FAMC line, or else to his
                // record's.
                members << Member{c, nullptr, link ? link->family.line : m_persons[c].line};
            }
        }
        for (const Member &m : std::as_const(members)) {
            const FamilyLink *famc = familyLinkOf(m.person, f);
            const Adoption *adoption = adoptionOf(m.person, f);
            // Each partner is judged apart, so a child can be blood to the husband and adoptive to
            // the wife.
            for (const bool isHusband : {true, false}) {
                const int parent = isHusband ? husband : wife;
                if (parent < 0)
                    continue;
                // The most particular word decides: the parent's own relation in the family record,
                // then in the child's record, then the pedigree of the link, then an adoption event.
                Relation r = Relation::Unsaid;
                if (m.link)
                    r = isHusband ? m.link->toHusband : m.link->toWife;
                if (r == Relation::Unsaid && famc)
                    r = isHusband ? famc->toHusband : famc->toWife;
                if (r == Relation::Unsaid && famc)
                    r = famc->pedigree;
                if (r == Relation::Unsaid && m.link)
                    r = m.link->toBoth;
                // An adoption event applies only where no word was given for this parent: with
                // "ADOP HUSB" and nothing else, the wife's tie stays blood.
                if (r == Relation::Unsaid && adoption && (isHusband ? adoption->byHusband : adoption->byWife))
                    r = Relation::Adoptive;
                if (r == Relation::None) {
                    ++warnings.droppedTies;
                    continue;
                }
                // A child who is also a partner of the family would be his own parent; refused at
                // once with a chain of one step.
                if (parent == m.person) {
                    fail(GedcomFault::AncestryCycle, m.line,
                         GedcomTexts::ancestryCycle(label(parent) + u" → "_s + label(parent)));
                }
                ParentTie tie;
                tie.parent = m_persons[parent].person.id;
                tie.child = m_persons[m.person].person.id;
                tie.kind = r == Relation::Adoptive ? ParentTieKind::Adoptive : ParentTieKind::Blood;
                tie.outsideMarriage =
                    m.link && (isHusband ? m.link->outsideMarriageHusband : m.link->outsideMarriageWife);
                // Parent id in the high 32 bits, child id shifted by one, kind in the lowest bit:
                // parent 3, child 7, adoptive gives (3 << 32) | 15.
                const quint64 key = (quint64(tie.parent) << 32) | (quint64(tie.child) << 1) |
                                    (tie.kind == ParentTieKind::Adoptive ? 1u : 0u);
                // The same tie from two families or two records is kept once; a blood and an
                // adoptive tie of one pair are both kept.
                if (tieKeys.contains(key))
                    continue;
                tieKeys.insert(key);
                family.parentTies << tie;
                // tieLines runs parallel to parentTies, so the cycle's tie index finds its line.
                tieLines << m.line;
            }
        }
    }

    QSet<QPair<int, int>> killingKeys;
    for (qsizetype i = 0; i < m_persons.size(); ++i) {
        for (const Pointer &v : std::as_const(m_persons[i].victims)) {
            const int victim = personIndex(v);
            // A person named as his own victim is dropped with a warning; a repeated pair is kept
            // once.
            if (victim == i) {
                ++warnings.unreadableOwnTags;
                continue;
            }
            const QPair<int, int> key{m_persons[i].person.id, m_persons[victim].person.id};
            if (!killingKeys.contains(key)) {
                killingKeys.insert(key);
                family.killings << Killing{key.first, key.second};
            }
        }
    }

    // Run last, over all ties; labels are found by id, since ids may be the file's own numbers.
    if (const std::optional<AncestryCycle> cycle = findAncestryCycle(family.parentTies)) {
        QHash<int, qsizetype> byId;
        for (qsizetype i = 0; i < m_persons.size(); ++i)
            byId.insert(m_persons[i].person.id, i);
        QStringList chain;
        for (const int id : cycle->chain)
            chain << label(int(byId.value(id)));
        // The line of the child link whose tie closed the cycle.
        fail(GedcomFault::AncestryCycle, tieLines[cycle->tie], GedcomTexts::ancestryCycle(chain.join(u" → "_s)));
    }
}

} // namespace

QStringList GedcomWarnings::messages(GedcomCharset charset) const
{
    QStringList lines;
    // The warnings come in this fixed order, each only when it occurred.
    if (charsetGuessed)
        lines << GedcomTexts::charsetGuessed(GedcomCharsets::displayName(charset));
    if (invalidCharacterValues > 0)
        lines << GedcomTexts::invalidCharacters(invalidCharacterValues, GedcomCharsets::displayName(charset));
    if (numbersIgnored)
        lines << GedcomTexts::numbersIgnored();
    if (buriedWithoutDeath > 0)
        lines << GedcomTexts::buriedWithoutDeath(buriedWithoutDeath);
    if (unreadableDates > 0)
        lines << GedcomTexts::unreadableDates(unreadableDates);
    if (droppedTies > 0)
        lines << GedcomTexts::droppedTies(droppedTies);
    if (unknownRelations > 0)
        lines << GedcomTexts::unknownRelations(unknownRelations);
    if (extraPartners > 0)
        lines << GedcomTexts::extraPartners(extraPartners);
    if (unreadableOwnTags > 0)
        lines << GedcomTexts::unreadableOwnTags(unreadableOwnTags);
    if (ignoredTags > 0) {
        QList<std::pair<QString, int>> byCount;
        for (auto it = ignoredByTag.cbegin(); it != ignoredByTag.cend(); ++it)
            byCount.append({it.key(), it.value()});
        // Most frequent tags first; at most six are shown, then an ellipsis when there are more.
        std::stable_sort(byCount.begin(), byCount.end(),
                         [](const auto &a, const auto &b) { return a.second > b.second; });
        QStringList top;
        for (qsizetype i = 0; i < byCount.size() && i < 6; ++i)
            top << u"%1 %2"_s.arg(byCount[i].first).arg(byCount[i].second);
        if (byCount.size() > 6)
            top << u"…"_s;
        lines << GedcomTexts::ignoredTags(ignoredTags, top.join(u", "_s));
    }
    return lines;
}

namespace GedcomReader {

GedcomImport read(const QByteArray &bytes, const QString &fileName, const Limits &limits)
{
    // A fresh Reader for each call, so nothing carries over from one file to the next.
    return Reader(fileName, limits).run(bytes);
}

GedcomImport readFile(const QString &path, const Limits &limits)
{
    QFile file(path);
    // A file that cannot be opened is refused with Qt's error text as the detail.
    if (!file.open(QIODevice::ReadOnly))
        throw GedcomError(GedcomFault::Unreadable, 0, GedcomTexts::readFailed(path, 0, GedcomTexts::unreadable()),
                          file.errorString());
    // Checked before reading, so an oversized file is never loaded.
    if (file.size() > limits.fileBytes)
        throw GedcomError(GedcomFault::TooLarge, 0,
                          GedcomTexts::readFailed(path, 0, GedcomTexts::tooLarge(limits.fileBytes)));
    // At most one byte past the limit is read, so a file that grew after the size check is still
    // refused by run's own check.
    const QByteArray bytes = file.read(limits.fileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw GedcomError(GedcomFault::Unreadable, 0, GedcomTexts::readFailed(path, 0, GedcomTexts::unreadable()),
                          file.errorString());
    return read(bytes, path, limits);
}

} // namespace GedcomReader
