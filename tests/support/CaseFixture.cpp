/*
 * Gives tests a calculation over a fresh in-memory database: heirs are appended from a short text
 * notation, the Hisse table is read back, and raw SQL can shape the data. The constructor opens
 * the database, which the other methods use.
 */
#include "CaseFixture.h"

#include "case/HeirRows.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Each fixture takes the next serial in its database name.
CaseFixture::CaseFixture() : db(u"case-"_s + QString::number(++serial)), calc(db, prompt)
{
    db.openInMemory();
}

void CaseFixture::add(const QString &heirs)
{
    // "KOD[xADET][:flags]" with flags g (not a Muslim), s, a, v; "16x2:g" appends two non-Muslim
    // rows of kind 16.
    static const QRegularExpression re(u"^(\\d+)(?:x(\\d+))?(?::([gsav]+))?$"_s);
    for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = re.match(item);
        QVERIFY2(m.hasMatch(), qPrintable(item));
        const int count = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        const QString flags = m.captured(3);
        HeirAnswers a;
        a.Musluman = !flags.contains(u'g');
        a.OlumSebep = flags.contains(u's');
        a.EvAl = flags.contains(u'a');
        a.EvVer = flags.contains(u'v');
        for (int i = 0; i < count; ++i)
            HeirRows::append(db, m.captured(1).toLongLong(), a);
    }
}

QList<HisseRow> CaseFixture::rows()
{
    QList<HisseRow> out;
    // Ordering by ID keeps the returned rows in a fixed order.
    db.islemT.setSql(u"SELECT * FROM Hisse ORDER BY ID"_s);
    db.islemT.open();
    for (db.islemT.first(); !db.islemT.eof(); db.islemT.next())
        out << HisseRow::read(db.islemT);
    db.islemT.close();
    return out;
}

void CaseFixture::sql(const QString &statement)
{
    db.Q.setSql(statement);
    db.Q.execSql();
}
