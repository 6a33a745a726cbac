/*
 * Builds the settlement page, the debt form or the bequest form according to the row, and checks
 * with the shared window-text helpers that changing the language while it is open leaves no text
 * untranslated and cuts none off in any language.
 */
#include "CaseFixture.h"
#include "WindowTexts.h"
#include "case/CaseSession.h"
#include "ui/settlement/BequestDialog.h"
#include "ui/settlement/CreditorDialog.h"
#include "ui/settlement/SettlementPanel.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The settlement page and its two forms speak the language chosen while they are open.
class SettlementLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("settlement page") << u"SettlementPanel"_s;
        QTest::newRow("debt") << u"CreditorDialog"_s;
        QTest::newRow("bequest") << u"BequestDialog"_s;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, window);
        CaseFixture fixture;
        // Only the panel uses the session; declared before the widget, the fixture and the session
        // outlive it and are destroyed after it.
        CaseSession session(fixture.db, fixture.prompt);
        std::unique_ptr<QWidget> w;
        // Any row other than the first two falls through to the bequest form.
        if (window == u"SettlementPanel"_s)
            w = std::make_unique<SettlementPanel>(session, fixture.prompt);
        else if (window == u"CreditorDialog"_s)
            w = std::make_unique<CreditorDialog>();
        else
            w = std::make_unique<BequestDialog>();
        const QString problem = retranslationProblem(w.get());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QStringList cut = cutTextsInEachLanguage(w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(SettlementLanguagesTest)
#include "tst_settlementlanguages.moc"
