#include "TurkishLeft.h"
#include "settings/ProgramLanguage.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "teaching/TeachingExamples.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

namespace {

// The reference pages and the teaching windows by the name the fixture gives them.
QStringList pageNames()
{
    QStringList names{u"İslam Miras Hukuku"_s, u"Eshabül Varzun"_s, u"Asabe"_s, u"Zevi'l Erham"_s, u"Lügatçe"_s,
                      u"Hakkında"_s,           u"Kaynaklar"_s};
    for (const TeachingWindowText &w : TeachingExamples::windows())
        names << w.window;
    return names;
}

// Every text of a page in the current language, in a fixed order; a page's long text is one item.
QStringList pageTexts(const QString &page)
{
    if (page == u"İslam Miras Hukuku"_s)
        return {ReferenceTexts::mirasHukuku()};
    if (page == u"Eshabül Varzun"_s) {
        QStringList texts{ReferenceTexts::eshabulVarzunHeading(), ReferenceTexts::eshabulVarzunIntro()};
        for (const HeirLink &link : ReferenceTexts::heirLinks())
            texts << link.text;
        return texts;
    }
    if (page == u"Asabe"_s)
        return {ReferenceTexts::asabe()};
    if (page == u"Zevi'l Erham"_s)
        return {ReferenceTexts::zevilErham()};
    if (page == u"Lügatçe"_s)
        return {ReferenceTexts::glossary()};
    if (page == u"Hakkında"_s)
        return {ReferenceTexts::aboutCaption(), ReferenceTexts::aboutCountry(),
                ReferenceTexts::technicalSupportHeading(), Addresses::programContact().name,
                Addresses::technicalSupport().name};
    if (page == u"Kaynaklar"_s) {
        QStringList texts{ReferenceTexts::sourcesIntro()};
        for (const SourcePerson &p : ReferenceTexts::sourcePersons())
            texts << p.name << p.title;
        texts << ReferenceTexts::institution() << ReferenceTexts::lessonPrompt() << ReferenceTexts::complaintLine()
              << Addresses::lessonTitles();
        return texts;
    }
    const TeachingWindowText *window = TeachingExamples::find(page);
    if (!window)
        return {};
    QStringList texts{window->title};
    texts << window->cases << TeachingExamples::caseCountLine(*window);
    for (const WorkedExample &example : window->examples) {
        texts << TeachingExamples::note(example) << TeachingExamples::middleColumn(example);
        for (const ExampleHeir &h : example.heirs)
            texts << h.name << h.share << h.rule;
        texts << TeachingExamples::solution(example);
    }
    return texts;
}

QJsonObject turkishFixture()
{
    QFile file(QFINDTESTDATA("data/teaching-turkish.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(u"pages"_s).toObject();
}

// A Turkish line that quotes the Qur'an or a hadith: a quotation with a sura, a collection of hadith or
// the Prophet named beside it.
bool quotesScripture(const QString &turkishLine)
{
    static const QRegularExpression source(
        u"s\\.a\\.v\\.|Resûlullah|hadis|âyeti|Nisâ|Enfâl|Buhârî|Müslim, |Tirmizî|Ebû Dâvûd"_s);
    return turkishLine.contains(u'"') && source.match(turkishLine).hasMatch();
}

// The collections of hadith the pages cite, as Turkish, English and Arabic write them.
struct Collection
{
    QString turkish, english, arabic;
};
const QList<Collection> collections = {{u"Buhârî"_s, u"al-Bukhārī"_s, u"البخاري"_s},
                                       {u"Tirmizî"_s, u"al-Tirmidhī"_s, u"الترمذي"_s},
                                       {u"Ebû Dâvûd, "_s, u"Abū Dāwūd"_s, u"أبو داود"_s},
                                       {u"İbn Mâce"_s, u"Ibn Māja"_s, u"ابن ماجه"_s}};

} // namespace

// The teaching material in the three languages: in Turkish every text as it has always read, byte for
// byte; in English and Arabic every text whole and translated, with nothing Turkish left, and a quoted
// verse or hadith given as a translation of its meaning, marked as such.
class TeachingTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ProgramLanguage::apply(Language::Turkish); }

    void turkishAsBefore_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &page : pageNames())
            QTest::newRow(qPrintable(page)) << page;
    }
    void turkishAsBefore()
    {
        QFETCH(QString, page);
        const QJsonValue stored = turkishFixture().value(page);
        QVERIFY2(stored.isArray(), "the page is missing from the fixture");
        QStringList expected;
        for (const QJsonValue &v : stored.toArray())
            expected << v.toString();
        QCOMPARE(pageTexts(page), expected);
    }

    void translated_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("meaning");
        for (const QString &page : pageNames()) {
            QTest::addRow("%s, English", qPrintable(page)) << page << int(Language::English) << u"(meaning)"_s;
            QTest::addRow("%s, Arabic", qPrintable(page)) << page << int(Language::Arabic) << u"(معنى)"_s;
        }
    }
    void translated()
    {
        QFETCH(QString, page);
        QFETCH(int, language);
        QFETCH(QString, meaning);
        const QStringList turkish = pageTexts(page);
        QVERIFY(!turkish.isEmpty());
        QVERIFY(ProgramLanguage::apply(Language(language)));
        const QStringList texts = pageTexts(page);
        QCOMPARE(texts.size(), turkish.size());

        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(texts[i].trimmed().isEmpty(), turkish[i].trimmed().isEmpty());

        // Line for line: the pages and the solutions keep their lines in every language, so each line
        // is found beside its Turkish.
        const QStringList turkishLines = turkish.join(u'\n').split(u'\n');
        const QStringList lines = texts.join(u'\n').split(u'\n');
        QCOMPARE(lines.size(), turkishLines.size());
        static const QRegularExpression letter(u"\\p{L}"_s);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString where = u"line %1: %2"_s.arg(i).arg(lines[i]);
            // A share written in digits alone ("1/2") may read the same in English.
            if (turkishLines[i].contains(letter))
                QVERIFY2(lines[i] != turkishLines[i], qPrintable(where));
            const QString left = turkishLeftIn(lines[i]);
            QVERIFY2(left.isEmpty(), qPrintable(where + u"\nholds \""_s + left + u'"'));
            if (quotesScripture(turkishLines[i]))
                QVERIFY2(lines[i].contains(meaning), qPrintable(where));
            // A source cited twice on a page is cited both times.
            for (const Collection &c : collections) {
                if (turkishLines[i].contains(c.turkish)) {
                    const QString &name = Language(language) == Language::English ? c.english : c.arabic;
                    QVERIFY2(lines[i].contains(name), qPrintable(name + u" missing, "_s + where));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TeachingTextsTest)
#include "tst_teachingtexts.moc"
