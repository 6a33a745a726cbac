/*
 * Each dialog is built by a fresh factory call after the program language is switched, so it must
 * carry that language's texts. For English and Arabic, every text gathered from the form must have
 * no Turkish left in it. In all three languages, the form must then show with no cut text. Data
 * rows supply one factory per dialog, and cleanup switches back to Turkish.
 */
#include "WindowTexts.h"
#include "family/Family.h"
#include "ui/app/DeathDialog.h"
#include "ui/app/PersonLinkDialog.h"
#include "ui/family/GedcomImportDialog.h"
#include "ui/family/PersonEditDialog.h"
#include "ui/suppositions/OutcomeDialog.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;
using MakeForm = std::function<std::unique_ptr<QDialog>()>;
// Declaring the metatype lets QTest::addColumn and QFETCH carry the factory as a column value.
Q_DECLARE_METATYPE(MakeForm)

// The forms made anew each time they are asked for speak the language current then: in English and
// Arabic no Turkish is left in them, and in every language no text is cut at the size they open with.
class DialogLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Switching back after every row means a row that fails in English or Arabic does not leave
    // the next row or test in that language.
    void cleanup() { switchLanguage(Language::Turkish); }

    void formsSpeakTheCurrentLanguage_data()
    {
        QTest::addColumn<MakeForm>("make");
        QTest::newRow("later death") << MakeForm([] { return std::make_unique<DeathDialog>(); });
        QTest::newRow("link a person") << MakeForm([] { return std::make_unique<PersonLinkDialog>(); });
        QTest::newRow("GEDCOM person chooser") << MakeForm([] { return std::make_unique<GedcomImportDialog>(); });
        QTest::newRow("edit a person") << MakeForm([] { return std::make_unique<PersonEditDialog>(); });
        QTest::newRow("outcome of a supposition") << MakeForm([] {
            return std::make_unique<OutcomeDialog>(true, QList<QPair<int, QString>>{{3, u"Ali"_s}});
        });
    }

    void formsSpeakTheCurrentLanguage()
    {
        QFETCH(MakeForm, make);
        for (Language language : {Language::Turkish, Language::English, Language::Arabic}) {
            switchLanguage(language);
            // The form is made only after the switch, so its constructor picks up the language now
            // current rather than the previous one.
            const std::unique_ptr<QDialog> form = make();
            const QStringList texts = windowTexts(form.get());
            QVERIFY(!texts.isEmpty());
            if (language != Language::Turkish) {
                for (const QString &text : texts) {
                    const QString left = turkishLeftIn(text);
                    QVERIFY2(left.isEmpty(), qPrintable(ProgramLanguage::tag(language) + u": "_s + text));
                }
            }
            // The form must be shown and exposed before cut texts are checked, so they are judged
            // at the size it opens with.
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            const QStringList cut = cutTexts(form.get());
            QVERIFY2(cut.isEmpty(), qPrintable(ProgramLanguage::tag(language) + u": "_s + cut.join(u'\n')));
        }
    }
};

QTEST_MAIN(DialogLanguagesTest)
#include "tst_dialoglanguages.moc"
