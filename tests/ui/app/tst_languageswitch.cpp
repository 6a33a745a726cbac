#include "MainWindowHarness.h"
#include "Named.h"
#include "TurkishLeft.h"
#include "results/ResultTableModel.h"
#include "settings/ProgramLanguage.h"
#include "storage/StartupData.h"
#include "teaching/ReferenceTexts.h"
#include "ui/app/CalculatorPage.h"
#include "ui/civilcode/CivilCodeView.h"
#include "ui/family/FamilyPage.h"
#include "ui/suppositions/SuppositionsView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

// "Ayarlar → Dil": the language is taken at once and kept, the open case stays as it was, the layout
// follows the language's direction, and Turkish comes back exactly as it was.
class LanguageSwitchTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

    static QString commandName(Language language)
    {
        switch (language) {
        case Language::English:
            return u"languageEnglish"_s;
        case Language::Arabic:
            return u"languageArabic"_s;
        case Language::Turkish:
            break;
        }
        return u"languageTurkish"_s;
    }

    // Each row of the first division as "person:shares/denominator:kuruş", the numbers the case holds.
    static QStringList shares(const CaseSession &session)
    {
        QStringList out;
        for (const ResultRow &r : session.result(0).rows)
            out << u"%1:%2/%3:%4"_s.arg(r.person).arg(r.total()).arg(r.denominator).arg(r.kurus);
        return out;
    }

    static void menuTexts(const QList<QAction *> &actions, const QString &path, QStringList &out)
    {
        for (const QAction *a : actions) {
            if (a->isSeparator())
                continue;
            out << path + a->objectName() + u": "_s + a->text();
            if (a->menu())
                menuTexts(a->menu()->actions(), path + a->text() + u" > "_s, out);
        }
    }

    // Every text the main window shows of its own (not what a user typed, not the tables' cells): its
    // title, its menus and commands, and under `root` the labels, buttons, group boxes, tabs, table
    // headings, accessible names and tips.
    static QStringList shownTexts(TAnaF &w, QWidget *root, const QWidget *leftOut = nullptr)
    {
        QStringList out{w.windowTitle()};
        menuTexts(w.menuBar()->actions(), {}, out);
        const QList<QWidget *> widgets = root->findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            if (leftOut && (widget == leftOut || leftOut->isAncestorOf(widget)))
                continue;
            const QString name =
                QString::fromLatin1(widget->metaObject()->className()) + u'/' + widget->objectName() + u": "_s;
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                out << name + label->text();
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                out << name + button->text();
            if (const auto *box = qobject_cast<const QGroupBox *>(widget))
                out << name + box->title();
            if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    out << name + tabs->tabText(i);
            }
            if (const auto *header = qobject_cast<const QHeaderView *>(widget); header && header->model()) {
                for (int i = 0; i < header->count(); ++i)
                    out << name + header->model()->headerData(i, header->orientation()).toString();
            }
            if (!widget->accessibleName().isEmpty())
                out << name + widget->accessibleName();
            if (!widget->toolTip().isEmpty())
                out << name + widget->toolTip();
        }
        return out;
    }

    static void choose(MainWindowHarness &h, Language language)
    {
        h.control<QAction>(commandName(language))->trigger();
    }

private slots:
    void cleanup()
    {
        ProgramLanguage::apply(Language::Turkish);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void switchingKeepsTheCase_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Türkçe") << Language::Turkish;
        QTest::newRow("English") << Language::English;
        QTest::newRow("العربية") << Language::Arabic;
    }

    void switchingKeepsTheCase()
    {
        QFETCH(Language, language);
        MainWindowHarness h(u"lang%1"_s.arg(++m_serial));
        QVERIFY(h.isActive());
        h.startDirect(u"1200"_s);
        h.addFirstList(16); // a son
        h.addFirstList(14); // a daughter
        // The son two thirds, the daughter one third of 1200.
        const QStringList before = shares(*h.session);
        QCOMPARE(before.size(), 2);
        QVERIFY(before.join(u' ').contains(u":2/3:80000"_s));
        QVERIFY(before.join(u' ').contains(u":1/3:40000"_s));
        const QString undo = h.session->undoText();
        const QStringList turkishHeadings = h.session->resultModel(0).headers();
        const QStringList turkish = shownTexts(*h.window, h.window->centralWidget());

        choose(h, language);
        QCOMPARE(ProgramLanguage::current(), language);
        QVERIFY(h.control<QAction>(commandName(language))->isChecked());
        for (Language other : {Language::Turkish, Language::English, Language::Arabic}) {
            if (other != language)
                QVERIFY(!h.control<QAction>(commandName(other))->isChecked());
        }
        // Kept for the next start, in the code the settings always had.
        QCOMPARE(StartupData::readLanguageCode(*h.db), QString::number(ProgramLanguage::code(language)));
        QCOMPARE(h.control<QLineEdit>(u"Edit6"_s)->text(), QString::number(ProgramLanguage::code(language)));
        const Qt::LayoutDirection direction = language == Language::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(QApplication::layoutDirection(), direction);
        QCOMPARE(h.window->layoutDirection(), direction);
        // The same case, no step taken; its table speaks the new language.
        QCOMPARE(shares(*h.session), before);
        // The history keeps its steps, named in the new language, the menu's command with it.
        QVERIFY(h.session->canUndo() && !h.session->canRedo());
        QCOMPARE(h.session->undoText() == undo, language == Language::Turkish);
        QVERIFY(h.control<QAction>(u"undoAction"_s)->text().endsWith(h.session->undoText()));
        if (language != Language::Turkish)
            QCOMPARE(turkishLeftIn(h.session->undoText()), QString());
        QCOMPARE(h.session->resultModel(0).rowCount(), 3);
        QCOMPARE(h.session->resultModel(0).headers() == turkishHeadings, language == Language::Turkish);

        // Back in Turkish every text is the one it was, letter for letter.
        choose(h, Language::Turkish);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(StartupData::readLanguageCode(*h.db), u"1"_s);
        QCOMPARE(shares(*h.session), before);
        QCOMPARE(h.session->undoText(), undo);
        QCOMPARE(shownTexts(*h.window, h.window->centralWidget()), turkish);
        QVERIFY(h.prompt->messages.isEmpty());
    }

    // In English and Arabic the menus, the calculator page and the pages beside it keep no Turkish
    // text: none of the letters only Turkish writes (the kinds' names in the lists and tables are the
    // language's too).
    void noTurkishLeftInEnglishOrArabic_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("العربية") << Language::Arabic;
    }

    void noTurkishLeftInEnglishOrArabic()
    {
        QFETCH(Language, language);
        MainWindowHarness h(u"lang%1"_s.arg(++m_serial));
        QVERIFY(h.isActive());
        h.startDirect(u"1200"_s);
        h.addFirstList(16);
        choose(h, language);
        auto *page = h.window->findChild<CalculatorPage *>();
        // The settlement page beside the lists has its own tests of its texts.
        QStringList texts = shownTexts(*h.window, page, page->findChild<QWidget *>(u"settlementPanel"_s));
        // The pages beside the calculator.
        for (QWidget *beside :
             {static_cast<QWidget *>(h.window->familyPage()), static_cast<QWidget *>(h.window->civilCodeView()),
              static_cast<QWidget *>(h.window->suppositionsView())})
            texts << shownTexts(*h.window, beside);
        for (const QString &list : {u"StringGrid2"_s, u"StringGrid3"_s}) {
            auto *grid = page->findChild<QTableWidget *>(list);
            for (int r = 0; r < grid->rowCount(); ++r)
                texts << list + u": "_s + grid->item(r, 2)->text();
        }
        auto *results = page->findChild<QTableWidget *>(u"StringGrid1"_s);
        for (int r = 0; r < results->rowCount(); ++r)
            texts << u"StringGrid1: "_s + results->item(r, 3)->text();
        // The texts the window writes into its text fields: the explanation, notes, reference pages.
        for (const QPlainTextEdit *memo : h.window->findChildren<QPlainTextEdit *>())
            texts << memo->objectName() + u": "_s + memo->toPlainText();
        for (const QTextEdit *memo : h.window->findChildren<QTextEdit *>())
            texts << memo->objectName() + u": "_s + memo->toPlainText();
        static const QRegularExpression turkish(u"[ğşıİĞŞ]"_s);
        QStringList left;
        for (const QString &t : std::as_const(texts)) {
            if (t.contains(turkish))
                left << t;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // The reference pages' texts and the names their texts are announced under follow the language.
    void referencePagesFollowTheLanguage()
    {
        MainWindowHarness h(u"lang%1"_s.arg(++m_serial));
        QVERIFY(h.isActive());
        const QList<std::pair<QString, std::function<QString()>>> pages{{u"Memo1"_s, &ReferenceTexts::mirasHukuku},
                                                                        {u"Memo3"_s, &ReferenceTexts::asabe},
                                                                        {u"Memo4"_s, &ReferenceTexts::zevilErham}};
        QStringList turkish;
        for (const auto &[memo, text] : pages) {
            auto *m = h.control<QPlainTextEdit>(memo);
            QCOMPARE(m->toPlainText(), text());
            turkish << m->accessibleName();
        }
        for (Language language : {Language::English, Language::Arabic, Language::Turkish}) {
            choose(h, language);
            for (qsizetype i = 0; i < pages.size(); ++i) {
                auto *m = h.control<QPlainTextEdit>(pages[i].first);
                QCOMPARE(m->toPlainText(), pages[i].second());
                QCOMPARE(m->accessibleName() == turkish[i], language == Language::Turkish);
                if (language != Language::Turkish)
                    QCOMPARE(turkishLeftIn(m->accessibleName()), QString());
            }
        }
        QVERIFY(h.control<QPlainTextEdit>(u"Memo1"_s)->toPlainText().contains(u"İ"_s));
    }

    void startsInTheStoredLanguage_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<Language>("language");
        QTest::newRow("0 English") << 0 << Language::English;
        QTest::newRow("1 Turkish") << 1 << Language::Turkish;
        QTest::newRow("2 Arabic") << 2 << Language::Arabic;
    }

    void startsInTheStoredLanguage()
    {
        QFETCH(int, stored);
        QFETCH(Language, language);
        TempDataFolder tmp;
        tmp.storeLanguage(stored);
        ScriptedPrompt prompt;
        Td d(u"langstart%1"_s.arg(++m_serial));
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        QCOMPARE(ProgramLanguage::current(), language);
        QVERIFY(mainControl<QAction>(&w, commandName(language))->isChecked());
        QCOMPARE(w.layoutDirection(), language == Language::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
