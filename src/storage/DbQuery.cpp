#include "DbQuery.h"

#include "VarzunError.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &sql, const QSqlError &error)
{
    throw VarzunError(u"Veritabanı işlemi yapılamadı."_s, u"SQL: %1\n%2"_s.arg(sql, error.text()));
}

// The snapshot keeps SQLite's rowid beside the row so a later edit finds it again.
const QRegularExpression &selectStar()
{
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
    close();
    m_sql = sql;
}

void DbQuery::close()
{
    m_open = false;
    m_rows.clear();
    m_pos = 0;
    m_state = State::Browse;
}

QString DbQuery::tableName() const
{
    static const QRegularExpression re(u"\\bFROM\\s+\\[?(\\w+)\\]?"_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(m_sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

void DbQuery::releaseStatements()
{
    m_prepared.clear();
}

void DbQuery::run(const QString &sql, bool wantRows)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen())
        throw VarzunError(u"Veritabanı bağlantısı açık değil."_s, u"SQL: %1"_s.arg(sql));
    // A recompute repeats the same texts (the counts above all): keep their prepared statements
    // so SQLite parses each text once per connection.
    auto it = m_prepared.find(sql);
    if (it == m_prepared.end()) {
        if (m_prepared.size() >= 256)
            m_prepared.clear();
        QSqlQuery fresh(db);
        fresh.setForwardOnly(true);
        if (!fresh.prepare(sql))
            fail(sql, fresh.lastError());
        it = m_prepared.insert(sql, fresh);
    }
    QSqlQuery &q = it.value();
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        m_prepared.erase(it);
        fail(sql, error);
    }
    if (!wantRows) {
        q.finish();
        return;
    }

    const QSqlRecord rec = q.record();
    const bool withRowid = rec.count() > 0 && rec.fieldName(0) == u"varzun_rowid"_s;
    const int first = withRowid ? 1 : 0;
    m_columns.clear();
    for (int i = first; i < rec.count(); ++i)
        m_columns << rec.fieldName(i);
    m_tableColumnCount = int(m_columns.size());
    while (q.next()) {
        Row row;
        row.rowid = withRowid ? q.value(0).toLongLong() : -1;
        for (int i = first; i < rec.count(); ++i)
            row.values << q.value(i);
        m_rows << row;
    }
    const QSqlError error = q.lastError();
    q.finish(); // no statement stays active between uses
    if (error.isValid())
        fail(sql, error);
}

void DbQuery::open()
{
    close();
    QString sql = m_sql;
    if (selectStar().match(sql).hasMatch())
        sql.replace(selectStar(), u"SELECT rowid AS varzun_rowid, * FROM "_s);
    try {
        run(sql, true);
    } catch (const VarzunError &e) {
        // Report the statement as the caller wrote it.
        throw VarzunError(e.message(), QString(e.detail()).replace(sql, m_sql));
    }
    m_open = true;
    if (m_onCalcFields) {
        for (m_pos = 0; m_pos < m_rows.size(); ++m_pos)
            m_onCalcFields(*this);
    }
    m_pos = 0;
}

void DbQuery::execSql()
{
    close();
    run(m_sql, false);
}

void DbQuery::first()
{
    m_pos = 0;
}

void DbQuery::next()
{
    if (m_pos < m_rows.size())
        ++m_pos;
}

bool DbQuery::eof() const
{
    return m_pos >= m_rows.size();
}

const DbQuery::Row *DbQuery::current() const
{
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

int DbQuery::columnIndex(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw VarzunError(u"Veritabanı işlemi yapılamadı."_s, u"Sütun bulunamadı: %1\nSQL: %2"_s.arg(column, m_sql));
}

bool DbQuery::hasColumn(const QString &column) const
{
    return m_columns.contains(column, Qt::CaseInsensitive);
}

bool DbQuery::isNull(const QString &column) const
{
    const Row *row = current();
    const int i = columnIndex(column);
    return !row || i >= row->values.size() || row->values[i].isNull();
}

qint64 DbQuery::asInt(const QString &column) const
{
    const Row *row = current();
    const int i = columnIndex(column);
    if (!row || i >= row->values.size() || row->values[i].isNull())
        return 0;
    bool ok = false;
    const qint64 v = row->values[i].toLongLong(&ok);
    if (!ok)
        throw VarzunError(u"Veritabanındaki bir değer sayı değil."_s,
                          u"Sütun %1: \"%2\"\nSQL: %3"_s.arg(column, row->values[i].toString(), m_sql));
    return v;
}

QString DbQuery::asText(const QString &column) const
{
    const Row *row = current();
    const int i = columnIndex(column);
    if (!row || i >= row->values.size())
        return {};
    return row->values[i].toString();
}

void DbQuery::setValue(const QString &column, const QVariant &value)
{
    Row *row = current();
    if (!row)
        throw VarzunError(u"Veritabanı işlemi yapılamadı."_s, u"Geçerli satır yok: %1\nSQL: %2"_s.arg(column, m_sql));
    const int i = columnIndex(column);
    while (row->values.size() <= i)
        row->values << QVariant();
    row->values[i] = value;
    if (m_state != State::Browse && i < m_touched.size())
        m_touched[i] = true;
}

void DbQuery::setCalculated(const QString &column, const QVariant &value)
{
    int i = int(m_columns.indexOf(column));
    if (i < 0) {
        m_columns << column;
        i = int(m_columns.size()) - 1;
    }
    Row *row = current();
    if (!row)
        return;
    while (row->values.size() <= i)
        row->values << QVariant();
    row->values[i] = value;
}

void DbQuery::loadColumns(const QString &table)
{
    if (!m_columns.isEmpty())
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QSqlRecord rec = db.record(table);
    if (rec.isEmpty())
        throw VarzunError(u"Veritabanı işlemi yapılamadı."_s, u"Tablo bulunamadı: %1"_s.arg(table));
    for (int i = 0; i < rec.count(); ++i)
        m_columns << rec.fieldName(i);
    m_tableColumnCount = int(m_columns.size());
}

void DbQuery::append()
{
    if (!m_open) {
        // Appending needs no rows read first: the new row is then the only one the query holds.
        m_rows.clear();
        m_columns.clear();
        m_pos = 0;
        m_open = true;
    }
    loadColumns(tableName());
    m_buffer = Row();
    m_buffer.values = QList<QVariant>(m_columns.size());
    m_touched = QList<bool>(m_columns.size(), false);
    m_state = State::Inserting;
    if (m_onNewRecord)
        m_onNewRecord(*this);
}

void DbQuery::edit()
{
    if (!m_open)
        open();
    if (eof()) {
        append();
        return;
    }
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
        sql = names.isEmpty() ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(table)
                              : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, names.join(u", "_s), marks.join(u", "_s));
    } else {
        if (names.isEmpty()) {
            m_state = State::Browse;
            return;
        }
        QStringList sets;
        for (const QString &n : names)
            sets << n + u"=?"_s;
        sql = u"UPDATE %1 SET %2 WHERE rowid=?"_s.arg(table, sets.join(u", "_s));
        values << m_buffer.rowid;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!q.prepare(sql))
        fail(sql, q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        fail(sql, q.lastError());
    if (m_state == State::Inserting) {
        m_buffer.rowid = q.lastInsertId().toLongLong();
        m_rows << m_buffer;
        m_pos = int(m_rows.size()) - 1;
    } else {
        m_rows[m_pos] = m_buffer;
    }
    m_state = State::Browse;
    if (m_onCalcFields)
        m_onCalcFields(*this);
}
