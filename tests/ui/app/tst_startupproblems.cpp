/*
 * Checks what the main window does at startup when the database file in a temporary data folder
 * cannot be used. Each row of unusableFile writes raw bytes or an SQLite file built from
 * statements, and may lock the file or make it read-only. It then opens the window with a
 * ScriptedPrompt and expects one message naming the file and the reason, non-empty details, the
 * commands off, and the file and folder listing unchanged. Unless the row is read-only,
 * "ProgramSfrla1" must then keep a byte-identical copy beside a new working database. The other
 * tests cover a file held during work, a reset of a working database, and MessageBoxPrompt's
 * details button.
 */
#include "MainWindowHarness.h"
#include "ScriptedPrompt.h"
#include "SqliteFile.h"
#include "TempDataFolder.h"
#include "ui/common/MessageBoxPrompt.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "case/HeirRows.h"
#include "storage/DataFolder.h"
#include "storage/Schema.h"
#include "storage/StartupData.h"
#include "storage/Td.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace Qt::StringLiterals;

// A database file the program cannot use: one message that names it and says why and what to do
// (the engine's text under the details), the calculation commands off, the file left byte for
// byte as it was, and "Programı Sıfırla" keeping it beside a new empty database.
class StartupProblemsTest : public QObject
{
    Q_OBJECT

    enum Hold
    {
        // Nothing leaves the file as written, Locked keeps an ExclusiveLock on it while the window
        // starts, and ReadOnly takes the write permission away.
        Nothing,
        Locked,
        ReadOnly
    };

    // Everything a new database file of the program holds.
    static QStringList ownFile()
    {
        // Create statements plus upgradeStatements(1), then the schema's version, application id
        // and one Ayarlar row, so a row that appends one statement differs from the program's own
        // file by that statement alone.
        QStringList statements = Schema::createStatements() + Schema::upgradeStatements(1);
        statements << u"PRAGMA user_version=%1"_s.arg(Schema::version)
                   << u"PRAGMA application_id=%1"_s.arg(Schema::applicationId)
                   << u"INSERT INTO Ayarlar (Dil) VALUES (1)"_s;
        return statements;
    }

    // Both the direct and the step-by-step calculation action must be enabled for a true result,
    // so one enabled action still counts as commands off.
    static bool commandsEnabled(TAnaF &w)
    {
        return w.findChild<QAction *>(u"DirektHesaplama1"_s)->isEnabled() &&
               w.findChild<QAction *>(u"AdmAdm1"_s)->isEnabled();
    }

private slots:
    // Each row fills either raw or statements: a null raw picks statements, while QByteArray("")
    // is empty but not null, so the "0 bytes" row writes an empty file.
    void unusableFile_data()
    {
        QTest::addColumn<QByteArray>("raw");          // written as it is, unless null
        QTest::addColumn<QStringList>("statements"); // else an SQLite file made with these
        QTest::addColumn<int>("hold");
        QTest::addColumn<QString>("reason");
        // Seeded with 11, the generator gives the same 4096 bytes every run, so a failure can be
        // repeated.
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(11);
        for (char &c : noise)
            c = char(random.bounded(256));
        const QStringList create = Schema::createStatements();
        // Cutting the Payda column out of the first create statement only works while the spacing
        // in Schema's text matches this pattern exactly.
        QString withoutPayda = create[0];
        withoutPayda.replace(u",  [Payda] INTEGER )"_s, u" )"_s);

        QTest::newRow("0 bytes") << QByteArray("") << QStringList() << int(Nothing) << u"Dosya boş (0 bayt)"_s;
        QTest::newRow("random bytes") << noise << QStringList() << int(Nothing)
                                      << u"bozuk ya da bir veritabanı dosyası değil"_s;
        QTest::newRow("foreign SQLite file")
            << QByteArray() << QStringList{u"CREATE TABLE Musteri (Ad TEXT, Borc INTEGER)"_s,
                                           u"INSERT INTO Musteri VALUES ('Ali', 5)"_s}
            << int(Nothing) << u"bu programın veritabanı değil"_s;
        QTest::newRow("another program's mark")
            << QByteArray() << (create + QStringList{u"PRAGMA application_id=1179864113"_s}) << int(Nothing)
            << u"bu programın veritabanı değil"_s;
        QTest::newRow("other tables in place of the program's")
            << QByteArray() << QStringList{create[0], u"CREATE TABLE Siparis (No INTEGER)"_s} << int(Nothing)
            << u"bu programın veritabanı değil"_s;
        QTest::newRow("missing column")
            << QByteArray() << QStringList{withoutPayda, create[1], create[2], create[3], u"PRAGMA user_version=1"_s}
            << int(Nothing) << u"bozuk: tablolarında eksik"_s;
        // The program's own file, changed by another program so that reading it could run for ever.
        const QString altered = u"başka bir programla değiştirilmiş"_s;
        // The recursive CTE has no stop condition, so reading all rows of this view never ends;
        // the row expects the file to be reported as changed by another program.
        QTest::newRow("endless view in place of Hisse")
            << QByteArray()
            << (ownFile() << u"DROP TABLE Hisse"_s
                          << u"CREATE VIEW Hisse AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                             u"SELECT x AS ID, 2 AS Turu, 16 AS Tipi, 16 AS MurisID, 1 AS Cinsi, 'Oğlu' AS Adi, "
                             u"1 AS Musluman, 0 AS EvAl, 0 AS EvVer, 0 AS OlumSebep, 0 AS Hisse_EF, 0 AS Hisse_AS, "
                             u"0 AS Hisse_Red, 0 AS Hisse_ZE, 0 AS Payda FROM c"_s)
            << int(Nothing) << altered;
        QTest::newRow("trigger") << QByteArray()
                                 << (ownFile() << u"CREATE TRIGGER t AFTER INSERT ON Hisse BEGIN SELECT 1; END"_s)
                                 << int(Nothing) << altered;
        QTest::newRow("index on an expression")
            << QByteArray() << (ownFile() << u"CREATE INDEX iki ON Hisse (MurisID * 2)"_s) << int(Nothing) << altered;
        QTest::newRow("extra column") << QByteArray() << (ownFile() << u"ALTER TABLE Hisse ADD COLUMN Notu TEXT"_s)
                                      << int(Nothing) << altered;
        // The locked and read-only rows use a valid file of the program, so only the hold causes
        // the failure.
        QTest::newRow("locked by another program") << QByteArray() << ownFile() << int(Locked)
                                                   << u"başka bir program tarafından kullanılıyor"_s;
        QTest::newRow("read-only") << QByteArray() << ownFile() << int(ReadOnly) << u"salt okunur"_s;
    }

    void unusableFile()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, statements);
        QFETCH(int, hold);
        QFETCH(QString, reason);
        // The read-only row relies on permissions stopping writes, which does not hold for the
        // superuser.
        if (hold == ReadOnly && geteuid() == 0)
            QSKIP("root writes into read-only files");
        TempDataFolder tmp;
        DataFolder::ensureExists();
        const QString folder = DataFolder::path();
        const QString file = DataFolder::databaseFile();
        if (!raw.isNull()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(raw);
        } else {
            SqliteFile::write(file, statements);
        }
        // Taken before any hold and before the window opens, so the comparisons below show that
        // startup wrote nothing.
        const QByteArray before = SqliteFile::bytes(file);
        const QStringList listing = SqliteFile::listing(folder);
        // The lock lives until lock.reset() below, covering the whole window start.
        std::unique_ptr<SqliteFile::ExclusiveLock> lock;
        if (hold == Locked)
            lock = std::make_unique<SqliteFile::ExclusiveLock>(file);
        // Only the read bits are set, which removes every write bit.
        if (hold == ReadOnly)
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));

        ScriptedPrompt prompt;
        Td d(u"problem"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QCOMPARE(prompt.messages.size(), 1);
        const QString message = prompt.messages.first();
        // The message is expected to show the path with the platform's separators.
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(prompt.details.size(), 1);
        // The details carry the database engine's own text.
        QVERIFY(!prompt.details.first().isEmpty());
        QVERIFY(!commandsEnabled(w));
        QCOMPARE(SqliteFile::bytes(file), before);
        QCOMPARE(SqliteFile::listing(folder), listing); // no journal files beside it either

        // Releasing the lock first lets the reset below rename and recreate the file.
        lock.reset();
        // Read-only rows end here: with owner write restored, a fresh Td opens writable and its
        // first appended heir gets 1.
        if (hold == ReadOnly) {
            // The permission mended, the next start works at once.
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
            Td next(u"after"_s);
            StartupData::ensureDatabase(next);
            QVERIFY(!next.isReadOnly());
            QCOMPARE(HeirRows::append(next, 16), 1);
            return;
        }

        // The reset keeps the file as it was beside a new, working database.
        w.findChild<QAction *>(u"ProgramSfrla1"_s)->trigger();
        // Still one message: the reset itself asks and reports nothing through the prompt.
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(commandsEnabled(w));
        // The kept copy is named from "Varzun4.mdb.bozuk-" plus a suffix; exactly one must exist.
        const QStringList kept = QDir(folder).entryList({u"Varzun4.mdb.bozuk-*"_s}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(SqliteFile::bytes(folder + u'/' + kept.first()), before);
        // The same Td the window was built on is now open and writable on the new file, whose
        // first heir gets identifier 1.
        QVERIFY(d.isOpen() && !d.isReadOnly());
        QCOMPARE(HeirRows::append(d, 16), 1);
    }

    // Another program (a backup or sync tool) holds the working file while the user adds an heir:
    // the program waits a moment, names the file without the engine's words, loses nothing, and
    // the same action works once the file is free.
    void aFileHeldDuringWorkIsWaitedForAndNamed()
    {
        MainWindowHarness h(u"busy"_s);
        QVERIFY(h.isActive());
        h.startDirect(u"1200"_s);
        h.addFirstList(16); // a son
        QCOMPARE(h.session->result().rows.size(), 1);
        QVERIFY(h.prompt->messages.isEmpty());
        const QString file = DataFolder::databaseFile();
        auto *grid = h.control<QTableWidget>(u"StringGrid1"_s);
        // Recorded so the failed add below can be shown to leave the grid untouched.
        const int gridRows = grid->rowCount();
        {
            // Held with Hold::Writes only inside this block, so the add after the closing brace
            // finds the file free.
            SqliteFile::ExclusiveLock lock(file, SqliteFile::ExclusiveLock::Hold::Writes);
            QElapsedTimer waited;
            waited.start();
            h.addFirstList(14); // a daughter
            // The add must keep waiting at least 900 ms before it gives up and reports.
            QVERIFY2(waited.elapsed() >= 900, qPrintable(QString::number(waited.elapsed())));
            QCOMPARE(h.prompt->messages.size(), 1);
            const QString message = h.prompt->messages.first();
            QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
            QVERIFY2(message.contains(u"başka bir program tarafından kullanılıyor"_s), qPrintable(message));
            // The message stays free of the engine's words, while the details still carry
            // "locked".
            QVERIFY2(!message.contains(u"SQL"_s) && !message.contains(u"locked"_s), qPrintable(message));
            QVERIFY2(h.prompt->details.value(0).contains(u"locked"_s), qPrintable(h.prompt->details.value(0)));
            // Neither the result nor the grid gained a row from the refused add.
            QCOMPARE(h.session->result().rows.size(), 1);
            QCOMPARE(grid->rowCount(), gridRows);
        }
        // No new message appears, and the daughter is added as the second row.
        h.addFirstList(14);
        QCOMPARE(h.prompt->messages.size(), 1);
        QCOMPARE(h.session->result().rows.size(), 2);
        // A son and a daughter: 2/3 and 1/3 of 1200.
        QStringList money;
        // Each row becomes "murisId money" and the list is sorted, so the order of the result rows
        // does not matter: 14 (daughter) gets 400,00 and 16 (son) 800,00.
        for (const ResultRow &r : h.session->result().rows)
            money << u"%1 %2"_s.arg(r.murisId).arg(r.money);
        money.sort();
        QCOMPARE(money, (QStringList{u"14 400,00"_s, u"16 800,00"_s}));
    }

    void resetDeletesAWorkingDatabase()
    {
        // A working database that is reset gives no message, leaves no "bozuk" copy, and its
        // identifiers restart at 1.
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        Td d(u"working"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        w.show();
        QVERIFY(commandsEnabled(w));
        HeirRows::append(d, 16);
        HeirRows::append(d, 14);
        w.findChild<QAction *>(u"ProgramSfrla1"_s)->trigger();
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(QDir(DataFolder::path()).entryList({u"Varzun4.mdb.bozuk-*"_s}, QDir::Files).isEmpty());
        QCOMPARE(HeirRows::append(d, 16), 1); // identifiers start again
    }

    // Uses the real MessageBoxPrompt: the zero-delay timer fires inside the modal box's event loop
    // once showDetailedMessage opens it.
    void detailsUnderAyrintilar()
    {
        MessageBoxPrompt prompt;
        QString shownText, shownDetails, captionBefore, captionAfter;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownText = box->text();
            shownDetails = box->detailedText();
            // The ActionRole button is taken to be the details toggle; its caption is read before
            // and after one click.
            for (QAbstractButton *b : box->buttons()) {
                if (box->buttonRole(b) == QMessageBox::ActionRole) {
                    captionBefore = b->text();
                    QTest::mouseClick(b, Qt::LeftButton);
                    (void)QTest::qWaitFor([b] { return b->text() == u"Ayrıntıları Gizle"_s; });
                    captionAfter = b->text();
                }
            }
            // Accepting closes the box, so showDetailedMessage returns and the comparisons run.
            box->accept();
        });
        prompt.showDetailedMessage(u"Veritabanı dosyası kullanılamıyor"_s, u"SQL: SELECT 1\nfile is not a database"_s);
        QCOMPARE(shownText, u"Veritabanı dosyası kullanılamıyor"_s);
        QCOMPARE(shownDetails, u"SQL: SELECT 1\nfile is not a database"_s);
        QCOMPARE(captionBefore, u"Ayrıntılar..."_s);
        QCOMPARE(captionAfter, u"Ayrıntıları Gizle"_s);
    }
};

QTEST_MAIN(StartupProblemsTest)
#include "tst_startupproblems.moc"
