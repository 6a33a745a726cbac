#include "CaseFile.h"

#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "settlement/Money.h"
#include "storage/DbQuery.h"
#include "storage/FileReplace.h"
#include "storage/VarzunError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryFile>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace CaseFile {

namespace {

const QString notACaseFile = u"Bu dosya bir Varzun miras dosyası değil."_s;
const QString damaged = u"Dosya bozuk; içindeki bilgiler okunamıyor."_s;

const QStringList &createStatements()
{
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
    };
    return statements;
}

// A refusal already worded for the user, passed on as it is by the catch-alls below.
class FileError : public VarzunError
{
public:
    using VarzunError::VarzunError;
};

[[noreturn]] void refuse(const QString &path, const QString &reason, const QString &detail = {})
{
    throw FileError(u"Dosya açılamadı: %1\n%2"_s.arg(QDir::toNativeSeparators(path), reason), detail);
}

[[noreturn]] void failSave(const QString &path, const QString &reason, const QString &detail = {})
{
    throw FileError(u"Dosya kaydedilemedi: %1\n%2"_s.arg(QDir::toNativeSeparators(path), reason), detail);
}

// A connection of its own to one case file, removed again when the reader or writer is done.
class FileConnection
{
public:
    FileConnection(const QString &path, bool readOnly)
        : m_name(u"varzun-case-file-%1"_s.arg(++s_serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        m_opened = db.open();
        if (!m_opened)
            m_error = db.lastError().text();
    }
    ~FileConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    bool opened() const { return m_opened; }
    const QString &error() const { return m_error; }
    const QString &name() const { return m_name; }

    void exec(const QString &sql)
    {
        DbQuery q(m_name, sql);
        q.execSql();
    }
    // The first column of the first row of a query, as text ("" when there is no row).
    QString value(const QString &sql, const QString &column)
    {
        DbQuery q(m_name, sql);
        q.open();
        q.first();
        return q.eof() ? QString() : q.asText(column);
    }
    void transaction(bool begin)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!(begin ? db.transaction() : db.commit()))
            throw VarzunError(u"Veritabanı işlemi yapılamadı."_s, db.lastError().text());
    }

private:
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
    const qint64 muslim = row.asInt(u"muslim"_s), causedDeath = row.asInt(u"caused_death"_s),
                 adoptedIn = row.asInt(u"adopted_in"_s), givenAway = row.asInt(u"given_away"_s);
    if (!isBit(muslim) || !isBit(causedDeath) || !isBit(adoptedIn) || !isBit(givenAway))
        return std::nullopt;
    return HeirAnswers{muslim == 1, causedDeath == 1, adoptedIn == 1, givenAway == 1};
}

void writeAnswers(DbQuery &row, const HeirAnswers &answers)
{
    row.setValue(u"muslim"_s, answers.Musluman ? 1 : 0);
    row.setValue(u"caused_death"_s, answers.OlumSebep ? 1 : 0);
    row.setValue(u"adopted_in"_s, answers.EvAl ? 1 : 0);
    row.setValue(u"given_away"_s, answers.EvVer ? 1 : 0);
}

// An amount of the file: plain digits of at most twelve significant ones, kept without leading zeros.
QString digits(const QString &text, const QString &path)
{
    const Money::Reading amount = Money::readLiraDigits(text);
    if (!amount.isAmount())
        refuse(path, u"Dosyadaki tutarlardan biri geçersiz."_s, text.left(40));
    return amount.value().liraDigits();
}

// The heirs who died before the division (format 3), checked as far as the file alone tells: the
// persons they name must exist by then; links to dead persons and the like are the case's to refuse.
void readDeaths(FileConnection &c, const QString &path, CaseDocument &doc)
{
    qsizetype persons = doc.heirs.size();
    DbQuery deaths(c.name(), u"SELECT * FROM deaths ORDER BY position"_s);
    deaths.open();
    for (deaths.first(); !deaths.eof(); deaths.next()) {
        DeathDocument d;
        d.deceasedPerson = int(deaths.asInt(u"deceased_person"_s));
        d.ownPropertyDigits = digits(deaths.asText(u"own_property_digits"_s), path);
        const qint64 simultaneous = deaths.asInt(u"simultaneous"_s);
        const bool hasAnswer = !deaths.isNull(u"hicariye_answer"_s);
        const qint64 answer = deaths.asInt(u"hicariye_answer"_s);
        if (d.deceasedPerson < 1 || d.deceasedPerson > persons || !isBit(simultaneous) || (hasAnswer && !isBit(answer)))
            refuse(path, u"Dosyadaki %1. vefat kaydı geçersiz."_s.arg(doc.deaths.size() + 1));
        d.simultaneous = simultaneous == 1;
        if (hasAnswer)
            d.hicariyeAnswer = answer == 1;
        DbQuery heirs(c.name(), u"SELECT * FROM death_heirs WHERE death="_s + QString::number(deaths.asInt(u"position"_s)) +
                                    u" ORDER BY position"_s);
        heirs.open();
        QHash<qint64, int> counts;
        for (heirs.first(); !heirs.eof(); heirs.next()) {
            CaseHeir h;
            h.kind = heirs.asInt(u"kind"_s);
            const std::optional<HeirAnswers> answers = readAnswers(heirs);
            const qint64 person = heirs.asInt(u"person"_s);
            if (!HeirCatalogue::find(h.kind) || !answers || person < 0 || person > persons)
                refuse(path, u"Dosyadaki %1. vefatın mirasçılarından biri geçersiz."_s.arg(doc.deaths.size() + 1));
            const QString refusal = HeirAdmission::refusal(h.kind, [&counts](qint64 kind) { return counts.value(kind); });
            if (!refusal.isEmpty())
                refuse(path, u"Dosyadaki %1. vefatın mirasçı listesi kabul edilemez: %2"_s.arg(doc.deaths.size() + 1)
                                 .arg(refusal));
            ++counts[h.kind];
            h.answers = *answers;
            d.heirs << h;
            d.heirPersons << int(person);
        }
        persons += std::count(d.heirPersons.cbegin(), d.heirPersons.cend(), 0);
        doc.deaths << d;
    }
}

// The values of a file of format 1 or 2; format 1 had the estate alone, which becomes the gross
// estate with nothing taken out.
CaseDocument readCase(FileConnection &c, const QString &path, qint64 version)
{
    CaseDocument doc;
    DbQuery data(c.name(), u"SELECT * FROM case_data"_s);
    data.open();
    if (data.recordCount() != 1)
        refuse(path, damaged, u"case_data: %1 satır"_s.arg(data.recordCount()));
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
    qint64 view = 0, consent = 0;
    if (version >= 2) {
        settlement.funeralDigits = digits(data.asText(u"funeral_digits"_s), path);
        view = data.asInt(u"bequest_view"_s);
        consent = data.asInt(u"consent_mode"_s);
    }
    if (!isBit(method) || (mode != 1 && mode != 3) || !isBit(sex) || (hasAnswer && !isBit(answer)) || !isBit(view) ||
        consent < 0 || consent > 2)
        refuse(path, u"Dosyadaki hesap ayarları geçersiz."_s);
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
    int position = 0;
    for (heirs.first(); !heirs.eof(); heirs.next()) {
        ++position;
        CaseHeir h;
        h.kind = heirs.asInt(u"kind"_s);
        if (!HeirCatalogue::find(h.kind))
            refuse(path, u"Dosyadaki %1. varisin türü bilinmiyor (kod %2)."_s.arg(position).arg(h.kind));
        const std::optional<HeirAnswers> answers = readAnswers(heirs);
        if (!answers)
            refuse(path, u"Dosyadaki %1. varisin cevapları geçersiz (her cevap 0 veya 1 olmalı)."_s.arg(position));
        h.answers = *answers;
        h.fixed = heirs.asInt(u"fixed_share"_s);
        h.residuary = heirs.asInt(u"residuary_share"_s);
        h.radd = heirs.asInt(u"radd_share"_s);
        h.kindred = heirs.asInt(u"kindred_share"_s);
        h.denominator = heirs.asInt(u"denominator"_s);
        if (version >= 2) {
            const qint64 consents = heirs.asInt(u"consents"_s);
            if (!isBit(consents))
                refuse(path, u"Dosyadaki %1. varisin cevapları geçersiz (her cevap 0 veya 1 olmalı)."_s.arg(position));
            if (consents == 1 && settlement.consent == ConsentMode::Selected)
                settlement.consentingHeirs << position;
        }
        // The same rules as entering the heirs one after the other.
        const QString refusal = HeirAdmission::refusal(h.kind, [&counts](qint64 kind) { return counts.value(kind); });
        if (!refusal.isEmpty())
            refuse(path, u"Dosyadaki varis listesi kabul edilemez: %1"_s.arg(refusal));
        if (++counts[h.kind] > HeirAdmission::maxOfOneKind) {
            refuse(path, u"Dosyada bir türden %1 varisten fazlası var."_s.arg(HeirAdmission::maxOfOneKind));
        }
        doc.heirs << h;
    }
    if (version < 2)
        return doc;

    DbQuery creditors(c.name(), u"SELECT * FROM creditors ORDER BY position"_s);
    creditors.open();
    for (creditors.first(); !creditors.eof(); creditors.next())
        settlement.creditors << Creditor{creditors.asText(u"name"_s), digits(creditors.asText(u"amount_digits"_s), path)};
    DbQuery bequests(c.name(), u"SELECT * FROM bequests ORDER BY position"_s);
    bequests.open();
    for (bequests.first(); !bequests.eof(); bequests.next()) {
        Bequest b;
        b.beneficiary = bequests.asText(u"beneficiary"_s);
        b.heirId = bequests.asInt(u"heir_position"_s);
        if (b.heirId < 0 || b.heirId > doc.heirs.size())
            refuse(path, u"Dosyadaki bir vasiyet, listede olmayan bir mirasçıya yapılmış."_s);
        if (bequests.isNull(u"amount_digits"_s)) {
            b.numerator = bequests.asInt(u"numerator"_s);
            b.denominator = bequests.asInt(u"denominator"_s);
        } else {
            b.amountDigits = digits(bequests.asText(u"amount_digits"_s), path);
        }
        settlement.bequests << b;
    }
    try {
        Settlement::check(settlement);
    } catch (const VarzunError &e) {
        refuse(path, u"Dosyadaki bir vasiyet geçersiz."_s, e.message());
    }
    if (version >= 3)
        readDeaths(c, path, doc);
    return doc;
}

} // namespace

QString withSuffix(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + QString::fromUtf16(suffix) : path;
}

CaseDocument read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, u"Dosya bulunamadı."_s);
    if (info.isDir())
        refuse(path, u"Bu ad bir klasörün adı."_s);
    if (!info.isReadable())
        refuse(path, u"Dosyayı okuma izniniz yok."_s);
    if (info.size() == 0)
        refuse(path, notACaseFile);

    FileConnection c(path, true);
    if (!c.opened())
        refuse(path, notACaseFile, c.error());
    try {
        // The first statement tells whether the file is an SQLite database at all.
        if (c.value(u"PRAGMA application_id"_s, u"application_id"_s).toLongLong() != applicationId)
            refuse(path, notACaseFile);
    } catch (const FileError &) {
        throw;
    } catch (const VarzunError &e) {
        refuse(path, notACaseFile, e.detail());
    }
    try {
        const QString check = c.value(u"PRAGMA quick_check"_s, u"quick_check"_s);
        if (check != u"ok"_s)
            refuse(path, damaged, check);
        DbQuery stamp(c.name(), u"SELECT * FROM varzun_file"_s);
        stamp.open();
        stamp.first();
        if (stamp.eof())
            refuse(path, damaged, u"varzun_file: satır yok"_s);
        const qint64 version = stamp.asInt(u"format_version"_s);
        if (version > formatVersion) {
            refuse(path, u"Dosya, programın daha yeni bir sürümüyle kaydedilmiş (dosya biçimi %1; bu sürüm en çok "
                         u"%2 biçimini açabilir). Açmak için programın yeni sürümünü kurun."_s.arg(version).arg(
                             formatVersion));
        }
        if (version < 1)
            refuse(path, damaged, u"format_version %1"_s.arg(version));
        // Each older format is read by its own reader and brought up to the current one in memory.
        return readCase(c, path, version);
    } catch (const FileError &) {
        throw;
    } catch (const VarzunError &e) {
        refuse(path, damaged, e.detail());
    }
}

void write(const CaseDocument &document, const QString &path, const WriteHooks &hooks)
{
    const QFileInfo target(path);
    if (target.isDir())
        failSave(path, u"Bu ad bir klasörün adı."_s);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        failSave(path, u"Klasör bulunamadı."_s);

    // The temporary file's name is reserved by creating it empty: SQLite takes an empty file as a
    // new database.
    QTemporaryFile temporary(folder + u"/."_s + target.fileName() + u".XXXXXX"_s);
    temporary.setAutoRemove(true);
    if (!temporary.open())
        failSave(path,
                 QFileInfo(folder).isWritable() ? u"Dosya yazılamadı."_s : FileReplace::reasonFor(EACCES),
                 temporary.errorString());
    const QString temporaryPath = temporary.fileName();
    temporary.close();

    try {
        {
            FileConnection c(temporaryPath, false);
            if (!c.opened())
                failSave(path, u"Dosya yazılamadı."_s, c.error());
            c.exec(u"PRAGMA journal_mode=DELETE"_s);
            c.exec(u"PRAGMA application_id=%1"_s.arg(applicationId));
            c.exec(u"PRAGMA user_version=%1"_s.arg(formatVersion));
            c.transaction(true);
            for (const QString &sql : createStatements())
                c.exec(sql);

            DbQuery stamp(c.name(), u"SELECT * FROM varzun_file"_s);
            stamp.append();
            stamp.setValue(u"format_version"_s, formatVersion);
            stamp.setValue(u"program_version"_s, QStringLiteral(VARZUN_VERSION));
            stamp.setValue(u"saved_at"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
            stamp.post();

            DbQuery data(c.name(), u"SELECT * FROM case_data"_s);
            data.append();
            const Particulars &p = document.particulars;
            data.setValue(u"full_name"_s, notNull(p.AdiSoyadi));
            data.setValue(u"id_number"_s, notNull(p.TCno));
            data.setValue(u"parents"_s, notNull(p.AnneBabaAdi));
            data.setValue(u"birth_date"_s, notNull(p.DogumTarihi));
            data.setValue(u"death_date"_s, notNull(p.OlumTarihi));
            data.setValue(u"death_time"_s, notNull(p.OlumSaati));
            const SettlementInput &settlement = document.settlement;
            data.setValue(u"estate_digits"_s, notNull(settlement.grossDigits));
            data.setValue(u"funeral_digits"_s, notNull(settlement.funeralDigits));
            data.setValue(u"bequest_view"_s, settlement.view == BequestView::Imameyn ? 1 : 0);
            data.setValue(u"consent_mode"_s, int(settlement.consent));
            data.setValue(u"kindred_method"_s, document.method == Calculation::KindredMethod::EbuYusuf ? 1 : 0);
            data.setValue(u"mode"_s, int(document.mode));
            data.setValue(u"hicariye_answer"_s,
                          document.hicariyeAnswer ? QVariant(*document.hicariyeAnswer ? 1 : 0) : QVariant());
            data.setValue(u"deceased_sex"_s, document.deceasedSex);
            data.post();

            DbQuery heirs(c.name(), u"SELECT * FROM heirs"_s);
            int position = 0;
            for (const CaseHeir &h : document.heirs) {
                heirs.append();
                heirs.setValue(u"position"_s, ++position);
                heirs.setValue(u"kind"_s, h.kind);
                writeAnswers(heirs, h.answers);
                heirs.setValue(u"fixed_share"_s, h.fixed);
                heirs.setValue(u"residuary_share"_s, h.residuary);
                heirs.setValue(u"radd_share"_s, h.radd);
                heirs.setValue(u"kindred_share"_s, h.kindred);
                heirs.setValue(u"denominator"_s, h.denominator);
                heirs.setValue(u"consents"_s, settlement.consent == ConsentMode::Selected &&
                                                      settlement.consentingHeirs.contains(position)
                                                  ? 1
                                                  : 0);
                heirs.post();
            }
            DbQuery creditors(c.name(), u"SELECT * FROM creditors"_s);
            position = 0;
            for (const Creditor &cr : settlement.creditors) {
                creditors.append();
                creditors.setValue(u"position"_s, ++position);
                creditors.setValue(u"name"_s, notNull(cr.name));
                creditors.setValue(u"amount_digits"_s, notNull(cr.amountDigits));
                creditors.post();
            }
            DbQuery deaths(c.name(), u"SELECT * FROM deaths"_s);
            DbQuery deathHeirs(c.name(), u"SELECT * FROM death_heirs"_s);
            position = 0;
            for (const DeathDocument &d : document.deaths) {
                deaths.append();
                deaths.setValue(u"position"_s, ++position);
                deaths.setValue(u"deceased_person"_s, d.deceasedPerson);
                deaths.setValue(u"own_property_digits"_s, notNull(d.ownPropertyDigits));
                deaths.setValue(u"simultaneous"_s, d.simultaneous ? 1 : 0);
                deaths.setValue(u"hicariye_answer"_s, d.hicariyeAnswer ? QVariant(*d.hicariyeAnswer ? 1 : 0) : QVariant());
                deaths.post();
                for (qsizetype i = 0; i < d.heirs.size(); ++i) {
                    const CaseHeir &h = d.heirs[i];
                    deathHeirs.append();
                    deathHeirs.setValue(u"death"_s, position);
                    deathHeirs.setValue(u"position"_s, i + 1);
                    deathHeirs.setValue(u"kind"_s, h.kind);
                    writeAnswers(deathHeirs, h.answers);
                    deathHeirs.setValue(u"person"_s, d.heirPersons.value(i) > 0 ? QVariant(d.heirPersons[i]) : QVariant());
                    deathHeirs.post();
                }
            }
            DbQuery bequests(c.name(), u"SELECT * FROM bequests"_s);
            position = 0;
            for (const Bequest &b : settlement.bequests) {
                bequests.append();
                bequests.setValue(u"position"_s, ++position);
                bequests.setValue(u"beneficiary"_s, notNull(b.beneficiary));
                bequests.setValue(u"heir_position"_s, b.heirId > 0 ? QVariant(b.heirId) : QVariant());
                if (b.isFraction()) {
                    bequests.setValue(u"numerator"_s, b.numerator);
                    bequests.setValue(u"denominator"_s, b.denominator);
                } else {
                    bequests.setValue(u"amount_digits"_s, b.amountDigits);
                }
                bequests.post();
            }
            c.transaction(false);
        }

        if (hooks.beforeReplace)
            hooks.beforeReplace(temporaryPath);

        try {
            FileReplace::replace(temporaryPath, path);
        } catch (const VarzunError &e) {
            failSave(path, e.message(), e.detail());
        }
    } catch (const FileError &) {
        QFile::remove(temporaryPath);
        throw;
    } catch (const VarzunError &e) {
        // The database engine failed while writing: a full disk above all.
        QFile::remove(temporaryPath);
        failSave(path, u"Dosya yazılamadı."_s, e.fullText());
    }
}

} // namespace CaseFile
