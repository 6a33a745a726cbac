#include "LegacyCaseFile.h"
#include "MainWindowHarness.h"
#include "Named.h"
#include "SqliteFile.h"
#include "case/CaseSession.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "ui/app/IFileChooser.h"
#include "ui/app/TAnaF.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The file dialogs answered from a script; every question is recorded.
class ScriptedFiles : public IFileChooser
{
public:
    QStringList answers;
    QStringList asked;

    QString openCasePath(QWidget *, const QString &folder) override { return next(u"open:"_s + folder); }
    QString saveCasePath(QWidget *, const QString &proposal) override { return next(u"save:"_s + proposal); }
    QString pdfPath(QWidget *, const QString &) override { return next(u"pdf"_s); }

private:
    QString next(const QString &what)
    {
        asked << what;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

} // namespace

// The "Dosya" menu on the main window: saving and opening cases, the question about unsaved
// changes on each way out of a case, the title, the recent files and the PDF export.
class CaseFileMenuTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_h;
    ScriptedFiles m_files;
    QTemporaryDir m_dir;
    int m_counter = 0;

    QAction *action(const QString &name) { return m_h->control<QAction>(name); }
    QTableWidget *list() { return m_h->control<QTableWidget>(u"StringGrid1"_s); }
    // "name total/denominator" of every heir line.
    QStringList lines()
    {
        QStringList out;
        for (int r = 0; r + 1 < list()->rowCount(); ++r)
            out << list()->item(r, 3)->text() + u' ' + list()->item(r, 8)->text() + u'/' + list()->item(r, 9)->text();
        return out;
    }
    // A father and a daughter with 1000, not yet saved.
    void enterCase()
    {
        m_h->startDirect(u"1000"_s, u"Ali Veli"_s);
        m_h->addFirstList(6);
        m_h->addFirstList(14);
        QCOMPARE(lines(), (QStringList{u"Babası 3/6"_s, u"Kızı 3/6"_s}));
    }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void init()
    {
        m_h = std::make_unique<MainWindowHarness>(u"files%1"_s.arg(++m_counter));
        m_files = {};
        m_h->window->setFileChooser(m_files);
        QVERIFY(m_h->isActive());
    }

    void cleanup()
    {
        QVERIFY2(m_h->prompt->messages.isEmpty(), qPrintable(m_h->prompt->messages.join(u'\n')));
        m_h.reset();
    }

    // The modified mark follows the undo history: saved is clean, a step away is marked, undoing back
    // to the saved step is clean again; a case opened or new starts a history of its own.
    void modifiedMarkFollowsTheUndoHistory()
    {
        TAnaF &w = *m_h->window;
        auto *undo = action(u"undoAction"_s);
        enterCase();
        // Entered and never saved: marked, even back at the start of its history.
        QVERIFY(w.isWindowModified());
        undo->trigger();
        undo->trigger();
        QVERIFY(!undo->isEnabled());
        QVERIFY(w.isWindowModified());
        action(u"redoAction"_s)->trigger();
        m_files.answers << file(u"mark.varzun"_s);
        action(u"saveCaseAction"_s)->trigger();
        QVERIFY(!w.isWindowModified());
        // One step on from the saved one and back.
        action(u"redoAction"_s)->trigger();
        QVERIFY(w.isWindowModified());
        undo->trigger();
        QVERIFY(!w.isWindowModified());
        // One step back from the saved one, and forward again.
        undo->trigger();
        QVERIFY(w.isWindowModified());
        action(u"redoAction"_s)->trigger();
        QVERIFY(!w.isWindowModified());
        // A step taken after going back leaves the saved state out of reach.
        undo->trigger();
        m_h->addFirstList(16);
        QVERIFY(w.isWindowModified());
        undo->trigger();
        QVERIFY(w.isWindowModified());

        // Opening the saved file: its own history, nothing to undo, not marked.
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        m_files.answers << file(u"mark.varzun"_s);
        action(u"openCaseAction"_s)->trigger();
        QCOMPARE(lines(), QStringList{u"Babası 1/1"_s});
        QVERIFY(!w.isWindowModified());
        QVERIFY(!undo->isEnabled());
        QVERIFY(!action(u"redoAction"_s)->isEnabled());

        // A file of the heir lists, which the next save writes as a family: marked until saved.
        CaseDocument lists;
        lists.settlement.grossDigits = u"600"_s;
        lists.heirs = {CaseHeir{}, CaseHeir{}};
        lists.heirs[0].kind = 6;
        lists.heirs[1].kind = 14;
        LegacyCaseFile::write(lists, file(u"old.varzun"_s), 4);
        m_files.answers << file(u"old.varzun"_s);
        action(u"openCaseAction"_s)->trigger();
        QCOMPARE(lines(), (QStringList{u"Babası 3/6"_s, u"Kızı 3/6"_s}));
        QVERIFY(w.isWindowModified());
        QVERIFY(!undo->isEnabled());
        action(u"saveCaseAction"_s)->trigger();
        QVERIFY(!w.isWindowModified());
    }

    void saveThenOpenAgain()
    {
        TAnaF &w = *m_h->window;
        QCOMPARE(w.windowTitle(), u"İSLAM MİRAS HUKUKU - VARZUN  Programı ver 2.0"_s);
        QVERIFY(!action(u"saveCaseAction"_s)->isEnabled());
        enterCase();
        QCOMPARE(w.windowTitle(), u"Adsız[*] - İSLAM MİRAS HUKUKU - VARZUN  Programı ver 2.0"_s);
        QVERIFY(w.isWindowModified());

        // Ctrl+S asks for a name the first time, proposing the deceased's; the suffix is added.
        m_files.answers << file(u"ali"_s);
        QTest::keySequence(&w, QKeySequence::Save);
        QVERIFY2(m_files.asked.value(0).endsWith(u"/Ali Veli.varzun"_s), qPrintable(m_files.asked.join(u',')));
        QVERIFY(QFile::exists(file(u"ali.varzun"_s)));
        QCOMPARE(w.windowTitle(), u"ali[*] - İSLAM MİRAS HUKUKU - VARZUN  Programı ver 2.0"_s);
        QVERIFY(!w.isWindowModified());
        // Saving again writes to the same file without asking.
        m_h->addFirstList(14);
        QVERIFY(w.isWindowModified());
        action(u"saveCaseAction"_s)->trigger();
        QCOMPARE(m_files.asked.size(), 1);
        QCOMPARE(SqliteFile::column(file(u"ali.varzun"_s), u"SELECT count(*) FROM heirs"_s).value(0).toInt(), 3);

        // A new case: nothing to ask, the home page, no heirs.
        action(u"newCaseAction"_s)->trigger();
        QVERIFY(m_h->control<QTabWidget>(u"PageControl1"_s)->isHidden());
        QCOMPARE(list()->rowCount(), 1);
        QCOMPARE(w.windowTitle(), u"İSLAM MİRAS HUKUKU - VARZUN  Programı ver 2.0"_s);

        // Opening shows the calculator with the case as it was saved.
        m_files.answers << file(u"ali.varzun"_s);
        QTest::keySequence(&w, QKeySequence::Open);
        QCOMPARE(lines(), (QStringList{u"Babası 2/6"_s, u"Kızı 2/6"_s, u"Kızı 2/6"_s}));
        QVERIFY(!m_h->control<QTabWidget>(u"PageControl1"_s)->isHidden());
        QCOMPARE(m_h->control<QLineEdit>(u"Edit1"_s)->text(), u"1.000,00"_s);
        QVERIFY(!w.isWindowModified());

        // The recent files list offers it.
        auto *recent = m_h->control<QMenu>(u"recentMenu"_s);
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().size(), 1);
        QVERIFY(recent->actions()[0]->text().endsWith(u"ali.varzun"_s));
    }

    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("leaves"); // the case is left (or the window closed)
        QTest::addColumn<bool>("saved");
        using C = IUserPrompt::SaveChoice;
        for (const QString &command : {u"new"_s, u"open"_s, u"quit"_s}) {
            const QByteArray c = command.toUtf8();
            QTest::addRow("%s, save", c.constData()) << command << int(C::Save) << true << true;
            QTest::addRow("%s, discard", c.constData()) << command << int(C::Discard) << true << false;
            QTest::addRow("%s, cancel", c.constData()) << command << int(C::Cancel) << false << false;
        }
    }

    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(int, choice);
        QFETCH(bool, leaves);
        QFETCH(bool, saved);
        TAnaF &w = *m_h->window;
        // Another case to open.
        const QString other = file(u"other.varzun"_s);
        {
            Td db(u"other"_s);
            db.openInMemory();
            ScriptedPrompt prompt;
            CaseSession s(db, prompt);
            s.startMode(CalculationMode::Direct, {}, u"0"_s);
            s.admit(16);
            s.save(other);
        }
        enterCase();
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice(choice));
        const QString target = file(u"kept.varzun"_s);
        QFile::remove(target);
        if (saved)
            m_files.answers << target;
        if (command == u"open"_s && leaves)
            m_files.answers << other;

        if (command == u"new"_s)
            action(u"newCaseAction"_s)->trigger();
        else if (command == u"open"_s)
            action(u"openCaseAction"_s)->trigger();
        else
            w.close();

        QCOMPARE(m_h->prompt->questions.size(), 1);
        QVERIFY(m_h->prompt->questions[0].startsWith(u"save|\"Adsız dosya\""_s));
        QCOMPARE(QFile::exists(target), saved);
        if (command == u"quit"_s) {
            QCOMPARE(w.isVisible(), !leaves);
        } else if (!leaves) {
            QCOMPARE(lines(), (QStringList{u"Babası 3/6"_s, u"Kızı 3/6"_s}));
            QVERIFY(w.isWindowModified());
        } else {
            QCOMPARE(lines(), command == u"open"_s ? QStringList{u"Oğlu 1/1"_s} : QStringList());
        }
    }

    void refusedFileKeepsTheCase_data()
    {
        QTest::addColumn<QStringList>("statements"); // on a saved case; none: a text file
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << QStringList() << u"Varzun miras dosyası değil"_s;
        QTest::newRow("endless view in place of the heirs")
            << QStringList{u"DROP TABLE heirs"_s,
                           u"CREATE VIEW heirs AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                           u"SELECT x AS position, 16 AS kind, 1 AS muslim, 0 AS caused_death, 0 AS adopted_in, "
                           u"0 AS given_away, 0 AS fixed_share, 0 AS residuary_share, 0 AS radd_share, "
                           u"0 AS kindred_share, 0 AS denominator, 0 AS consents FROM c"_s}
            << u"programın yazdığı gibi değil"_s;
    }

    // The window shows the file's name and the reason; what the engine said stays under the details.
    void refusedFileKeepsTheCase()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, reason);
        enterCase();
        const QString bad = file(u"bad.varzun"_s);
        if (statements.isEmpty()) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("metin");
        } else {
            CaseFile::write(m_h->session->state(), {}, bad);
            SqliteFile::write(bad, statements);
        }
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        m_h->window->openArguments({bad});
        QCOMPARE(m_h->prompt->messages.size(), 1);
        const QString message = m_h->prompt->messages.takeFirst();
        QVERIFY2(message.startsWith(u"Dosya açılamadı: "_s + QDir::toNativeSeparators(bad)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(!message.contains(u"SQL"_s), qPrintable(message));
        QCOMPARE(m_h->prompt->details.size(), 1);
        QCOMPARE(lines(), (QStringList{u"Babası 3/6"_s, u"Kızı 3/6"_s}));
    }

    // "Programı Sıfırla" ends the open case after the question about unsaved changes: nothing of
    // it is left to save or show, and the next case starts without a question about it.
    void resetEndsTheOpenCase()
    {
        TAnaF &w = *m_h->window;
        const QString caption = w.windowTitle();
        enterCase();
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Cancel);
        action(u"ProgramSfrla1"_s)->trigger();
        QCOMPARE(lines(), (QStringList{u"Babası 3/6"_s, u"Kızı 3/6"_s})); // "İptal" keeps it all
        QVERIFY(w.isWindowModified());

        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        action(u"ProgramSfrla1"_s)->trigger();
        QCOMPARE(m_h->prompt->questions.size(), 2);
        QCOMPARE(w.windowTitle(), caption);
        QVERIFY(!w.isWindowModified());
        for (const QString &name : {u"saveCaseAction"_s, u"saveCaseAsAction"_s, u"exportPdfAction"_s})
            QVERIFY2(!action(name)->isEnabled(), qPrintable(name));
        QVERIFY(m_h->session->particulars().isEmpty());
        QCOMPARE(m_h->session->estateDigits(), u"0"_s);
        QCOMPARE(m_h->control<QLineEdit>(u"Edit5"_s)->text(), u"0"_s);
        QCOMPARE(lines(), QStringList());
        // Ctrl+S has nothing to write.
        QTest::keySequence(&w, QKeySequence::Save);
        QCOMPARE(m_files.asked, QStringList());

        // The next case asks nothing about the old one and holds none of it.
        m_h->startDirect(u"500"_s);
        QCOMPARE(m_h->prompt->questions.size(), 2);
        QVERIFY(m_h->session->particulars().isEmpty());
        QCOMPARE(lines(), QStringList());
    }

    // The file dialogs open in the documents folder, or in the home folder where there is none;
    // never in the program's working folder.
    void dialogsStartInTheHomeFolderWithoutDocuments()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        enterCase();
        action(u"saveCaseAsAction"_s)->trigger();
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        action(u"openCaseAction"_s)->trigger();
        QCOMPARE(m_files.asked,
                 (QStringList{u"save:"_s + home.filePath(u"Ali Veli.varzun"_s), u"open:"_s + home.path()}));

        m_files.asked.clear();
        QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
        action(u"saveCaseAsAction"_s)->trigger();
        QCOMPARE(m_files.asked, QStringList{u"save:"_s + home.filePath(u"Documents/Ali Veli.varzun"_s)});
        m_h->prompt->queueSaveChoice(IUserPrompt::SaveChoice::Discard);
        action(u"newCaseAction"_s)->trigger();
    }

    void reportExportsToPdf()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        enterCase();
        // Something comes out of the estate, so the report holds the block with its plain words.
        m_h->session->setFuneral(u"100"_s);
        m_files.answers << file(u"rapor"_s);
        action(u"exportPdfAction"_s)->trigger();
        QProcess p;
        p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, file(u"rapor.pdf"_s), u"-"_s});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(u"Adı Soyadı"_s) && text.contains(u"Ali Veli"_s), qPrintable(text));
        // The report with explanations.
        QVERIFY2(text.contains(u"Babası ASABE olarak kalan 2/6 hissenin tümünü alır."_s), qPrintable(text));
        // Written as typed: "fi" is two letters a search finds, not the ligature "ﬁ".
        QVERIFY2(text.contains(u"Teçhiz ve tekfin giderleri"_s), qPrintable(text));
        QVERIFY2(!text.contains(QChar(0xFB01)), qPrintable(text));
    }
};

QTEST_MAIN(CaseFileMenuTest)
#include "tst_casefilemenu.moc"
