#include "WindowTexts.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "ui/teaching/TABKKF.h"
#include "ui/teaching/TAKardesF.h"
#include "ui/teaching/TAnneF.h"
#include "ui/teaching/TBKKF.h"
#include "ui/teaching/TBabaF.h"
#include "ui/teaching/TDedeF.h"
#include "ui/teaching/THakkindaF.h"
#include "ui/teaching/TKariF.h"
#include "ui/teaching/TKizF.h"
#include "ui/teaching/TKocaF.h"
#include "ui/teaching/TNineF.h"
#include "ui/teaching/TOglunKiziF.h"
#include "ui/teaching/TeachingPages.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Make = std::function<std::unique_ptr<QWidget>()>;

template <typename W> Make window()
{
    return [] { return std::make_unique<W>(); };
}

// A page of the main window, filled as the main window fills it.
Make page(const std::function<void(QWidget *)> &build)
{
    return [build] {
        auto p = std::make_unique<QWidget>();
        p->setObjectName(u"page"_s);
        build(p.get());
        return p;
    };
}

} // namespace

Q_DECLARE_METATYPE(Make)

// The teaching windows, the about window and the reference pages speak the language chosen while
// they are open: every text in the new language, the same texts again back in Turkish.
class TeachingLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<Make>("make");
        QTest::newRow("father") << window<TBabaF>();
        QTest::newRow("grandfather") << window<TDedeF>();
        QTest::newRow("uterine sibling") << window<TAKardesF>();
        QTest::newRow("husband") << window<TKocaF>();
        QTest::newRow("wife") << window<TKariF>();
        QTest::newRow("daughter") << window<TKizF>();
        QTest::newRow("son's daughter") << window<TOglunKiziF>();
        QTest::newRow("full sister") << window<TABKKF>();
        QTest::newRow("consanguine sister") << window<TBKKF>();
        QTest::newRow("mother") << window<TAnneF>();
        QTest::newRow("grandmother") << window<TNineF>();
        QTest::newRow("about") << window<THakkindaF>();
        QTest::newRow("law text page") << page([](QWidget *p) {
            TeachingPages::buildTextPage(
                p, u"Memo1"_s, [] { return ReferenceTexts::asabe().left(5); }, &ReferenceTexts::asabe);
        });
        QTest::newRow("heirs page") << page([](QWidget *p) { TeachingPages::buildHeirsPage(p); });
        QTest::newRow("sources page") << page([](QWidget *p) {
            // In Turkish the main window gives the lessons their Turkish titles.
            QComboBox *lessons = TeachingPages::buildSourcesPage(p).ComboBox1;
            lessons->clear();
            lessons->addItems(Addresses::lessonTitles(1));
        });
    }

    void textsFollowTheLanguage()
    {
        QFETCH(Make, make);
        const std::unique_ptr<QWidget> w = make();
        const QString problem = retranslationProblem(w.get());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The windows at the size they open with; the pages are measured where they stand, in the main
        // window.
        if (qobject_cast<QDialog *>(w.get())) {
            const QStringList cut = cutTextsInEachLanguage(w.get());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        }
        // A button's new text must not take its keyboard shortcut (the one its tooltip names).
        for (const QPushButton *b : w->findChildren<QPushButton *>()) {
            if (b->toolTip().startsWith(u"Alt+"_s))
                QCOMPARE(b->shortcut().toString(), b->toolTip());
        }
    }
};

QTEST_MAIN(TeachingLanguagesTest)
#include "tst_teachinglanguages.moc"
