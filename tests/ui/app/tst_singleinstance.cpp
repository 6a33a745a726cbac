#include "ui/app/SingleInstance.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "case/HeirRows.h"
#include "storage/DataFolder.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "ScriptedPrompt.h"
#include "SqliteFile.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// One program per data folder: a second start hands its command line to the first and ends,
// leaving the first one's case alone; a lock left by a killed program does not block a new start.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

    // The built program on the test's data folder, without a screen.
    static void prepare(QProcess &p)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // XDG_DATA_HOME is the test's
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        p.setProcessEnvironment(env);
        p.setProgram(QStringLiteral(VARZUN_BINARY));
    }

    // Starts the program and waits until it answers on the folder's socket: then it holds the folder.
    static bool startHolder(QProcess &p, const QString &folder)
    {
        prepare(p);
        p.start();
        return p.waitForStarted(30000) && SingleInstance::handOver(SingleInstance::serverName(folder), {}, 60000);
    }

    static void stop(QProcess &p)
    {
        p.kill();
        p.waitForFinished(30000);
    }

    // A killed program leaves its socket file behind for the next start on its folder; the test's
    // folder has no next start after the test.
    static void removeSocket(const QString &folder) { QLocalServer::removeServer(SingleInstance::serverName(folder)); }

    // A second start with a case file: it must end by itself, successfully.
    static bool secondStartEnds(const QStringList &arguments)
    {
        QProcess second;
        prepare(second);
        second.setArguments(arguments);
        second.start();
        if (!second.waitForFinished(60000)) {
            stop(second);
            return false;
        }
        return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    }

private slots:
    void secondStartHandsOverAndEnds()
    {
        TempDataFolder tmp;
        {
            // The first program's case: a son and a daughter entered earlier.
            Td d(u"seed"_s);
            StartupData::ensureDatabase(d);
            HeirRows::append(d, 16);
            HeirRows::append(d, 14);
        }
        QProcess first;
        QVERIFY(startHolder(first, tmp.dataFolder()));
        const QByteArray before = SqliteFile::bytes(DataFolder::databaseFile());

        QVERIFY(secondStartEnds({u"dava.vrz"_s}));
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(SqliteFile::bytes(DataFolder::databaseFile()), before);
        stop(first);
        removeSocket(tmp.dataFolder());
        QCOMPARE(SqliteFile::column(DataFolder::databaseFile(), u"SELECT MurisID FROM Hisse ORDER BY ID"_s),
                 (QVariantList{16, 14}));
    }

    void lockOfAKilledProgramDoesNotBlock()
    {
        TempDataFolder tmp;
        QProcess first;
        QVERIFY(startHolder(first, tmp.dataFolder()));
        stop(first); // killed: its lock file and socket stay behind
        QVERIFY(QFile::exists(SingleInstance::lockFilePath(tmp.dataFolder())));

        QProcess next;
        QVERIFY(startHolder(next, tmp.dataFolder()));
        QVERIFY(secondStartEnds({})); // and it is the one that holds the folder now
        QCOMPARE(next.state(), QProcess::Running);
        stop(next);
        removeSocket(tmp.dataFolder());
    }

    void handOverBringsTheWindowToTheFront()
    {
        TempDataFolder tmp;
        ScriptedPrompt prompt;
        SingleInstance first(tmp.dataFolder());
        QCOMPARE(first.claim({}, prompt), SingleInstance::Claim::First);
        Td d(u"front"_s);
        CaseSession session(d, prompt);
        TAnaF w(session, prompt);
        connect(&first, &SingleInstance::argumentsReceived, &w, &TAnaF::openArguments);
        QSignalSpy received(&first, &SingleInstance::argumentsReceived);
        w.show();
        w.showMinimized();
        QVERIFY(w.isMinimized());

        SingleInstance second(tmp.dataFolder());
        QCOMPARE(second.claim({u"dava.vrz"_s, u"--yusuf"_s}, prompt), SingleInstance::Claim::HandedOver);
        QTRY_COMPARE(received.size(), 1);
        // A relative path is resolved where it was typed.
        QCOMPARE(received.first().first().toStringList(),
                 (QStringList{QDir::current().absoluteFilePath(u"dava.vrz"_s), u"--yusuf"_s}));
        QVERIFY(!w.isMinimized());
        QVERIFY(w.isVisible());
        // The running program tried to open the file it was handed; there is no such file.
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY2(prompt.messages[0].contains(u"Dosya bulunamadı."_s), qPrintable(prompt.messages[0]));
        QVERIFY(w.session().filePath().isEmpty());

        // A saved case handed over opens in the running program.
        const QString saved = QDir(tmp.root()).filePath(u"dava.varzun"_s);
        {
            Td other(u"front-saved"_s);
            other.openInMemory();
            ScriptedPrompt quiet;
            CaseSession s(other, quiet);
            s.startMode(CalculationMode::Direct, {}, u"0"_s);
            s.admit(16);
            s.save(saved);
        }
        SingleInstance third(tmp.dataFolder());
        QCOMPARE(third.claim({saved}, prompt), SingleInstance::Claim::HandedOver);
        QTRY_COMPARE(w.session().filePath(), saved);
        QCOMPARE(w.session().result().rows.size(), 1);
        QCOMPARE(prompt.messages.size(), 1);
    }

    void startThatCannotHandOverSaysSoAndTouchesNothing()
    {
        TempDataFolder tmp;
        QVERIFY(QDir().mkpath(tmp.dataFolder()));
        // A program that holds the folder but does not answer.
        QLockFile held(SingleInstance::lockFilePath(tmp.dataFolder()));
        QVERIFY(held.tryLock(0));
        ScriptedPrompt prompt;
        SingleInstance second(tmp.dataFolder());
        second.setHandOverTimeout(300);
        QCOMPARE(second.claim({u"dava.vrz"_s}, prompt), SingleInstance::Claim::AlreadyOpen);
        QCOMPARE(prompt.messages, QStringList{SingleInstance::alreadyOpenMessage()});
        QCOMPARE(SqliteFile::listing(tmp.dataFolder()), QStringList{u"Varzun.lock"_s});
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
