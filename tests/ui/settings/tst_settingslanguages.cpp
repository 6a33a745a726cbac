#include "WindowTexts.h"
#include "ui/settings/TGirisF.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The language chooser's title follows the chosen language; its other texts are each language's
// own and stay as they are, the Turkish line of its three-language heading included.
class SettingsLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void chooserFollowsTheLanguage()
    {
        TGirisF chooser;
        const QString problem = retranslationProblem(&chooser, {u"title1"_s});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QStringList cut = cutTextsInEachLanguage(&chooser);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(SettingsLanguagesTest)
#include "tst_settingslanguages.moc"
