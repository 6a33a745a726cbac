/*
 * Checks that each window of the step-by-step entry passes the shared helpers:
 * retranslationProblem must report nothing and cutTextsInEachLanguage must return no texts, with
 * their output used as the failure message.
 */
#include "WindowTexts.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The windows of the step-by-step entry speak the language chosen while they are open.
class GuidedLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("sex of the deceased") << u"TOlenF"_s;
        QTest::newRow("step with two sons' lines") << u"TAdimAdimF"_s;
        QTest::newRow("one line's answers") << u"TSecimF"_s;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, window);
        // Held as a QWidget so one check serves all three window types.
        std::unique_ptr<QWidget> w;
        if (window == u"TOlenF"_s) {
            w = std::make_unique<TOlenF>();
        } else if (window == u"TAdimAdimF"_s) {
            // The step window is prepared for two sons and shown before the check, so its line
            // headers exist to be retranslated.
            auto step = std::make_unique<TAdimAdimF>();
            // The question is the flow's own text, asked before the switch; the lines' headers follow.
            StepRequest sons;
            sons.MurisID = 16;
            sons.count = 2;
            step->prepare(sons);
            step->FormShow();
            w = std::move(step);
        } else {
            auto secim = std::make_unique<TSecimF>();
            // A line with default answers gives the selection window its visible texts.
            secim->setLine(16, u"2"_s, HeirAnswers{});
            w = std::move(secim);
        }
        // Any non-empty result fails the row, with the problem text printed.
        const QString problem = retranslationProblem(w.get());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QStringList cut = cutTextsInEachLanguage(w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(GuidedLanguagesTest)
#include "tst_guidedlanguages.moc"
