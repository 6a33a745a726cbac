/*
 * Checks that the buttons of the prompt's message boxes lose their Turkish texts in English and
 * Arabic and show the listed texts in Turkish. boxTexts queues a zero-delay timer and then opens
 * the box, which blocks. The timer fires inside the box's event loop, collects its texts and
 * closes it unanswered, so the prompt call returns. cleanup switches back to Turkish after every
 * case.
 */
#include "WindowTexts.h"
#include "ui/common/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

// The message boxes' own buttons speak the current language; in Turkish they keep their texts.
class MessageBoxLanguagesTest : public QObject
{
    Q_OBJECT

    // The texts of the box the prompt opens, which is then closed unanswered.
    static QStringList boxTexts(const QString &box)
    {
        QStringList texts;
        // Fires only once the modal box's event loop runs, because the prompt call below blocks
        // until the box closes.
        QTimer::singleShot(0, [&texts] {
            QWidget *shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            texts = windowTexts(shown);
            // done(0) closes the box with no button chosen, letting the prompt return.
            qobject_cast<QDialog *>(shown)->done(0);
        });
        MessageBoxPrompt prompt;
        if (box == u"save question"_s)
            prompt.askSaveChanges(u"Save?"_s);
        else
            prompt.showDetailedMessage(u"Failed."_s, u"SQL: SELECT 1"_s);
        return texts;
    }

private slots:
    void cleanup() { switchLanguage(Language::Turkish); }

    void buttonsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("turkish");
        // Expected entries in the form windowTexts gives them; the detailed box's entry has
        // nothing before the colon.
        QTest::newRow("save question") << u"save question"_s
                                       << QStringList{u"saveButton: Kaydet"_s, u"discardButton: Kaydetme"_s,
                                                      u"cancelButton: Vazgeç"_s};
        QTest::newRow("detailed message") << u"detailed message"_s << QStringList{u": Ayrıntılar..."_s};
    }

    void buttonsFollowTheLanguage()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, turkish);
        for (Language language : {Language::English, Language::Arabic}) {
            switchLanguage(language);
            const QStringList texts = boxTexts(box);
            QVERIFY(!texts.isEmpty());
            for (const QString &text : texts)
                QVERIFY2(turkishLeftIn(text).isEmpty() && !turkish.contains(text), qPrintable(text));
        }
        // Turkish comes last, so every listed text must then be present.
        switchLanguage(Language::Turkish);
        const QStringList texts = boxTexts(box);
        for (const QString &text : turkish)
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u" | "_s)));
    }
};

QTEST_MAIN(MessageBoxLanguagesTest)
#include "tst_messageboxlanguages.moc"
