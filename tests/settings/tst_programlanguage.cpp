/*
 * Tests ProgramLanguage as the switch between Turkish, English and Arabic. Applying a language
 * changes catalogue names, captions, the default QLocale, the layout direction and how numbers are
 * written, and applying Turkish brings all of these back. The helpers gather the fixed texts of
 * the heir catalogue, reference pages, teaching examples and captions. everyFixedTextIsTranslated
 * collects them once in Turkish, applies another language, collects again and compares them entry
 * by entry, so each helper must return its texts in the same order in every language. cleanup
 * reapplies Turkish after each test function.
 */
#include "TurkishLeft.h"
#include "calc/CalculationTexts.h"
#include "case/HeirCatalogue.h"
#include "settings/ProgramLanguage.h"
#include "settings/SettingsTexts.h"
#include "settings/Verses.h"
#include "settlement/Money.h"
#include "settlement/Settlement.h"
#include "settlement/SettlementTexts.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "teaching/TeachingExamples.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

// The program's language as a core service: switching installs the translations and back, numbers
// follow the language, and every fixed text of the catalogue and the teaching pages exists in
// English and Arabic with nothing Turkish left in it.
class ProgramLanguageTest : public QObject
{
    Q_OBJECT

    // Each text translated (not the Turkish source) and free of Turkish.
    static void checkTranslated(const QStringList &translated, const QStringList &turkish, const char *what)
    {
        // Entries are paired by index, so a helper that yields a different count in another
        // language fails here before any text is checked.
        QCOMPARE(translated.size(), turkish.size());
        for (qsizetype i = 0; i < translated.size(); ++i) {
            // A blank Turkish entry has nothing to translate, so its counterpart may be blank too.
            if (turkish[i].trimmed().isEmpty())
                continue;
            // The failure message names the group, the index and the translated text, so the
            // untranslated paragraph can be found.
            const QString where = u"%1 %2: %3"_s.arg(QString::fromLatin1(what)).arg(i).arg(translated[i]);
            QVERIFY2(!translated[i].trimmed().isEmpty(), qPrintable(where));
            // turkishLeftIn returns the Turkish fragment it finds, or an empty string when there
            // is none.
            const QString found = turkishLeftIn(translated[i]);
            QVERIFY2(found.isEmpty(), qPrintable(where + u" holds \""_s + found + u'"'));
        }
    }

    // The catalogue's and the teaching pages' texts in the current language.
    static QStringList catalogue()
    {
        QStringList out;
        // Each kind contributes three names in a fixed order: list, result and step.
        for (const HeirKind &k : HeirCatalogue::kinds())
            out << HeirCatalogue::listName(k) << HeirCatalogue::resultName(k) << HeirCatalogue::stepName(k);
        return out;
    }

    static QStringList pages()
    {
        QStringList out{ReferenceTexts::mirasHukuku(),
                        ReferenceTexts::eshabulVarzunHeading(),
                        ReferenceTexts::eshabulVarzunIntro(),
                        ReferenceTexts::asabe(),
                        ReferenceTexts::zevilErham(),
                        ReferenceTexts::aboutCaption(),
                        ReferenceTexts::technicalSupportHeading(),
                        ReferenceTexts::sourcesIntro(),
                        ReferenceTexts::institution(),
                        ReferenceTexts::lessonPrompt(),
                        ReferenceTexts::complaintLine()};
        // Page by page, paragraph by paragraph: an untranslated paragraph is named by its place.
        QStringList paragraphs;
        // Splitting each page on '\n' gives every paragraph its own index in the comparison.
        for (const QString &page : std::as_const(out))
            paragraphs << page.split(u'\n');
        for (const HeirLink &link : ReferenceTexts::heirLinks())
            paragraphs << link.text;
        for (const SourcePerson &p : ReferenceTexts::sourcePersons())
            paragraphs << p.name << p.title;
        // Glossary lines and lesson titles are appended after the links and the persons, keeping
        // the same order in each language.
        return paragraphs + ReferenceTexts::glossaryLines() + Addresses::lessonTitles();
    }

    static QStringList examples()
    {
        QStringList out;
        // Each window gives its title, case line and count line. Then, for every example, it gives
        // the note, the solution split into lines, and each heir's name and rule.
        for (const TeachingWindowText &w : TeachingExamples::windows()) {
            out << w.title << w.cases << TeachingExamples::caseCountLine(w);
            for (const WorkedExample &e : w.examples) {
                out << TeachingExamples::note(e) << TeachingExamples::solution(e).split(u'\n');
                for (const ExampleHeir &h : e.heirs)
                    out << h.name << h.rule;
            }
        }
        return out;
    }

private slots:
    // Runs after every test function, so the next one starts in Turkish, as
    // switchingChangesTheTextsAndBack asserts at its start.
    void cleanup() { ProgramLanguage::apply(Language::Turkish); }

    void switchingChangesTheTextsAndBack()
    {
        // Kind 16 is the one whose Turkish result name is "Oğlu".
        const HeirKind &son = *HeirCatalogue::find(16);
        QCOMPARE(ProgramLanguage::current(), Language::Turkish);
        QCOMPARE(HeirCatalogue::resultName(son), u"Oğlu"_s);

        QVERIFY(ProgramLanguage::apply(Language::English));
        QCOMPARE(ProgramLanguage::current(), Language::English);
        QCOMPARE(HeirCatalogue::resultName(son), u"Son"_s);
        QCOMPARE(CalculationTexts::hicariyeCaption(), u"WARNING"_s);
        // apply also sets the default QLocale, which a default-constructed QLocale then reports.
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(ProgramLanguage::direction(), Qt::LeftToRight);

        QVERIFY(ProgramLanguage::apply(Language::Arabic));
        QCOMPARE(HeirCatalogue::resultName(son), u"الابن"_s);
        // Arabic switches the layout to right-to-left.
        QCOMPARE(ProgramLanguage::direction(), Qt::RightToLeft);

        QVERIFY(ProgramLanguage::apply(Language::Turkish));
        QCOMPARE(HeirCatalogue::resultName(son), u"Oğlu"_s);
        QCOMPARE(CalculationTexts::hicariyeCaption(), u"UYARI"_s);
        QCOMPARE(QLocale().language(), QLocale::Turkish);
        // The Turkish source, spacing included.
        QCOMPARE(HeirCatalogue::listName(*HeirCatalogue::find(3)), u"Ninesi (Annesinin Annesi) "_s);
    }

    void codesAndTags()
    {
        // Language codes are the single ASCII digits 0 (English), 1 (Turkish) and 2 (Arabic).
        QCOMPARE(ProgramLanguage::fromCode(u"0"_s), Language::English);
        QCOMPARE(ProgramLanguage::fromCode(u"1"_s), Language::Turkish);
        QCOMPARE(ProgramLanguage::fromCode(u"2"_s), Language::Arabic);
        // Refused: a code out of range, an empty code, a padded code, two digits and a non-ASCII
        // digit.
        for (const QString &bad : {u"3"_s, QString(), u" 1"_s, u"12"_s, u"٢"_s})
            QVERIFY2(!ProgramLanguage::fromCode(bad), qPrintable(bad));
        // An upper-case tag is accepted. An unknown tag gives no language.
        QCOMPARE(ProgramLanguage::fromTag(u"AR"_s), Language::Arabic);
        QVERIFY(!ProgramLanguage::fromTag(u"de"_s));
        // tag and fromTag round-trip for all three languages.
        for (Language l : {Language::English, Language::Turkish, Language::Arabic})
            QCOMPARE(ProgramLanguage::fromTag(ProgramLanguage::tag(l)), l);
    }

    // Numbers in sentences come from integers in each language's own writing.
    void numbers_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("small");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("estate");
        // Turkish groups with '.', uses ',' as the decimal mark, drops the 0 before ",50" and puts
        // a blank before '%'. English keeps "0.50" and writes "40.00%". Arabic uses Arabic-Indic
        // digits and Arabic separators.
        QTest::newRow("Turkish") << int(Language::Turkish) << u"12/48"_s << u"1.234.567,05"_s << u",50"_s
                                 << u"999.999.999.999"_s << u"40,00 %"_s << u"250.000,00"_s;
        QTest::newRow("English") << int(Language::English) << u"12/48"_s << u"1,234,567.05"_s << u"0.50"_s
                                 << u"999,999,999,999"_s << u"40.00%"_s << u"250,000.00"_s;
        QTest::newRow("Arabic") << int(Language::Arabic) << u"١٢/٤٨"_s << u"١٬٢٣٤٬٥٦٧٫٠٥"_s << u"٠٫٥٠"_s
                                << u"٩٩٩٬٩٩٩٬٩٩٩٬٩٩٩"_s << u"٤٠٫٠٠٪؜"_s << u"٢٥٠٬٠٠٠٫٠٠"_s;
    }

    void numbers()
    {
        QFETCH(int, language);
        ProgramLanguage::apply(Language(language));
        QTEST(ProgramLanguage::fraction(12, 48), "fraction");
        // hundredths takes an amount in hundredths: 123456705 gives 1.234.567,05 in Turkish.
        QTEST(ProgramLanguage::hundredths(123456705), "amount");
        QTEST(ProgramLanguage::hundredths(50), "small");
        QTEST(ProgramLanguage::grouped(999999999999), "grouped");
        // percent also takes hundredths, so 4000 gives 40,00 %.
        QTEST(ProgramLanguage::percent(4000), "percent");
        QTEST(ProgramLanguage::estate(u"250000"_s), "estate");
        // The refusal of a too large amount writes its limit the same way.
        QFETCH(QString, grouped);
        // The too-large refusal writes 999999999999 in the current language's grouping, so it must
        // contain this row's grouped text.
        QVERIFY(Money::tooLarge().contains(grouped));
    }

    // English names a term's Arabic beside it once in a text; the other languages keep their lines.
    void arabicTermOnFirstUseOnly()
    {
        const QStringList lines{u"- The son is a residuary (ʿaṣaba)."_s, u"- Total share: Residue (ʿaṣaba): 1/2"_s,
                                u"- Increase (ʿawl) here; residuary (ʿaṣaba) (ʿawl)."_s};
        ProgramLanguage::apply(Language::English);
        // In English only the first "(ʿaṣaba)" and the first "(ʿawl)" across all lines stay. Later
        // repeats are dropped together with the blank before them: line two loses "(ʿaṣaba)", and
        // line three keeps its first "(ʿawl)" but drops its "(ʿaṣaba)" and its second "(ʿawl)".
        QCOMPARE(ProgramLanguage::arabicTermsOnFirstUse(lines),
                 (QStringList{u"- The son is a residuary (ʿaṣaba)."_s, u"- Total share: Residue: 1/2"_s,
                              u"- Increase (ʿawl) here; residuary."_s}));
        // Turkish and Arabic return the lines unchanged.
        for (Language l : {Language::Turkish, Language::Arabic}) {
            ProgramLanguage::apply(l);
            QCOMPARE(ProgramLanguage::arabicTermsOnFirstUse(lines), lines);
        }
    }

    // The block from the gross estate to the heirs' net amount in each language: 250.000 lira, 1.000
    // of funeral costs and a debt of 9.000 leave 240.000, whose third is 80.000.
    void settlementBlock_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("Turkish") << int(Language::Turkish)
                                 << QStringList{u"250.000,00"_s, u"1.000,00"_s, u"9.000,00"_s, u"240.000,00"_s,
                                                u"80.000,00"_s};
        QTest::newRow("English") << int(Language::English)
                                 << QStringList{u"250,000.00"_s, u"1,000.00"_s, u"9,000.00"_s, u"240,000.00"_s,
                                                u"80,000.00"_s};
        QTest::newRow("Arabic") << int(Language::Arabic)
                                << QStringList{u"٢٥٠٬٠٠٠٫٠٠"_s, u"١٬٠٠٠٫٠٠"_s, u"٩٬٠٠٠٫٠٠"_s, u"٢٤٠٬٠٠٠٫٠٠"_s,
                                               u"٨٠٬٠٠٠٫٠٠"_s};
    }

    void settlementBlock()
    {
        QFETCH(int, language);
        QFETCH(QStringList, amounts);
        ProgramLanguage::apply(Language(language));
        SettlementInput input;
        input.grossDigits = u"250000"_s;
        input.funeralDigits = u"1000"_s;
        // One creditor with no name and a debt of 9000.
        input.creditors << Creditor{QString(), u"9000"_s};
        const SettlementResult r = Settlement::settle(input, {{1, 1, 2}, {2, 1, 2}});
        // summary's first five lines carry the amounts traced in the comment above
        // settlementBlock_data.
        const QStringList lines = SettlementTexts::summary(input, r);
        // Gross, funeral costs, debts, remaining, the third: one amount a line, in that order.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(lines.value(i).trimmed().endsWith(amounts[i]), qPrintable(lines.value(i)));
        // Turkish output is expected to be Turkish, so only the other languages are searched for
        // Turkish left in them.
        if (Language(language) != Language::Turkish) {
            const QString found = turkishLeftIn(lines.join(u'\n'));
            QVERIFY2(found.isEmpty(), qPrintable(found + u": "_s + lines.join(u'\n')));
        }
    }

    // Every name of every kind, every reference page, glossary line, lesson and teaching example
    // exists in English and in Arabic.
    void everyFixedTextIsTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(Language::English);
        QTest::newRow("Arabic") << int(Language::Arabic);
    }

    void everyFixedTextIsTranslated()
    {
        QFETCH(int, language);
        // The Turkish baselines must be gathered before apply, because afterwards the same helpers
        // return translated texts.
        const QStringList kinds = catalogue(), reference = pages(), worked = examples();
        const QStringList captions = [] {
            QStringList out;
            for (const Caption &c : SettingsTexts::captions())
                out << c.text;
            return out;
        }();
        // The language is applied only after every Turkish baseline, captions included, has been
        // collected.
        ProgramLanguage::apply(Language(language));
        checkTranslated(catalogue(), kinds, "kind name");
        checkTranslated(pages(), reference, "reference line");
        checkTranslated(examples(), worked, "teaching example");
        QStringList translatedCaptions;
        for (const Caption &c : SettingsTexts::captions())
            translatedCaptions << c.text;
        checkTranslated(translatedCaptions, captions, "caption");
        // The Turkish tables stay Turkish whatever the language.
        QVERIFY(SettingsTexts::turkishCaptions().first().text.startsWith(u"İSLAM MİRAS HUKUKU"_s));
    }

    // The Arabic verse is the published text, letter for letter.
    void arabicVerseIsThePublishedText()
    {
        // QFINDTESTDATA finds the data file relative to the test's source or build directory.
        QFile file(QFINDTESTDATA("data/quran-nisa-13-14.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QVERIFY(lines.size() >= 3 && lines[2].startsWith(u"source: npm quran-json 3.1.2"_s));
        // Verses::forLanguage takes the numeric code (2 is Arabic). The Arabic verse is the two
        // file lines joined by '\r'.
        QCOMPARE(Verses::forLanguage(2), lines[0] + u'\r' + lines[1]);
        // The Turkish and English verses are not touched by the language.
        ProgramLanguage::apply(Language::Arabic);
        // Codes 1 and 0 still give the Turkish and English verses while Arabic is applied.
        QVERIFY(Verses::forLanguage(1).startsWith(u"İşte bu (hükümler)"_s));
        QVERIFY(Verses::forLanguage(0).startsWith(u"Those are limits set by Allah."_s));
    }
};

QTEST_GUILESS_MAIN(ProgramLanguageTest)
#include "tst_programlanguage.moc"
