/*
 * Round-trip and format tests for GedcomWriter. Families built by hand or drawn from seeded random
 * numbers are written to GEDCOM bytes and read back with GedcomReader. The result is compared,
 * through normalized and describe, against the source family after that family takes the
 * identifiers GedcomWriter::xrefs assigns. Further tests check line length and continuation lines,
 * the record layout other genealogy programs read, how identifiers are chosen, the refusal of
 * inconsistent families without touching an existing file, and replacing a file as a whole while
 * keeping its permissions.
 */
#include "FamilyText.h"
#include "gedcom/GedcomError.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets Family values travel through QTest data columns, which need a declared metatype.
Q_DECLARE_METATYPE(Family)

namespace {

// Sets only sex and name; the number the person gets comes from Family::add, whose return value
// the tests use in ties.
Person person(Sex sex, const QString &name)
{
    Person p;
    p.sex = sex;
    p.name = name;
    return p;
}

// A negative hour leaves the date without a time of day. Otherwise hour and minute become minutes
// since midnight, so 14 and 30 give 870.
GenealogyDate at(const QString &text, int hour = -1, int minute = 0)
{
    GenealogyDate d = GenealogyDate::parse(text);
    if (hour >= 0)
        d.setMinuteOfDay(hour * 60 + minute);
    return d;
}

// The family as it must come back: each person with the identifier the file gave him.
Family withWrittenXrefs(Family f)
{
    // The writer can choose an identifier other than the stored one, for example when the stored
    // one is not an identifier or is already taken. The expected family therefore carries the
    // writer's choice.
    const QHash<int, QString> xrefs = GedcomWriter::xrefs(f);
    for (Person &p : f.persons)
        p.xref = xrefs.value(p.id);
    return f;
}

// Every kind of person, tie, marriage and killing the program keeps, worked by hand.
Family everyKind()
{
    Family f;
    Person father = person(Sex::Male, u"Mehmet Ali Yıldız"_s);
    father.birth = at(u"3 MAY 1930"_s, 6, 5);
    father.death = at(u"10 MAR 2020"_s, 14, 30);
    father.dead = true;
    father.religion = Religion::Muslim;
    // The note mixes a blank line, leading and trailing blanks, a long sentence and a long run of
    // one letter with no blank. The writer has to split it over several continuation lines and
    // keep every blank.
    father.note = u"Köyün imamı; e-posta: ali@örnek.com\n\n  girintili satır  \n"_s +
                  QString(u"Uzun bir açıklama, "_s).repeated(30) + u"sonu."_s + QString(300, u'ş');
    father.xref = u"@P7@"_s;
    const int f1 = f.add(father);
    Person wife = person(Sex::Female, u"Fatma"_s);
    wife.birth = at(u"ABT 1935"_s);
    wife.religion = Religion::Other;
    wife.religionText = u"Katolik"_s;
    const int w1 = f.add(wife);
    Person second = person(Sex::Female, u"Elif Kaya"_s);
    second.birth = at(u"BET 1940 AND 1945"_s);
    second.religion = Religion::Muslim;
    second.religionText = u"Sunni Islam"_s;
    second.xref = u"kötü"_s; // not an identifier: the file gives her one of its own
    const int w2 = f.add(second);
    Person partner = person(Sex::Female, u"Ayşe Demir"_s);
    // A date that is only a phrase in parentheses; the round-trip test accepts that such phrases
    // come back reported as unreadable dates.
    partner.death = at(u"(savaşta)"_s);
    partner.dead = true;
    const int w3 = f.add(partner);
    const int removed = f.add(person(Sex::Male, u"Silinen"_s));
    Person son = person(Sex::Male, u"Can Yıldız"_s);
    // A date with a Julian calendar escape in front.
    son.birth = at(u"@#DJULIAN@ 1 JAN 1700"_s);
    son.laterDeathRank = 2;
    const int c1 = f.add(son);
    Person adopted = person(Sex::Unknown, u"Deniz"_s);
    adopted.birth = at(u"AFT 1960"_s);
    adopted.sexUnsettled = true;
    const int c2 = f.add(adopted);
    Person stepChild = person(Sex::Female, u"Selin"_s);
    stepChild.birth = at(u"FROM 1970 TO 1972"_s);
    stepChild.presumedAlive = true;
    const int c3 = f.add(stepChild);
    Person outside = person(Sex::Male, u"Kemal"_s);
    outside.death = at(u"BEF 2000"_s);
    outside.dead = true;
    outside.missing = true;
    const int c4 = f.add(outside);
    Person unborn = person(Sex::Unknown, QString());
    unborn.unborn = true;
    const int c5 = f.add(unborn);
    Person placeholder = person(Sex::Male, u"Oğlu (vefat etmiş)"_s);
    placeholder.placeholder = true;
    const int p1 = f.add(placeholder);
    Person grandson = person(Sex::Male, u"Torun"_s);
    grandson.dead = true; // died, nobody knows when
    const int g1 = f.add(grandson);
    Person guardian = person(Sex::Unknown, u"Vasi"_s);
    const int u1 = f.add(guardian);
    f.remove(removed); // numbers keep their gaps

    f.marriages << Marriage{f1, w1, MarriageState::Standing, at(u"12 JUN 1955"_s), {}};
    f.marriages << Marriage{f1, w2, MarriageState::Divorced, at(u"ABT 1960"_s), at(u"1965"_s)};
    f.marriages << Marriage{f1, w2, MarriageState::Standing, at(u"1968"_s), {}}; // married her again
    f.marriages << Marriage{u1, w3, MarriageState::Annulled, {}, {}};
    f.parentTies << ParentTie{f1, c1, ParentTieKind::Blood, false} << ParentTie{w1, c1, ParentTieKind::Blood, false};
    f.parentTies << ParentTie{f1, c2, ParentTieKind::Adoptive, false}
                 << ParentTie{w1, c2, ParentTieKind::Adoptive, false};
    // Her blood father elsewhere, adopted by her mother's husband.
    f.parentTies << ParentTie{f1, c3, ParentTieKind::Adoptive, false} << ParentTie{w2, c3, ParentTieKind::Blood, false}
                 << ParentTie{u1, c3, ParentTieKind::Blood, false};
    // Born outside marriage to a woman the father never married.
    f.parentTies << ParentTie{f1, c4, ParentTieKind::Blood, true} << ParentTie{w3, c4, ParentTieKind::Blood, false};
    // One parent only, and a contradictory pair of ties to one parent kept as it is.
    f.parentTies << ParentTie{w3, c5, ParentTieKind::Blood, false} << ParentTie{w3, c5, ParentTieKind::Adoptive, false};
    // A placeholder stands between the son and the grandson, so the tree passes through a person
    // the program made.
    f.parentTies << ParentTie{c1, p1, ParentTieKind::Blood, false} << ParentTie{p1, g1, ParentTieKind::Blood, false};
    // Each killing points from killer to victim; in the written file the killer's record names the
    // victim, as whatOtherProgramsSee shows.
    f.killings << Killing{c1, f1} << Killing{g1, c4} << Killing{g1, w3};
    return f;
}

// The list must hold at least one item; each item is equally likely.
QString pick(QRandomGenerator &r, const QStringList &list)
{
    return list[int(r.bounded(int(list.size())))];
}

bool chance(QRandomGenerator &r, int percent)
{
    // bounded(100) yields 0 to 99, so a percent of 30 is true for 30 of the 100 values.
    return int(r.bounded(100)) < percent;
}

GenealogyDate randomDate(QRandomGenerator &r)
{
    // The forms cover exact and partial days, approximations, ranges and periods, a Julian escape,
    // a phrase and an interpreted date. The empty form yields an empty date.
    static const QStringList forms{u""_s,
                                   u"%1"_s,
                                   u"MAR %1"_s,
                                   u"15 MAR %1"_s,
                                   u"ABT %1"_s,
                                   u"CAL %1"_s,
                                   u"EST 2 FEB %1"_s,
                                   u"BEF %1"_s,
                                   u"AFT DEC %1"_s,
                                   u"BET %1 AND 2030"_s,
                                   u"FROM %1 TO 2031"_s,
                                   u"FROM %1"_s,
                                   u"TO %1"_s,
                                   u"@#DJULIAN@ 29 FEB 1700"_s,
                                   u"(ölüm tarihi belirsiz %1)"_s,
                                   u"INT %1 (aşağı yukarı)"_s};
    const QString form = pick(r, forms);
    // Forms with %1 take a base year plus bounded(220), that is 0 to 219. Forms without it are
    // parsed as they stand.
    GenealogyDate d = GenealogyDate::parse(form.contains(u"%1"_s) ? form.arg(1800 + r.bounded(220)) : form);
    // Only an exact day takes a time of day. It does so in 30 percent of cases, with a minute from
    // 0 to 1439.
    if (d.isExactDay() && chance(r, 30))
        d.setMinuteOfDay(int(r.bounded(24 * 60)));
    return d;
}

// A family of every kind of person and tie, drawn from a seed: ties only to earlier persons, so that
// nobody is his own ancestor; everything else (several spouses, a father's sex unknown, a parent tied
// twice) as imported data may have it.
Family randomFamily(quint32 seed)
{
    QRandomGenerator r(seed);
    static const QStringList words{u"Ali"_s,   u"Şükrü"_s,  u"İlhan"_s, u"Işıl"_s,  u"Çağrı"_s,  u"Öztürk"_s,
                                   u"Güneş"_s, u"O'Neil"_s, u"Zoë"_s,   u"Łucja"_s, u"ali@ev"_s, u"Ğ"_s};
    static const QStringList muslimWords{u""_s, u""_s, u"Müslüman"_s, u"Sunni Islam"_s, u"ISLAM"_s};
    static const QStringList otherWords{u""_s, u"Katolik"_s, u"Hristiyan"_s, u"Musevi"_s};
    Family f;
    // Between 20 and 79 persons.
    const int count = 20 + int(r.bounded(60));
    for (int i = 0; i < count; ++i) {
        Person p;
        QStringList name;
        for (int w = int(r.bounded(4)); w > 0; --w)
            name << pick(r, words);
        p.name = name.join(u' ');
        p.sex = Sex(r.bounded(3));
        p.birth = randomDate(r);
        if (chance(r, 50)) {
            p.dead = true;
            p.death = randomDate(r);
        }
        if (chance(r, 10))
            p.laterDeathRank = 1 + int(r.bounded(5));
        p.religion = Religion(r.bounded(3));
        if (p.religion == Religion::Muslim)
            p.religionText = pick(r, muslimWords);
        else if (p.religion == Religion::Other)
            p.religionText = pick(r, otherWords);
        if (chance(r, 30)) {
            QString note;
            for (int n = int(r.bounded(40)); n > 0; --n) {
                note += pick(r, {u"söz "_s, u"\n"_s, u"  "_s, u"@"_s, u"uzunbirkelimeolmadanyazılmışmetin"_s,
                                 QString(90, u'ç'), u"e\u0301"_s, u"\U0001F600"_s});
            }
            p.note = note;
        }
        // Each flag is drawn on its own at five percent, so flags that contradict each other can
        // meet on one person, as imported data may have them.
        p.placeholder = chance(r, 5);
        p.presumedAlive = chance(r, 5);
        p.unborn = chance(r, 5);
        p.missing = chance(r, 5);
        p.sexUnsettled = chance(r, 5);
        if (chance(r, 40))
            p.xref = pick(r, {u"@I%1@"_s, u"@X%1@"_s, u"@%1@"_s, u"bozuk %1"_s, u"@P%1"_s}).arg(r.bounded(50));
        f.add(p);
    }
    // Draws count/5 numbers in 1..count and removes those persons, leaving gaps in the numbering
    // as everyKind does. The same number may be drawn twice.
    for (int i = 0; i < count / 5; ++i)
        f.remove(1 + int(r.bounded(count)));
    // A reference, so it sees the list as it stands after the removals.
    const QList<Person> &persons = f.persons;
    for (qsizetype c = 1; c < persons.size(); ++c) {
        for (int n = int(r.bounded(4)); n > 0; --n) {
            ParentTie t;
            // The parent comes from an index below c, so every tie points from an earlier person
            // to a later one and no chain of ties can loop back.
            t.parent = persons[r.bounded(int(c))].id;
            t.child = persons[c].id;
            t.kind = chance(r, 25) ? ParentTieKind::Adoptive : ParentTieKind::Blood;
            t.outsideMarriage = chance(r, 10);
            // A repeat of parent, child and kind is skipped, but the same pair with the other kind
            // stays. This produces the contradictory pairs of ties that imported data may hold.
            const bool known = std::any_of(f.parentTies.cbegin(), f.parentTies.cend(), [&](const ParentTie &o) {
                return o.parent == t.parent && o.child == t.child && o.kind == t.kind;
            });
            if (!known)
                f.parentTies << t;
        }
    }
    // Makes persons.size()/3 attempts. A draw that picks one person as both spouses is skipped, so
    // there may be fewer marriages, and the sex of either spouse is not checked.
    for (int n = int(persons.size()) / 3; n > 0; --n) {
        Marriage m;
        m.husband = persons[r.bounded(int(persons.size()))].id;
        m.wife = persons[r.bounded(int(persons.size()))].id;
        if (m.husband == m.wife)
            continue;
        m.state = MarriageState(r.bounded(3));
        m.date = randomDate(r);
        // Only divorced or annulled marriages get an end date.
        if (m.state != MarriageState::Standing)
            m.ended = randomDate(r);
        f.marriages << m;
    }
    for (int n = int(r.bounded(5)); n > 0; --n) {
        const Killing k{persons[r.bounded(int(persons.size()))].id, persons[r.bounded(int(persons.size()))].id};
        const bool known = std::any_of(f.killings.cbegin(), f.killings.cend(),
                                       [&](const Killing &o) { return o.killer == k.killer && o.victim == k.victim; });
        // Drops self-killings and repeats of the same killer and victim.
        if (k.killer != k.victim && !known)
            f.killings << k;
    }
    return f;
}

// The records of a written file, each as its lines.
QList<QStringList> records(const QByteArray &bytes)
{
    QList<QStringList> out;
    // Splits on CRLF and drops empty pieces. A line at level 0 opens a new record, and each later
    // line joins the last record opened.
    for (const QString &line : QString::fromUtf8(bytes).split(u"\r\n"_s, Qt::SkipEmptyParts)) {
        if (line.startsWith(u"0 "_s))
            out << QStringList();
        out.last() << line;
    }
    return out;
}

} // namespace

// A family written as GEDCOM 5.5.1 reads back as the same family, in lines other programs accept.
class TestGedcomExport : public QObject
{
    Q_OBJECT
private slots:
    // The hand-made family, an empty one and forty seeded random families; a fixed seed makes a
    // failing row repeat exactly.
    void readsBackAsTheSameFamily_data()
    {
        QTest::addColumn<Family>("family");
        QTest::newRow("every kind, by hand") << everyKind();
        QTest::newRow("empty family") << Family();
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::newRow(qPrintable(u"random family %1"_s.arg(seed))) << randomFamily(seed);
    }
    void readsBackAsTheSameFamily()
    {
        QFETCH(Family, family);
        const QByteArray bytes = GedcomWriter::write(family);
        const GedcomImport back = GedcomReader::read(bytes, u"dışa aktarılan.ged"_s);
        // The source family needs the writer's identifiers and the same normalising as the
        // read-back family before the two can match.
        const Family expected = normalized(withWrittenXrefs(family));
        const Family actual = normalized(back.family);
        // describe gives a line-by-line difference on failure; the == check then catches any field
        // describe does not print.
        QCOMPARE(describe(actual), describe(expected));
        QVERIFY(actual == expected);
        // Nothing read past or judged; only the phrases among the dates are, as always, unknown dates.
        GedcomWarnings none;
        // Copies only the unreadable-date warnings into an otherwise empty set, so any other
        // warning from the reader makes the messages differ.
        none.unreadableDates = back.warnings.unreadableDates;
        QCOMPARE(back.warningMessages(), none.messages(back.charset.charset));
        // The reader has to take the file as UTF-8 from the header the writer puts there.
        QCOMPARE(back.charset.charset, GedcomCharset::Utf8);
        // Written again, the file is the same but for the day in its header.
        auto undated = [](QByteArray file) {
            // Cuts from the CRLF before the header's DATE line up to the CRLF that ends it. That
            // removes exactly the one line that changes from day to day.
            const qsizetype at = file.indexOf("\r\n1 DATE ");
            return file.remove(at, file.indexOf("\r\n", at + 2) - at);
        };
        // Writing the read-back family again has to give the same bytes, so nothing in the file
        // depends on anything the reader loses.
        QCOMPARE(undated(GedcomWriter::write(back.family)), undated(bytes));
    }

    // Lines of at most 255 bytes with their ending; a long text cut between two letters, never beside a
    // blank, where it has such a place.
    void linesWithinTheStandard()
    {
        const QByteArray bytes = GedcomWriter::write(everyKind());
        // A stateful decoder reports bad UTF-8 through hasError, which a plain conversion would
        // not report.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        // The file starts without a UTF-8 byte order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("0 TRLR\r\n"));
        int continued = 0;
        for (const QByteArray &line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            // Splitting on LF leaves each line with its CR, so size() + 1 counts the whole CRLF
            // ending against maxLineBytes.
            QVERIFY2(line.size() + 1 <= GedcomWriter::maxLineBytes, line.constData());
            QVERIFY(line.endsWith('\r'));
            // The value starts after the 7 bytes of "2 CONC " and drops the trailing CR. Its first
            // character must be neither a blank nor a combining mark, so a cut never falls beside
            // a blank or parts a letter from its accent.
            if (line.startsWith("2 CONC ")) {
                ++continued;
                const QString value = QString::fromUtf8(line.sliced(7).chopped(1));
                QVERIFY(!value.front().isSpace() && !value.front().isMark());
            }
        }
        // The long note in everyKind alone needs at least three continuation pieces.
        QVERIFY(continued >= 3);
        // The first record is the file header.
        const QStringList head = records(bytes).first();
        for (const QString &expected :
             {u"1 SOUR Varzun"_s, u"2 VERS 5.5.1"_s, u"2 FORM LINEAGE-LINKED"_s, u"1 CHAR UTF-8"_s})
            QVERIFY2(head.contains(expected), qPrintable(expected));
    }

    // The shape genealogy programs expect: a couple's children under their marriage, an adopted
    // child marked as such, parents who never married in a record that says so.
    void whatOtherProgramsSee()
    {
        Family f;
        const int father = f.add(person(Sex::Male, u"Ali Kaya"_s));
        const int mother = f.add(person(Sex::Female, u"Ayşe"_s));
        const int son = f.add(person(Sex::Male, u"Can"_s));
        const int adopted = f.add(person(Sex::Female, u"Ece"_s));
        const int other = f.add(person(Sex::Female, u"Zehra"_s));
        const int outside = f.add(person(Sex::Male, u"Cem"_s));
        Person dead = person(Sex::Male, u"Veli"_s);
        dead.dead = true;
        f.add(dead);
        f.marriages << Marriage{father, mother, MarriageState::Standing, at(u"1950"_s), {}};
        f.parentTies << ParentTie{father, son, ParentTieKind::Blood, false}
                     << ParentTie{mother, son, ParentTieKind::Blood, false}
                     << ParentTie{father, adopted, ParentTieKind::Adoptive, false}
                     << ParentTie{mother, adopted, ParentTieKind::Adoptive, false}
                     << ParentTie{father, outside, ParentTieKind::Blood, true}
                     << ParentTie{other, outside, ParentTieKind::Blood, false};
        f.killings << Killing{son, father};
        const QList<QStringList> recs = records(GedcomWriter::write(f));
        // The married couple's family comes first, with the adoption noted under the adopted
        // child's CHIL line. The record of the parents who never married follows.
        const QStringList expectedFamilies[] = {
            {u"0 @F1@ FAM"_s, u"1 HUSB @I1@"_s, u"1 WIFE @I2@"_s, u"1 CHIL @I3@"_s, u"1 CHIL @I4@"_s,
             u"2 _FREL Adopted"_s, u"2 _MREL Adopted"_s, u"1 MARR"_s, u"2 DATE 1950"_s},
            {u"0 @F2@ FAM"_s, u"1 HUSB @I1@"_s, u"1 WIFE @I5@"_s, u"1 CHIL @I6@"_s, u"2 _EVLILIKDISI HUSB"_s,
             u"1 _EVLILIKYOK Y"_s},
        };
        // Persons are numbered I1 to I7 in the order added and families F1 and F2. So records 2 to
        // 8 are persons, 9 and 10 are families and 11 is the trailer.
        QCOMPARE(recs.size(), 2 + 7 + 2 + 1); // header, submitter, persons, families, trailer
        QCOMPARE(recs[9], expectedFamilies[0]);
        QCOMPARE(recs[10], expectedFamilies[1]);
        QCOMPARE(recs[2], (QStringList{u"0 @I1@ INDI"_s, u"1 NAME Ali /Kaya/"_s, u"1 SEX M"_s, u"1 FAMS @F1@"_s,
                                       u"1 FAMS @F2@"_s, u"1 _KISINO 1"_s}));
        // The son killed his father, so his record points at the father.
        QCOMPARE(recs[4], (QStringList{u"0 @I3@ INDI"_s, u"1 NAME Can"_s, u"1 SEX M"_s, u"1 FAMC @F1@"_s,
                                       u"1 _KISINO 3"_s, u"1 _OLUMSEBEP @I1@"_s}));
        QCOMPARE(recs[5], (QStringList{u"0 @I4@ INDI"_s, u"1 NAME Ece"_s, u"1 SEX F"_s, u"1 FAMC @F1@"_s,
                                       u"2 PEDI adopted"_s, u"1 _KISINO 4"_s}));
        // A death with no date is written as "DEAT Y".
        QCOMPARE(recs[8],
                 (QStringList{u"0 @I7@ INDI"_s, u"1 NAME Veli"_s, u"1 SEX M"_s, u"1 DEAT Y"_s, u"1 _KISINO 7"_s}));
    }

    void identifiers()
    {
        Family f;
        Person a = person(Sex::Male, u"A"_s);
        a.xref = u"@I2@"_s; // kept, though it is another person's number
        f.add(a);
        f.add(person(Sex::Male, u"B"_s)); // would be @I2@: takes the next free one
        Person c = person(Sex::Male, u"C"_s);
        c.xref = u"@I2@"_s; // taken by A
        f.add(c);
        Person d = person(Sex::Male, u"D"_s);
        d.xref = u"@#DJULIAN@"_s; // a calendar escape, not an identifier
        f.add(d);
        Person e = person(Sex::Male, u"E"_s);
        e.xref = u"@ÇOK_UZUN_BIR_KIMLIK_NO@"_s; // longer than twenty characters
        f.add(e);
        const QHash<int, QString> x = GedcomWriter::xrefs(f);
        QCOMPARE(x.value(1), u"@I2@"_s);
        // B's number-based identifier clashes with the one A keeps, so B gets the suffix _1.
        QCOMPARE(x.value(2), u"@I2_1@"_s);
        // C's stored identifier is already A's, and the identifiers of D and E are rejected. All
        // three fall back to the identifier built from their own number.
        QCOMPARE(x.value(3), u"@I3@"_s);
        QCOMPARE(x.value(4), u"@I4@"_s);
        QCOMPARE(x.value(5), u"@I5@"_s);
    }

    void familiesThatCannotBeWritten_data()
    {
        QTest::addColumn<Family>("family");
        // Each row changes one thing on a valid two-person base, so a refusal points at that one
        // inconsistency.
        Family base;
        base.add(person(Sex::Male, u"A"_s));
        base.add(person(Sex::Female, u"B"_s));
        Family twins = base;
        // Sets the second person's number to 1, so both persons share it.
        twins.persons[1].id = 1;
        QTest::newRow("two persons, one number") << twins;
        Family tie = base;
        // Number 9 belongs to nobody in the base family.
        tie.parentTies << ParentTie{1, 9, ParentTieKind::Blood, false};
        QTest::newRow("a tie to nobody") << tie;
        Family marriage = base;
        marriage.marriages << Marriage{9, 2, MarriageState::Standing, {}, {}};
        QTest::newRow("a marriage to nobody") << marriage;
        Family killing = base;
        killing.killings << Killing{1, 9};
        QTest::newRow("a killing of nobody") << killing;
        Family self = base;
        self.marriages << Marriage{1, 1, MarriageState::Standing, {}, {}};
        QTest::newRow("married to himself") << self;
        Family ownChild = base;
        ownChild.parentTies << ParentTie{2, 2, ParentTieKind::Adoptive, false};
        QTest::newRow("his own child") << ownChild;
        Family cycle = base;
        cycle.add(person(Sex::Male, u"C"_s));
        // Three ties close the loop 1→2→3→1; one of them is adoptive, and that still counts as a
        // loop.
        cycle.parentTies << ParentTie{1, 2, ParentTieKind::Blood, false} << ParentTie{2, 3, ParentTieKind::Blood, false}
                         << ParentTie{3, 1, ParentTieKind::Adoptive, false};
        QTest::newRow("his own grandfather") << cycle;
    }
    void familiesThatCannotBeWritten()
    {
        QFETCH(Family, family);
        // A file with known content exists first, to show that a refused write leaves it as it
        // was.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"aile.ged"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski");
        old.close();
        try {
            GedcomWriter::writeFile(family, path);
            QFAIL("written");
        } catch (const GedcomError &e) {
            // The refusal has to come as InvalidFamily, not as an error about the file.
            QCOMPARE(e.fault(), GedcomFault::InvalidFamily);
        }
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("eski"));
        // Only the old file remains: no temporary or partly written file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"aile.ged"_s});
    }

    // A file is replaced whole or not at all, and a failure names the file.
    void writtenAtomically()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"aile.ged"_s);
        const Family family = everyKind();
        GedcomWriter::writeFile(family, path);
        // Gives the group read permission so the test can see whether replacing the file keeps it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        Family changed = family;
        changed.persons[0].name = u"Değişmiş Ad"_s;
        GedcomWriter::writeFile(changed, path);
        const GedcomImport back = GedcomReader::readFile(path);
        QCOMPARE(back.family.persons[0].name, u"Değişmiş Ad"_s);
        // The kept file keeps the permissions it had.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        // Only the group and other bits are compared; the owner bits are left out.
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions(QFile::ReadGroup));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"aile.ged"_s});

        // Both a directory and a path inside a missing directory fail to write, and each message
        // has to contain the path that was given.
        for (const QString &bad : {dir.path(), dir.filePath(u"yok/aile.ged"_s)}) {
            try {
                GedcomWriter::writeFile(family, bad);
                QFAIL("written");
            } catch (const VarzunError &e) {
                QVERIFY(e.message().contains(bad));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGedcomExport)
#include "tst_gedcomexport.moc"
