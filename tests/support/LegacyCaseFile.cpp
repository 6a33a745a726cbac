/*
 * Writes a CaseDocument as a SQLite file in one of formats 1 to 4. It creates the full format-4
 * schema, fills every table from the document, and then drops the tables and columns the requested
 * format lacked. Rows are numbered by 1-based position within each list, or within each death, and
 * these numbers are the keys the death tables share. The connection lives in an inner block so
 * that it is gone before its name is removed.
 */
#include "LegacyCaseFile.h"

#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The tables the program wrote in format 4, before it kept families.
const QStringList &createStatements()
{
    // The statements are built once. case_data's column order must match the 14 values write()
    // binds.
    static const QStringList statements{
        u"CREATE TABLE varzun_file (format_version INTEGER NOT NULL, program_version TEXT NOT NULL, "
        u"saved_at TEXT NOT NULL)"_s,
        u"CREATE TABLE case_data (full_name TEXT NOT NULL, id_number TEXT NOT NULL, parents TEXT NOT NULL, "
        u"birth_date TEXT NOT NULL, death_date TEXT NOT NULL, death_time TEXT NOT NULL, estate_digits TEXT NOT NULL, "
        u"kindred_method INTEGER NOT NULL, mode INTEGER NOT NULL, hicariye_answer INTEGER, "
        u"deceased_sex INTEGER NOT NULL, funeral_digits TEXT NOT NULL, bequest_view INTEGER NOT NULL, "
        u"consent_mode INTEGER NOT NULL)"_s,
        u"CREATE TABLE heirs (position INTEGER PRIMARY KEY, kind INTEGER NOT NULL, muslim INTEGER NOT NULL, "
        u"caused_death INTEGER NOT NULL, adopted_in INTEGER NOT NULL, given_away INTEGER NOT NULL, "
        u"fixed_share INTEGER NOT NULL, residuary_share INTEGER NOT NULL, radd_share INTEGER NOT NULL, "
        u"kindred_share INTEGER NOT NULL, denominator INTEGER NOT NULL, consents INTEGER NOT NULL)"_s,
        u"CREATE TABLE creditors (position INTEGER PRIMARY KEY, name TEXT NOT NULL, amount_digits TEXT NOT NULL)"_s,
        u"CREATE TABLE bequests (position INTEGER PRIMARY KEY, beneficiary TEXT NOT NULL, heir_position INTEGER, "
        u"amount_digits TEXT, numerator INTEGER, denominator INTEGER)"_s,
        u"CREATE TABLE deaths (position INTEGER PRIMARY KEY, deceased_person INTEGER NOT NULL, "
        u"own_property_digits TEXT NOT NULL, simultaneous INTEGER NOT NULL, hicariye_answer INTEGER)"_s,
        u"CREATE TABLE death_heirs (death INTEGER NOT NULL, position INTEGER NOT NULL, kind INTEGER NOT NULL, "
        u"muslim INTEGER NOT NULL, caused_death INTEGER NOT NULL, adopted_in INTEGER NOT NULL, "
        u"given_away INTEGER NOT NULL, person INTEGER, PRIMARY KEY (death, position))"_s,
        // What comes out of a dead heir's own estate; files without these tables have nothing.
        u"CREATE TABLE death_settlements (death INTEGER PRIMARY KEY, funeral_digits TEXT NOT NULL, "
        u"bequest_view INTEGER NOT NULL, consent_mode INTEGER NOT NULL)"_s,
        u"CREATE TABLE death_creditors (death INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, "
        u"amount_digits TEXT NOT NULL, PRIMARY KEY (death, position))"_s,
        u"CREATE TABLE death_bequests (death INTEGER NOT NULL, position INTEGER NOT NULL, beneficiary TEXT NOT NULL, "
        u"heir_position INTEGER, amount_digits TEXT, numerator INTEGER, denominator INTEGER, "
        u"PRIMARY KEY (death, position))"_s,
        u"CREATE TABLE death_consents (death INTEGER NOT NULL, heir_position INTEGER NOT NULL, "
        u"PRIMARY KEY (death, heir_position))"_s,
    };
    return statements;
}

// What the earlier formats did not have yet, dropped in this order from a file of format 4.
QStringList dropsFor(int format)
{
    // The drops add up as the format goes down. Format 4 drops nothing, while format 2 drops the
    // four death_* settlement tables and then deaths and death_heirs.
    QStringList drops;
    if (format < 4)
        drops << u"DROP TABLE death_settlements"_s << u"DROP TABLE death_creditors"_s << u"DROP TABLE death_bequests"_s
              << u"DROP TABLE death_consents"_s;
    if (format < 3)
        drops << u"DROP TABLE deaths"_s << u"DROP TABLE death_heirs"_s;
    if (format < 2)
        drops << u"DROP TABLE creditors"_s << u"DROP TABLE bequests"_s
              << u"ALTER TABLE case_data DROP COLUMN funeral_digits"_s
              << u"ALTER TABLE case_data DROP COLUMN bequest_view"_s
              << u"ALTER TABLE case_data DROP COLUMN consent_mode"_s << u"ALTER TABLE heirs DROP COLUMN consents"_s;
    return drops;
}

// Qt binds a null text as NULL; the files' text columns are NOT NULL.
QString text(const QString &s)
{
    return s.isNull() ? u""_s : s;
}

QVariant orNull(const std::optional<bool> &answer)
{
    // An unset answer is stored as NULL, yes as 1 and no as 0.
    return answer ? QVariant(*answer ? 1 : 0) : QVariant();
}

void bequests(QSqlDatabase &db, const QString &table, const QList<Bequest> &list, int death)
{
    int position = 0;
    for (const Bequest &b : list) {
        QSqlQuery q(db);
        // A death's bequests take the death number as an extra first column, 7 values in all. The
        // case's own bequests use the named table with 6 values.
        q.prepare(death > 0 ? u"INSERT INTO death_bequests VALUES (?, ?, ?, ?, ?, ?, ?)"_s
                            : u"INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?)"_s.arg(table));
        if (death > 0)
            q.addBindValue(death);
        q.addBindValue(++position);
        q.addBindValue(text(b.beneficiary));
        // An heir id of 0 or below is stored as NULL.
        q.addBindValue(b.heirId > 0 ? QVariant(b.heirId) : QVariant());
        // A bequest fills either its amount or its numerator and denominator, and the other
        // columns stay NULL.
        q.addBindValue(b.isFraction() ? QVariant() : QVariant(b.amountDigits));
        q.addBindValue(b.isFraction() ? QVariant(b.numerator) : QVariant());
        q.addBindValue(b.isFraction() ? QVariant(b.denominator) : QVariant());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

} // namespace

namespace LegacyCaseFile {

void write(const CaseDocument &document, const QString &path, int format)
{
    // The file is removed first, because the CREATE TABLE statements would fail on tables already
    // present.
    QFile::remove(path);
    // The connection name comes from the path, so writes to different paths do not share a
    // connection.
    const QString name = u"legacy-"_s + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // Values are bound by position in list order and must match the statement's placeholders.
        const auto exec = [&db](const QString &sql, const QVariantList &values = {}) {
            QSqlQuery q(db);
            QVERIFY2(q.prepare(sql), qPrintable(sql + u": "_s + q.lastError().text()));
            for (const QVariant &v : values)
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(sql + u": "_s + q.lastError().text()));
        };
        // A test's file need not survive a power cut.
        exec(u"PRAGMA synchronous=OFF"_s);
        exec(u"PRAGMA journal_mode=MEMORY"_s);
        exec(u"PRAGMA application_id=%1"_s.arg(CaseFile::applicationId));
        // user_version is set to the requested format, not to 4, even though the tables start out
        // as format 4.
        exec(u"PRAGMA user_version=%1"_s.arg(format));
        for (const QString &sql : createStatements())
            exec(sql);
        exec(u"INSERT INTO varzun_file VALUES (?, '2.0', '2026-01-01T00:00:00Z')"_s, {format});
        const Particulars &p = document.particulars;
        const SettlementInput &s = document.settlement;
        // The two method and view choices are stored as 1 for EbuYusuf or Imameyn and 0 otherwise.
        exec(u"INSERT INTO case_data VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
             {text(p.AdiSoyadi), text(p.TCno), text(p.AnneBabaAdi), text(p.DogumTarihi), text(p.OlumTarihi),
              text(p.OlumSaati), text(s.grossDigits),
              document.method == Calculation::KindredMethod::EbuYusuf ? 1 : 0, int(document.mode),
              orNull(document.hicariyeAnswer), document.deceasedSex, text(s.funeralDigits),
              s.view == BequestView::Imameyn ? 1 : 0, int(s.consent)});
        int position = 0;
        for (const CaseHeir &h : document.heirs) {
            ++position;
            // The four share columns and the denominator are written as 0. consents is 1 only in
            // Selected mode, and only when the heir's 1-based position is in consentingHeirs.
            exec(u"INSERT INTO heirs VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?)"_s,
                 {position, h.kind, h.answers.Musluman ? 1 : 0, h.answers.OlumSebep ? 1 : 0, h.answers.EvAl ? 1 : 0,
                  h.answers.EvVer ? 1 : 0,
                  s.consent == ConsentMode::Selected && s.consentingHeirs.contains(position) ? 1 : 0});
        }
        position = 0;
        for (const Creditor &c : s.creditors)
            exec(u"INSERT INTO creditors VALUES (?, ?, ?)"_s, {++position, text(c.name), text(c.amountDigits)});
        bequests(db, u"bequests"_s, s.bequests, 0);
        int death = 0;
        for (const DeathDocument &d : document.deaths) {
            ++death;
            exec(u"INSERT INTO deaths VALUES (?, ?, ?, ?, ?)"_s,
                 {death, d.deceasedPerson, text(d.ownPropertyDigits), d.simultaneous ? 1 : 0, orNull(d.hicariyeAnswer)});
            for (qsizetype i = 0; i < d.heirs.size(); ++i) {
                const CaseHeir &h = d.heirs[i];
                // A missing entry reads as 0 and is stored as NULL, meaning no linked person.
                const int linked = d.heirPersons.value(i);
                exec(u"INSERT INTO death_heirs VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                     {death, int(i) + 1, h.kind, h.answers.Musluman ? 1 : 0, h.answers.OlumSebep ? 1 : 0,
                      h.answers.EvAl ? 1 : 0, h.answers.EvVer ? 1 : 0, linked > 0 ? QVariant(linked) : QVariant()});
            }
            const SettlementInput &ds = d.settlement;
            // Every death gets a settlement row here, even for formats below 4; those formats drop
            // the table again later.
            exec(u"INSERT INTO death_settlements VALUES (?, ?, ?, ?)"_s,
                 {death, text(ds.funeralDigits), ds.view == BequestView::Imameyn ? 1 : 0, int(ds.consent)});
            position = 0;
            for (const Creditor &c : ds.creditors)
                exec(u"INSERT INTO death_creditors VALUES (?, ?, ?, ?)"_s,
                     {death, ++position, text(c.name), text(c.amountDigits)});
            // The empty table name is unused, since death > 0 selects death_bequests.
            bequests(db, QString(), ds.bequests, death);
            if (ds.consent == ConsentMode::Selected) {
                // The positions are sorted so the rows go in ascending order, whatever order the
                // set yields.
                QList<qint64> heirs(ds.consentingHeirs.cbegin(), ds.consentingHeirs.cend());
                std::sort(heirs.begin(), heirs.end());
                for (qint64 h : heirs)
                    exec(u"INSERT INTO death_consents VALUES (?, ?)"_s, {death, h});
            }
        }
        // The drops run after the filling, so every format goes through the same inserts.
        for (const QString &sql : dropsFor(format))
            exec(sql);
        // VACUUM runs outside any transaction and rewrites the file without the dropped tables and
        // columns.
        exec(u"VACUUM"_s);
        db.close();
    }
    // By now the QSqlDatabase handle has left its block, so no open handle remains on the
    // connection.
    QSqlDatabase::removeDatabase(name);
}

} // namespace LegacyCaseFile
