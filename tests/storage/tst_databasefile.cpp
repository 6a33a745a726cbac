/*
 * Checks that StartupData::ensureDatabase turns whatever lies at the database path of a temporary
 * data folder into a complete file. Each data row seeds the file with raw statements through
 * SqliteFile, starts through a Td, and checks that stored heirs survive and that the next
 * identifier continues their sequence. Once the Td is out of scope, the file is read directly:
 * four tables, the columns Schema lists for each, the application id, the current user version and
 * two indexes. A second test leaves only a half-built file under the temporary name and expects
 * start-up to build the database anew.
 */
#include "case/HeirRows.h"
#include "storage/DataFolder.h"
#include "storage/Schema.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "SqliteFile.h"
#include "TempDataFolder.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// The database file at start-up: a new one is created whole, one cut short by an earlier version
// is completed without losing its rows, one of an earlier version is adopted and marked.
class DatabaseFileTest : public QObject
{
    Q_OBJECT

    static QStringList tablesOf(const QString &path)
    {
        // Reads sqlite_master straight from the file rather than through Td; the ORDER BY gives
        // alphabetical order, which the expected list below is written in.
        QStringList names;
        for (const QVariant &v : SqliteFile::column(path, u"SELECT name FROM sqlite_master WHERE type='table' "
                                                          u"ORDER BY name"_s))
            names << v.toString();
        return names;
    }

private slots:
    void startCompletesTheFile_data()
    {
        QTest::addColumn<QStringList>("statements"); // the file before the start; none: no file
        QTest::addColumn<qint64>("heirsBefore");
        QTest::addColumn<qint64>("nextId");
        const QStringList create = Schema::createStatements();
        QTest::newRow("no file") << QStringList() << qint64(0) << qint64(1);
        // SQLite wrote its header and nothing else.
        QTest::newRow("no tables") << QStringList{u"CREATE TABLE x (a)"_s, u"DROP TABLE x"_s} << qint64(0)
                                   << qint64(1);
        // The sequence row holds 7, the last identifier issued, so the next heir must get 8, and
        // the one stored heir must outlast the creation of the two missing tables.
        QTest::newRow("two of four tables, with rows")
            << QStringList{create[0], create[1],
                           u"INSERT INTO Hisse (ID, Turu, Tipi, MurisID, Musluman, EvAl, EvVer, OlumSebep) "
                           u"VALUES (7, 2, 16, 16, 1, 0, 0, 0)"_s,
                           u"INSERT INTO HisseSEQ (ID, IDNo) VALUES (1, 7)"_s}
            << qint64(1) << qint64(8);
        // The file already carries the current application id, but version 1 and no Rapor; with no
        // heirs stored, the sequence starts at 1.
        QTest::newRow("marked, Rapor missing")
            << QStringList{create[0], create[1], create[2], u"PRAGMA application_id=%1"_s.arg(Schema::applicationId),
                           u"PRAGMA user_version=1"_s}
            << qint64(0) << qint64(1);
        // The tables are complete but the version is 1: adopting the file must keep heir 3 and
        // sequence value 3, so the next identifier is 4.
        QTest::newRow("earlier version, all four tables")
            << QStringList{create[0], create[1], create[2], create[3], u"PRAGMA user_version=1"_s,
                           u"INSERT INTO Hisse (ID, Turu, Tipi, MurisID, Musluman, EvAl, EvVer, OlumSebep) "
                           u"VALUES (3, 1, 14, 14, 1, 0, 0, 0)"_s,
                           u"INSERT INTO HisseSEQ (ID, IDNo) VALUES (1, 3)"_s, u"INSERT INTO Ayarlar (Dil) VALUES (0)"_s}
            << qint64(1) << qint64(4);
    }

    void startCompletesTheFile()
    {
        QFETCH(QStringList, statements);
        QFETCH(qint64, heirsBefore);
        QFETCH(qint64, nextId);
        TempDataFolder tmp;
        DataFolder::ensureExists();
        const QString file = DataFolder::databaseFile();
        // An empty list is the "no file" row: nothing is written, and start-up must create the
        // file itself.
        if (!statements.isEmpty())
            SqliteFile::write(file, statements);
        {
            // The Td lives in an inner block so that it is gone before the file is read directly
            // below.
            Td d(u"complete"_s);
            StartupData::ensureDatabase(d);
            QVERIFY(!d.isReadOnly());
            d.islemT.setSql(u"SELECT * FROM Hisse"_s);
            QCOMPARE(d.islemT.countRecords(), heirsBefore);
            // append returns the identifier it drew, so nextId shows whether the stored sequence
            // was kept.
            QCOMPARE(HeirRows::append(d, 16), nextId);
            StartupData::readLanguageCode(d); // Ayarlar is readable
        }
        QCOMPARE(tablesOf(file), (QStringList{u"Ayarlar"_s, u"Hisse"_s, u"HisseSEQ"_s, u"Rapor"_s}));
        for (const QString &table : Schema::tableNames()) {
            QStringList columns;
            for (const QVariant &v :
                 SqliteFile::column(file, u"SELECT name FROM pragma_table_info('"_s + table + u"')"_s))
                columns << v.toString();
            QCOMPARE(columns, Schema::columnsOf(table));
        }
        QCOMPARE(SqliteFile::column(file, u"PRAGMA application_id"_s).value(0).toLongLong(), qint64(Schema::applicationId));
        QCOMPARE(SqliteFile::column(file, u"PRAGMA user_version"_s).value(0).toInt(), Schema::version);
        QCOMPARE(SqliteFile::column(file, u"SELECT count(*) FROM sqlite_master WHERE type='index'"_s).value(0).toInt(),
                 2);
    }

    void aCreationCutShortLeavesNoFile()
    {
        TempDataFolder tmp;
        DataFolder::ensureExists();
        // What a creation killed half-way leaves: the half-built file under its temporary name.
        const QString file = DataFolder::databaseFile();
        // Only the first table statement goes into the temporary file, and the real file does not
        // exist yet.
        SqliteFile::write(file + u".yeni"_s, {Schema::createStatements().first()});
        QVERIFY(!QFile::exists(file));
        Td d(u"cut"_s);
        StartupData::ensureDatabase(d);
        // Identifier 1 means the sequence starts fresh.
        QCOMPARE(HeirRows::append(d, 14), 1);
        QVERIFY(!QFile::exists(file + u".yeni"_s));
        QCOMPARE(tablesOf(file).size(), 4);
    }
};

QTEST_GUILESS_MAIN(DatabaseFileTest)
#include "tst_databasefile.moc"
