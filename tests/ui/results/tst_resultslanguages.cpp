/*
 * Checks that the data form and the result window pass the shared helpers: retranslationProblem
 * must report nothing and cutTextsInEachLanguage must return no texts.
 */
#include "WindowTexts.h"
#include "ui/results/TBilgiF.h"
#include "ui/results/TSonucF.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The data form and the result window speak the language chosen while they are open.
class ResultsLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("data form") << u"TBilgiF"_s;
        QTest::newRow("result window") << u"TSonucF"_s;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, window);
        // Held as a QWidget so one check serves both window types.
        std::unique_ptr<QWidget> w;
        if (window == u"TBilgiF"_s)
            w = std::make_unique<TBilgiF>();
        else
            w = std::make_unique<TSonucF>();
        // Any non-empty result fails the row, and its text is printed.
        const QString problem = retranslationProblem(w.get());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QStringList cut = cutTextsInEachLanguage(w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(ResultsLanguagesTest)
#include "tst_resultslanguages.moc"
