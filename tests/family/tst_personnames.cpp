/*
 * Checks that PersonNames::shown turns the relation words the program stores in Turkish into the
 * language applied through ProgramLanguage. It works part by part across a " → " chain and the
 * "(vefat etmiş)" suffix, and leaves text a user typed as it was written. Each test applies a
 * language before calling shown, and cleanup applies Turkish again so no test leaves another
 * language in force for the next.
 */
#include "family/PersonNames.h"
#include "settings/ProgramLanguage.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

// The names the program wrote when it placed a person are shown in the current language; the
// names users gave stay as they wrote them.
class PersonNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ProgramLanguage::apply(Language::Turkish); }

    void shownInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a kind") << Language::English << u"Oğlu"_s << u"Son"_s;
        QTest::newRow("a later death's heir") << Language::English << u"Oğlu → Kızı"_s << u"Son → Daughter"_s;
        QTest::newRow("a person between")
            << Language::English << u"Oğlunun Oğlu (vefat etmiş)"_s << u"Son's son (deceased)"_s;
        QTest::newRow("a user's name") << Language::English << u"Ayşe Öztürk"_s << u"Ayşe Öztürk"_s;
        // Only the part before the arrow is the user's text; the kind after it is still
        // translated.
        QTest::newRow("a user's name before a kind") << Language::English << u"Ali → Kızı"_s << u"Ali → Daughter"_s;
        QTest::newRow("Turkish as stored") << Language::Turkish << u"Oğlu → Kızı"_s << u"Oğlu → Kızı"_s;
        QTest::newRow("nothing") << Language::Arabic << QString() << QString();
    }

    void shownInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, stored);
        ProgramLanguage::apply(language);
        QTEST(PersonNames::shown(stored), "shown");
    }

    void arabicKindNames()
    {
        ProgramLanguage::apply(Language::Arabic);
        const QString shown = PersonNames::shown(u"Oğlu → Kızı (vefat etmiş)"_s);
        // A single arrow shows the chain kept its two parts. With no Latin or Turkish letter left,
        // every part was replaced, the deceased suffix included.
        QCOMPARE(shown.count(u" → "_s), 1);
        QVERIFY2(!shown.contains(QRegularExpression(u"[A-Za-zğıüşöçİ]"_s)), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(PersonNamesTest)
#include "tst_personnames.moc"
