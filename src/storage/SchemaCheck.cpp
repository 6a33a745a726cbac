#include "SchemaCheck.h"

#include "DbQuery.h"
#include "VarzunError.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SchemaCheck {

namespace {

// The longest name or text of the file's schema that is read and shown.
constexpr int shownLength = 64;
// Rows read of one table's index descriptions: far more than any expected table has.
constexpr int indexRowLimit = 256;
// Columns read of a table the program makes when the expected count is unknown (SQLite's own limit).
constexpr int columnLimit = 2000;

// Every name and text taken from a schema goes through substr, so at most 64 characters come back
// however long the stored value is.
QString cut(const QString &column)
{
    return u"substr(%1, 1, %2)"_s.arg(column).arg(shownLength);
}

// The table's columns, at most `limit` of them. The name is the program's own, never the file's.
QList<Column> readColumns(const QString &connection, const QString &table, int limit)
{
    // table_xinfo also lists hidden columns, so a generated column appears with its hidden kind
    // and takes part in the comparison. The LIMIT keeps a table with a huge column count from
    // being read whole.
    DbQuery q(connection, u"SELECT %1 AS name, %2 AS type, %3 AS dflt, \"notnull\" AS not_null, pk, hidden "
                          u"FROM pragma_table_xinfo('%4') LIMIT %5"_s
                              .arg(cut(u"name"_s), cut(u"type"_s), cut(u"dflt_value"_s), table)
                              .arg(limit));
    q.open();
    QList<Column> columns;
    for (q.first(); !q.eof(); q.next()) {
        columns << Column{q.asText(u"name"_s),         q.asText(u"type"_s),   q.asText(u"dflt"_s),
                          q.asInt(u"not_null"_s) != 0, int(q.asInt(u"pk"_s)), int(q.asInt(u"hidden"_s))};
    }
    return columns;
}

// Each index of the table as one line.
QStringList readIndexes(const QString &connection, const QString &table)
{
    // The join yields one row per column of each index, so the LIMIT bounds those rows rather than
    // the number of indexes. index_xinfo also lists the auxiliary columns, such as the rowid, with
    // key 0.
    DbQuery q(connection, u"SELECT %1 AS idx, il.\"unique\" AS uniq, il.origin AS origin, il.partial AS partial, "
                          u"ix.cid AS cid, %2 AS col, ix.\"desc\" AS descending, %3 AS coll, ix.key AS key "
                          u"FROM pragma_index_list('%4') AS il, pragma_index_xinfo(il.name) AS ix LIMIT %5"_s
                              .arg(cut(u"il.name"_s), cut(u"ix.name"_s), cut(u"ix.coll"_s), table)
                              .arg(indexRowLimit));
    q.open();
    QStringList lines;
    QString current;
    for (q.first(); !q.eof(); q.next()) {
        const QString head = u"%1 (unique %2, origin %3, partial %4):"_s.arg(
            q.asText(u"idx"_s), q.asText(u"uniq"_s), q.asText(u"origin"_s), q.asText(u"partial"_s));
        // Consecutive rows with the same header are joined onto one line, so a two-column index
        // becomes "name (unique 0, origin c, partial 0): a[1] ASC BINARY key 1, b[2] ASC BINARY
        // key 1, ...".
        if (!lines.isEmpty() && head == current) {
            lines.last() += u", "_s;
        } else {
            lines << head + u' ';
            current = head;
        }
        // cid -2 is an expression, -1 the rowid.
        lines.last() += u"%1[%2] %3 %4 key %5"_s.arg(q.asText(u"col"_s), q.asText(u"cid"_s),
                                                     q.asInt(u"descending"_s) ? u"DESC"_s : u"ASC"_s,
                                                     q.asText(u"coll"_s), q.asText(u"key"_s));
    }
    return lines;
}

Table readTable(const QString &connection, const QString &name, int columnLimitOfTable)
{
    return Table{name, readColumns(connection, name, columnLimitOfTable), readIndexes(connection, name)};
}

// Matches case-insensitively, as SQLite names do, so a file's "hisse" is taken for Hisse. The
// pointer refers into the layout passed in and is valid only while that layout lives.
const Table *find(const Layout &layout, const QString &name)
{
    for (const Table &t : layout) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

// An unknown type is shown as stored.
QString kindName(const QString &type)
{
    if (type == u"view"_s)
        return QCoreApplication::translate("Storage", "görünüm");
    if (type == u"trigger"_s)
        return QCoreApplication::translate("Storage", "tetikleyici");
    if (type == u"index"_s)
        return QCoreApplication::translate("Storage", "dizin");
    if (type == u"table"_s)
        return QCoreApplication::translate("Storage", "tablo");
    return type;
}

// Columns are matched by name, not position. When nothing is missing, extra or redefined but the
// lists still differ, only the order can be at fault. For example, want (ID, Turu) against have
// (Turu, ID) reports a different order.
void compareColumns(const Table &want, const QList<Column> &have, Findings &findings)
{
    bool changed = false;
    for (const Column &c : want.columns) {
        if (std::none_of(have.cbegin(), have.cend(), [&c](const Column &h) { return h.name == c.name; })) {
            findings.missingColumns << want.name + u'.' + c.name;
            changed = true;
        }
    }
    for (const Column &h : have) {
        const auto it = std::find_if(want.columns.cbegin(), want.columns.cend(),
                                     [&h](const Column &c) { return c.name == h.name; });
        if (it == want.columns.cend()) {
            findings.differences
                << QCoreApplication::translate("Storage", "%1.%2: fazladan sütun").arg(want.name, h.name);
            changed = true;
        } else if (!(*it == h)) {
            findings.differences << QCoreApplication::translate("Storage", "%1.%2: sütunun tanımı farklı (%3 %4)")
                                        .arg(want.name, h.name, h.type,
                                             h.hidden ? QCoreApplication::translate("Storage", "hesaplanan")
                                                      : QString());
            changed = true;
        }
    }
    if (!changed && have != want.columns)
        findings.differences << QCoreApplication::translate("Storage", "%1: sütunların sırası farklı").arg(want.name);
}

} // namespace

// Each call takes a new connection name from the counter, so calls never share a connection.
// Failures are kept as text and thrown only after the inner block has dropped its handle and
// removeDatabase has run, so a failure leaves no connection registered.
Layout expected(const QStringList &statements)
{
    static int serial = 0;
    const QString name = u"varzun-expected-layout-%1"_s.arg(++serial);
    Layout layout;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(u":memory:"_s);
        if (db.open()) {
            try {
                for (const QString &sql : statements)
                    DbQuery(name, sql).execSql();
                // ORDER BY rowid returns the tables in creation order. columnLimit lets any column
                // count through, because only the program's own statements made these tables.
                DbQuery tables(name, u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"_s);
                tables.open();
                for (tables.first(); !tables.eof(); tables.next())
                    layout << readTable(name, tables.asText(u"name"_s), columnLimit);
            } catch (const VarzunError &e) {
                failure = e.detail();
            }
            db.close();
        } else {
            failure = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        throw VarzunError(QCoreApplication::translate("Storage", "Veritabanı işlemi yapılamadı."), failure);
    return layout;
}

// Each entry matches a table by exact name. A bare name removes the whole table, while
// "table.column" removes that column, taking everything after the first dot as the column name.
// Only the first matching table is touched, and an entry that names no table changes nothing.
Layout without(Layout layout, const QStringList &laterAdditions)
{
    for (const QString &addition : laterAdditions) {
        const QString table = addition.section(u'.', 0, 0);
        const QString column = addition.section(u'.', 1);
        for (qsizetype i = 0; i < layout.size(); ++i) {
            if (layout[i].name != table)
                continue;
            if (column.isEmpty())
                layout.removeAt(i);
            else
                layout[i].columns.removeIf([&column](const Column &c) { return c.name == column; });
            break;
        }
    }
    return layout;
}

// Lines come in a fixed order (missing tables, missing columns, strangers, the too-many mark,
// differences) and empty groups are left out. Exact findings give an empty string.
QString Findings::detail() const
{
    QStringList lines;
    if (!missingTables.isEmpty())
        lines << QCoreApplication::translate("Storage", "Eksik tablolar: ") + missingTables.join(u", "_s);
    if (!missingColumns.isEmpty())
        lines << QCoreApplication::translate("Storage", "Eksik sütunlar: ") + missingColumns.join(u", "_s);
    if (!strangers.isEmpty())
        lines << QCoreApplication::translate("Storage", "Programın yazmadığı nesneler: ") + strangers.join(u"; "_s);
    if (tooManyObjects)
        lines << QCoreApplication::translate("Storage", "Dosyada programın yazdığından çok daha fazla nesne var.");
    if (!differences.isEmpty())
        lines << QCoreApplication::translate("Storage", "Farklı tablolar: ") + differences.join(u"; "_s);
    return lines.join(u'\n');
}

Findings compare(const QString &connectionName, const Layout &expected)
{
    // The bound counts each expected table and each of its index lines. For example, four tables
    // with two indexes make 6, so 7 rows are asked for, and a 7th row returned sets
    // tooManyObjects.
    qsizetype expectedObjects = expected.size();
    for (const Table &t : expected)
        expectedObjects += t.indexes.size();
    // One more than the program ever makes tells a file with too many objects; the engine parses the
    // whole schema once, but nothing beyond this is handed over or compared.
    DbQuery master(connectionName, u"SELECT type, %1 AS name, %2 AS tbl_name, substr(sql, 1, 13) AS head "
                                   u"FROM sqlite_master LIMIT %3"_s.arg(cut(u"name"_s), cut(u"tbl_name"_s))
                                       .arg(expectedObjects + 1));
    master.open();
    Findings findings;
    findings.tooManyObjects = master.recordCount() > expectedObjects;
    QStringList present;
    for (master.first(); !master.eof(); master.next()) {
        const QString type = master.asText(u"type"_s);
        const QString name = master.asText(u"name"_s);
        // An index is judged by the table it belongs to, and any other object by its own name. A
        // table counts as present only if the first 13 characters of its SQL are exactly "CREATE
        // TABLE ". A virtual table, or one written in lowercase, therefore becomes a stranger.
        // present records the expected spelling, so the lookup below finds it whatever case the
        // file uses.
        const Table *own = find(expected, type == u"index"_s ? master.asText(u"tbl_name"_s) : name);
        if (type == u"table"_s && own && master.asText(u"head"_s) == u"CREATE TABLE "_s)
            present << own->name;
        else if (type != u"index"_s || !own)
            findings.strangers << kindName(type) + u' ' + name;
        // An index on one of the program's tables is held against that table's indexes below.
    }
    for (const Table &want : expected) {
        if (!present.contains(want.name)) {
            findings.missingTables << want.name;
            continue;
        }
        // Reading one column more than expected is enough to reveal an added column without
        // reading the whole table.
        const Table have = readTable(connectionName, want.name, int(want.columns.size()) + 1);
        compareColumns(want, have.columns, findings);
        // Only indexes the file holds beyond the expected ones are reported here. They must match
        // an expected line textually, name included.
        for (const QString &index : have.indexes) {
            if (!want.indexes.contains(index))
                findings.strangers << QCoreApplication::translate("Storage", "dizin ") + index;
        }
    }
    return findings;
}

} // namespace SchemaCheck
