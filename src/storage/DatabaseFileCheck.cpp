/*
 * Finds out why a database file cannot be used, first from plain reads of its size and 100-byte
 * header, then from SQLite result codes, and turns each finding into one message for the user.
 * fromHeader checks the size itself, asks markOf for the header and its application_id mark, and
 * compares that mark with Schema::applicationId. fromEngineCode maps the code of a failed
 * statement. isWritable checks the file, its folder and any journal beside it. message builds the
 * what-is-wrong and way-out text for each Problem, and busyMessage covers a file that is held
 * while the program works with it.
 */
#include "DatabaseFileCheck.h"

#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace DatabaseFileCheck {

namespace {

// The first 16 bytes of every SQLite 3 file; the mark is the big-endian word at offset 68.
constexpr char sqliteMagic[] = "SQLite format 3";
// The SQLite database header is 100 bytes long, so a shorter file cannot hold the mark at offset
// 68.
constexpr int headerSize = 100;
constexpr int applicationIdOffset = 68;

} // namespace

// detail is written only on failure; on success the caller's text is left as it was.
std::optional<qint32> markOf(const QString &path, QString &detail)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        detail = file.errorString();
        return std::nullopt;
    }
    const QByteArray header = file.read(headerSize);
    // sizeof counts the terminating NUL, so all 16 bytes of the header string, NUL included, must
    // match.
    if (header.size() < headerSize || !header.startsWith(QByteArray(sqliteMagic, sizeof sqliteMagic))) {
        // Only the first 16 bytes are shown, as space-separated hex pairs, so the user sees how
        // the file begins without binary noise.
        detail = QCoreApplication::translate("Storage",
                                             "Dosya bir SQLite veritabanı başlığıyla başlamıyor (ilk baytlar: %1).")
                     .arg(QString::fromLatin1(header.left(16).toHex(' ')));
        return std::nullopt;
    }
    // qFromBigEndian reads the four bytes at offset 68 in the file's byte order, whatever the
    // host's order is.
    return qFromBigEndian<qint32>(header.constData() + applicationIdOffset);
}

Problem fromHeader(const QString &path, QString &detail)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        detail = file.errorString();
        return Problem::Unreadable;
    }
    // A 0-byte file is caught here as Empty. Otherwise the header read would call it NotDatabase
    // for being shorter than 100 bytes.
    if (file.size() == 0) {
        detail = QCoreApplication::translate("Storage", "Dosya boyutu: 0 bayt");
        return Problem::Empty;
    }
    // The file is closed before markOf opens it again by path, so it is never held open twice.
    file.close();
    const std::optional<qint32> mark = markOf(path, detail);
    if (!mark)
        return Problem::NotDatabase;
    // A mark of 0 is SQLite's default when no application_id was ever set, so it passes along with
    // the program's own mark. Any other value gives Foreign, with both numbers in detail.
    if (*mark != 0 && *mark != Schema::applicationId) {
        detail = QCoreApplication::translate("Storage", "application_id: %1 (bu programınki %2)")
                     .arg(*mark)
                     .arg(Schema::applicationId);
        return Problem::Foreign;
    }
    return Problem::None;
}

// Every blocked path is collected rather than stopping at the first, so detail lists all of them,
// joined by commas, in native form.
bool isWritable(const QString &path, QString &detail)
{
    const QFileInfo file(path);
    QStringList blocked;
    if (!file.isWritable())
        blocked << path;
    // The folder must be writable because SQLite creates its journal files beside the database.
    if (!QFileInfo(file.absolutePath()).isWritable())
        blocked << file.absolutePath();
    // Journals left behind without write permission make SQLite open the file read-only.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        const QFileInfo journal(path + suffix);
        if (journal.exists() && !journal.isWritable())
            blocked << journal.filePath();
    }
    if (blocked.isEmpty())
        return true;
    QStringList shown;
    for (const QString &p : std::as_const(blocked))
        shown << QDir::toNativeSeparators(p);
    detail = u"Yazma izni yok: %1"_s.arg(shown.join(u", "_s));
    return false;
}

// Extended result codes keep the primary code in the low byte, so masking counts them too; for
// example, 517 & 0xff is 5 and counts as busy.
bool isBusy(int engineCode)
{
    const int primary = engineCode & 0xff;
    return primary == 5 /* SQLITE_BUSY */ || primary == 6 /* SQLITE_LOCKED */;
}

// Any code that is neither busy nor read-only falls through to NotDatabase, including a code of 0
// from a driver text that was not a number.
Problem fromEngineCode(int code)
{
    if (isBusy(code))
        return Problem::Locked;
    if ((code & 0xff) == 8) // SQLITE_READONLY
        return Problem::ReadOnly;
    return Problem::NotDatabase;
}

QString busyMessage(const QString &path)
{
    return QCoreApplication::translate(
               "Storage",
               "Veritabanı dosyası şu anda başka bir program tarafından kullanılıyor:\n%1\n\n"
               "Dosyayı bir yedekleme ya da eşitleme programı tutuyor olabilir. O program işini bitirdiğinde ya da "
               "kapatıldığında işlemi yeniden deneyin; girdiğiniz bilgiler kaybolmadı.")
        .arg(QDir::toNativeSeparators(path));
}

// Each message has the same three parts: the native path, what is wrong, and the way out. reset is
// the default way out; only Unreadable, ReadOnly, NotCreated and Locked set their own.
QString message(Problem problem, const QString &path)
{
    const QString reset = QCoreApplication::translate(
        "Storage", "Boş bir veritabanıyla başlamak için Ayarlar menüsünden \"Programı Sıfırla\" komutunu "
                   "seçin: bu dosya silinmez, yanında \"Varzun4.mdb.bozuk-TARİH\" adıyla saklanır.");
    const QString permission = QCoreApplication::translate(
        "Storage", "Dosyanın ve bulunduğu klasörün izinlerini düzeltip programı yeniden başlatın.");
    QString what;
    QString way = reset;
    switch (problem) {
    case Problem::None:
        // None has no message, so callers get an empty string.
        return {};
    case Problem::Empty:
        what = QCoreApplication::translate("Storage", "Dosya boş (0 bayt); içinde programın verileri yok.");
        break;
    case Problem::NotDatabase:
        what = QCoreApplication::translate("Storage", "Dosya bozuk ya da bir veritabanı dosyası değil.");
        break;
    case Problem::Foreign:
        what = QCoreApplication::translate("Storage",
                                           "Dosya bu programın veritabanı değil; başka bir programa ait olabilir.");
        break;
    case Problem::Damaged:
        what = QCoreApplication::translate(
            "Storage", "Dosya bu programın veritabanı, ancak bozuk: tablolarında eksik ya da okunamayan yerler var.");
        break;
    case Problem::Altered:
        what = QCoreApplication::translate(
            "Storage",
            "Dosya bu programın veritabanı, ancak başka bir programla değiştirilmiş: içinde programın "
            "yazmadığı görünümler, tetikleyiciler, dizinler, tablolar ya da sütunlar var. Güvenli olmadığı için "
            "açılmadı.");
        break;
    case Problem::Unreadable:
        what = QCoreApplication::translate("Storage", "Dosya okunamıyor: okuma izni yok.");
        way = permission;
        break;
    case Problem::ReadOnly:
        what = QCoreApplication::translate("Storage", "Dosya salt okunur: program içine yazamıyor.");
        // A read-only file may be mended by permissions or by starting afresh, so both ways are
        // shown, separated by a blank line.
        way = permission + u"\n\n"_s + reset;
        break;
    case Problem::NotCreated:
        what = QCoreApplication::translate("Storage",
                                           "Dosya oluşturulamadı: veri klasörüne yazılamıyor ya da diskte yer yok.");
        way = QCoreApplication::translate(
            "Storage", "Veri klasörünün izinlerini ve diskteki boş yeri denetleyip programı yeniden başlatın.");
        break;
    case Problem::Locked:
        what = QCoreApplication::translate("Storage", "Dosya şu anda başka bir program tarafından kullanılıyor.");
        way = QCoreApplication::translate("Storage", "Dosyayı kullanan programı kapatıp bu programı yeniden başlatın.");
        break;
    }
    return QCoreApplication::translate("Storage", "Veritabanı dosyası kullanılamıyor:\n%1\n\n%2\n\n%3\n\n"
                                                  "Sorun giderilene kadar hesaplama komutları kapalıdır.")
        .arg(QDir::toNativeSeparators(path), what, way);
}

} // namespace DatabaseFileCheck
