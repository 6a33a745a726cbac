/*
 * Checks the teaching material as plain data, without running the calculation. Two helpers find
 * given headings at line starts and confirm they come in order; the reference-page test relies on
 * them. The data-driven slots check each listed window's title, numbered cases, example count and
 * lesson, and each worked example's arithmetic: shares sum to the denominator, the OKEK, the
 * scaling factor, the split between fixed, residuary and radd parts, and the wording of the
 * solution message. The remaining slots check lesson titles and addresses, the glossary lines, the
 * reference pages' heading order and the heir links, with no state shared between slots.
 */
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "teaching/TeachingExamples.h"

#include <QSet>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Positions of these lines in the text, each matched at the start of a line; -1 where missing.
QList<qsizetype> linePositions(const QString &text, const QStringList &starts)
{
    QList<qsizetype> positions;
    for (const QString &s : starts) {
        // A heading at offset 0 matches directly; otherwise searching for a newline followed by
        // the heading keeps matches to line starts, and the stored position is that newline's,
        // which still orders correctly.
        qsizetype at = text.startsWith(s) ? 0 : text.indexOf(u'\n' + s);
        positions << at;
    }
    return positions;
}

// True only when every position was found and each is strictly greater than the one before; {0,
// 40, 40} fails on the tie, and an empty list passes.
bool ascending(const QList<qsizetype> &positions)
{
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0 || (i > 0 && positions[i] <= positions[i - 1]))
            return false;
    }
    return true;
}

} // namespace

// The teaching material as data: worked examples, window table, lessons, glossary and page structure.
class TeachingDataTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the window key, its expected title, the number of numbered cases, the number
    // of worked examples and the lesson it points to.
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("cases");
        QTest::addColumn<int>("examples");
        QTest::addColumn<int>("lesson");
        QTest::newRow("father") << u"BabaF"_s << u"• Baba"_s << 3 << 3 << 5;
        QTest::newRow("grandfather") << u"DedeF"_s << u"• Dede"_s << 4 << 3 << 6;
        QTest::newRow("grandmothers") << u"NineF"_s << u"• Nine (Babanne, Ananne)"_s << 3 << 2 << 12;
        QTest::newRow("mother") << u"AnneF"_s << u"• Anne"_s << 3 << 2 << 12;
        QTest::newRow("husband") << u"KocaF"_s << u"• Koca"_s << 2 << 2 << 7;
        QTest::newRow("wife") << u"KariF"_s << u"• Hanım"_s << 2 << 3 << 7;
        QTest::newRow("uterine siblings") << u"AKardesF"_s << u"• Ana bir Kardeşler (Kız ve Erkek)"_s << 3 << 3 << 7;
        QTest::newRow("full sister") << u"ABKKF"_s << u"• AnaBaba Bir Kız Kardeş"_s << 5 << 3 << 10;
        QTest::newRow("consanguine sister") << u"BKKF"_s << u"• Baba Bir Kız Kardeş"_s << 7 << 2 << 11;
        QTest::newRow("daughter") << u"KizF"_s << u"• Kız"_s << 3 << 2 << 8;
        QTest::newRow("son's daughter") << u"OglunKiziF"_s << u"• Oğlun Kızı"_s << 6 << 2 << 9;
    }
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(int, cases);
        QFETCH(int, examples);
        QFETCH(int, lesson);
        const TeachingWindowText *text = TeachingExamples::find(window);
        QVERIFY(text);
        QCOMPARE(text->title, title);
        QCOMPARE(text->cases.size(), cases);
        // Cases must be numbered "1- ", "2- " and so on in list order.
        for (int i = 0; i < cases; ++i)
            QVERIFY2(text->cases[i].startsWith(u"%1- "_s.arg(i + 1)), qPrintable(text->cases[i]));
        QCOMPARE(TeachingExamples::caseCountLine(*text), u"%1 durumu vardır."_s.arg(cases));
        QCOMPARE(text->examples.size(), examples);
        QCOMPARE(text->lesson, lesson);
        // Within this table only AnneF is expected to lack solution messages.
        QCOMPARE(text->hasSolutions, window != u"AnneF"_s);
    }

    void examples_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<QString>("note");
        // The lambda keeps each row on one line; the note is the exact string
        // TeachingExamples::note builds.
        const auto row = [](const char *name, const QString &window, int index, qint64 denominator,
                            const QString &note) { QTest::newRow(name) << window << index << denominator << note; };
        row("husband and father", u"BabaF"_s, 0, 2, u"2-1=1 Asabeye Kalan"_s);
        row("husband, father and son", u"BabaF"_s, 1, 12, u"12-5=7 Asabeye Kalan"_s);
        row("husband, father and daughter", u"BabaF"_s, 2, 12, u"12-11=1 Asabeye Kalan"_s);
        row("father excludes grandfather", u"DedeF"_s, 0, 2, u"2-1=1 Asabeye Kalan"_s);
        // The note's figure need not equal the denominator: here the note reads 12 while the
        // expected denominator is 36.
        row("grandfather beside son and daughter", u"DedeF"_s, 1, 36, u"12-5=7 Asabeye Kalan"_s);
        row("grandfather with a daughter", u"DedeF"_s, 2, 12, u"12-11=1 Asabeye Kalan"_s);
        row("mother's mother beside the father", u"NineF"_s, 0, 12, u"12-5=7 Asabeye Kalan"_s);
        row("two grandmothers share", u"NineF"_s, 1, 12, u"12-5=7 Asabeye Kalan"_s);
        row("mother beside a son", u"AnneF"_s, 0, 24, u"24-7=17 Asabeye Kalan"_s);
        row("mother's third of the rest", u"AnneF"_s, 1, 6, u"6-4=2 Asabeye Kalan"_s);
        row("husband with a daughter", u"KocaF"_s, 0, 12, u"12-11=1 Asabeye Kalan"_s);
        row("husband with a son", u"KocaF"_s, 1, 12, u"12-5=7 Asabeye Kalan"_s);
        row("wife with a daughter", u"KariF"_s, 0, 24, u"24-19=5 Asabeye Kalan"_s);
        row("wife with a son", u"KariF"_s, 1, 24, u"24-7=17 Asabeye Kalan"_s);
        row("wife, uterine sister, mother, uncle", u"KariF"_s, 2, 12, u"12-9=3 Asabeye Kalan"_s);
        row("father excludes uterine brother", u"AKardesF"_s, 0, 4, u"4-1=3 Asabeye Kalan"_s);
        row("radd to uterine siblings", u"AKardesF"_s, 1, 24, u"12-7=5 Reddiye Kalan"_s);
        row("uterine siblings beside full brother", u"AKardesF"_s, 2, 12, u"12-7=5 Asabeye Kalan"_s);
        // Under awl the note states the share total instead of a subtraction.
        row("awl of husband and two full sisters", u"ABKKF"_s, 0, 7, u"Pay toplamı 7 Aviye yapılır."_s);
        row("full sister residuary with daughter", u"ABKKF"_s, 1, 24, u"24-19=5 Asabeye Kalan"_s);
        row("full sister with full brother", u"ABKKF"_s, 2, 36, u"12-7=5 Asabeye Kalan"_s);
        row("full sisters exclude consanguine sister", u"BKKF"_s, 0, 16, u"8-5=3 Asabeye Kalan"_s);
        row("consanguine sister with her brother", u"BKKF"_s, 1, 36, u"12-11=1 Asabeye Kalan"_s);
        row("son and three daughters", u"KizF"_s, 0, 120, u"24-7=17 Asabeye Kalan"_s);
        row("two sons and two daughters", u"KizF"_s, 1, 144, u"24-7=17 Asabeye Kalan"_s);
        row("son's daughter alone", u"OglunKiziF"_s, 0, 24, u"24-19=5 Asabeye Kalan"_s);
        row("son's daughter beside a daughter", u"OglunKiziF"_s, 1, 24, u"24-23=1 Asabeye Kalan"_s);
    }
    void examples()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        QFETCH(qint64, denominator);
        QFETCH(QString, note);
        const TeachingWindowText *text = TeachingExamples::find(window);
        QVERIFY(text && index < text->examples.size());
        const WorkedExample &ex = text->examples[index];
        QCOMPARE(ex.denominator, denominator);
        QCOMPARE(TeachingExamples::note(ex), note);

        // The shares fill the whole.
        qint64 sum = 0;
        for (const ExampleHeir &h : ex.heirs)
            sum += h.total();
        QCOMPARE(sum, ex.denominator);

        // OKEK is the least common multiple of the fixed shares' own denominators.
        qint64 lcm = 1;
        for (const ExampleHeir &h : ex.heirs) {
            if (h.fixedAtOkek > 0)
                lcm = std::lcm(lcm, ex.okek / std::gcd(h.fixedAtOkek, ex.okek));
        }
        QCOMPARE(lcm, ex.okek);

        const RemainderRule rule = ex.remainderRule();
        // Under awl nothing is scaled and the denominator becomes the fixed total, for instance 7;
        // otherwise the factor is the denominator divided by the OKEK, which must divide evenly.
        const qint64 factor = rule == RemainderRule::Awl ? 1 : ex.denominator / ex.okek;
        if (rule == RemainderRule::Awl)
            QCOMPARE(ex.denominator, ex.fixedTotal());
        else
            QCOMPARE(ex.okek * factor, ex.denominator);
        // Scaling is by the smallest factor that makes the remainder divisible among its takers.
        const qint64 units = ex.totalUnits();
        // With a remainder of 7 and 3 units, gcd is 1, so the factor is 3: 12 becomes 36 and the
        // remainder 21 gives 7 per unit. A remainder of 6 over 3 units needs no scaling.
        if (rule == RemainderRule::Residuary || rule == RemainderRule::Radd)
            QCOMPARE(factor, units / std::gcd(ex.remainder(), units));
        for (const ExampleHeir &h : ex.heirs) {
            QCOMPARE(h.ef, h.fixedAtOkek * factor);
            // Each heir's part of the remainder is remainder × factor × own units / total units,
            // and zero when nobody takes units, which also avoids dividing by zero. Under radd it
            // must be in red with as zero, otherwise in as with red zero.
            const qint64 fromRemainder = units > 0 ? ex.remainder() * factor * h.units / units : 0;
            QCOMPARE(rule == RemainderRule::Radd ? h.red : h.as, fromRemainder);
            QCOMPARE(rule == RemainderRule::Radd ? h.as : h.red, 0);
            // The engine test expects every row of a kind to carry total / count, so the total
            // must split evenly.
            QCOMPARE(h.total() % h.count, 0); // heirs of one kind share alike
            if (rule == RemainderRule::Radd && (h.murisId == 4 || h.murisId == 5))
                QCOMPARE(h.units, 0); // no radd to a spouse
        }

        // Windows without solutions stop after the arithmetic checks.
        if (!text->hasSolutions)
            return;
        // The first line is fixed, then one line per heir in the example's order, each with its
        // name and rule.
        const QStringList lines = TeachingExamples::solution(ex).split(u'\n');
        QCOMPARE(lines.first(), u"İlk önce hisseler dağıtılır."_s);
        for (int i = 0; i < ex.heirs.size(); ++i) {
            QVERIFY(!ex.heirs[i].rule.isEmpty());
            QCOMPARE(lines[i + 1], u"- %1: %2"_s.arg(ex.heirs[i].name, ex.heirs[i].rule));
        }
        const QString message = lines.join(u'\n');
        // The message must show the OKEK, the final denominator and every non-zero share as
        // total/denominator.
        QVERIFY(message.contains(u"(OKEK) = %1"_s.arg(ex.okek)));
        QVERIFY(message.contains(u"Sonuç (payda %1):"_s.arg(ex.denominator)));
        for (const ExampleHeir &h : ex.heirs) {
            if (h.total() > 0)
                QVERIFY2(message.contains(u"%1/%2"_s.arg(h.total()).arg(ex.denominator)), qPrintable(h.name));
        }
        // The multiplication line is required only when scaling took place.
        if (factor > 1)
            QVERIFY(message.contains(u" ile çarpılır: %1 x %2 = %3"_s.arg(ex.okek).arg(factor).arg(ex.denominator)));
        if (rule == RemainderRule::Radd)
            QVERIFY(message.contains(u"(Reddiye)"_s));
        if (rule == RemainderRule::Awl)
            QVERIFY(message.contains(u"(Avliye)"_s));
    }

    void lessons()
    {
        // Index 2 must yield the same list as index 0; the Turkish list supplies the expected text
        // for each built-in item.
        const QStringList turkish = Addresses::lessonTitles(1);
        const QStringList builtIn = Addresses::lessonTitles(0);
        QCOMPARE(turkish.size(), Addresses::lessonCount);
        QCOMPARE(Addresses::lessonTitles(2), builtIn);
        QCOMPARE(turkish[6], u"7.Ders - Ana Bir Kardeşler, Hanım, Koca"_s);
        QCOMPARE(turkish[14], u"15.Ders - Adile, Avdliye Nedir?"_s);
        for (int i = 0; i < Addresses::lessonCount; ++i) {
            QVERIFY(turkish[i].startsWith(u"%1.Ders - "_s.arg(i + 1)));
            // The built-in items: 1 to 9 indented by two blanks, 1 and 5 with a trailing blank, 7 says "Karı".
            QString expected = i < 9 ? u"  "_s + turkish[i] : turkish[i];
            if (i == 0 || i == 4)
                expected += u' ';
            if (i == 6)
                expected = u"  7.Ders - Ana Bir Kardeşler, Karı, Koca"_s;
            QCOMPARE(builtIn[i], expected);
        }

        // Duplicate addresses collapse in the set, so a size one below the lesson count proves
        // that exactly one pair shares an address, the pair checked just above (indices 12 and 13,
        // lessons 13 and 14).
        QSet<QString> addresses;
        for (int i = 0; i < Addresses::lessonCount; ++i) {
            const QUrl url = Addresses::lessonAddress(i);
            QVERIFY(url.isValid() && url.scheme() == u"https"_s);
            addresses << url.toString();
        }
        QCOMPARE(Addresses::lessonAddress(12), Addresses::lessonAddress(13));
        QCOMPARE(addresses.size(), Addresses::lessonCount - 1); // only 13 and 14 share
        // Indices outside 0 to lessonCount - 1 give an empty address.
        QVERIFY(Addresses::lessonAddress(-1).isEmpty());
        QVERIFY(Addresses::lessonAddress(Addresses::lessonCount).isEmpty());
        QVERIFY(Addresses::programAddress().isValid());
    }

    void glossaryHasItsThirteenLines()
    {
        const QStringList expected = {
            u"A          --> ANA BİR"_s,          u"AB        --> ANA BABA BİR"_s,
            u"B           --> BABA BİR"_s,        u"EF         --> ESHABÜL VARZUN"_s,
            u"ASA      --> ASABE"_s,              u"RED      --> REDDİYE"_s,
            u"ZE         --> ZEVİL ERHAM"_s,      u"TH         --> TOPLAM HİSSE"_s,
            u"PAYDA --> PAYDA"_s,                 u"MÜS      --> MÜSLÜMAN MI?"_s,
            u"ÖS         --> ÖLÜME SEBEP Mİ?"_s,  u"EA         --> EVLATLIK ALINDI MI?"_s,
            u"EV         --> EVLATLIK VERİLDİ Mİ?"_s};
        // Lines are separated by carriage returns alone; a trailing separator would add an empty
        // fourteenth item and fail the comparison.
        QCOMPARE(ReferenceTexts::glossary().split(u'\r'), expected);
    }

    void referencePagesKeepTheirStructure()
    {
        // The eight numbered sections must all be present and in this order.
        QVERIFY(ascending(linePositions(ReferenceTexts::mirasHukuku(),
                                        {u"1-İSLAMDA MİRASIN DAYANDIĞI DELİLLER"_s, u"2-MİRASIN RUKÜNLERİ"_s,
                                         u"3-MİRASÇI OLMANIN SEBEBLERİ"_s, u"4-MİRASIN ŞARTLARI"_s,
                                         u"5-MİRASIN MANİLERİ"_s, u"6-MİRAS NASIL PAYLAŞILIR"_s,
                                         u"7-VASİYETİN YERİNE GETİRİLMESİ"_s, u"8-MİRAS TAKSİMİ"_s})));
        const QString zevil = ReferenceTexts::zevilErham();
        QVERIFY(zevil.startsWith(u"Zevil erhamın Mirastaki Hakkı Nedir?"_s));
        QStringList reports;
        // The seven numbered items from 2899 to 2905 must each begin a line, in ascending order.
        for (int n = 2899; n <= 2905; ++n)
            reports << u"%1- "_s.arg(n);
        QVERIFY(ascending(linePositions(zevil, reports)));
        // Because each heading must follow a newline, "V. " is not matched inside "IV. " or "VI.
        // ", where a letter precedes it.
        QVERIFY(ascending(linePositions(ReferenceTexts::asabe(), {u"II. ASABE"_s, u"III. "_s, u"IV. "_s, u"V. "_s,
                                                                  u"VI. "_s, u"VII. "_s, u"VIII. "_s})));
        QVERIFY(!ReferenceTexts::eshabulVarzunIntro().isEmpty());
    }

    void heirLinksOpenExistingWindows()
    {
        // There are exactly 11 links, each opens a window that find() resolves, and the set size
        // proves no two links open the same window.
        const QList<HeirLink> &links = ReferenceTexts::heirLinks();
        QCOMPARE(links.size(), 11);
        QSet<QString> windows;
        for (const HeirLink &link : links) {
            QVERIFY2(TeachingExamples::find(link.window), qPrintable(link.window));
            windows << link.window;
        }
        QCOMPARE(windows.size(), 11);
        // These fix the exact text of the eighth link and the label of the last one.
        QCOMPARE(links[7].text, u",• AnaBaba Bir Kız Kardeşler"_s);
        QCOMPARE(links.last().label, u"Label32"_s);
    }
};

QTEST_GUILESS_MAIN(TeachingDataTest)
#include "tst_teachingdata.moc"
