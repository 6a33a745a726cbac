/*
 * Exercises Td with StartupData, HeirRows and TransactionGuard: the first and second start in a
 * temporary data folder, refusals raised as VarzunError for a non-database file or an unusable
 * folder, reading and peeking the stored language code, identifiers drawn from the single HisseSEQ
 * row, a computed share total, and rollback. Tests that need no file call openInMemory and then
 * insert rows at once, so that database already has the tables. The query members islemT, HisseT
 * and Q are used for different jobs, and one test checks that counting on islemT leaves HisseT
 * where it was.
 */
#include "case/HeirRows.h"
#include "storage/DataFolder.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"
#include "storage/VarzunError.h"
#include "TempDataFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Data folder, database file, tables, identifier sequence and the query roles.
class TdTest : public QObject
{
    Q_OBJECT

private:
    // With a "SELECT *" this gives the number of rows, not a column value. It runs on islemT so
    // that HisseT and Q keep their position.
    static qint64 scalar(Td &d, const QString &sql)
    {
        d.islemT.setSql(sql);
        d.islemT.open();
        const qint64 v = d.islemT.recordCount();
        d.islemT.close();
        return v;
    }

    static qint64 addHeir(Td &d, int murisId) { return HeirRows::append(d, murisId); }

private slots:
    void firstStartCreatesFolderFileAndEmptyTables()
    {
        TempDataFolder tmp;
        // The data folder does not exist before start-up, so ensureDatabase must create it as well
        // as the file.
        QVERIFY(!QFile::exists(tmp.dataFolder()));
        Td d(u"t1"_s);
        StartupData::ensureDatabase(d);
        QVERIFY(QFile::exists(tmp.dataFolder() + u"/Varzun4.mdb"_s));
        for (const QString &t : {u"Hisse"_s, u"HisseSEQ"_s, u"Ayarlar"_s, u"Rapor"_s})
            QCOMPARE(scalar(d, u"SELECT * FROM "_s + t), 0);
        // With no Ayarlar row, the language code falls back to "1".
        QCOMPARE(StartupData::readLanguageCode(d), u"1"_s);
    }

    void secondStartKeepsTheFile()
    {
        TempDataFolder tmp;
        {
            // The first Td ends with its block, before the second start opens the same file.
            Td d(u"t2a"_s);
            StartupData::ensureDatabase(d);
            addHeir(d, 16);
        }
        Td d(u"t2b"_s);
        StartupData::ensureDatabase(d);
        QCOMPARE(scalar(d, u"SELECT * FROM Hisse"_s), 1);
        // The second start keeps the stored heir, so the sequence continues at 2 instead of
        // starting over.
        QCOMPARE(addHeir(d, 16), 2);
    }

    void aFileThatIsNoDatabaseIsReported()
    {
        TempDataFolder tmp;
        DataFolder::ensureExists();
        QFile f(DataFolder::databaseFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Bu bir veritabanı değil, yalnızca metin.\n");
        f.close();
        Td d(u"t3"_s);
        try {
            StartupData::ensureDatabase(d);
            QFAIL("a text file was accepted as database");
        } catch (const VarzunError &e) {
            // The message must name the file and the detail must not be empty; afterwards the Td
            // must not be left open.
            QVERIFY(e.message().contains(u"Varzun4.mdb"_s));
            QVERIFY(!e.detail().isEmpty());
        }
        QVERIFY(!d.isOpen());
    }

    void aFolderThatCannotBeCreatedIsReported()
    {
        TempDataFolder tmp;
        // The data location is a plain file, so no folder can be made below it.
        const QString blocker = tmp.root() + u"/blocker"_s;
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Pointing XDG_DATA_HOME at a plain file leaves nowhere for the data folder to be made.
        qputenv("XDG_DATA_HOME", blocker.toUtf8());
        Td d(u"t4"_s);
        QVERIFY_THROWS_EXCEPTION(VarzunError, StartupData::ensureDatabase(d));
    }

    void aReadOnlyFolderIsReported()
    {
        // Permission bits do not stop root, so the refusal could not be observed.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        TempDataFolder tmp;
        DataFolder::ensureExists();
        // Read and search only, no write, so the database file cannot be created inside.
        QFile::setPermissions(tmp.dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
        Td d(u"t5"_s);
        QVERIFY_THROWS_EXCEPTION(VarzunError, StartupData::ensureDatabase(d));
        // Write permission is given back so that the temporary folder can be removed afterwards.
        QFile::setPermissions(tmp.dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void languageCode_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");
        // An empty insert stands for an Ayarlar table with no row.
        QTest::newRow("no row") << QString() << u"1"_s;
        QTest::newRow("Dil 0") << u"INSERT INTO Ayarlar (Dil) VALUES (0)"_s << u"0"_s;
        QTest::newRow("Dil 2") << u"INSERT INTO Ayarlar (Dil) VALUES (2)"_s << u"2"_s;
        // The row exists but Dil is NULL; like a non-numeric Dil below, this gives the default
        // "1".
        QTest::newRow("Dil NULL") << u"INSERT INTO Ayarlar (StyleName) VALUES ('x')"_s << u"1"_s;
        QTest::newRow("Dil not a number") << u"INSERT INTO Ayarlar (Dil) VALUES ('abc')"_s << u"1"_s;
    }

    void languageCode()
    {
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        Td d(u"t6"_s);
        d.openInMemory();
        if (!insert.isEmpty()) {
            d.Q.setSql(insert);
            d.Q.execSql();
        }
        QCOMPARE(StartupData::readLanguageCode(d), expected);
    }

    // A second start reads the stored language without the data module and without touching the file.
    void languagePeekedWithoutChangingTheFile()
    {
        TempDataFolder tmp;
        // Peeking with no file must give the default and must not create the file.
        QCOMPARE(StartupData::peekLanguageCode(), u"1"_s); // no file yet
        QVERIFY(!QFile::exists(DataFolder::databaseFile()));
        tmp.storeLanguage(2);
        const QFileInfo before(DataFolder::databaseFile());
        // The bytes and modification time are taken before peeking, so it can be shown that
        // peeking changed neither.
        const QByteArray bytes = [] {
            QFile f(DataFolder::databaseFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QCOMPARE(StartupData::peekLanguageCode(), u"2"_s);
        QFile f(DataFolder::databaseFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QCOMPARE(QFileInfo(DataFolder::databaseFile()).lastModified(), before.lastModified());
        // A file that is no database gives the default.
        f.close();
        // The file is overwritten with text; peeking must return the default rather than throw.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a database at all");
        f.close();
        QCOMPARE(StartupData::peekLanguageCode(), u"1"_s);
    }

    void identifiersComeFromTheSequence()
    {
        Td d(u"t7"_s);
        d.openInMemory();
        // The first heir gets 1, and HisseSEQ then holds one row with ID 1 and IDNo 1.
        QCOMPARE(addHeir(d, 16), 1);
        d.Q.setSql(u"SELECT * FROM HisseSEQ"_s);
        d.Q.open();
        QCOMPARE(d.Q.recordCount(), 1);
        QCOMPARE(d.Q.asInt(u"ID"_s), 1);
        QCOMPARE(d.Q.asInt(u"IDNo"_s), 1);
        d.Q.close();
        QCOMPARE(addHeir(d, 16), 2);
        QCOMPARE(addHeir(d, 16), 3);
        // Deleting every heir does not reset the sequence: the next identifier is 4, and HisseSEQ
        // still has one row.
        d.Q.setSql(u"DELETE FROM Hisse"_s);
        d.Q.execSql();
        QCOMPARE(addHeir(d, 14), 4);
        QCOMPARE(scalar(d, u"SELECT * FROM HisseSEQ"_s), 1);
    }

    void aFreshRowHoldsNoShare()
    {
        Td d(u"t8"_s);
        d.openInMemory();
        addHeir(d, 7);
        d.HisseT.setSql(u"SELECT * FROM Hisse"_s);
        d.HisseT.open();
        // A freshly appended row has Hisse_TP and Payda at 0 and Cinsi and Adi NULL.
        const HisseRow r = HisseRow::read(d.HisseT);
        QCOMPARE(r.Hisse_TP, 0);
        QCOMPARE(d.HisseT.asInt(u"Hisse_TP"_s), 0);
        QCOMPARE(r.Payda, 0);
        QVERIFY(d.HisseT.isNull(u"Cinsi"_s));
        QVERIFY(d.HisseT.isNull(u"Adi"_s));
        d.HisseT.close();
    }

    void calculatedTotalAndSeparateRoles()
    {
        Td d(u"t9"_s);
        d.openInMemory();
        addHeir(d, 14);
        addHeir(d, 16);
        // Hisse_TP is not set here, yet it reads 10 for MurisID 14, which equals 1+2+3+4; the row
        // for 16 keeps its zero parts and reads 0.
        d.Q.setSql(u"UPDATE Hisse SET Hisse_EF=1, Hisse_AS=2, Hisse_Red=3, Hisse_ZE=4, Payda=12 WHERE MurisID=14"_s);
        d.Q.execSql();
        d.HisseT.setSql(u"SELECT * FROM Hisse ORDER BY MurisID"_s);
        d.HisseT.open();
        QCOMPARE(d.HisseT.asInt(u"Hisse_TP"_s), 10);
        // HisseT moves to the MurisID 16 row; the count that follows runs on islemT and must not
        // move it.
        d.HisseT.next();
        // A count on islemT leaves HisseT on its row.
        QCOMPARE(scalar(d, u"SELECT * FROM Hisse WHERE MurisID=14"_s), 1);
        QCOMPARE(d.HisseT.asInt(u"MurisID"_s), 16);
        QCOMPARE(d.HisseT.asInt(u"Hisse_TP"_s), 0);
        d.HisseT.next();
        QVERIFY(d.HisseT.eof());
    }

    void failingStatementCarriesItsSql()
    {
        Td d(u"t10"_s);
        d.openInMemory();
        // There is no table Yok, so execution fails, and the error detail must quote the
        // statement.
        d.Q.setSql(u"UPDATE Yok SET a=1"_s);
        try {
            d.Q.execSql();
            QFAIL("no error");
        } catch (const VarzunError &e) {
            QVERIFY(e.detail().contains(u"UPDATE Yok SET a=1"_s));
        }
    }

    void transactionGuardRollsBackUnlessCommitted()
    {
        TempDataFolder tmp;
        Td d(u"t11"_s);
        StartupData::ensureDatabase(d);
        {
            // This guard ends without commit, so the heir it added is rolled back; the second
            // guard commits, and its heir stays.
            TransactionGuard guard(d);
            addHeir(d, 16);
        }
        QCOMPARE(scalar(d, u"SELECT * FROM Hisse"_s), 0);
        {
            TransactionGuard guard(d);
            addHeir(d, 16);
            guard.commit();
        }
        QCOMPARE(scalar(d, u"SELECT * FROM Hisse"_s), 1);
    }

    void identifiersAreNeverUsedUpWithoutARow()
    {
        Td d(u"t12"_s);
        d.openInMemory();
        const auto lastIssued = [&d] {
            d.islemT.setSql(u"SELECT * FROM HisseSEQ"_s);
            d.islemT.open();
            const qint64 v = d.islemT.asInt(u"IDNo"_s);
            d.islemT.close();
            return v;
        };
        const auto heirs = [&d] {
            d.islemT.setSql(u"SELECT * FROM Hisse"_s);
            return d.islemT.countRecords();
        };
        // The row cannot be stored: the identifier drawn for it goes back too.
        d.Q.setSql(u"CREATE TRIGGER refuse BEFORE INSERT ON Hisse BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        d.Q.execSql();
        // The trigger aborts the insert; lastIssued 0 shows that the identifier increment was
        // undone with it.
        QVERIFY_THROWS_EXCEPTION(VarzunError, addHeir(d, 16));
        QCOMPARE(lastIssued(), 0);
        {
            // The same inside a larger transaction: only the failed heir is undone.
            TransactionGuard guard(d);
            d.Q.setSql(u"DROP TRIGGER refuse"_s);
            d.Q.execSql();
            QCOMPARE(addHeir(d, 16), 1);
            d.Q.setSql(u"CREATE TRIGGER refuse BEFORE INSERT ON Hisse BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
            d.Q.execSql();
            // After the commit, the sequence stands at 1 and one heir is stored: the first append
            // is kept and only the refused one is undone.
            QVERIFY_THROWS_EXCEPTION(VarzunError, addHeir(d, 14));
            guard.commit();
        }
        QCOMPARE(lastIssued(), 1);
        QCOMPARE(heirs(), 1);

        // The last identifier the 32-bit ID column can hold has been issued: refused, nothing used.
        d.Q.setSql(u"DROP TRIGGER refuse"_s);
        d.Q.execSql();
        // Setting IDNo to 2147483646 makes the next identifier 2147483647, the largest a 32-bit
        // signed column holds; the append after it must be refused.
        d.Q.setSql(u"UPDATE HisseSEQ SET IDNo=2147483646"_s);
        d.Q.execSql();
        QCOMPARE(addHeir(d, 14), 2147483647);
        try {
            addHeir(d, 14);
            QFAIL("an identifier beyond the column's range was issued");
        } catch (const VarzunError &e) {
            // The message must show the limit in dotted form and mention "Programı Sıfırla", while
            // the sequence stays at 2147483647 and no third heir is stored.
            QVERIFY2(e.message().contains(u"2.147.483.647"_s), qPrintable(e.message()));
            QVERIFY(e.message().contains(u"Programı Sıfırla"_s));
        }
        QCOMPARE(lastIssued(), 2147483647);
        QCOMPARE(heirs(), 2);
    }
};

QTEST_GUILESS_MAIN(TdTest)
#include "tst_td.moc"
