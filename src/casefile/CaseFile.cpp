/*
 * Reads and writes case files, which are SQLite databases carrying the program's application id
 * and a stamp table naming their format. Reading goes through readChecked. It first runs file
 * checks that need no engine, then opens a read-only immutable connection. checkedFormat then
 * holds the schema to the layout of the file's format, which is the current layout less later
 * additions, and to the row and length limits. Only after that does readCase (formats below 5,
 * heir lists) or readFamilyCase (format 5 on, a family) read any row. Every refusal is a FileError
 * worded for the user. Writing builds a fresh temporary file beside the target in one transaction,
 * checks it against the same limits, and replaces the target with it.
 */
#include "CaseFile.h"

#include "FlatCaseState.h"
#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "results/TurkishNumber.h"
#include "storage/DatabaseFileCheck.h"
#include "settlement/Money.h"
#include "storage/DbQuery.h"
#include "storage/FileReplace.h"
#include "storage/SchemaCheck.h"
#include "storage/VarzunError.h"
#include "suppositions/Suppositions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace CaseFile {

namespace {

// The three stock refusal reasons: a file that is not the program's, one whose content cannot be
// read, and one whose schema has objects the program never writes.
QString notACaseFile()
{
    return QCoreApplication::translate("CaseFile", "Bu dosya bir Varzun miras dosyası değil.");
}
QString damaged()
{
    return QCoreApplication::translate("CaseFile", "Dosya bozuk; içindeki bilgiler okunamıyor.");
}
QString altered()
{
    return QCoreApplication::translate("CaseFile", "Dosyanın içi programın yazdığı gibi değil: programın yazmadığı görünümler, tetikleyiciler, "
                        "dizinler, tablolar ya da sütunlar var. Dosya başka bir programla hazırlanmış ya da "
                        "değiştirilmiş olabilir; güvenli olmadığı için açılmadı.");
}

// The largest case file read. Every kind of heir as often as it may be entered takes under 1.5 MB,
// as many heirs of later deaths as much again; the bound keeps what the engine parses of a file's
// schema before anything can be checked (some 0.2 s at this size) short.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
// The longest text or value of a file: what an entry field of the windows takes (32 767 characters).
constexpr int maxValueLength = 32767;
// The most persons of a family a case file holds (a genealogy program's whole export fits).
constexpr qint64 maxPersons = 100000;

// The current layout, built once. write runs these statements in this order, and layoutOf derives
// the expected schema from them. A table or column added here must also be listed in `additions`
// under the new format; otherwise files of older formats would no longer match their layout.
const QStringList &createStatements()
{
    static const QStringList statements{
        u"CREATE TABLE varzun_file (format_version INTEGER NOT NULL, program_version TEXT NOT NULL, "
        u"saved_at TEXT NOT NULL)"_s,
        u"CREATE TABLE case_data (full_name TEXT NOT NULL, id_number TEXT NOT NULL, parents TEXT NOT NULL, "
        u"birth_date TEXT NOT NULL, death_date TEXT NOT NULL, death_time TEXT NOT NULL, estate_digits TEXT NOT NULL, "
        u"kindred_method INTEGER NOT NULL, mode INTEGER NOT NULL, hicariye_answer INTEGER, "
        u"deceased_sex INTEGER NOT NULL, funeral_digits TEXT NOT NULL, bequest_view INTEGER NOT NULL, "
        u"consent_mode INTEGER NOT NULL, deceased_person INTEGER NOT NULL, division_date TEXT NOT NULL)"_s,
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
        // The family: persons and their ties, the rows older lists gave where the ties do not, and what
        // comes out of each deceased's estate.
        u"CREATE TABLE persons (id INTEGER PRIMARY KEY, name TEXT NOT NULL, sex INTEGER NOT NULL, "
        u"birth TEXT NOT NULL, birth_minute INTEGER, death TEXT NOT NULL, death_minute INTEGER, dead INTEGER NOT NULL, "
        u"later_death_rank INTEGER NOT NULL, religion INTEGER NOT NULL, religion_text TEXT NOT NULL, "
        u"note TEXT NOT NULL, xref TEXT NOT NULL, placeholder INTEGER NOT NULL, presumed_alive INTEGER NOT NULL, "
        u"unborn INTEGER NOT NULL, missing INTEGER NOT NULL, sex_unsettled INTEGER NOT NULL)"_s,
        u"CREATE TABLE parent_ties (parent INTEGER NOT NULL, child INTEGER NOT NULL, adoptive INTEGER NOT NULL, "
        u"outside_marriage INTEGER NOT NULL, PRIMARY KEY (parent, child))"_s,
        u"CREATE TABLE marriages (position INTEGER PRIMARY KEY, husband INTEGER NOT NULL, wife INTEGER NOT NULL, "
        u"state INTEGER NOT NULL, married TEXT NOT NULL, ended TEXT NOT NULL)"_s,
        u"CREATE TABLE killings (killer INTEGER NOT NULL, victim INTEGER NOT NULL, PRIMARY KEY (killer, victim))"_s,
        u"CREATE TABLE listed_heirships (person INTEGER NOT NULL, deceased INTEGER NOT NULL, "
        u"PRIMARY KEY (person, deceased))"_s,
        u"CREATE TABLE listed_rows (person INTEGER NOT NULL, deceased INTEGER NOT NULL, position INTEGER NOT NULL, "
        u"kind INTEGER NOT NULL, muslim INTEGER NOT NULL, caused_death INTEGER NOT NULL, adopted_in INTEGER NOT NULL, "
        u"given_away INTEGER NOT NULL, PRIMARY KEY (person, deceased, position))"_s,
        u"CREATE TABLE estates (person INTEGER PRIMARY KEY, gross_digits TEXT NOT NULL, funeral_digits TEXT NOT NULL, "
        u"bequest_view INTEGER NOT NULL, consent_mode INTEGER NOT NULL, hicariye_answer INTEGER)"_s,
        u"CREATE TABLE estate_creditors (person INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, "
        u"amount_digits TEXT NOT NULL, PRIMARY KEY (person, position))"_s,
        u"CREATE TABLE estate_bequests (person INTEGER NOT NULL, position INTEGER NOT NULL, "
        u"beneficiary TEXT NOT NULL, heir_person INTEGER, amount_digits TEXT, numerator INTEGER, denominator INTEGER, "
        u"PRIMARY KEY (person, position))"_s,
        u"CREATE TABLE estate_consents (person INTEGER NOT NULL, heir_person INTEGER NOT NULL, "
        u"PRIMARY KEY (person, heir_person))"_s,
        // Heirs not yet known: the views chosen, and what was recorded since (a birth with the persons
        // born, a return, a judgment of death).
        u"CREATE TABLE supposition_views (unborn_reserved INTEGER NOT NULL, hunsa_view INTEGER NOT NULL)"_s,
        u"CREATE TABLE supposition_outcomes (position INTEGER PRIMARY KEY, kind INTEGER NOT NULL, "
        u"person INTEGER NOT NULL, deceased INTEGER NOT NULL, unborn_kind INTEGER NOT NULL, sons INTEGER NOT NULL, "
        u"daughters INTEGER NOT NULL, judgment TEXT NOT NULL)"_s,
        u"CREATE TABLE outcome_children (outcome INTEGER NOT NULL, position INTEGER NOT NULL, "
        u"person INTEGER NOT NULL, PRIMARY KEY (outcome, position))"_s,
    };
    return statements;
}

// What each earlier format lacked of the current layout, "table" or "table.column", by the format
// that added it. A file of format N holds exactly the current layout less the additions of later formats.
struct Addition
{
    // The first format whose files hold the table or column.
    int format;
    // A table name, or "table.column", passed to SchemaCheck::without as an item the older layout
    // does not have.
    const char16_t *what;
};
// Example: a format 3 file lacks the four format 4 tables and everything marked 5. A format 1 file
// also lacks the format 2 columns, creditors and bequests, and the format 3 tables.
const Addition additions[] = {
    {2, u"case_data.funeral_digits"},
    {2, u"case_data.bequest_view"},
    {2, u"case_data.consent_mode"},
    {2, u"heirs.consents"},
    {2, u"creditors"},
    {2, u"bequests"},
    {3, u"deaths"},
    {3, u"death_heirs"},
    {4, u"death_settlements"},
    {4, u"death_creditors"},
    {4, u"death_bequests"},
    {4, u"death_consents"},
    {5, u"case_data.deceased_person"},
    {5, u"case_data.division_date"},
    {5, u"persons"},
    {5, u"parent_ties"},
    {5, u"marriages"},
    {5, u"killings"},
    {5, u"listed_heirships"},
    {5, u"listed_rows"},
    {5, u"estates"},
    {5, u"estate_creditors"},
    {5, u"estate_bequests"},
    {5, u"estate_consents"},
    {5, u"supposition_views"},
    {5, u"supposition_outcomes"},
    {5, u"outcome_children"},
};

// The layout a file of this format holds.
SchemaCheck::Layout layoutOf(int format)
{
    // Parsed once from the CREATE statements; each call only strips the later additions from this
    // copy.
    static const SchemaCheck::Layout current = SchemaCheck::expected(createStatements());
    QStringList later;
    for (const Addition &a : additions) {
        // Only additions of later formats are dropped. For a format at or past the latest addition
        // the list stays empty and the full current layout comes back.
        if (a.format > format)
            later << QString::fromUtf16(a.what);
    }
    return SchemaCheck::without(current, later);
}

// The most rows of a table a file may hold: as many as the program lets a user enter. A table not
// named here holds at most as many rows as there may be heirs of one kind.
struct RowLimit
{
    // The table's name as the CREATE statements give it.
    QString table;
    QString what; // in the refusal: "Bir miras dosyasında en çok <most> <what> olabilir."; none: the file is damaged
    // Rows allowed; outOfBounds counts up to most + 1 to tell whether a table passes it.
    qint64 most;
};

QList<RowLimit> rowLimits()
{
    // The most heirs one list can hold: each catalogue kind as many times as HeirAdmission allows
    // one kind. The same bound serves tables with a row per heir, such as consents and listed
    // rows.
    const qint64 heirs = qint64(HeirCatalogue::kinds().size()) * HeirAdmission::maxOfOneKind;
    // A table with an empty `what` may hold a single row; a second row is reported as damage, not
    // as a limit the user went beyond.
    return {
        {u"varzun_file"_s, QString(), 1},
        {u"case_data"_s, QString(), 1},
        {u"heirs"_s, QCoreApplication::translate("CaseFile", "varis"), heirs},
        {u"creditors"_s, QCoreApplication::translate("CaseFile", "alacaklı"), HeirAdmission::maxOfOneKind},
        {u"bequests"_s, QCoreApplication::translate("CaseFile", "vasiyet"), HeirAdmission::maxOfOneKind},
        {u"deaths"_s, QCoreApplication::translate("CaseFile", "vefat kaydı"), HeirAdmission::maxOfOneKind},
        {u"death_heirs"_s, QCoreApplication::translate("CaseFile", "vefat edenlerin mirasçısı"), heirs},
        {u"death_settlements"_s, QCoreApplication::translate("CaseFile", "vefat kaydı"), HeirAdmission::maxOfOneKind},
        {u"death_creditors"_s, QCoreApplication::translate("CaseFile", "vefat edenlerin alacaklısı"), HeirAdmission::maxOfOneKind},
        {u"death_bequests"_s, u"vefat edenlerin vasiyeti"_s, HeirAdmission::maxOfOneKind},
        {u"death_consents"_s, QCoreApplication::translate("CaseFile", "vefat edenlerin izin kaydı"), heirs},
        {u"persons"_s, QCoreApplication::translate("CaseFile", "kişi"), maxPersons},
        {u"parent_ties"_s, QCoreApplication::translate("CaseFile", "anne-baba bağı"), 3 * maxPersons},
        {u"marriages"_s, QCoreApplication::translate("CaseFile", "evlilik"), maxPersons},
        {u"killings"_s, QCoreApplication::translate("CaseFile", "ölüme sebep olma kaydı"), HeirAdmission::maxOfOneKind},
        {u"listed_heirships"_s, QCoreApplication::translate("CaseFile", "liste kaydı"), heirs},
        {u"listed_rows"_s, QCoreApplication::translate("CaseFile", "liste satırı"), heirs},
        {u"estates"_s, QCoreApplication::translate("CaseFile", "muris"), HeirAdmission::maxOfOneKind},
        {u"estate_creditors"_s, QCoreApplication::translate("CaseFile", "alacaklı"), HeirAdmission::maxOfOneKind},
        {u"estate_bequests"_s, QCoreApplication::translate("CaseFile", "vasiyet"), HeirAdmission::maxOfOneKind},
        {u"estate_consents"_s, QCoreApplication::translate("CaseFile", "izin kaydı"), heirs},
        {u"supposition_views"_s, QString(), 1},
        {u"supposition_outcomes"_s, QCoreApplication::translate("CaseFile", "doğum, dönüş ya da ölüm kararı kaydı"), HeirAdmission::maxOfOneKind},
        {u"outcome_children"_s, QCoreApplication::translate("CaseFile", "doğan çocuk"), HeirAdmission::maxOfOneKind},
    };
}

// A linear search over the list, which is built with its translated texts on each call. A table
// not named in it gets the per-kind heir maximum and the generic word for a record.
RowLimit rowLimitOf(const QString &table)
{
    for (const RowLimit &limit : rowLimits()) {
        if (limit.table == table)
            return limit;
    }
    return {table, QCoreApplication::translate("CaseFile", "kayıt"), HeirAdmission::maxOfOneKind};
}

// A refusal already worded for the user, passed on as it is by the catch-alls below.
class FileError : public VarzunError
{
public:
    using VarzunError::VarzunError;
};

// The first line names the file with native separators and the second gives the reason; `detail`
// carries technical text apart from the message. Because this throws FileError, it passes through
// the catch blocks of readChecked and write unchanged.
[[noreturn]] void refuse(const QString &path, const QString &reason, const QString &detail = {})
{
    throw FileError(QCoreApplication::translate("CaseFile", "Dosya açılamadı: %1\n%2").arg(QDir::toNativeSeparators(path), reason), detail);
}

// The saving counterpart of refuse. write's FileError catch removes the temporary file and
// rethrows this as it is.
[[noreturn]] void failSave(const QString &path, const QString &reason, const QString &detail = {})
{
    throw FileError(u"Dosya kaydedilemedi: %1\n%2"_s.arg(QDir::toNativeSeparators(path), reason), detail);
}

// A connection of its own to one case file, removed again when the reader or writer is done.
class FileConnection
{
public:
    // Each connection gets a name unique within the run from the counter, so a reader and a writer
    // can be open at once without sharing one named Qt connection.
    FileConnection(const QString &path, bool readOnly)
        : m_name(u"varzun-case-file-%1"_s.arg(++s_serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        if (readOnly) {
            // Immutable: the engine takes no lock and makes no journal or WAL file beside the file, so
            // reading it writes nothing anywhere.
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s);
            // The path is turned into a file: URI so the immutable=1 parameter can follow it.
            // QSQLITE_OPEN_URI makes the driver parse it as a URI, and full encoding keeps
            // characters such as spaces or '?' in the path from breaking that URI.
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u"?immutable=1"_s);
        } else {
            // Writing opens the plain path; write points it at an empty temporary file, which
            // SQLite takes as a new database.
            db.setDatabaseName(path);
        }
        m_opened = db.open();
        if (!m_opened) {
            m_error = db.lastError().text();
            // The object stays alive with opened() false and the driver's text in error(); callers
            // check opened() and refuse before any use.
            return;
        }
        // Nothing the file brings along may run with side effects, and a file being read is not
        // written to. Set before the first statement reads the file's schema.
        QStringList settings{u"PRAGMA trusted_schema=OFF"_s, u"PRAGMA cell_size_check=ON"_s};
        if (readOnly)
            settings << u"PRAGMA query_only=ON"_s;
        try {
            for (const QString &sql : std::as_const(settings))
                exec(sql);
        } catch (const VarzunError &e) {
            m_opened = false;
            m_error = e.detail();
        }
    }
    ~FileConnection()
    {
        {
            // The handle is fetched without opening it, and it goes out of scope before
            // removeDatabase. Qt warns that a connection is still in use when a QSqlDatabase copy
            // of it is alive at removal.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would close and remove the same named connection a second time.
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    bool opened() const { return m_opened; }
    const QString &error() const { return m_error; }
    const QString &name() const { return m_name; }

    void exec(const QString &sql)
    {
        // DbQuery runs on this named connection. The constructor's catch and write's catch both
        // expect a failing statement to throw VarzunError.
        DbQuery q(m_name, sql);
        q.execSql();
    }
    // The first column of the first row of a query, as text ("" when there is no row).
    QString value(const QString &sql, const QString &column)
    {
        DbQuery q(m_name, sql);
        q.open();
        q.first();
        // The value is read by the column name given, so callers alias it: count(*) AS n is read
        // as "n", and quick_check as "quick_check".
        return q.eof() ? QString() : q.asText(column);
    }
    void transaction(bool begin)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        // true begins a transaction and false commits it. There is no rollback: a write that fails
        // is discarded together with its temporary file.
        if (!(begin ? db.transaction() : db.commit()))
            throw VarzunError(QCoreApplication::translate("CaseFile", "Veritabanı işlemi yapılamadı."), db.lastError().text());
    }

private:
    // Shared by all connections; it is incremented before use, so the first name ends in 1.
    static inline int s_serial = 0;
    QString m_name;
    bool m_opened = false;
    QString m_error;
};

// A text for a NOT NULL column: Qt binds a null QString as NULL.
QString notNull(const QString &text)
{
    return text.isNull() ? u""_s : text;
}

bool isBit(qint64 v)
{
    return v == 0 || v == 1;
}

// The four answers of an heir row: nothing when one of them is not 0 or 1.
std::optional<HeirAnswers> readAnswers(const DbQuery &row)
{
    // Each of the four answer columns must be 0 or 1; a single bad value rejects the whole row.
    const qint64 muslim = row.asInt(u"muslim"_s), causedDeath = row.asInt(u"caused_death"_s),
                 adoptedIn = row.asInt(u"adopted_in"_s), givenAway = row.asInt(u"given_away"_s);
    if (!isBit(muslim) || !isBit(causedDeath) || !isBit(adoptedIn) || !isBit(givenAway))
        return std::nullopt;
    // The order follows the fields of HeirAnswers: Musluman, OlumSebep, EvAl, EvVer.
    return HeirAnswers{muslim == 1, causedDeath == 1, adoptedIn == 1, givenAway == 1};
}

void writeAnswers(DbQuery &row, const HeirAnswers &answers)
{
    // The inverse of readAnswers, column for column, so the answers written read back the same.
    row.setValue(u"muslim"_s, answers.Musluman ? 1 : 0);
    row.setValue(u"caused_death"_s, answers.OlumSebep ? 1 : 0);
    row.setValue(u"adopted_in"_s, answers.EvAl ? 1 : 0);
    row.setValue(u"given_away"_s, answers.EvVer ? 1 : 0);
}

// An amount of the file: plain digits of at most twelve significant ones, kept without leading zeros.
QString digits(const QString &text, const QString &path)
{
    // Money::readLiraDigits decides what counts as an amount. On anything else the file is
    // refused, with the first 40 characters of the text as detail. The value then goes through
    // liraDigits, so the document holds the program's own form rather than the file's.
    const Money::Reading amount = Money::readLiraDigits(text);
    if (!amount.isAmount())
        refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki tutarlardan biri geçersiz."), text.left(40));
    return amount.value().liraDigits();
}

// A bequest row of the first estate or of a dead heir's, naming an heir by his position among
// `heirs` heirs (0 or NULL for someone else).
Bequest readBequest(const DbQuery &row, qsizetype heirs, const QString &path)
{
    Bequest b;
    b.beneficiary = row.asText(u"beneficiary"_s);
    b.heirId = row.asInt(u"heir_position"_s);
    // 0 means someone outside the heirs and 1 to `heirs` is a position. Example: with 3 heirs,
    // heir_position 3 passes and 4 or -1 is refused.
    if (b.heirId < 0 || b.heirId > heirs)
        refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki bir vasiyet, listede olmayan bir mirasçıya yapılmış."));
    // A NULL amount marks a fractional bequest; numerator and denominator are taken as stored and
    // left to Settlement::check. Otherwise the amount is checked here as digits.
    if (row.isNull(u"amount_digits"_s)) {
        b.numerator = row.asInt(u"numerator"_s);
        b.denominator = row.asInt(u"denominator"_s);
    } else {
        b.amountDigits = digits(row.asText(u"amount_digits"_s), path);
    }
    return b;
}

bool hasTable(FileConnection &c, const QString &name)
{
    // Counts the tables of that exact name in sqlite_master and compares the text with "1". The
    // single caller passes a fixed table name that is pasted into the SQL.
    return c.value(u"SELECT count(*) AS n FROM sqlite_master WHERE type='table' AND name='"_s + name + u"'"_s,
                   u"n"_s) == u"1"_s;
}

// What comes out of the estate of the dead heir kept at `position` in the file, his heirs named by
// their place among his own. Files saved before these tables existed have nothing taken out.
void readDeathSettlement(FileConnection &c, const QString &path, qint64 position, int number, DeathDocument &d)
{
    // The dead heir's own property becomes the gross estate; everything else stays as
    // SettlementInput starts it unless rows below set it.
    SettlementInput &s = d.settlement;
    s.grossDigits = d.ownPropertyDigits;
    // Format 3 files have no such table (checkedFormat held them to that layout), so they stop
    // here with only the gross estate.
    if (!hasTable(c, u"death_settlements"_s))
        return;
    // `position` is the death's key in the file. `number` is its 1-based place among the deaths,
    // used only in messages.
    const QString where = u" WHERE death="_s + QString::number(position);
    const QString invalid = QCoreApplication::translate("CaseFile", "Dosyadaki %1. vefatın tereke bilgileri geçersiz.").arg(number);
    DbQuery data(c.name(), u"SELECT * FROM death_settlements"_s + where);
    data.open();
    data.first();
    // A death with no settlement row keeps the default view and consent; its creditors, bequests
    // and consents are still read.
    if (!data.eof()) {
        s.funeralDigits = digits(data.asText(u"funeral_digits"_s), path);
        const qint64 view = data.asInt(u"bequest_view"_s), consent = data.asInt(u"consent_mode"_s);
        // view is a bit (1 Imameyn, 0 EbuHanife); consent must be 0 to 2 and is cast straight to
        // ConsentMode.
        if (!isBit(view) || consent < 0 || consent > 2)
            refuse(path, invalid);
        s.view = view == 1 ? BequestView::Imameyn : BequestView::EbuHanife;
        s.consent = ConsentMode(consent);
    }
    DbQuery creditors(c.name(), u"SELECT * FROM death_creditors"_s + where + u" ORDER BY position"_s);
    creditors.open();
    // Creditors are read in position order; each amount is refused if it is not valid digits.
    for (creditors.first(); !creditors.eof(); creditors.next())
        s.creditors << Creditor{creditors.asText(u"name"_s), digits(creditors.asText(u"amount_digits"_s), path)};
    DbQuery bequests(c.name(), u"SELECT * FROM death_bequests"_s + where + u" ORDER BY position"_s);
    bequests.open();
    // Bequests name heirs by position among this death's own heirs, so d.heirs must be filled
    // before this function is called.
    for (bequests.first(); !bequests.eof(); bequests.next())
        s.bequests << readBequest(bequests, d.heirs.size(), path);
    DbQuery consents(c.name(), u"SELECT * FROM death_consents"_s + where + u" ORDER BY heir_position"_s);
    consents.open();
    for (consents.first(); !consents.eof(); consents.next()) {
        const qint64 heir = consents.asInt(u"heir_position"_s);
        // Every consent row is range-checked, but the heir is kept only in Selected mode; in the
        // other modes the rows are accepted and ignored.
        if (heir < 1 || heir > d.heirs.size())
            refuse(path, invalid);
        if (s.consent == ConsentMode::Selected)
            s.consentingHeirs << heir;
    }
    // Settlement::check holds the assembled settlement to the program's rules. Its message becomes
    // the detail of a refusal that names the death by number.
    try {
        Settlement::check(s);
    } catch (const VarzunError &e) {
        refuse(path, invalid, e.message());
    }
}

// Rows of the dead heirs' settlements that belong to no death.
void refuseStraySettlements(FileConnection &c, const QString &path, const QList<qint64> &positions)
{
    // Without the tables there can be no stray rows.
    if (!hasTable(c, u"death_settlements"_s))
        return;
    QStringList known;
    for (qint64 p : positions)
        known << QString::number(p);
    // Example: deaths at positions 1 and 2 give "WHERE death NOT IN (1,2)". With no deaths the
    // list is empty, and SQLite takes "NOT IN ()" as true for every row, so any settlement row
    // counts as stray.
    const QString outside = u" WHERE death NOT IN ("_s + known.join(u',') + u")"_s;
    for (const QString &table :
         {u"death_settlements"_s, u"death_creditors"_s, u"death_bequests"_s, u"death_consents"_s}) {
        // The table's name is the detail, telling which table holds rows of a missing death.
        if (c.value(u"SELECT count(*) AS n FROM "_s + table + outside, u"n"_s) != u"0"_s)
            refuse(path, damaged(), table);
    }
}

// The program's limits held against a file's tables before a row of them is read, and against a
// file being written: the rows of each table and the length of every value. Returns the limit the
// file goes beyond, or nothing.
QString outOfBounds(FileConnection &c, const SchemaCheck::Layout &layout)
{
    // Tables are checked in layout order, and the first limit passed is returned.
    for (const SchemaCheck::Table &t : layout) {
        // A table not listed in rowLimits gets the default limit and the generic word.
        const RowLimit limit = rowLimitOf(t.name);
        // Counting stops one row past the limit, however many rows there are.
        DbQuery rows(c.name(),
                     u"SELECT count(*) AS n FROM (SELECT 1 FROM %1 LIMIT %2)"_s.arg(t.name).arg(limit.most + 1));
        // Example: case_data has most 1, so the subquery stops at 2 rows. n = 2 > 1, and since its
        // `what` is empty the file is reported as damaged.
        rows.open();
        if (rows.asInt(u"n"_s) > limit.most) {
            return limit.what.isEmpty()
                       ? damaged()
                       : QCoreApplication::translate("CaseFile", "Bir miras dosyasında en çok %1 %2 olabilir.").arg(limit.most).arg(limit.what);
        }
        QStringList tooLong;
        // One condition per column, with the name quoted. length() counts characters of text and
        // bytes of a blob, and a NULL value never makes the condition true.
        for (const SchemaCheck::Column &column : t.columns)
            tooLong << u"length(\"%1\") > %2"_s.arg(column.name).arg(maxValueLength);
        // LIMIT 1 stops at the first value that is too long, so the rest of the table is not
        // scanned.
        DbQuery values(c.name(), u"SELECT count(*) AS n FROM (SELECT 1 FROM %1 WHERE %2 LIMIT 1)"_s.arg(
                                     t.name, tooLong.join(u" OR "_s)));
        values.open();
        if (values.asInt(u"n"_s) > 0)
            return QCoreApplication::translate("CaseFile", "Bir miras dosyasındaki her yazı en çok %1 karakter olabilir.").arg(maxValueLength);
    }
    // An empty text means the file is within every limit.
    return {};
}

// Reads the format of a file whose stamp table is the program's own, holding the rest of the file
// to that format's layout and limits: a file of another program, one changed by another program,
// one damaged or beyond the limits is refused before any of its rows is read.
qint64 checkedFormat(FileConnection &c, const QString &path)
{
    // The stamp table alone first: its layout has never changed, and it tells which layout the
    // rest of the file must have.
    const SchemaCheck::Layout current = layoutOf(formatVersion);
    // The stamp table's expected shape comes from the current layout. It is never in `additions`,
    // so every format has this same shape.
    const auto stampTable = std::find_if(current.cbegin(), current.cend(),
                                         [](const SchemaCheck::Table &t) { return t.name == u"varzun_file"_s; });
    // Compared on its own, so other tables are not judged yet.
    const SchemaCheck::Findings stamp = SchemaCheck::compare(c.name(), {*stampTable});
    // A stamp that is missing or different means damage when compare found nothing extra.
    // Otherwise the file is taken as another program's database.
    if (!stamp.missingTables.isEmpty() || !stamp.missingColumns.isEmpty() || !stamp.differences.isEmpty())
        refuse(path, stamp.strangers.isEmpty() ? damaged() : notACaseFile(), stamp.detail());
    // LIMIT 2 is enough to tell one row from several without reading further.
    DbQuery version(c.name(), u"SELECT format_version FROM varzun_file LIMIT 2"_s);
    version.open();
    if (version.recordCount() != 1)
        refuse(path, damaged(), u"varzun_file: %1 satır"_s.arg(version.recordCount()));
    version.first();
    const qint64 format = version.asInt(u"format_version"_s);
    // A newer format is refused before its layout is compared, because this program knows no
    // layout for it; the message asks for a newer program.
    if (format > formatVersion) {
        refuse(path, QCoreApplication::translate("CaseFile", "Dosya, programın daha yeni bir sürümüyle kaydedilmiş (dosya biçimi %1; bu sürüm en çok "
                     "%2 biçimini açabilir). Açmak için programın yeni sürümünü kurun.").arg(format)
                         .arg(formatVersion));
    }
    // Zero or a negative value is no format at all.
    if (format < 1)
        refuse(path, damaged(), u"format_version %1"_s.arg(format));

    // format is now between 1 and formatVersion, so it selects a known layout.
    const SchemaCheck::Layout layout = layoutOf(int(format));
    const SchemaCheck::Findings findings = SchemaCheck::compare(c.name(), layout);
    // isAltered is tested before isExact, so a file that is both altered and incomplete is refused
    // as altered.
    if (findings.isAltered())
        refuse(path, altered(), findings.detail());
    if (!findings.isExact())
        refuse(path, damaged(), findings.detail());
    const QString beyond = outOfBounds(c, layout);
    // damaged() is passed on as it is; a row or length limit gets a sentence added saying the file
    // holds more than that.
    if (!beyond.isEmpty())
        refuse(path, beyond == damaged() ? damaged() : beyond + QCoreApplication::translate("CaseFile", " Bu dosyada daha fazlası var."));
    // The pages themselves, now that there are no more of them than a case needs.
    const QString check = c.value(u"PRAGMA quick_check"_s, u"quick_check"_s);
    // quick_check answers "ok" or lists what it found; the first 200 characters of that become the
    // detail.
    if (check != u"ok"_s)
        refuse(path, damaged(), check.left(200));
    return format;
}

// The heirs who died before the division (format 3), checked as far as the file alone tells: the
// persons they name must exist by then; links to dead persons and the like are the case's to refuse.
void readDeaths(FileConnection &c, const QString &path, CaseDocument &doc)
{
    // Persons are numbered with the first division's heirs first, so a death may name any of them.
    // Each death's new heirs (person 0) extend the count only once that death is read. Example:
    // with 4 heirs, a first death that adds 2 new persons lets the second death name persons 1 to
    // 6.
    qsizetype persons = doc.heirs.size();
    QList<qint64> positions;
    DbQuery deaths(c.name(), u"SELECT * FROM deaths ORDER BY position"_s);
    deaths.open();
    for (deaths.first(); !deaths.eof(); deaths.next()) {
        DeathDocument d;
        d.deceasedPerson = int(deaths.asInt(u"deceased_person"_s));
        d.ownPropertyDigits = digits(deaths.asText(u"own_property_digits"_s), path);
        const qint64 simultaneous = deaths.asInt(u"simultaneous"_s);
        const bool hasAnswer = !deaths.isNull(u"hicariye_answer"_s);
        const qint64 answer = deaths.asInt(u"hicariye_answer"_s);
        // The deceased must already be a person when this death is read; a heir added later in the
        // list cannot be named.
        if (d.deceasedPerson < 1 || d.deceasedPerson > persons || !isBit(simultaneous) || (hasAnswer && !isBit(answer)))
            refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki %1. vefat kaydı geçersiz.").arg(doc.deaths.size() + 1));
        d.simultaneous = simultaneous == 1;
        if (hasAnswer)
            d.hicariyeAnswer = answer == 1;
        DbQuery heirs(c.name(), u"SELECT * FROM death_heirs WHERE death="_s + QString::number(deaths.asInt(u"position"_s)) +
                                    u" ORDER BY position"_s);
        heirs.open();
        // The count of each kind among this death's heirs so far, so HeirAdmission judges each
        // heir against those before it, as during entry.
        QHash<qint64, int> counts;
        for (heirs.first(); !heirs.eof(); heirs.next()) {
            CaseHeir h;
            h.kind = heirs.asInt(u"kind"_s);
            const std::optional<HeirAnswers> answers = readAnswers(heirs);
            const qint64 person = heirs.asInt(u"person"_s);
            // person 0 is a new person; 1 to `persons` is someone already in the case.
            if (!HeirCatalogue::find(h.kind) || !answers || person < 0 || person > persons)
                refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki %1. vefatın mirasçılarından biri geçersiz.").arg(doc.deaths.size() + 1));
            const QString refusal = HeirAdmission::refusal(h.kind, [&counts](qint64 kind) { return counts.value(kind); });
            if (!refusal.isEmpty())
                refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki %1. vefatın mirasçı listesi kabul edilemez: %2").arg(doc.deaths.size() + 1)
                                 .arg(refusal));
            // Counted after the check, so the heir being judged is not among the heirs counted for
            // him.
            ++counts[h.kind];
            h.answers = *answers;
            d.heirs << h;
            d.heirPersons << int(person);
        }
        // The new persons are added only now, so heirs of the same death cannot name one another.
        persons += std::count(d.heirPersons.cbegin(), d.heirPersons.cend(), 0);
        // The settlement is read after the heirs, so its bequests and consents can be checked
        // against d.heirs.size().
        positions << deaths.asInt(u"position"_s);
        readDeathSettlement(c, path, positions.last(), int(doc.deaths.size()) + 1, d);
        doc.deaths << d;
    }
    // Runs once all deaths are known, so every valid position is in the list.
    refuseStraySettlements(c, path, positions);
}

// The values of a file of format 1 or 2; format 1 had the estate alone, which becomes the gross
// estate with nothing taken out.
CaseDocument readCase(FileConnection &c, const QString &path, qint64 version)
{
    CaseDocument doc;
    DbQuery data(c.name(), u"SELECT * FROM case_data"_s);
    data.open();
    // outOfBounds already allows at most one row, so what this still catches is an empty table.
    if (data.recordCount() != 1)
        refuse(path, damaged(), u"case_data: %1 satır"_s.arg(data.recordCount()));
    data.first();
    doc.particulars = {data.asText(u"full_name"_s),  data.asText(u"id_number"_s),  data.asText(u"parents"_s),
                       data.asText(u"birth_date"_s), data.asText(u"death_date"_s), data.asText(u"death_time"_s)};
    SettlementInput &settlement = doc.settlement;
    settlement.grossDigits = digits(data.asText(u"estate_digits"_s), path);

    const qint64 method = data.asInt(u"kindred_method"_s);
    const qint64 mode = data.asInt(u"mode"_s);
    const qint64 sex = data.asInt(u"deceased_sex"_s);
    const bool hasAnswer = !data.isNull(u"hicariye_answer"_s);
    const qint64 answer = data.asInt(u"hicariye_answer"_s);
    // Format 1 has no view or consent columns; 0 stands for EbuHanife and consent mode 0.
    qint64 view = 0, consent = 0;
    if (version >= 2) {
        settlement.funeralDigits = digits(data.asText(u"funeral_digits"_s), path);
        view = data.asInt(u"bequest_view"_s);
        consent = data.asInt(u"consent_mode"_s);
    }
    // mode must be 1 or 3 and is cast straight to CalculationMode; write stores StepByStep as 3
    // and everything else as 1. sex is 1 for a man and 0 for a woman.
    if (!isBit(method) || (mode != 1 && mode != 3) || !isBit(sex) || (hasAnswer && !isBit(answer)) || !isBit(view) ||
        consent < 0 || consent > 2)
        refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki hesap ayarları geçersiz."));
    settlement.view = view == 1 ? BequestView::Imameyn : BequestView::EbuHanife;
    settlement.consent = ConsentMode(consent);
    doc.method = method == 1 ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed;
    doc.mode = CalculationMode(mode);
    doc.deceasedSex = int(sex);
    if (hasAnswer)
        doc.hicariyeAnswer = answer == 1;

    DbQuery heirs(c.name(), u"SELECT * FROM heirs ORDER BY position"_s);
    heirs.open();
    QHash<qint64, int> counts;
    // position counts the rows read, 1 for the first; the file's own position column only orders
    // them. Bequests and consents name heirs by this count.
    int position = 0;
    for (heirs.first(); !heirs.eof(); heirs.next()) {
        ++position;
        CaseHeir h;
        h.kind = heirs.asInt(u"kind"_s);
        if (!HeirCatalogue::find(h.kind))
            refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki %1. varisin türü bilinmiyor (kod %2).").arg(position).arg(h.kind));
        const std::optional<HeirAnswers> answers = readAnswers(heirs);
        if (!answers)
            refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki %1. varisin cevapları geçersiz (her cevap 0 veya 1 olmalı).").arg(position));
        h.answers = *answers;
        // The saved shares are taken as they are, without checks.
        h.fixed = heirs.asInt(u"fixed_share"_s);
        h.residuary = heirs.asInt(u"residuary_share"_s);
        h.radd = heirs.asInt(u"radd_share"_s);
        h.kindred = heirs.asInt(u"kindred_share"_s);
        h.denominator = heirs.asInt(u"denominator"_s);
        if (version >= 2) {
            const qint64 consents = heirs.asInt(u"consents"_s);
            if (!isBit(consents))
                refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki %1. varisin cevapları geçersiz (her cevap 0 veya 1 olmalı).").arg(position));
            // In any mode other than Selected, a consent flag of 1 is valid but ignored.
            if (consents == 1 && settlement.consent == ConsentMode::Selected)
                settlement.consentingHeirs << position;
        }
        // The same rules as entering the heirs one after the other.
        const QString refusal = HeirAdmission::refusal(h.kind, [&counts](qint64 kind) { return counts.value(kind); });
        if (!refusal.isEmpty())
            refuse(path, u"Dosyadaki varis listesi kabul edilemez: %1"_s.arg(refusal));
        // The count is raised before the comparison, so the first heir of a kind beyond
        // maxOfOneKind is refused. Example: with a maximum of 10, the eleventh heir of one kind
        // fails.
        if (++counts[h.kind] > HeirAdmission::maxOfOneKind) {
            refuse(path, QCoreApplication::translate("CaseFile", "Dosyada bir türden %1 varisten fazlası var.").arg(HeirAdmission::maxOfOneKind));
        }
        doc.heirs << h;
    }
    // Format 1 stops here: its settlement is the gross estate, with funeral costs, creditors and
    // bequests left as SettlementInput starts them.
    if (version < 2)
        return doc;

    DbQuery creditors(c.name(), u"SELECT * FROM creditors ORDER BY position"_s);
    creditors.open();
    for (creditors.first(); !creditors.eof(); creditors.next())
        settlement.creditors << Creditor{creditors.asText(u"name"_s), digits(creditors.asText(u"amount_digits"_s), path)};
    DbQuery bequests(c.name(), u"SELECT * FROM bequests ORDER BY position"_s);
    bequests.open();
    // Bequests are checked against the heirs just read, so they have to follow the heirs loop.
    for (bequests.first(); !bequests.eof(); bequests.next())
        settlement.bequests << readBequest(bequests, doc.heirs.size(), path);
    // Funeral costs, creditors and bequests are checked together, and a failure is worded as an
    // invalid bequest with the engine's message as detail.
    try {
        Settlement::check(settlement);
    } catch (const VarzunError &e) {
        refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki bir vasiyet geçersiz."), e.message());
    }
    // Deaths exist from format 3 on; their person numbers build on doc.heirs.
    if (version >= 3)
        readDeaths(c, path, doc);
    return doc;
}

// The views and outcomes for heirs not yet known, each checked: the views within their choices, an
// outcome of a known kind about a person of the file, a birth of a kind an unborn child can be with as
// many children as it names.
void readSuppositions(FileConnection &c, const QString &path, CaseState &state, const QSet<int> &ids)
{
    const QString invalid = u"Dosyadaki cenin, kayıp ya da hünsa kayıtları geçersiz."_s;
    SuppositionChoices &choices = state.suppositions;
    DbQuery views(c.name(), u"SELECT * FROM supposition_views"_s);
    views.open();
    // Each row overwrites the choices; outOfBounds allows at most one row. With no row the choices
    // stay as CaseState starts them.
    for (views.first(); !views.eof(); views.next()) {
        const qint64 reserved = views.asInt(u"unborn_reserved"_s), view = views.asInt(u"hunsa_view"_s);
        // unborn_reserved must be 1 to 4; the hunsa view must be 0 to 2 and is cast to HunsaView.
        if (reserved < 1 || reserved > 4 || view < 0 || view > 2)
            refuse(path, invalid, u"supposition_views %1 %2"_s.arg(reserved).arg(view));
        choices.unbornReserved = int(reserved);
        choices.hunsaView = HunsaView(view);
    }
    // The heir kinds a birth outcome may give as the unborn child's kind.
    static const QList<qint64> unbornKinds{16, 17, 10, 12, 8};
    QHash<qint64, qsizetype> byPosition;
    DbQuery outcomes(c.name(), u"SELECT * FROM supposition_outcomes ORDER BY position"_s);
    outcomes.open();
    for (outcomes.first(); !outcomes.eof(); outcomes.next()) {
        RecordedOutcome o;
        const qint64 kind = outcomes.asInt(u"kind"_s), person = outcomes.asInt(u"person"_s);
        const qint64 deceased = outcomes.asInt(u"deceased"_s), unbornKind = outcomes.asInt(u"unborn_kind"_s);
        const qint64 sons = outcomes.asInt(u"sons"_s), daughters = outcomes.asInt(u"daughters"_s);
        // Kind 0 is a birth. Kinds 1 and 2 carry no deceased, unborn kind or children, so those
        // columns must all be 0.
        const bool birth = kind == 0;
        // The person must be in the file. A birth also needs a known deceased, one of the allowed
        // kinds, and counts of sons and daughters that are not negative and together at most
        // Suppositions::maxBirth. outcomeOf refuses a second outcome for the same person.
        const bool valid = kind >= 0 && kind <= 2 && ids.contains(int(person)) &&
                           (birth ? ids.contains(int(deceased)) && unbornKinds.contains(unbornKind) && sons >= 0 &&
                                        daughters >= 0 && sons + daughters <= Suppositions::maxBirth
                                  : deceased == 0 && unbornKind == 0 && sons == 0 && daughters == 0) &&
                           !choices.outcomeOf(int(person));
        if (!valid)
            refuse(path, invalid, u"supposition_outcomes %1"_s.arg(outcomes.asInt(u"position"_s)));
        o.kind = OutcomeKind(kind);
        o.person = int(person);
        o.deceased = int(deceased);
        o.unbornKind = unbornKind;
        o.sons = int(sons);
        o.daughters = int(daughters);
        o.date = GenealogyDate::parse(outcomes.asText(u"judgment"_s));
        // Maps the file's position to the outcome's index in choices.outcomes, so the rows of
        // children can find their outcome.
        byPosition.insert(outcomes.asInt(u"position"_s), choices.outcomes.size());
        choices.outcomes << o;
    }
    DbQuery children(c.name(), u"SELECT * FROM outcome_children ORDER BY outcome, position"_s);
    children.open();
    for (children.first(); !children.eof(); children.next()) {
        const qint64 outcome = children.asInt(u"outcome"_s), person = children.asInt(u"person"_s);
        // A child row must point to an outcome read above and name a person of the file.
        if (!byPosition.contains(outcome) || !ids.contains(int(person)))
            refuse(path, invalid, u"outcome_children %1 %2"_s.arg(outcome).arg(person));
        RecordedOutcome &o = choices.outcomes[byPosition.value(outcome)];
        // Only a birth has children, and a person is listed only once per birth.
        if (o.kind != OutcomeKind::Birth || o.born.contains(int(person)))
            refuse(path, invalid, u"outcome_children %1 %2"_s.arg(outcome).arg(person));
        o.born << int(person);
    }
    // Example: a birth of 1 son and 2 daughters needs exactly 3 child rows.
    for (const RecordedOutcome &o : std::as_const(choices.outcomes)) {
        if (o.kind == OutcomeKind::Birth && o.born.size() != o.sons + o.daughters)
            refuse(path, invalid, u"outcome_children %1"_s.arg(o.person));
    }
}

// The family of a file of format 5 and later, each table checked as it is read: numbers within their
// ranges, every tie to a person the file has.
CaseState readFamilyCase(FileConnection &c, const QString &path)
{
    CaseState state;
    const QString invalid = QCoreApplication::translate("CaseFile", "Dosyadaki aile bilgileri geçersiz.");
    DbQuery data(c.name(), u"SELECT * FROM case_data"_s);
    data.open();
    if (data.recordCount() != 1)
        refuse(path, damaged(), u"case_data: %1 satır"_s.arg(data.recordCount()));
    data.first();
    state.particulars = {data.asText(u"full_name"_s),  data.asText(u"id_number"_s),  data.asText(u"parents"_s),
                         data.asText(u"birth_date"_s), data.asText(u"death_date"_s), data.asText(u"death_time"_s)};
    const qint64 method = data.asInt(u"kindred_method"_s);
    const qint64 mode = data.asInt(u"mode"_s);
    // Only method and mode are checked here. The sex and the settlement columns of case_data are
    // not read, because the estates table holds each deceased's settlement.
    if (!isBit(method) || (mode != 1 && mode != 3))
        refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki hesap ayarları geçersiz."));
    state.method = method == 1 ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed;
    state.mode = CalculationMode(mode);
    // Checked against the persons once they are read.
    state.deceased = int(data.asInt(u"deceased_person"_s));
    state.divisionDate = GenealogyDate::parse(data.asText(u"division_date"_s));

    // Every flag column must be 0 or 1; the column's name becomes the refusal's detail.
    const auto bit = [&](const DbQuery &q, const QString &column) {
        const qint64 v = q.asInt(column);
        if (!isBit(v))
            refuse(path, invalid, column);
        return v == 1;
    };
    // A date is its text plus, when the minute column is not NULL, a minute of the day.
    const auto dateOf = [](const DbQuery &q, const QString &text, const QString &minute) {
        GenealogyDate d = GenealogyDate::parse(q.asText(text));
        if (!q.isNull(minute))
            d.setMinuteOfDay(int(q.asInt(minute)));
        return d;
    };
    DbQuery persons(c.name(), u"SELECT * FROM persons ORDER BY id"_s);
    persons.open();
    QSet<int> ids;
    for (persons.first(); !persons.eof(); persons.next()) {
        Person p;
        const qint64 id = persons.asInt(u"id"_s);
        const qint64 sex = persons.asInt(u"sex"_s), religion = persons.asInt(u"religion"_s);
        const qint64 rank = persons.asInt(u"later_death_rank"_s);
        // Ids may have gaps, up to ten times maxPersons, and the primary key rules out a repeated
        // id. Sex and religion must be 0 to 2 before their enum casts, and the rank must be 0 to
        // maxPersons.
        if (id < 1 || id > maxPersons * 10 || sex < 0 || sex > 2 || religion < 0 || religion > 2 || rank < 0 ||
            rank > maxPersons)
            refuse(path, invalid, u"persons %1"_s.arg(id));
        p.id = int(id);
        p.name = persons.asText(u"name"_s);
        p.sex = Sex(sex);
        p.birth = dateOf(persons, u"birth"_s, u"birth_minute"_s);
        p.death = dateOf(persons, u"death"_s, u"death_minute"_s);
        p.dead = bit(persons, u"dead"_s);
        p.laterDeathRank = int(rank);
        p.religion = Religion(religion);
        p.religionText = persons.asText(u"religion_text"_s);
        p.note = persons.asText(u"note"_s);
        p.xref = persons.asText(u"xref"_s);
        p.placeholder = bit(persons, u"placeholder"_s);
        p.presumedAlive = bit(persons, u"presumed_alive"_s);
        p.unborn = bit(persons, u"unborn"_s);
        p.missing = bit(persons, u"missing"_s);
        p.sexUnsettled = bit(persons, u"sex_unsettled"_s);
        ids << p.id;
        state.family.persons << p;
    }
    // The case's deceased must be one of the persons just read.
    if (!ids.contains(state.deceased))
        refuse(path, invalid, u"deceased_person %1"_s.arg(state.deceased));
    // Checks each reference against the ids read above, so the persons have to be read before any
    // tie, marriage or estate.
    const auto person = [&](const DbQuery &q, const QString &column) {
        const qint64 id = q.asInt(column);
        if (!ids.contains(int(id)))
            refuse(path, invalid, u"%1 %2"_s.arg(column).arg(id));
        return int(id);
    };

    // Ties are read without an order; the primary key rules out a repeated parent-child pair.
    DbQuery ties(c.name(), u"SELECT * FROM parent_ties"_s);
    ties.open();
    for (ties.first(); !ties.eof(); ties.next()) {
        // The braced list evaluates its elements left to right, so the parent is checked before
        // the child.
        state.family.parentTies << ParentTie{person(ties, u"parent"_s), person(ties, u"child"_s),
                                             bit(ties, u"adoptive"_s) ? ParentTieKind::Adoptive : ParentTieKind::Blood,
                                             bit(ties, u"outside_marriage"_s)};
    }
    DbQuery marriages(c.name(), u"SELECT * FROM marriages ORDER BY position"_s);
    marriages.open();
    for (marriages.first(); !marriages.eof(); marriages.next()) {
        const qint64 st = marriages.asInt(u"state"_s);
        // The state must be 0 to 2 before the cast to MarriageState.
        if (st < 0 || st > 2)
            refuse(path, invalid, u"marriages.state %1"_s.arg(st));
        state.family.marriages << Marriage{person(marriages, u"husband"_s), person(marriages, u"wife"_s),
                                           MarriageState(st), GenealogyDate::parse(marriages.asText(u"married"_s)),
                                           GenealogyDate::parse(marriages.asText(u"ended"_s))};
    }
    DbQuery killings(c.name(), u"SELECT * FROM killings"_s);
    killings.open();
    for (killings.first(); !killings.eof(); killings.next())
        state.family.killings << Killing{person(killings, u"killer"_s), person(killings, u"victim"_s)};

    DbQuery listed(c.name(), u"SELECT * FROM listed_heirships ORDER BY person, deceased"_s);
    listed.open();
    for (listed.first(); !listed.eof(); listed.next()) {
        // person() has confirmed the id, so family.person finds that person.
        Person &p = *state.family.person(person(listed, u"person"_s));
        // A listed heirship starts with no rows; listed_rows fills them in below.
        p.listed << ListedHeirship{person(listed, u"deceased"_s), {}};
    }
    DbQuery rows(c.name(), u"SELECT * FROM listed_rows ORDER BY person, deceased, position"_s);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        Person &p = *state.family.person(person(rows, u"person"_s));
        const int deceased = person(rows, u"deceased"_s);
        const qint64 kind = rows.asInt(u"kind"_s);
        const std::optional<HeirAnswers> answers = readAnswers(rows);
        // A row must belong to a heirship already read for the same person and deceased, so
        // listed_heirships has to come first.
        const auto heirship = std::find_if(p.listed.begin(), p.listed.end(),
                                           [deceased](const ListedHeirship &l) { return l.deceased == deceased; });
        if (!HeirCatalogue::find(kind) || !answers || heirship == p.listed.end())
            refuse(path, invalid, u"listed_rows %1"_s.arg(p.id));
        heirship->rows << ListedRow{kind, *answers};
    }

    DbQuery estates(c.name(), u"SELECT * FROM estates ORDER BY person"_s);
    estates.open();
    for (estates.first(); !estates.eof(); estates.next()) {
        // The primary key gives each person at most one estate.
        const int owner = person(estates, u"person"_s);
        DeceasedEstate e;
        e.settlement.grossDigits = digits(estates.asText(u"gross_digits"_s), path);
        e.settlement.funeralDigits = digits(estates.asText(u"funeral_digits"_s), path);
        const qint64 view = estates.asInt(u"bequest_view"_s), consent = estates.asInt(u"consent_mode"_s);
        const qint64 answer = estates.asInt(u"hicariye_answer"_s);
        // hicariye_answer may be NULL, meaning no answer; otherwise it must be 0 or 1.
        if (!isBit(view) || consent < 0 || consent > 2 || (!estates.isNull(u"hicariye_answer"_s) && !isBit(answer)))
            refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki hesap ayarları geçersiz."));
        e.settlement.view = view == 1 ? BequestView::Imameyn : BequestView::EbuHanife;
        e.settlement.consent = ConsentMode(consent);
        if (!estates.isNull(u"hicariye_answer"_s))
            e.hicariye = answer == 1;
        state.estates.insert(owner, e);
    }
    // Creditors, bequests and consents must name a person who has an estate row.
    const auto estateOf = [&](const DbQuery &q) -> DeceasedEstate & {
        const int owner = person(q, u"person"_s);
        if (!state.estates.contains(owner))
            refuse(path, invalid, u"estate %1"_s.arg(owner));
        return state.estates[owner];
    };
    DbQuery creditors(c.name(), u"SELECT * FROM estate_creditors ORDER BY person, position"_s);
    creditors.open();
    for (creditors.first(); !creditors.eof(); creditors.next()) {
        estateOf(creditors).settlement.creditors
            << Creditor{creditors.asText(u"name"_s), digits(creditors.asText(u"amount_digits"_s), path)};
    }
    DbQuery bequests(c.name(), u"SELECT * FROM estate_bequests ORDER BY person, position"_s);
    bequests.open();
    for (bequests.first(); !bequests.eof(); bequests.next()) {
        Bequest b;
        b.beneficiary = bequests.asText(u"beneficiary"_s);
        // Here a bequest names its heir by person id, not by list position; NULL means no heir and
        // becomes 0.
        b.heirId = bequests.isNull(u"heir_person"_s) ? 0 : person(bequests, u"heir_person"_s);
        if (bequests.isNull(u"amount_digits"_s)) {
            b.numerator = bequests.asInt(u"numerator"_s);
            b.denominator = bequests.asInt(u"denominator"_s);
        } else {
            b.amountDigits = digits(bequests.asText(u"amount_digits"_s), path);
        }
        estateOf(bequests).settlement.bequests << b;
    }
    DbQuery consents(c.name(), u"SELECT * FROM estate_consents"_s);
    consents.open();
    for (consents.first(); !consents.eof(); consents.next()) {
        DeceasedEstate &e = estateOf(consents);
        // In modes other than Selected the consent rows are accepted and ignored.
        const int heir = person(consents, u"heir_person"_s);
        if (e.settlement.consent == ConsentMode::Selected)
            e.settlement.consentingHeirs << heir;
    }
    // Each estate is checked only once all its creditors, bequests and consents are in.
    for (auto it = state.estates.cbegin(); it != state.estates.cend(); ++it) {
        try {
            Settlement::check(it->settlement);
        } catch (const VarzunError &e) {
            refuse(path, QCoreApplication::translate("CaseFile", "Dosyadaki bir vasiyet geçersiz."), e.message());
        }
    }
    // Read last, because outcomes check persons against `ids`.
    readSuppositions(c, path, state, ids);
    return state;
}

// The views and the outcomes recorded for heirs not yet known.
void writeSuppositions(FileConnection &c, const CaseState &state)
{
    const SuppositionChoices &choices = state.suppositions;
    // One row of views is written even when the choices are the defaults, so a file read back gets
    // the same values.
    DbQuery views(c.name(), u"SELECT * FROM supposition_views"_s);
    views.append();
    views.setValue(u"unborn_reserved"_s, choices.unbornReserved);
    views.setValue(u"hunsa_view"_s, int(choices.hunsaView));
    views.post();
    DbQuery outcomes(c.name(), u"SELECT * FROM supposition_outcomes"_s);
    DbQuery children(c.name(), u"SELECT * FROM outcome_children"_s);
    int position = 0;
    for (const RecordedOutcome &o : choices.outcomes) {
        // Outcomes of persons no longer in the family are dropped. Positions are numbered over the
        // outcomes kept, so the child rows refer to the new numbers.
        if (!state.family.person(o.person))
            continue;
        const bool birth = o.kind == OutcomeKind::Birth;
        outcomes.append();
        // position starts at 1 and has no gaps; outcome_children refers to it.
        outcomes.setValue(u"position"_s, ++position);
        outcomes.setValue(u"kind"_s, int(o.kind));
        outcomes.setValue(u"person"_s, o.person);
        // For anything but a birth the four birth columns are 0, as readSuppositions demands.
        outcomes.setValue(u"deceased"_s, birth ? o.deceased : 0);
        outcomes.setValue(u"unborn_kind"_s, birth ? o.unbornKind : 0);
        outcomes.setValue(u"sons"_s, birth ? o.sons : 0);
        outcomes.setValue(u"daughters"_s, birth ? o.daughters : 0);
        outcomes.setValue(u"judgment"_s, notNull(o.date.gedcomText()));
        outcomes.post();
        int row = 0;
        for (int child : o.born) {
            children.append();
            children.setValue(u"outcome"_s, position);
            children.setValue(u"position"_s, ++row);
            children.setValue(u"person"_s, child);
            children.post();
        }
    }
}

} // namespace

// The program's suffix is added only when the name has none after its last dot. "case" gets it,
// but "case.txt" stays as it is.
QString withSuffix(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + QString::fromUtf16(suffix) : path;
}

namespace {

// Opens a case file for reading once its header, size and layout are checked, and hands it to `reader`
// with its format; every failure is a refusal naming the file.
template<typename Reader>
auto readChecked(const QString &path, Reader reader)
{
    // Checks on the file system first, each with its own message, before the engine touches the
    // file.
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, QCoreApplication::translate("CaseFile", "Dosya bulunamadı."));
    if (info.isDir())
        refuse(path, QCoreApplication::translate("CaseFile", "Bu ad bir klasörün adı."));
    if (!info.isReadable())
        refuse(path, QCoreApplication::translate("CaseFile", "Dosyayı okuma izniniz yok."));
    // An empty file is refused here, because SQLite would open it as a new, empty database.
    if (info.size() == 0)
        refuse(path, notACaseFile());
    // The size limit comes before the engine parses the schema, whose cost grows with the file.
    if (info.size() > maxFileBytes) {
        refuse(path,
               QCoreApplication::translate("CaseFile", "Dosya bir miras dosyası olamayacak kadar büyük (en çok %1 MB olabilir).").arg(maxFileBytes /
                                                                                                (1024 * 1024)),
               u"Dosya boyutu: %1 bayt"_s.arg(info.size()));
    }
    // The header tells an SQLite file and its mark without the engine.
    QString found;
    // When there is no mark, `found` carries what the header held instead, and it becomes the
    // detail.
    const std::optional<qint32> mark = DatabaseFileCheck::markOf(path, found);
    if (!mark)
        refuse(path, notACaseFile(), found);
    // An SQLite file with a different application id is someone else's database.
    if (*mark != applicationId)
        refuse(path, notACaseFile(), u"application_id: %1"_s.arg(*mark));

    // Read-only and immutable, so opening and checking the file writes nothing beside it.
    FileConnection c(path, true);
    if (!c.opened())
        refuse(path, notACaseFile(), c.error());
    try {
        // checkedFormat runs before the reader, so each reader gets a file already held to its
        // format's layout and limits.
        return reader(c, checkedFormat(c, path));
    } catch (const FileError &) {
        // A FileError is already worded for the user and passes on unchanged.
        throw;
    } catch (const VarzunError &e) {
        // Any other VarzunError, such as a failed query, is reported as damage with its own
        // detail.
        refuse(path, damaged(), e.detail());
    }
}

} // namespace

CaseState read(const QString &path)
{
    // A format 5 file is read as a family. An older one is read as lists, which FlatCaseState::of
    // turns into a family; its refusals are worded as refusals of the file.
    return readChecked(path, [&path](FileConnection &c, qint64 format) {
        // The heir lists of the older formats become a family.
        if (format >= 5)
            return readFamilyCase(c, path);
        // FlatCaseState::of runs inside the reader, so its errors still come out as a FileError
        // naming the path.
        const CaseDocument document = readCase(c, path, format);
        try {
            return FlatCaseState::of(document);
        } catch (const VarzunError &e) {
            refuse(path, e.message(), e.detail());
        }
    });
}

Contents readContents(const QString &path)
{
    // Also keeps the lists of an older file in contents.lists; a format 5 file leaves them unset.
    return readChecked(path, [&path](FileConnection &c, qint64 format) {
        Contents contents;
        if (format >= 5) {
            contents.state = readFamilyCase(c, path);
            return contents;
        }
        contents.lists = readCase(c, path, format);
        try {
            contents.state = FlatCaseState::of(*contents.lists);
        } catch (const VarzunError &e) {
            refuse(path, e.message(), e.detail());
        }
        return contents;
    });
}

CaseDocument readLists(const QString &path)
{
    return readChecked(path, [&path](FileConnection &c, qint64 format) {
        // A family file has no lists to give back, so it is refused rather than flattened.
        if (format >= 5)
            refuse(path, QCoreApplication::translate("CaseFile", "Bu dosya bir aile ağacı tutuyor; miras listeleri olarak okunamaz."));
        return readCase(c, path, format);
    });
}

void write(const CaseState &state, const QList<CaseHeir> &firstHeirs, const QString &path, const WriteHooks &hooks)
{
    const QFileInfo target(path);
    if (target.isDir())
        failSave(path, QCoreApplication::translate("CaseFile", "Bu ad bir klasörün adı."));
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        failSave(path, QCoreApplication::translate("CaseFile", "Klasör bulunamadı."));

    // The temporary file's name is reserved by creating it empty: SQLite takes an empty file as a
    // new database.
    QTemporaryFile temporary(folder + u"/."_s + target.fileName() + u".XXXXXX"_s);
    // The temporary file sits in the target's folder, with a dot before its name and a random
    // suffix, so the final replace stays within one folder. It is removed when `temporary` goes
    // out of scope if it still exists.
    temporary.setAutoRemove(true);
    // A folder that cannot be written to gets the permission reason rather than the general one.
    if (!temporary.open())
        failSave(path,
                 QFileInfo(folder).isWritable() ? QCoreApplication::translate("CaseFile", "Dosya yazılamadı.") : FileReplace::reasonFor(EACCES),
                 temporary.errorString());
    const QString temporaryPath = temporary.fileName();
    // Closed so SQLite can open it by name. The QTemporaryFile object lives on, keeping the name
    // reserved until the end of the function.
    temporary.close();

    try {
        {
            FileConnection c(temporaryPath, false);
            if (!c.opened())
                failSave(path, QCoreApplication::translate("CaseFile", "Dosya yazılamadı."), c.error());
            // With DELETE journaling no WAL file stays beside the temporary file, so the database
            // file alone holds everything when it is moved.
            c.exec(u"PRAGMA journal_mode=DELETE"_s);
            // readChecked compares the header's mark with applicationId before opening a file.
            c.exec(u"PRAGMA application_id=%1"_s.arg(applicationId));
            c.exec(u"PRAGMA user_version=%1"_s.arg(formatVersion));
            // All tables and rows go in one transaction; the stamp is the first row written.
            c.transaction(true);
            for (const QString &sql : createStatements())
                c.exec(sql);

            DbQuery stamp(c.name(), u"SELECT * FROM varzun_file"_s);
            stamp.append();
            stamp.setValue(u"format_version"_s, formatVersion);
            stamp.setValue(u"program_version"_s, QStringLiteral(VARZUN_VERSION));
            stamp.setValue(u"saved_at"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
            stamp.post();

            // The first deceased's estate stands in case_data too, for other readers.
            const DeceasedEstate first = state.estateOf(state.deceased);
            const Person *deceased = state.deceasedPerson();
            // case_data keeps the first deceased's particulars, estate and settings.
            // readFamilyCase takes only the particulars, method, mode, deceased and division date
            // from it.
            DbQuery data(c.name(), u"SELECT * FROM case_data"_s);
            data.append();
            const Particulars &p = state.particulars;
            data.setValue(u"full_name"_s, notNull(p.AdiSoyadi));
            data.setValue(u"id_number"_s, notNull(p.TCno));
            data.setValue(u"parents"_s, notNull(p.AnneBabaAdi));
            data.setValue(u"birth_date"_s, notNull(p.DogumTarihi));
            data.setValue(u"death_date"_s, notNull(p.OlumTarihi));
            data.setValue(u"death_time"_s, notNull(p.OlumSaati));
            const SettlementInput &settlement = first.settlement;
            data.setValue(u"estate_digits"_s, notNull(settlement.grossDigits));
            data.setValue(u"funeral_digits"_s, notNull(settlement.funeralDigits));
            data.setValue(u"bequest_view"_s, settlement.view == BequestView::Imameyn ? 1 : 0);
            data.setValue(u"consent_mode"_s, int(settlement.consent));
            data.setValue(u"kindred_method"_s, state.method == Calculation::KindredMethod::EbuYusuf ? 1 : 0);
            data.setValue(u"mode"_s, state.mode == CalculationMode::StepByStep ? 3 : 1);
            // A missing answer is stored as NULL, which the readers take as no answer.
            data.setValue(u"hicariye_answer"_s, first.hicariye ? QVariant(*first.hicariye ? 1 : 0) : QVariant());
            // A deceased not found in the family, or not female, is written as 1, a man.
            data.setValue(u"deceased_sex"_s, deceased && deceased->sex == Sex::Female ? 0 : 1);
            data.setValue(u"deceased_person"_s, state.deceased);
            data.setValue(u"division_date"_s, notNull(state.divisionDate.gedcomText()));
            data.post();

            // The first division as it was computed, for other readers.
            DbQuery heirs(c.name(), u"SELECT * FROM heirs"_s);
            // firstHeirs come from the caller as computed. consents is always 0, so a reader of
            // these lists sees no consenting heir.
            int position = 0;
            for (const CaseHeir &h : firstHeirs) {
                heirs.append();
                heirs.setValue(u"position"_s, ++position);
                heirs.setValue(u"kind"_s, h.kind);
                writeAnswers(heirs, h.answers);
                heirs.setValue(u"fixed_share"_s, h.fixed);
                heirs.setValue(u"residuary_share"_s, h.residuary);
                heirs.setValue(u"radd_share"_s, h.radd);
                heirs.setValue(u"kindred_share"_s, h.kindred);
                heirs.setValue(u"denominator"_s, h.denominator);
                heirs.setValue(u"consents"_s, 0);
                heirs.post();
            }

            // The family.
            const auto writeDate = [](DbQuery &q, const QString &text, const QString &minute, const GenealogyDate &d) {
                // A null text is stored as an empty one for the NOT NULL column; a missing minute
                // is stored as NULL.
                q.setValue(text, notNull(d.gedcomText()));
                q.setValue(minute, d.minuteOfDay() ? QVariant(*d.minuteOfDay()) : QVariant());
            };
            // Persons are written in the family's order; readFamilyCase reads them back ordered by
            // id.
            DbQuery persons(c.name(), u"SELECT * FROM persons"_s);
            DbQuery listed(c.name(), u"SELECT * FROM listed_heirships"_s);
            DbQuery listedRows(c.name(), u"SELECT * FROM listed_rows"_s);
            for (const Person &person : state.family.persons) {
                persons.append();
                persons.setValue(u"id"_s, person.id);
                persons.setValue(u"name"_s, notNull(person.name));
                persons.setValue(u"sex"_s, int(person.sex));
                writeDate(persons, u"birth"_s, u"birth_minute"_s, person.birth);
                writeDate(persons, u"death"_s, u"death_minute"_s, person.death);
                persons.setValue(u"dead"_s, person.dead ? 1 : 0);
                persons.setValue(u"later_death_rank"_s, person.laterDeathRank);
                persons.setValue(u"religion"_s, int(person.religion));
                persons.setValue(u"religion_text"_s, notNull(person.religionText));
                persons.setValue(u"note"_s, notNull(person.note));
                persons.setValue(u"xref"_s, notNull(person.xref));
                persons.setValue(u"placeholder"_s, person.placeholder ? 1 : 0);
                persons.setValue(u"presumed_alive"_s, person.presumedAlive ? 1 : 0);
                persons.setValue(u"unborn"_s, person.unborn ? 1 : 0);
                persons.setValue(u"missing"_s, person.missing ? 1 : 0);
                persons.setValue(u"sex_unsettled"_s, person.sexUnsettled ? 1 : 0);
                persons.post();
                // Each listed heirship follows its person, and its rows are numbered from 1 within
                // it.
                for (const ListedHeirship &l : person.listed) {
                    listed.append();
                    listed.setValue(u"person"_s, person.id);
                    listed.setValue(u"deceased"_s, l.deceased);
                    listed.post();
                    int row = 0;
                    for (const ListedRow &r : l.rows) {
                        listedRows.append();
                        listedRows.setValue(u"person"_s, person.id);
                        listedRows.setValue(u"deceased"_s, l.deceased);
                        listedRows.setValue(u"position"_s, ++row);
                        listedRows.setValue(u"kind"_s, r.kind);
                        writeAnswers(listedRows, r.answers);
                        listedRows.post();
                    }
                }
            }
            // A tie written twice would break the file's keys; it means nothing more the second time.
            QSet<QPair<int, int>> written;
            // The set is keyed by the parent-child pair, which is the table's primary key.
            DbQuery ties(c.name(), u"SELECT * FROM parent_ties"_s);
            for (const ParentTie &t : state.family.parentTies) {
                if (written.contains({t.parent, t.child}))
                    continue;
                written.insert({t.parent, t.child});
                ties.append();
                ties.setValue(u"parent"_s, t.parent);
                ties.setValue(u"child"_s, t.child);
                ties.setValue(u"adoptive"_s, t.kind == ParentTieKind::Adoptive ? 1 : 0);
                ties.setValue(u"outside_marriage"_s, t.outsideMarriage ? 1 : 0);
                ties.post();
            }
            DbQuery marriages(c.name(), u"SELECT * FROM marriages"_s);
            // Marriages are numbered from 1 in the family's order.
            position = 0;
            for (const Marriage &m : state.family.marriages) {
                marriages.append();
                marriages.setValue(u"position"_s, ++position);
                marriages.setValue(u"husband"_s, m.husband);
                marriages.setValue(u"wife"_s, m.wife);
                marriages.setValue(u"state"_s, int(m.state));
                marriages.setValue(u"married"_s, notNull(m.date.gedcomText()));
                marriages.setValue(u"ended"_s, notNull(m.ended.gedcomText()));
                marriages.post();
            }
            // The same set is reused for killings, keyed by killer and victim, the primary key of
            // that table.
            written.clear();
            DbQuery killings(c.name(), u"SELECT * FROM killings"_s);
            for (const Killing &k : state.family.killings) {
                if (written.contains({k.killer, k.victim}))
                    continue;
                written.insert({k.killer, k.victim});
                killings.append();
                killings.setValue(u"killer"_s, k.killer);
                killings.setValue(u"victim"_s, k.victim);
                killings.post();
            }

            // Each deceased's estate.
            DbQuery estates(c.name(), u"SELECT * FROM estates"_s);
            // The four queries are reused across every estate.
            DbQuery creditors(c.name(), u"SELECT * FROM estate_creditors"_s);
            DbQuery bequests(c.name(), u"SELECT * FROM estate_bequests"_s);
            DbQuery consents(c.name(), u"SELECT * FROM estate_consents"_s);
            for (auto it = state.estates.cbegin(); it != state.estates.cend(); ++it) {
                // The estate of a person no longer in the family is skipped, together with its
                // creditors, bequests and consents.
                if (!state.family.person(it.key()))
                    continue;
                const SettlementInput &s = it->settlement;
                estates.append();
                estates.setValue(u"person"_s, it.key());
                estates.setValue(u"gross_digits"_s, notNull(s.grossDigits));
                estates.setValue(u"funeral_digits"_s, notNull(s.funeralDigits));
                estates.setValue(u"bequest_view"_s, s.view == BequestView::Imameyn ? 1 : 0);
                estates.setValue(u"consent_mode"_s, int(s.consent));
                estates.setValue(u"hicariye_answer"_s, it->hicariye ? QVariant(*it->hicariye ? 1 : 0) : QVariant());
                estates.post();
                int row = 0;
                for (const Creditor &cr : s.creditors) {
                    creditors.append();
                    creditors.setValue(u"person"_s, it.key());
                    creditors.setValue(u"position"_s, ++row);
                    creditors.setValue(u"name"_s, notNull(cr.name));
                    creditors.setValue(u"amount_digits"_s, notNull(cr.amountDigits));
                    creditors.post();
                }
                row = 0;
                for (const Bequest &b : s.bequests) {
                    bequests.append();
                    bequests.setValue(u"person"_s, it.key());
                    bequests.setValue(u"position"_s, ++row);
                    // The heir is kept only while he is still a person of the family; otherwise it
                    // is written as NULL, which the reader takes as no heir.
                    bequests.setValue(u"beneficiary"_s, notNull(b.beneficiary));
                    bequests.setValue(u"heir_person"_s,
                                      b.heirId > 0 && state.family.person(int(b.heirId)) ? QVariant(b.heirId) : QVariant());
                    // A fractional bequest leaves amount_digits NULL, which is how readFamilyCase
                    // tells the two apart.
                    if (b.isFraction()) {
                        bequests.setValue(u"numerator"_s, b.numerator);
                        bequests.setValue(u"denominator"_s, b.denominator);
                    } else {
                        bequests.setValue(u"amount_digits"_s, b.amountDigits);
                    }
                    bequests.post();
                }
                // Outside Selected mode no consent rows are written, matching the readers, which
                // ignore them.
                if (s.consent != ConsentMode::Selected)
                    continue;
                // Sorted, so the same case always writes its consents in the same order.
                QList<qint64> heirsAllowing(s.consentingHeirs.cbegin(), s.consentingHeirs.cend());
                std::sort(heirsAllowing.begin(), heirsAllowing.end());
                for (qint64 heir : std::as_const(heirsAllowing)) {
                    // A consenting heir no longer in the family is left out.
                    if (!state.family.person(int(heir)))
                        continue;
                    consents.append();
                    consents.setValue(u"person"_s, it.key());
                    consents.setValue(u"heir_person"_s, heir);
                    consents.post();
                }
            }
            writeSuppositions(c, state);
            // outOfBounds runs after the commit, on the data as written. A case beyond the limits
            // is not saved, rather than saved as a file that reading would refuse.
            c.transaction(false);
            // A file the program writes is one it reads again.
            const QString beyond = outOfBounds(c, layoutOf(formatVersion));
            if (!beyond.isEmpty())
                failSave(path, beyond);
        }
        // The size is checked after the block has closed the connection, when the file on disk is
        // complete.
        if (QFileInfo(temporaryPath).size() > maxFileBytes)
            failSave(path, QCoreApplication::translate("CaseFile", "Bir miras dosyası en çok %1 MB olabilir.").arg(maxFileBytes / (1024 * 1024)));

        // The hook gets the finished temporary file before it replaces the target.
        if (hooks.beforeReplace)
            hooks.beforeReplace(temporaryPath);

        try {
            // FileReplace::replace puts the temporary file in the target's place; its failure is
            // worded as a failed save.
            FileReplace::replace(temporaryPath, path);
        } catch (const VarzunError &e) {
            failSave(path, e.message(), e.detail());
        }
    } catch (const FileError &) {
        // Any refusal removes the temporary file before it is passed on.
        QFile::remove(temporaryPath);
        throw;
    } catch (const VarzunError &e) {
        // The database engine failed while writing: a full disk above all.
        QFile::remove(temporaryPath);
        failSave(path, QCoreApplication::translate("CaseFile", "Dosya yazılamadı."), e.fullText());
    }
}

} // namespace CaseFile
