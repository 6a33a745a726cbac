/*
 * Checks that GedcomReader turns genealogy files into a Family, and that it refuses bad input with
 * a GedcomError that carries a fault and a line. Each `_data` slot fills a QTest table. Its
 * matching slot fetches the table row by row, runs `GedcomReader::read` on the row's bytes, and
 * compares either the `describe()` text of the family or the thrown fault and line. Input bytes
 * come from fixtures under `data/`, from `gedcom()`, which wraps records in a header and trailer,
 * or from `utf16()` re-encodings. Each expected list has one line per person (P), parent tie (T),
 * marriage (M) and K entry, in that order, so slicing with `mid(n)` skips the first n persons.
 */
#include "FamilyText.h"
#include "gedcom/GedcomError.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomTexts.h"
#include "gedcom/GedcomXref.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// These declarations let the enums be used as QTest column types and fetched with
// `QFETCH`/`QTEST`; without them `addColumn<GedcomFault>` would not compile.
Q_DECLARE_METATYPE(GedcomFault)
Q_DECLARE_METATYPE(GedcomCharset)
Q_DECLARE_METATYPE(Religion)

namespace {

// Returns the raw bytes of a file under `data/`. A missing fixture aborts the whole run with
// `qFatal` instead of failing one row.
QByteArray fixture(const QString &name)
{
    // `QFINDTESTDATA` looks beside the source and the binary and gives an empty path when nothing
    // is found; opening that path then fails and reaches `qFatal`.
    QFile file(QFINDTESTDATA(u"data/"_s + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    // The bytes are returned undecoded, so the reader sees the file's own encoding, mark and line
    // endings.
    return file.readAll();
}

// A small file around some records: the header (with the given character-set line, if any) and the
// trailer, lines ending in LF.
QByteArray gedcom(const QByteArray &records, const QByteArray &charLine = "1 CHAR UTF-8\n")
{
    return "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n" + charLine + records + "0 TRLR\n";
}

// Re-encodes UTF-8 text as UTF-16 in the given byte order. A mark is written only when asked,
// which lets the tests check that the byte order is found both with and without one.
QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding encoding, bool byteOrderMark)
{
    QStringEncoder encoder(encoding,
                           byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(QString::fromUtf8(utf8));
}

} // namespace

// Genealogy files as programs write them, read into the family they describe; damaged and hostile
// files refused with the line, never half read.
class TestGedcomImport : public QObject
{
    Q_OBJECT
private slots:
    // Each fixture is written in one program's habits; the expected family is worked out from the file
    // by hand.
    void exporterHabits_data()
    {
        // Columns: the fixture's file name, the character set the reader must report, the expected
        // `describe()` lines, and two warning counters.
        QTest::addColumn<QString>("file");
        QTest::addColumn<GedcomCharset>("charset");
        QTest::addColumn<QStringList>("expected");
        // Counts tags the reader passes over. Lines nested under an ignored tag are not counted
        // again.
        QTest::addColumn<int>("ignored");
        // Counts ties the reader leaves out. In the Legacy row the foster child P5 ends with no T
        // line. In the Ancestry row the step-father gets no tie to P4.
        QTest::addColumn<int>("droppedTies");

        // ANSEL with diacritics before their letters, CR LF, an adoption event naming the father only.
        QTest::newRow("PAF, ANSEL") << u"paf-ansel.ged"_s << GedcomCharset::Ansel
                                    << QStringList{
                                           u"P1 @I1@ \"Şükrü Göçmen\" M b:1 JAN 1901 d:?"_s,
                                           u"P2 @I2@ \"Işıl Çağlar\" F b:ABT 1905 d:BEF 1980"_s,
                                           u"P3 @I3@ \"İlhan Göçmen\" M"_s,
                                           u"P4 @I4@ \"Łucja Møller\" F"_s,
                                           u"T 1->3 blood"_s,
                                           u"T 1->4 adoptive"_s,
                                           u"T 2->3 blood"_s,
                                           u"T 2->4 blood"_s,
                                           u"M 1+2 standing m:1925"_s,
                                       } << 1 << 0;
        // Windows-1252 (Œ at 0x8C), dual years, CONC/CONT, a burial without a death, _FREL/_MREL,
        // DIV N and a foster child.
        QTest::newRow("Legacy, ANSI")
            << u"legacy-cp1252.ged"_s << GedcomCharset::Cp1252
            << QStringList{
                   u"P1 @I1@ \"José Müller\" M b:11 FEB 1694 d:15 MAR 1761 note:Erste Zeile mit einem sehr langen "
                   u"Text, der auf der nächsten Zeile fortgesetzt wird.|Zweite Zeile."_s,
                   u"P2 @I2@ \"Zoë Brontë\" F d:?"_s,
                   u"P3 @I3@ \"François Müller\" M b:BET 1720 AND 1725"_s,
                   u"P4 @I4@ \"Ève Müller\" F b:FROM 1722 TO 1723"_s,
                   u"P5 @I5@ \"Œdipe Müller\" M"_s,
                   u"T 1->3 adoptive"_s,
                   u"T 1->4 blood"_s,
                   u"T 2->3 blood"_s,
                   u"T 2->4 blood"_s,
                   u"M 1+2 standing"_s,
               } << 1 << 1;
        // UTF-8 without a mark, a shared note record with a doubled "@", a death time, religions,
        // PEDI adopted, a divorce with its date; a source record and a place skipped.
        QTest::newRow("Gramps, UTF-8")
            << u"gramps-utf8.ged"_s << GedcomCharset::Utf8
            << QStringList{
                   u"P1 @I0000@ \"Mehmet Ali Yıldız\" M b:3 MAY 1930 d:10 MAR 2020@14:30 Muslim note:Dedemiz; @ "
                   u"işareti|ikinci satır"_s,
                   u"P2 @I0001@ \"Fatma Yıldız\" F b:1935 Muslim(Müslüman)"_s,
                   u"P3 @I0002@ \"Elif Kaya\" F Other(Hristiyan)"_s,
                   u"P4 @I0003@ \"Can Yıldız\" M b:AFT 1960"_s,
                   u"P5 @I0004@ \"Deniz Yıldız\" U"_s,
                   u"P6 @I0005@ \"Selin Yıldız\" F b:EST 1975"_s,
                   u"T 1->4 blood"_s,
                   u"T 1->5 adoptive"_s,
                   u"T 1->6 blood"_s,
                   u"T 2->4 blood"_s,
                   u"T 2->5 adoptive"_s,
                   u"T 3->6 blood"_s,
                   u"M 1+2 standing m:12 JUN 1955"_s,
                   u"M 1+3 divorced m:ABT 1970 e:1980"_s,
               } << 3 << 0;
        // A byte-order mark, CR LF, mixed-case months, DEAT Y, religions in English, one parent's
        // adoption and one step-parent in _FREL/_MREL.
        QTest::newRow("Ancestry, UTF-8 with a mark")
            << u"ancestry-bom.ged"_s << GedcomCharset::Utf8
            << QStringList{
                   u"P1 @P1@ \"Hasan Demir\" M b:5 JUN 1940 d:? Muslim(Muslim (Sunni))"_s,
                   u"P2 @P2@ \"Zeynep Demir\" F b:MAR 1945 Other(non-Muslim)"_s,
                   u"P3 @P3@ \"Ali Demir\" M b:1970 Muslim(islam)"_s,
                   u"P4 @P4@ \"Ayla Demir\" F Other(Christian)"_s,
                   u"T 1->3 blood"_s,
                   u"T 2->3 adoptive"_s,
                   u"T 2->4 blood"_s,
                   u"M 1+2 standing m:1965"_s,
               } << 0 << 1;
    }
    void exporterHabits()
    {
        // The expected charset and counters are compared through `QTEST` by column name, so only
        // these two columns are fetched.
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        // The file name is passed as the source name, which the reader puts into its messages.
        const GedcomImport result = GedcomReader::read(fixture(file), file);
        QCOMPARE(describe(result.family), expected);
        QTEST(result.charset.charset, "charset");
        QTEST(result.warnings.ignoredTags, "ignored");
        QTEST(result.warnings.droppedTies, "droppedTies");
        // No fixture may contain a byte its declared set cannot decode.
        QCOMPARE(result.warnings.invalidCharacterValues, 0);
    }

    // The same file in other encodings and line endings reads as the same family, and a damaged line
    // is named by the same number.
    void sameFileOtherwiseWritten_data()
    {
        // Columns: the clean bytes, the same file with one pointer broken, the line on which the
        // reader must report the break, and the character set it must report.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<int>("line");
        QTest::addColumn<GedcomCharset>("charset");
        const QByteArray utf8 = fixture(u"gramps-utf8.ged"_s);
        // The second wife's pointer made a pointer to nobody.
        auto damage = [](QByteArray bytes) {
            // The length 7 is that of `"@I0002@"`. The replacement has the same length and no line
            // break, so only that identifier changes and every line number stays as it was.
            const qsizetype at = bytes.lastIndexOf("@I0002@");
            return bytes.replace(at, 7, "@I0009@");
        };
        // Counting the LF bytes before the broken pointer and adding one gives its 1-based line.
        // Each replacement below swaps one break for one break, so the same number must hold for
        // CR alone, CR LF and LF CR as well, and the reader must count each of these as one line.
        const int line = int(utf8.left(utf8.lastIndexOf("@I0002@")).count('\n')) + 1;
        // Each level-1 line gets a blank line before it and two spaces of indentation. This adds
        // lines, so the expected line is counted again in the indented text, and the reader must
        // count blank lines while skipping them.
        const QByteArray indented = QByteArray(utf8).replace("\n1 ", "\n\n  1 ");
        const int indentedLine = int(indented.left(indented.lastIndexOf("@I0002@")).count('\n')) + 1;
        // Damage is applied to the UTF-8 text before encoding, so both columns are the same text
        // in the same encoding.
        QTest::newRow("UTF-16 LE with a mark")
            << utf16(utf8, QStringConverter::Utf16LE, true) << utf16(damage(utf8), QStringConverter::Utf16LE, true)
            << line << GedcomCharset::Utf16LE;
        QTest::newRow("UTF-16 BE with a mark")
            << utf16(utf8, QStringConverter::Utf16BE, true) << utf16(damage(utf8), QStringConverter::Utf16BE, true)
            << line << GedcomCharset::Utf16BE;
        // With no mark, the reader must still find UTF-16 LE from the bytes alone.
        QTest::newRow("UTF-16 LE without a mark")
            << utf16(utf8, QStringConverter::Utf16LE, false) << utf16(damage(utf8), QStringConverter::Utf16LE, false)
            << line << GedcomCharset::Utf16LE;
        // `utf8` is const and `replace` changes its object in place, hence the copy. `damage`
        // takes its argument by value, so its result can be changed directly.
        QTest::newRow("CR LF") << QByteArray(utf8).replace("\n", "\r\n") << damage(utf8).replace("\n", "\r\n") << line
                               << GedcomCharset::Utf8;
        QTest::newRow("CR alone") << QByteArray(utf8).replace("\n", "\r") << damage(utf8).replace("\n", "\r") << line
                                  << GedcomCharset::Utf8;
        QTest::newRow("LF CR") << QByteArray(utf8).replace("\n", "\n\r") << damage(utf8).replace("\n", "\n\r") << line
                               << GedcomCharset::Utf8;
        QTest::newRow("indented, blank lines") << indented << damage(indented) << indentedLine << GedcomCharset::Utf8;
    }
    void sameFileOtherwiseWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, damaged);
        // The reference family is the fixture read as written, so each row is judged against the
        // reader's own UTF-8, LF result.
        const GedcomImport plain = GedcomReader::read(fixture(u"gramps-utf8.ged"_s));
        const GedcomImport result = GedcomReader::read(bytes);
        QCOMPARE(describe(result.family), describe(plain.family));
        // `describe()` may leave fields out; comparing the families with `==` also catches
        // differences it does not show.
        QVERIFY(result.family == plain.family);
        QTEST(result.charset.charset, "charset");
        try {
            // The read must throw. Returning normally reaches `QFAIL`, and the catch checks both
            // the fault kind and the line.
            GedcomReader::read(damaged);
            QFAIL("a pointer to a missing person was read");
        } catch (const GedcomError &e) {
            QCOMPARE(e.fault(), GedcomFault::MissingRecord);
            QTEST(e.line(), "line");
        }
    }

    // Names in the character sets older programs declare, and how a set is found.
    void characterSets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<GedcomCharset>("charset");
        // True when no character set was declared and the reader chose one from the bytes.
        QTest::addColumn<bool>("guessed");
        // Builds a one-person file whose name bytes are written in the set that the given header
        // line declares.
        auto file = [](const QByteArray &charLine, const QByteArray &name) {
            return gedcom("0 @I1@ INDI\n1 NAME " + name + "\n", charLine);
        };
        // `"\x43"` and `"\x63"` are written as escapes because a hex escape in C++ keeps consuming
        // hex digits: `"\xF0C"` would be one out-of-range escape, not two bytes. The expected
        // names also show that the slashes around a surname are dropped.
        QTest::newRow("ANSEL cedilla, breve, dot above, dotless i")
            << file("1 CHAR ANSEL\n", "\xF0S\xE6g\xE7I\xB8 /\xF0\x43\xE8o/") << u"Şğİı Çö"_s << GedcomCharset::Ansel
            << false;
        // A mark below and a mark above, composed in Unicode's order whatever ANSEL's.
        QTest::newRow("ANSEL two marks on one letter")
            << file("1 CHAR ANSEL\n", "\xE2\xF0\x63") << u"\u1E09"_s << GedcomCharset::Ansel << false;
        QTest::newRow("ANSEL special letters")
            << file("1 CHAR ANSEL\n", "\xA1\xB2\xB5\xCF\xA2") << u"ŁøæßØ"_s << GedcomCharset::Ansel << false;
        QTest::newRow("Windows-1252") << file("1 CHAR ANSI\n", "Fran\xE7ois \x80\x8C") << u"François €Œ"_s
                                      << GedcomCharset::Cp1252 << false;
        // A file that says ASCII but carries 8-bit bytes is read as Windows-1252 and still yields
        // its letters, with the set not counted as guessed.
        QTest::newRow("ASCII declared, Latin letters")
            << file("1 CHAR ASCII\n", "M\xFCller") << u"Müller"_s << GedcomCharset::Cp1252 << false;
        // The same declaration, `ANSI`, becomes Windows-1254 once the header names the Turkish
        // language.
        QTest::newRow("ANSI of a Turkish file")
            << file("1 CHAR ANSI\n1 LANG Turkish\n", "\xDE\xFCk\xFCr \xDDl\xF0\xFDn") << u"Şükür İlğın"_s
            << GedcomCharset::Cp1254 << false;
        QTest::newRow("Windows-1254 declared")
            << file("1 CHAR WINDOWS-1254\n", "\xD0\xFE") << u"Ğş"_s << GedcomCharset::Cp1254 << false;
        // A file that declares `UNICODE` but is written in UTF-8 is reported as UTF-8.
        QTest::newRow("UNICODE declared, written as UTF-8")
            << file("1 CHAR UNICODE\n", "Gül") << u"Gül"_s << GedcomCharset::Utf8 << false;
        // A UTF-8 byte-order mark outranks the declared ANSEL, and this does not count as a guess.
        QTest::newRow("mark over the declared set")
            << "\xEF\xBB\xBF" + file("1 CHAR ANSEL\n", "Gül") << u"Gül"_s << GedcomCharset::Utf8 << false;
        // With no declaration, bytes that form valid UTF-8 are taken as UTF-8 and flagged as
        // guessed.
        QTest::newRow("no set declared, UTF-8 bytes") << file({}, "Gül") << u"Gül"_s << GedcomCharset::Utf8 << true;
        // Bytes that are not valid UTF-8 fall back to Windows-1252.
        QTest::newRow("no set declared, 8-bit bytes")
            << file({}, "G\xFCl") << u"Gül"_s << GedcomCharset::Cp1252 << true;
    }
    void characterSets()
    {
        QFETCH(QByteArray, bytes);
        const GedcomImport result = GedcomReader::read(bytes);
        // Checks the person count first, so the index on the next line cannot run past the list.
        QCOMPARE(result.family.persons.size(), 1);
        QTEST(result.family.persons[0].name, "name");
        QTEST(result.charset.charset, "charset");
        QTEST(result.warnings.charsetGuessed, "guessed");
    }

    // Bytes a set does not define, and an ANSEL diacritic with no letter to stand on.
    void invalidBytesAreReplacedAndCounted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("UTF-8") << gedcom("0 @I1@ INDI\n1 NAME G\xFCl\n") << u"G\uFFFDl"_s;
        QTest::newRow("Windows-1252") << gedcom("0 @I1@ INDI\n1 NAME G\x81l\n", "1 CHAR ANSI\n") << u"G\uFFFDl"_s;
        QTest::newRow("ANSEL") << gedcom("0 @I1@ INDI\n1 NAME G\xBBl\n", "1 CHAR ANSEL\n") << u"G\uFFFDl"_s;
        // A diacritic at the end of a value has no letter to combine with. It is dropped rather
        // than replaced, yet it still counts as one invalid value.
        QTest::newRow("ANSEL mark at the end") << gedcom("0 @I1@ INDI\n1 NAME Gul\xE8\n", "1 CHAR ANSEL\n") << u"Gul"_s;
    }
    void invalidBytesAreReplacedAndCounted()
    {
        QFETCH(QByteArray, bytes);
        const GedcomImport result = GedcomReader::read(bytes);
        QTEST(result.family.persons[0].name, "name");
        // Each row holds exactly one bad value, so the counter must be exactly 1.
        QCOMPARE(result.warnings.invalidCharacterValues, 1);
        // The warning list must hold only this message, built from the count and the display name
        // of the set the reader settled on.
        QCOMPARE(result.warningMessages(),
                 QStringList{GedcomTexts::invalidCharacters(1, GedcomCharsets::displayName(result.charset.charset))});
    }

    // A word is taken as Muslim in any case and with either Turkish i. Negated forms, such as a
    // leading "non" or a following "değil", count as Other even though they contain the Muslim
    // word. The file's words are kept, except the program's own word, which leaves the text empty,
    // and an empty value, which leaves the religion unspecified.
    void religion_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Religion>("religion");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << QByteArray() << Religion::Unspecified << QString();
        QTest::newRow("Islam") << QByteArray("1 RELI Islam\n") << Religion::Muslim << u"Islam"_s;
        QTest::newRow("Muslim") << QByteArray("1 RELI Muslim\n") << Religion::Muslim << u"Muslim"_s;
        QTest::newRow("Müslüman") << QByteArray("1 RELI Müslüman\n") << Religion::Muslim << u"Müslüman"_s;
        QTest::newRow("İslam, the program's own word") << QByteArray("1 RELI İslam\n") << Religion::Muslim << QString();
        QTest::newRow("upper case") << QByteArray("1 RELI MÜSLÜMAN\n") << Religion::Muslim << u"MÜSLÜMAN"_s;
        QTest::newRow("ISLAM dotless") << QByteArray("1 RELI ıslam\n") << Religion::Muslim << u"ıslam"_s;
        QTest::newRow("Sunni Islam") << QByteArray("1 RELI Sunni Islam\n") << Religion::Muslim << u"Sunni Islam"_s;
        QTest::newRow("Islamic") << QByteArray("1 RELI Islamic\n") << Religion::Muslim << u"Islamic"_s;
        QTest::newRow("non-Muslim") << QByteArray("1 RELI non-Muslim\n") << Religion::Other << u"non-Muslim"_s;
        QTest::newRow("Non Muslim") << QByteArray("1 RELI Non Muslim\n") << Religion::Other << u"Non Muslim"_s;
        QTest::newRow("gayrimüslim") << QByteArray("1 RELI gayrimüslim\n") << Religion::Other << u"gayrimüslim"_s;
        QTest::newRow("Müslüman değil") << QByteArray("1 RELI Müslüman değil\n") << Religion::Other
                                        << u"Müslüman değil"_s;
        QTest::newRow("Christian") << QByteArray("1 RELI Christian\n") << Religion::Other << u"Christian"_s;
        QTest::newRow("Jewish") << QByteArray("1 RELI Musevi\n") << Religion::Other << u"Musevi"_s;
        QTest::newRow("empty value") << QByteArray("1 RELI\n") << Religion::Unspecified << QString();
    }
    void religion()
    {
        QFETCH(QByteArray, line);
        // The person has no name line, and the "none" row appends nothing, so the record is only
        // its INDI line.
        const GedcomImport result = GedcomReader::read(gedcom("0 @I1@ INDI\n" + line));
        QTEST(result.family.persons[0].religion, "religion");
        QTEST(result.family.persons[0].religionText, "words");
    }

    // A family record with both partners is a marriage unless it says otherwise.
    void marriages_data()
    {
        // Each row's lines are appended under the F1 family record, which already names both
        // partners.
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("expected");
        // The partners alone make the marriage: with no MARR line it is still standing.
        QTest::newRow("no MARR") << QByteArray() << QStringList{u"M 1+2 standing"_s};
        QTest::newRow("MARR Y") << QByteArray("1 MARR Y\n") << QStringList{u"M 1+2 standing"_s};
        QTest::newRow("DIV N") << QByteArray("1 MARR\n2 DATE 1950\n1 DIV N\n")
                               << QStringList{u"M 1+2 standing m:1950"_s};
        QTest::newRow("DIV Y") << QByteArray("1 DIV Y\n") << QStringList{u"M 1+2 divorced"_s};
        QTest::newRow("DIV with a date") << QByteArray("1 DIV\n2 DATE 3 MAR 1961\n")
                                         << QStringList{u"M 1+2 divorced e:3 MAR 1961"_s};
        QTest::newRow("annulled") << QByteArray("1 ANUL\n2 DATE 1952\n") << QStringList{u"M 1+2 annulled e:1952"_s};
        // When a record has both a divorce and an annulment, the annulment is the state reported.
        QTest::newRow("annulled after a divorce")
            << QByteArray("1 DIV Y\n1 ANUL Y\n") << QStringList{u"M 1+2 annulled"_s};
        // An empty expected list means no M line at all: these markers remove the marriage rather
        // than change its state.
        QTest::newRow("program's own: not married") << QByteArray("1 _EVLILIKYOK Y\n") << QStringList{};
        QTest::newRow("Brother's Keeper: not married") << QByteArray("1 _NMR\n") << QStringList{};
        QTest::newRow("Legacy: never married") << QByteArray("1 _STAT Never Married\n") << QStringList{};
        QTest::newRow("Legacy: divorced") << QByteArray("1 _STAT Divorced\n") << QStringList{u"M 1+2 divorced"_s};
        QTest::newRow("marriage type unmarried") << QByteArray("1 MARR\n2 TYPE Unmarried\n") << QStringList{};
    }
    void marriages()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, expected);
        // I1 is male and I2 female, so the two partners fill the husband and wife roles as
        // written.
        const GedcomImport result = GedcomReader::read(
            gedcom("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n" + lines));
        // The first two `describe()` lines are the two persons, so `mid(2)` leaves only the
        // marriage line, if there is one.
        QCOMPARE(describe(result.family).mid(2), expected);
    }

    // How a child stands to each parent: the most particular statement decides.
    void childTies_data()
    {
        // These lines are appended after the child's `1 FAMC` line, so a level-2 PEDI belongs to
        // that link.
        QTest::addColumn<QByteArray>("childLines"); // under the child's INDI
        // These lines are appended after `1 CHIL @I3@`, so level-2 tags there belong to that child
        // entry in the family.
        QTest::addColumn<QByteArray>("chilLines");  // under CHIL in the family
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << QByteArray() << QByteArray() << QStringList{u"T 1->3 blood"_s, u"T 2->3 blood"_s};
        QTest::newRow("PEDI adopted") << QByteArray("2 PEDI adopted\n") << QByteArray()
                                      << QStringList{u"T 1->3 adoptive"_s, u"T 2->3 adoptive"_s};
        QTest::newRow("PEDI birth") << QByteArray("2 PEDI birth\n") << QByteArray()
                                    << QStringList{u"T 1->3 blood"_s, u"T 2->3 blood"_s};
        // Foster and sealing links give no tie to either parent.
        QTest::newRow("PEDI foster") << QByteArray("2 PEDI foster\n") << QByteArray() << QStringList{};
        QTest::newRow("PEDI sealing") << QByteArray("2 PEDI sealing\n") << QByteArray() << QStringList{};
        // A mother-side tag under CHIL overrides PEDI for the mother only; the father keeps what
        // PEDI says.
        QTest::newRow("_MREL over PEDI") << QByteArray("2 PEDI adopted\n") << QByteArray("2 _MREL Natural\n")
                                         << QStringList{u"T 1->3 adoptive"_s, u"T 2->3 blood"_s};
        QTest::newRow("_FREL adopted") << QByteArray() << QByteArray("2 _FREL Adopted\n")
                                       << QStringList{u"T 1->3 adoptive"_s, u"T 2->3 blood"_s};
        // A step value on the father's side drops the father's tie and leaves the mother's.
        QTest::newRow("_FREL step") << QByteArray() << QByteArray("2 _FREL Stepchild\n")
                                    << QStringList{u"T 2->3 blood"_s};
        // A kind the reader does not know falls back to blood rather than being dropped.
        QTest::newRow("unknown kind is blood")
            << QByteArray() << QByteArray("2 _MREL Surrogate\n") << QStringList{u"T 1->3 blood"_s, u"T 2->3 blood"_s};
        // The marker applies to the tie of the parent it names; the other parent's tie is plain
        // blood.
        QTest::newRow("outside marriage") << QByteArray() << QByteArray("2 _EVLILIKDISI HUSB\n")
                                          << QStringList{u"T 1->3 blood outside"_s, u"T 2->3 blood"_s};
    }
    void childTies()
    {
        QFETCH(QByteArray, childLines);
        QFETCH(QByteArray, chilLines);
        QFETCH(QStringList, expected);
        // The family carries `_EVLILIKYOK` so that no M line appears, and `mid(3)`, which skips
        // the three persons, leaves only T lines.
        const GedcomImport result = GedcomReader::read(
            gedcom("0 @I1@ INDI\n0 @I2@ INDI\n0 @I3@ INDI\n1 FAMC @F1@\n" + childLines +
                   "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 _EVLILIKYOK\n1 CHIL @I3@\n" + chilLines));
        QCOMPARE(describe(result.family).mid(3), expected);
    }

    // A child named only in his own record (FAMC) belongs to the family all the same; an adoption event
    // names the parent who adopted.
    void childNamedOnlyByHisOwnRecord()
    {
        // F1 lists no child, so I3 reaches the family only through his own FAMC line. The ADOP
        // event names only the wife, so only her tie becomes adoptive.
        const GedcomImport result = GedcomReader::read(
            gedcom("0 @I1@ INDI\n0 @I2@ INDI\n0 @I3@ INDI\n1 FAMC @F1@\n1 ADOP\n2 FAMC @F1@\n3 ADOP WIFE\n"
                   "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"));
        // No marker removes the marriage here, so the standing M line follows the ties.
        QCOMPARE(describe(result.family).mid(3),
                 (QStringList{u"T 1->3 blood"_s, u"T 2->3 adoptive"_s, u"M 1+2 standing"_s}));
    }

    // The program's own tags as a hand would write them: numbers used only when every person has a
    // distinct one, values that cannot be read counted and skipped.
    void ownTags_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("numbersIgnored");
        QTest::addColumn<int>("unreadable");
        // Both persons carry distinct numbers, so 7 and 3 replace file-order numbering, and the K
        // line refers to persons by those numbers.
        QTest::newRow("numbers, a killing, a rank, flags")
            << QByteArray("0 @I1@ INDI\n1 _KISINO 7\n1 _OLUMSEBEP @I2@\n1 _OLUMSIRASI 2\n1 _GAIP Y\n"
                          "0 @I2@ INDI\n1 _KISINO 3\n1 _YERTUTUCU\n1 _SAGKABUL N\n1 _CENIN Y\n1 _HUNSA Y\n")
            << QStringList{u"P7 @I1@ \"\" U d:? rank:2 missing"_s, u"P3 @I2@ \"\" U placeholder unborn sexUnsettled"_s,
                           u"K 7->3"_s}
            << false << 0;
        // If even one person lacks a number, every person falls back to file order and the warning
        // is raised.
        QTest::newRow("a number missing") << QByteArray("0 @I1@ INDI\n1 _KISINO 7\n0 @I2@ INDI\n")
                                          << QStringList{u"P1 @I1@ \"\" U"_s, u"P2 @I2@ \"\" U"_s} << true << 0;
        // A repeated number makes all numbers ignored in the same way as a missing one.
        QTest::newRow("a number twice") << QByteArray("0 @I1@ INDI\n1 _KISINO 7\n0 @I2@ INDI\n1 _KISINO 7\n")
                                        << QStringList{u"P1 @I1@ \"\" U"_s, u"P2 @I2@ \"\" U"_s} << true << 0;
        // A rank that is not a number, a flag that is neither Y nor N, and a pointer to the
        // person's own record are each counted once and none is applied, which gives 3.
        QTest::newRow("values that are none")
            << QByteArray("0 @I1@ INDI\n1 _OLUMSIRASI iki\n1 _CENIN belki\n1 _OLUMSEBEP @I1@\n")
            << QStringList{u"P1 @I1@ \"\" U"_s} << false << 3;
    }
    void ownTags()
    {
        QFETCH(QByteArray, records);
        const GedcomImport result = GedcomReader::read(gedcom(records));
        QTEST(describe(result.family), "expected");
        QTEST(result.warnings.numbersIgnored, "numbersIgnored");
        QTEST(result.warnings.unreadableOwnTags, "unreadable");
    }

    // What the program reads past is counted, not listed: the message names the commonest tags.
    void ignoredTagsAreCounted()
    {
        QByteArray records = "0 @S1@ SOUR\n1 TITL Nüfus\n0 @O1@ OBJE\n1 FILE a.jpg\n";
        for (int i = 1; i <= 3; ++i)
            records += "0 @I" + QByteArray::number(i) +
                       "@ INDI\n1 BIRT\n2 PLAC Rize\n2 SOUR @S1@\n1 OCCU Çiftçi\n"
                       "1 CHAN\n2 DATE 1 JAN 2020\n1 _UID 0A1B\n";
        const GedcomImport result = GedcomReader::read(gedcom(records));
        // The 11 break down as SOUR 4 (one record and three citations), OCCU 3, PLAC 3 and OBJE 1.
        // TITL and FILE sit under ignored tags and are not counted again. CHAN with its DATE, and
        // `_UID`, are passed over without being counted.
        QCOMPARE(result.warnings.ignoredTags, 11);
        const QMap<QString, int> expected{{u"OBJE"_s, 1}, {u"OCCU"_s, 3}, {u"PLAC"_s, 3}, {u"SOUR"_s, 4}};
        QCOMPARE(result.warnings.ignoredByTag, expected);
        const QStringList messages = result.warningMessages();
        // The message lists tags by falling count. OCCU and PLAC share 3 and appear in
        // alphabetical order.
        QCOMPARE(messages, QStringList{GedcomTexts::ignoredTags(11, u"SOUR 4, OCCU 3, PLAC 3, OBJE 1"_s)});
    }

    void personsByTheirIdentifiers()
    {
        Family f = GedcomReader::read(fixture(u"gramps-utf8.ged"_s)).family;
        // `findPerson` returns a pointer to the person, or null. Each non-null result below is
        // dereferenced only after the lookup is expected to succeed.
        QCOMPARE(GedcomXref::findPerson(f, u"@I0003@"_s)->name, u"Can Yıldız"_s);
        // Surrounding spaces and missing @ signs are tolerated: " I0003 " finds the fourth person,
        // whose id is 4.
        QCOMPARE(GedcomXref::findPerson(f, u" I0003 "_s)->id, 4);
        // A lookup that differs only in case still succeeds while just one identifier matches.
        QCOMPARE(GedcomXref::findPerson(f, u"@i0003@"_s)->id, 4);
        // An unknown identifier and an empty string both give null.
        QVERIFY(!GedcomXref::findPerson(f, u"@I0099@"_s));
        QVERIFY(!GedcomXref::findPerson(f, QString()));
        // Two identifiers that differ only in case: the exact one, and none for a third spelling.
        f.persons[0].xref = u"@Ab@"_s;
        // The two identifiers now differ only in case. An exact match wins, and a third spelling
        // matches both case-insensitively, so it finds nobody.
        f.persons[1].xref = u"@aB@"_s;
        QCOMPARE(GedcomXref::findPerson(f, u"@aB@"_s)->id, 2);
        QVERIFY(!GedcomXref::findPerson(f, u"@ab@"_s));
    }

    // Every kind of damage is refused with the line it is on; the message names the file and the line.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GedcomFault>("fault");
        QTest::addColumn<int>("line");
        const QByteArray head = "0 HEAD\n1 CHAR UTF-8\n"; // lines 1-2
        QTest::newRow("empty file") << QByteArray() << GedcomFault::NotGedcom << 0;
        QTest::newRow("a text file") << QByteArray("Sevgili Ali,\n") << GedcomFault::NotGedcom << 1;
        // The length is given explicitly because the bytes contain NULs, which would end a plain C
        // string early.
        QTest::newRow("a binary file") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << GedcomFault::NotGedcom << 1;
        QTest::newRow("first record not the header")
            << QByteArray("0 @I1@ INDI\n0 TRLR\n") << GedcomFault::NotGedcom << 1;
        QTest::newRow("character set not read")
            << QByteArray("0 HEAD\n1 CHAR IBMPC\n0 TRLR\n") << GedcomFault::UnsupportedCharset << 0;
        QTest::newRow("level skipped") << head + "0 @I1@ INDI\n2 DATE 1950\n0 TRLR\n" << GedcomFault::BadLevel << 4;
        QTest::newRow("level not a number") << head + "0 @I1@ INDI\nX NAME Ali\n0 TRLR\n" << GedcomFault::BadLevel << 4;
        // A level written with leading zeros is refused, even though its value fits.
        QTest::newRow("level of three digits") << head + "0 @I1@ INDI\n1 BIRT\n001 NAME Ali\n0 TRLR\n"
                                               << GedcomFault::BadLevel << 5;
        QTest::newRow("level glued to its tag") << head + "1NAME Ali\n0 TRLR\n" << GedcomFault::BadLevel << 3;
        QTest::newRow("line without a tag") << head + "0 @I1@ INDI\n1\n0 TRLR\n" << GedcomFault::MissingTag << 4;
        QTest::newRow("identifier without a tag") << head + "0 @I1@\n0 TRLR\n" << GedcomFault::MissingTag << 3;
        // A tag containing a dot is treated as no tag at all.
        QTest::newRow("tag that is none") << head + "0 @I1@ INDI\n1 NA.ME Ali\n0 TRLR\n"
                                          << GedcomFault::MissingTag << 4;
        QTest::newRow("identifier not closed") << head + "0 @I1 INDI\n0 TRLR\n" << GedcomFault::BadXref << 3;
        QTest::newRow("pointer without @") << head + "0 @F1@ FAM\n1 HUSB I1\n0 TRLR\n" << GedcomFault::BadXref << 4;
        QTest::newRow("husband not in the file") << head + "0 @I1@ INDI\n0 @F1@ FAM\n1 WIFE @I1@\n1 HUSB @I9@\n0 TRLR\n"
                                                 << GedcomFault::MissingRecord << 6;
        QTest::newRow("child not in the file") << head + "0 @F1@ FAM\n1 CHIL @I9@\n0 TRLR\n"
                                               << GedcomFault::MissingRecord << 4;
        QTest::newRow("family not in the file") << head + "0 @I1@ INDI\n1 FAMC @F9@\n0 TRLR\n"
                                                << GedcomFault::MissingRecord << 4;
        QTest::newRow("note not in the file") << head + "0 @I1@ INDI\n1 NOTE @N9@\n0 TRLR\n"
                                              << GedcomFault::MissingRecord << 4;
        QTest::newRow("victim not in the file") << head + "0 @I1@ INDI\n1 _OLUMSEBEP @I9@\n0 TRLR\n"
                                                << GedcomFault::MissingRecord << 4;
        // The pointer resolves, but to a record of the wrong kind, and the fault is reported on
        // the pointer's line.
        QTest::newRow("a family where a person belongs") << head + "0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @F1@\n0 TRLR\n"
                                                         << GedcomFault::WrongRecord << 5;
        QTest::newRow("a person where a family belongs") << head + "0 @I1@ INDI\n1 FAMS @I1@\n0 TRLR\n"
                                                         << GedcomFault::WrongRecord << 4;
        QTest::newRow("two records, one identifier") << head + "0 @I1@ INDI\n0 @I1@ INDI\n0 TRLR\n"
                                                     << GedcomFault::DuplicateRecord << 4;
        QTest::newRow("married to himself") << head + "0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n0 TRLR\n"
                                            << GedcomFault::SelfMarriage << 6;
        QTest::newRow("his own child") << head + "0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I1@\n0 TRLR\n"
                                       << GedcomFault::AncestryCycle << 6;
        // Lines: HEAD 1, CHAR 2, I1 3, I2 4, F1 5, HUSB 6, CHIL 7, F2 8, HUSB 9, CHIL 10. The
        // cycle closes only at the last CHIL, so that line is reported.
        QTest::newRow("his own grandfather")
            << head + "0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
                      "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n"
            << GedcomFault::AncestryCycle << 10;
        // With no trailer, the last line of the file is reported.
        QTest::newRow("no trailer") << head + "0 @I1@ INDI\n1 NAME Ali\n" << GedcomFault::Truncated << 4;
        QTest::newRow("cut in a record") << head + "0 @I1@ INDI\n1 NAME A" << GedcomFault::Truncated << 4;
        QTest::newRow("damage after CR LF")
            << QByteArray("0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n\r\n2 NAME\r\n0 TRLR\r\n") << GedcomFault::BadLevel
            << 5;
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        try {
            // The source name goes into the message, which the catch checks for a prefix.
            GedcomReader::read(bytes, u"aile.ged"_s);
            QFAIL("the file was read");
        } catch (const GedcomError &e) {
            QTEST(e.fault(), "fault");
            QCOMPARE(e.line(), line);
            // The prefix is built with an empty detail, so the check holds only when `readFailed`
            // puts the name and line before any detail of the fault.
            QVERIFY2(e.message().startsWith(GedcomTexts::readFailed(u"aile.ged"_s, line, QString())),
                     qPrintable(e.message()));
        }
    }

    // The bounds on what a file may bring, each refused where it is crossed.
    void bounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GedcomFault>("fault");
        QTest::addColumn<int>("line");
        QByteArray manyRecords;
        for (int i = 1; i <= 11; ++i)
            manyRecords += "0 @I" + QByteArray::number(i) + "@ INDI\n";
        QByteArray bigRecord = "0 @I1@ INDI\n";
        for (int i = 0; i < 20; ++i)
            bigRecord += "1 OCCU Çiftçi\n";
        QByteArray longNote = "0 @I1@ INDI\n1 NOTE x\n";
        for (int i = 0; i < 40; ++i)
            longNote += "2 CONC " + QByteArray(50, 'y') + '\n';
        // The header takes lines 1 to 5 and is the first record.
        QTest::newRow("file") << gedcom(QByteArray(5000, ' ')) << GedcomFault::TooLarge << 0;
        QTest::newRow("line") << gedcom("0 @I1@ INDI\n1 NOTE " + QByteArray(300, 'x') + '\n')
                              << GedcomFault::LineTooLong << 7;
        QTest::newRow("records") << gedcom(manyRecords) << GedcomFault::TooManyRecords << 15;
        QTest::newRow("lines of a record") << gedcom(bigRecord) << GedcomFault::RecordTooLarge << 16;
        // "x" and 19 continuations of 50 bytes fit in 1000 bytes; the 20th, on line 27, does not.
        QTest::newRow("text with its continuations") << gedcom(longNote) << GedcomFault::ValueTooLong << 27;
    }
    void bounds()
    {
        QFETCH(QByteArray, bytes);
        // The limits start from their defaults and are lowered so that files of a few kilobytes
        // cross them.
        GedcomReader::Limits limits;
        limits.fileBytes = 4000;
        limits.lineBytes = 200;
        limits.valueBytes = 1000;
        limits.records = 10;
        limits.recordLines = 10;
        try {
            // An empty source name is passed so that the limits can be given as the third
            // argument.
            GedcomReader::read(bytes, {}, limits);
            QFAIL("the file was read");
        } catch (const GedcomError &e) {
            QTEST(e.fault(), "fault");
            QTEST(e.line(), "line");
        }
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        // A path that does not exist and a directory must both be refused as unreadable, with the
        // path in the message.
        for (const QString &path : {dir.filePath(u"yok.ged"_s), dir.path()}) {
            try {
                GedcomReader::readFile(path);
                QFAIL("read");
            } catch (const GedcomError &e) {
                QCOMPARE(e.fault(), GedcomFault::Unreadable);
                QVERIFY(e.message().contains(path));
            }
        }
        const QString file = dir.filePath(u"aile.ged"_s);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(fixture(u"paf-ansel.ged"_s));
        // `close()` flushes the written bytes before `readFile` opens the same path.
        out.close();
        // The PAF fixture holds four persons, so a readable path gives the same family as reading
        // its bytes.
        QCOMPARE(GedcomReader::readFile(file).family.persons.size(), 4);
    }

    // Damage anywhere, of any kind, ends in a family or a refusal: never a crash, a hang or a read
    // outside the file (the sanitizers watch).
    void damagedFilesNeverCrash()
    {
        const QByteArrayList sources{fixture(u"gramps-utf8.ged"_s), fixture(u"paf-ansel.ged"_s),
                                     fixture(u"legacy-cp1252.ged"_s)};
        // The fixed seed makes every run produce the same 600 damaged files, so any failure can be
        // repeated.
        QRandomGenerator random(20241213);
        int read = 0, refused = 0;
        for (int round = 0; round < 600; ++round) {
            QByteArray bytes = sources[round % sources.size()];
            // Each round applies 1 to 4 edits.
            const int edits = 1 + int(random.bounded(4));
            // The loop stops once the bytes are empty, because `bounded(0)` is not a valid range
            // for the next position.
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                const int at = int(random.bounded(int(bytes.size())));
                switch (random.bounded(5)) {
                case 0:
                    // Overwrites one byte with any value from 0 to 255.
                    bytes[at] = char(random.bounded(256));
                    break;
                case 1:
                    // Cuts the file at a random point.
                    bytes.truncate(at);
                    break;
                case 2:
                    // Copies up to 40 bytes from a random position into another one; `mid` stops
                    // at the end of the data.
                    bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), 40));
                    break;
                case 3:
                    // Deletes 1 to 20 bytes; `remove` stops at the end of the data.
                    bytes.remove(at, 1 + int(random.bounded(20)));
                    break;
                default:
                    // Inserts a whole line with a random level from 0 to 4 and a CHIL pointer.
                    // This tests levels, records and pointers, not just bytes.
                    bytes.insert(at, "\n" + QByteArray::number(int(random.bounded(5))) + " @I1@ CHIL @I2@\n");
                    break;
                }
            }
            try {
                const GedcomImport result = GedcomReader::read(bytes);
                ++read;
                // Any family that is read must hold only ties whose parent and child both exist.
                for (const ParentTie &t : result.family.parentTies)
                    QVERIFY(result.family.person(t.parent) && result.family.person(t.child));
            } catch (const GedcomError &e) {
                ++refused;
                // Every refusal must explain itself.
                QVERIFY(!e.message().isEmpty());
            }
        }
        // Both outcomes must occur, which shows that the edits neither always break the files nor
        // always leave them readable.
        QVERIFY(read > 0);
        QVERIFY(refused > 0);
    }
};

// This builds a `main` on QCoreApplication with no GUI. The moc include is needed because the
// Q_OBJECT class is defined in this `.cpp` file.
QTEST_GUILESS_MAIN(TestGedcomImport)
#include "tst_gedcomimport.moc"
