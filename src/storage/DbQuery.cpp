/*
 * Runs SQL on a named Qt SQL connection for one query role. A SELECT's rows are kept in memory as
 * a snapshot with their rowids, and single-row inserts and updates are written back with bound
 * parameters. Statements are prepared once per text and cached in m_prepared. run executes them
 * and fills m_rows and m_columns, and every engine failure is turned into an error by engineError.
 * Reads and writes go through current(), which is the buffer while appending or editing and the
 * row at m_pos otherwise. Calculated columns follow the table columns in m_columns and are filled
 * lazily, row by row, by the calc hook.
 */
#include "DbQuery.h"

#include "DatabaseFileCheck.h"
#include "VarzunError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

using namespace Qt::StringLiterals;

VarzunError engineError(const QString &connectionName, const QString &sql, const QSqlError &error)
{
    // nativeErrorCode comes as text; toInt gives 0 when it is not a number, and isBusy does not
    // treat 0 as busy.
    const int code = error.nativeErrorCode().toInt();
    const QString detail = u"SQL: %1\n%2"_s.arg(sql, error.text());
    if (!DatabaseFileCheck::isBusy(code))
        return VarzunError(QCoreApplication::translate("Storage", "Veritabanı işlemi yapılamadı."), detail, code);
    // database(name, false) looks the connection up without opening it. A URI name is turned into
    // a local path, dropping any query part, so the message names the file itself.
    QString path = QSqlDatabase::database(connectionName, false).databaseName();
    if (path.startsWith(u"file:"_s))
        path = QUrl(path).toLocalFile();
    return VarzunError(DatabaseFileCheck::busyMessage(path), detail, code);
}

namespace {

// The snapshot keeps SQLite's rowid beside the row so a later edit finds it again.
const QRegularExpression &selectStar()
{
    // Only a statement that begins with SELECT * FROM matches; rows from any other SELECT keep
    // rowid -1.
    static const QRegularExpression re(u"^\\s*SELECT\\s+\\*\\s+FROM\\s+"_s, QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

DbQuery::DbQuery(QString connectionName, QString initialSql)
    : m_connection(std::move(connectionName)), m_sql(std::move(initialSql))
{
}

void DbQuery::setSql(const QString &sql)
{
    // Closing first drops the rows read with the old text, so they are never taken for the new
    // text's result.
    close();
    m_sql = sql;
}

void DbQuery::close()
{
    // Leaves m_columns and both caches as they are; run and countRecords replace the column list.
    m_open = false;
    m_rows.clear();
    m_pos = 0;
    m_state = State::Browse;
}

QString DbQuery::tableName() const
{
    // Takes the first word after FROM, with or without brackets; for example, "SELECT * FROM [X]
    // WHERE ..." gives X, and a text without FROM gives an empty name.
    static const QRegularExpression re(u"\\bFROM\\s+\\[?(\\w+)\\]?"_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(m_sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

void DbQuery::releaseStatements()
{
    m_prepared.clear();
    m_tableColumns.clear();
}

// A fresh list counts wholly as table columns. m_known is cleared because its remembered indexes
// belong to the previous list.
void DbQuery::setColumns(QStringList columns)
{
    m_columns = std::move(columns);
    m_tableColumnCount = int(m_columns.size());
    m_known.clear();
}

QSqlQuery &DbQuery::prepared(const QString &sql)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen())
        throw VarzunError(QCoreApplication::translate("Storage", "Veritabanı bağlantısı açık değil."),
                          u"SQL: %1"_s.arg(sql));
    // A recompute repeats the same texts (the counts above all), and every heir added posts the
    // same INSERT: keep their prepared statements so SQLite parses each text once per connection.
    auto it = m_prepared.find(sql);
    if (it == m_prepared.end()) {
        // At 256 texts the whole cache is cleared rather than one entry, which bounds memory when
        // many distinct texts are built.
        if (m_prepared.size() >= 256)
            m_prepared.clear();
        QSqlQuery fresh(db);
        fresh.setForwardOnly(true);
        if (!fresh.prepare(sql))
            throw engineError(m_connection, sql, fresh.lastError());
        it = m_prepared.insert(sql, fresh);
    }
    return it.value();
}

void DbQuery::execPrepared(QSqlQuery &q, const QString &sql)
{
    if (!q.exec()) {
        // The error is copied before remove, because removing destroys the QSqlQuery that q refers
        // to.
        const QSqlError error = q.lastError();
        // A statement that failed is dropped from the cache, so its next use is prepared afresh.
        m_prepared.remove(sql);
        throw engineError(m_connection, sql, error);
    }
}

void DbQuery::run(const QString &sql, bool wantRows)
{
    QSqlQuery &q = prepared(sql);
    execPrepared(q, sql);
    if (!wantRows) {
        // finish releases the statement's cursor but keeps it prepared for the next exec.
        q.finish();
        return;
    }

    const QSqlRecord rec = q.record();
    // The rowid that open adds is recognised by its alias in the first field and kept out of
    // m_columns; for example, a record of varzun_rowid, A, B gives columns A, B and takes each
    // row's rowid from field 0.
    const bool withRowid = rec.count() > 0 && rec.fieldName(0) == u"varzun_rowid"_s;
    const int first = withRowid ? 1 : 0;
    QStringList columns;
    for (int i = first; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    setColumns(columns);
    while (q.next()) {
        Row row;
        row.rowid = withRowid ? q.value(0).toLongLong() : -1;
        row.values.reserve(rec.count() - first + 1); // and room for a calculated column
        for (int i = first; i < rec.count(); ++i)
            row.values << q.value(i);
        m_rows << row;
    }
    // The error is read after the loop, because next() returning false can mean either the end of
    // the rows or a failure while stepping.
    const QSqlError error = q.lastError();
    q.finish(); // no statement stays active between uses
    if (error.isValid())
        throw engineError(m_connection, sql, error);
}

void DbQuery::open()
{
    close();
    QString sql = m_sql;
    // For example, "SELECT * FROM X" runs as "SELECT rowid AS varzun_rowid, * FROM X", while m_sql
    // keeps the caller's text.
    if (selectStar().match(sql).hasMatch())
        sql.replace(selectStar(), u"SELECT rowid AS varzun_rowid, * FROM "_s);
    try {
        run(sql, true);
    } catch (const VarzunError &e) {
        // Report the statement as the caller wrote it.
        throw VarzunError(e.message(), QString(e.detail()).replace(sql, m_sql), e.engineCode());
    }
    m_open = true;
    m_pos = 0;
    // The hook runs on the first row at once, which names the calculated columns; on the other
    // rows when one of those columns is read (most passes read none).
    calculateCurrent();
}

void DbQuery::calculateCurrent() const
{
    // Does nothing without a hook, while a row is being appended or edited, past the last row, or
    // for a row already calculated.
    if (!m_onCalcFields || m_state != State::Browse || m_pos >= m_rows.size() || m_rows[m_pos].calculated)
        return;
    // Filling in a calculated value changes nothing a reader could tell apart: the query is
    // logically unchanged.
    auto *self = const_cast<DbQuery *>(this);
    // The row is marked before the hook runs, so the hook's own reads through readIndex do not
    // call it again.
    self->m_rows[m_pos].calculated = true;
    self->m_onCalcFields(*self);
}

int DbQuery::readIndex(const QString &column) const
{
    // A table column is read at once. A calculated column, or a name the hook has not yet added,
    // first has the current row calculated and must then exist, or columnIndex throws.
    int i = findColumn(column);
    if (i < 0 || i >= m_tableColumnCount) {
        calculateCurrent();
        i = columnIndex(column);
    }
    return i;
}

qint64 DbQuery::countRecords()
{
    close();
    // Wrapping the text as a subquery lets the engine count any SELECT; for example, "SELECT *
    // FROM X" becomes "SELECT count(*) FROM (SELECT * FROM X)".
    const QString sql = u"SELECT count(*) FROM ("_s + m_sql + u')';
    try {
        run(sql, true);
    } catch (const VarzunError &e) {
        throw VarzunError(e.message(), QString(e.detail()).replace(sql, m_sql), e.engineCode());
    }
    // An empty result counts as 0.
    const qint64 n = m_rows.isEmpty() ? 0 : m_rows.first().values.value(0).toLongLong();
    m_rows.clear();
    // The count column is dropped so the role holds no columns, and a following append loads its
    // table's columns.
    setColumns({});
    return n;
}

void DbQuery::execSql()
{
    // Closing first drops any snapshot, since the statement may change the rows it held.
    close();
    run(m_sql, false);
}

void DbQuery::first()
{
    m_pos = 0;
}

void DbQuery::next()
{
    // next stops one past the last row, so eof stays true there.
    if (m_pos < m_rows.size())
        ++m_pos;
}

bool DbQuery::eof() const
{
    return m_pos >= m_rows.size();
}

const DbQuery::Row *DbQuery::current() const
{
    // While a row is being appended or edited, every read and write goes to m_buffer and not to
    // the snapshot. In Browse, there is no row past the last one.
    if (m_state != State::Browse)
        return &m_buffer;
    return m_pos < m_rows.size() ? &m_rows[m_pos] : nullptr;
}

DbQuery::Row *DbQuery::current()
{
    if (m_state != State::Browse)
        return &m_buffer;
    return m_pos < m_rows.size() ? &m_rows[m_pos] : nullptr;
}

int DbQuery::findColumn(const QString &column) const
{
    // Every row of a pass asks for the same few columns with the same text (mostly one literal per
    // call site): remember the answers by the text's very buffer. The copy kept holds that buffer,
    // so no other text can take its place while it is remembered.
    for (const KnownColumn &k : std::as_const(m_known)) {
        // Equal data pointer and size means the very same string buffer, so a hit is found without
        // comparing any characters.
        if (k.name.constData() == column.constData() && k.name.size() == column.size())
            return k.index;
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        // Names match regardless of case, as SQL names do.
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0) {
            // At most 32 texts are remembered; any others are looked up by comparison every time.
            if (m_known.size() < 32)
                m_known.append({column, i});
            return i;
        }
    }
    return -1;
}

int DbQuery::columnIndex(const QString &column) const
{
    const int i = findColumn(column);
    if (i < 0)
        throw VarzunError(QCoreApplication::translate("Storage", "Veritabanı işlemi yapılamadı."),
                          QCoreApplication::translate("Storage", "Sütun bulunamadı: %1\nSQL: %2").arg(column, m_sql));
    return i;
}

bool DbQuery::hasColumn(const QString &column) const
{
    return findColumn(column) >= 0;
}

bool DbQuery::isNull(const QString &column) const
{
    const int i = readIndex(column);
    const Row *row = current();
    // A row shorter than the index, such as one whose calculated column was never set, reads as
    // null.
    return !row || i >= row->values.size() || row->values[i].isNull();
}

qint64 DbQuery::asInt(const QString &column) const
{
    const int i = readIndex(column);
    const Row *row = current();
    if (!row || i >= row->values.size() || row->values[i].isNull())
        return 0;
    bool ok = false;
    const qint64 v = row->values[i].toLongLong(&ok);
    // toLongLong fails on any value that does not convert to a whole number, such as a text with
    // letters.
    if (!ok) {
        // The value shown is cut: a file someone sent may hold megabytes where a number belongs.
        throw VarzunError(QCoreApplication::translate("Storage", "Veritabanındaki bir değer sayı değil."),
                          QCoreApplication::translate("Storage", "Sütun %1: \"%2\"\nSQL: %3")
                              .arg(column, row->values[i].toString().left(40), m_sql));
    }
    return v;
}

QString DbQuery::asText(const QString &column) const
{
    const int i = readIndex(column);
    const Row *row = current();
    if (!row || i >= row->values.size())
        return {};
    // A NULL value converts to an empty string.
    return row->values[i].toString();
}

void DbQuery::setValue(const QString &column, const QVariant &value)
{
    Row *row = current();
    if (!row)
        throw VarzunError(QCoreApplication::translate("Storage", "Veritabanı işlemi yapılamadı."),
                          QCoreApplication::translate("Storage", "Geçerli satır yok: %1\nSQL: %2").arg(column, m_sql));
    // An unknown name throws here. A calculated column can be set, but post writes only touched
    // columns below m_tableColumnCount.
    const int i = columnIndex(column);
    // Pads a short row, such as one fetched before a calculated column was added, with nulls.
    while (row->values.size() <= i)
        row->values << QVariant();
    row->values[i] = value;
    if (m_state != State::Browse && i < m_touched.size())
        m_touched[i] = true;
}

void DbQuery::setCalculated(const QString &column, const QVariant &value)
{
    int i = findColumn(column);
    if (i < 0) {
        // An unknown name becomes a new calculated column after the others. m_tableColumnCount is
        // unchanged, so post never writes it.
        m_columns << column;
        m_known.clear();
        i = int(m_columns.size()) - 1;
    }
    Row *row = current();
    // With no current row, only the column's name is registered.
    if (!row)
        return;
    while (row->values.size() <= i)
        row->values << QVariant();
    row->values[i] = value;
}

void DbQuery::loadColumns(const QString &table)
{
    // Columns from an earlier open or append are kept, so only a role with no column list asks the
    // driver. Each table's list is asked for once and cached.
    if (!m_columns.isEmpty())
        return;
    auto known = m_tableColumns.constFind(table);
    if (known == m_tableColumns.cend()) {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        const QSqlRecord rec = db.record(table);
        // An empty record means the driver found no such table.
        if (rec.isEmpty())
            throw VarzunError(QCoreApplication::translate("Storage", "Veritabanı işlemi yapılamadı."),
                              QCoreApplication::translate("Storage", "Tablo bulunamadı: %1").arg(table));
        QStringList columns;
        for (int i = 0; i < rec.count(); ++i)
            columns << rec.fieldName(i);
        known = m_tableColumns.insert(table, columns);
    }
    setColumns(*known);
}

void DbQuery::append()
{
    if (!m_open) {
        // Appending needs no rows read first: the new row is then the only one the query holds.
        m_rows.clear();
        setColumns({});
        m_pos = 0;
        m_open = true;
    }
    loadColumns(tableName());
    m_buffer = Row();
    // Every value starts null and untouched, so post writes only what the hook or caller sets.
    // With nothing set, it inserts DEFAULT VALUES.
    m_buffer.values = QList<QVariant>(m_columns.size());
    m_touched = QList<bool>(m_columns.size(), false);
    m_state = State::Inserting;
    // The hook runs in Inserting state, so its setValue calls fill the buffer and count as
    // touched.
    if (m_onNewRecord)
        m_onNewRecord(*this);
}

void DbQuery::edit()
{
    // edit on a closed query opens it first, so it edits the first row of a fresh snapshot.
    if (!m_open)
        open();
    if (eof()) {
        append();
        return;
    }
    // The row is copied into the buffer, and the snapshot keeps the old values until post writes
    // them back.
    m_buffer = m_rows[m_pos];
    m_touched = QList<bool>(m_columns.size(), false);
    m_state = State::Editing;
}

void DbQuery::post()
{
    if (m_state == State::Browse)
        return;
    const QString table = tableName();
    QStringList names;
    QList<QVariant> values;
    // Only touched table columns are written, so untouched and calculated columns keep what the
    // table holds.
    for (int i = 0; i < m_tableColumnCount; ++i) {
        if (m_touched.value(i)) {
            // Quoted, since Rapor has a column named like the keyword AS.
            names << u'"' + m_columns[i] + u'"';
            values << m_buffer.values.value(i);
        }
    }
    QString sql;
    if (m_state == State::Inserting) {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << u"?"_s;
        // For example, touched columns A and B give INSERT INTO X ("A", "B") VALUES (?, ?).
        sql = names.isEmpty()
                  ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(table)
                  : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, names.join(u", "_s), marks.join(u", "_s));
    } else {
        // An edit that changed nothing leaves edit mode without running a statement.
        if (names.isEmpty()) {
            m_state = State::Browse;
            return;
        }
        QStringList sets;
        for (const QString &n : names)
            sets << n + u"=?"_s;
        sql = u"UPDATE %1 SET %2 WHERE rowid=?"_s.arg(table, sets.join(u", "_s));
        // rowid is bound after the SET values, matching the order of the ? marks.
        values << m_buffer.rowid;
    }
    QSqlQuery &q = prepared(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(int(i), values[i]);
    execPrepared(q, sql);
    // lastInsertId is used only for an insert. The new row joins the end of the snapshot and
    // becomes the current row.
    const qint64 rowid = q.lastInsertId().toLongLong();
    q.finish();
    if (m_state == State::Inserting) {
        m_buffer.rowid = rowid;
        m_rows << m_buffer;
        m_pos = int(m_rows.size()) - 1;
    } else {
        m_rows[m_pos] = m_buffer;
    }
    m_state = State::Browse;
    m_rows[m_pos].calculated = false; // the posted values give the calculated ones anew
    calculateCurrent();
}
