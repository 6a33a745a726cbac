/*
 * Builds the words the GEDCOM reader and writer show the user, each through
 * QCoreApplication::translate in the "GedcomTexts" context with Turkish source text, so a
 * translation can replace the wording without touching the callers. Numbers in messages go through
 * count, which groups thousands with dots in Turkish and hands other languages to
 * ProgramLanguage::grouped. readFailed and writeFailed give the head line naming the file and put
 * the reason after a line break. The other functions give those reasons, or the warnings listed
 * after an import, one message each.
 */
#include "GedcomTexts.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

#include <QDir>

using namespace Qt::StringLiterals;

namespace GedcomTexts {

namespace {

// A count with thousands: 12345 → "12.345" (in English "12,345").
QString count(qint64 n)
{
    // Only Turkish gets the dot grouping built here; any other language uses the program's own
    // grouping for that language.
    if (ProgramLanguage::current() != ProgramLanguage::Language::Turkish)
        return ProgramLanguage::grouped(n);
    QString digits = QString::number(n);
    // Dots are inserted from the right in steps of three, so each insertion leaves the positions
    // still to visit unchanged: "12345" gets a dot at 2 to give "12.345", and the loop ends at i =
    // -1. The minus check keeps a dot from following the sign: "-123" has i = 1 with '-' before
    // it, so it stays "-123".
    for (qsizetype i = digits.size() - 3; i > 0 && digits[i - 1] != u'-'; i -= 3)
        digits.insert(i, u'.');
    return digits;
}

} // namespace

// The file name is shown with the platform's separators; an empty name gives the head line without
// a name.
QString readFailed(const QString &fileName, int line, const QString &reason)
{
    const QString head = fileName.isEmpty() ? QCoreApplication::translate("GedcomTexts", "GEDCOM dosyası açılamadı.")
                                            : QCoreApplication::translate("GedcomTexts", "GEDCOM dosyası açılamadı: %1")
                                                  .arg(QDir::toNativeSeparators(fileName));
    return head + u'\n' +
           (line > 0 ? QCoreApplication::translate("GedcomTexts", "%1. satır: %2").arg(count(line), reason) : reason);
}

QString writeFailed(const QString &fileName, const QString &reason)
{
    const QString head = fileName.isEmpty()
                             ? QCoreApplication::translate("GedcomTexts", "GEDCOM dosyası kaydedilemedi.")
                             : QCoreApplication::translate("GedcomTexts", "GEDCOM dosyası kaydedilemedi: %1")
                                   .arg(QDir::toNativeSeparators(fileName));
    return head + u'\n' + reason;
}

// Three cases: with neither a name nor an identifier only the number is left ("3 numaralı kişi");
// with a name alone just the name; with both the identifier follows in brackets, as in "Ali Veli
// (@I1@)".
QString personLabel(const QString &name, const QString &xref, int id)
{
    if (name.isEmpty() && xref.isEmpty())
        return QCoreApplication::translate("GedcomTexts", "%1 numaralı kişi").arg(id);
    if (xref.isEmpty())
        return name;
    return name.isEmpty() ? xref : u"%1 (%2)"_s.arg(name, xref);
}

QString unreadable()
{
    return QCoreApplication::translate("GedcomTexts", "Dosya okunamadı.");
}

QString tooLarge(qsizetype bytes)
{
    // The bound is rounded up to whole megabytes, (bytes + 2^20 − 1) >> 20: 128 << 20 bytes gives
    // 128, and a bound of 1 byte gives 1 rather than 0.
    return QCoreApplication::translate("GedcomTexts", "Dosya çok büyük; en çok %1 MB okunur.")
        .arg(count((bytes + (1 << 20) - 1) >> 20));
}

QString notGedcom()
{
    return QCoreApplication::translate("GedcomTexts",
                                       "Bu dosya bir GEDCOM dosyası değil: ilk satırı \"0 HEAD\" olmalı.");
}

QString unsupportedCharset(const QString &declared)
{
    return QCoreApplication::translate(
               "GedcomTexts",
               "Dosyanın karakter kümesi (%1) okunamıyor. Soy ağacı programınızda dosyayı UTF-8 (Unicode) olarak "
               "yeniden dışa aktarın.")
        .arg(declared);
}

QString badLevel()
{
    return QCoreApplication::translate("GedcomTexts", "Satırın başında seviye numarası yok ya da geçersiz.");
}

// Both levels are run through count, so a very deep level reads with thousands grouped like the
// other numbers.
QString levelJump(int level, int previous)
{
    return QCoreApplication::translate("GedcomTexts",
                                       "Seviye %1, bir önceki satırın seviyesinden (%2) birden çok büyük.")
        .arg(count(level), count(previous));
}

QString missingTag()
{
    return QCoreApplication::translate("GedcomTexts", "Satırda etiket yok.");
}

QString badTag(const QString &tag)
{
    return QCoreApplication::translate("GedcomTexts", "Etiket geçersiz: \"%1\".").arg(tag);
}

QString badXref(const QString &xref)
{
    return QCoreApplication::translate("GedcomTexts", "Kayıt numarası geçersiz: \"%1\".").arg(xref);
}

QString lineTooLong(qsizetype bytes)
{
    return QCoreApplication::translate("GedcomTexts", "Satır çok uzun (en çok %1 bayt).").arg(count(bytes));
}

QString valueTooLong(qsizetype bytes)
{
    return QCoreApplication::translate("GedcomTexts", "Bilgi çok uzun (en çok %1 bayt).").arg(count(bytes));
}

QString tooManyRecords(int records)
{
    return QCoreApplication::translate("GedcomTexts", "Dosyada çok fazla kayıt var (en çok %1).").arg(count(records));
}

QString recordTooLarge(int lines)
{
    return QCoreApplication::translate("GedcomTexts", "Kayıt çok büyük (en çok %1 satır).").arg(count(lines));
}

QString duplicateRecord(const QString &xref, int firstLine)
{
    return QCoreApplication::translate("GedcomTexts", "%1 kaydı ikinci kez tanımlanmış (ilki %2. satırda).")
        .arg(xref, count(firstLine));
}

QString missingRecord(const QString &xref)
{
    return QCoreApplication::translate("GedcomTexts", "%1 kaydı dosyada yok.").arg(xref);
}

// expectedKind is one of the words from kindPerson, kindFamily or kindNote, so it is translated
// with them.
QString wrongRecord(const QString &xref, const QString &expectedKind)
{
    return QCoreApplication::translate("GedcomTexts", "%1 bir %2 kaydı değil.").arg(xref, expectedKind);
}

QString kindPerson()
{
    return QCoreApplication::translate("GedcomTexts", "kişi");
}

QString kindFamily()
{
    return QCoreApplication::translate("GedcomTexts", "aile");
}

QString kindNote()
{
    return QCoreApplication::translate("GedcomTexts", "not");
}

QString selfMarriage(const QString &person)
{
    return QCoreApplication::translate("GedcomTexts", "%1 kendisiyle evli gösterilmiş.").arg(person);
}

// chain arrives already joined; the writer joins person labels with " → ", each one the child of
// the next.
QString ancestryCycle(const QString &chain)
{
    return QCoreApplication::translate(
               "GedcomTexts", "Soy döngüsü: bir kişi kendi atası görünüyor: %1 (her biri bir sonrakinin çocuğu).")
        .arg(chain);
}

QString truncated()
{
    return QCoreApplication::translate("GedcomTexts", "Dosya yarım kalmış görünüyor: sonundaki \"0 TRLR\" satırı yok.");
}

QString invalidFamily(const QString &reason)
{
    return QCoreApplication::translate("GedcomTexts", "Aile GEDCOM olarak yazılamadı: %1").arg(reason);
}

QString tieToNobody(int id)
{
    return QCoreApplication::translate("GedcomTexts", "%1 numaralı kişi ailede yok, ama bir bağda geçiyor.").arg(id);
}

QString duplicatePerson(int id)
{
    return QCoreApplication::translate("GedcomTexts", "%1 numarası iki kişiye verilmiş.").arg(id);
}

// topTags is a list of tags the caller has already made; only the count is formatted here.
QString ignoredTags(int n, const QString &topTags)
{
    return QCoreApplication::translate("GedcomTexts", "Varzun'un kullanmadığı %1 bilgi atlandı (%2).")
        .arg(count(n), topTags);
}

QString invalidCharacters(int values, const QString &charset)
{
    // The replacement character is written into the message itself so the user sees the same mark
    // that stands in the values.
    return QCoreApplication::translate(
               "GedcomTexts", "%1 bilgide %2 karakter kümesine uymayan baytlar vardı; yerlerine \"\uFFFD\" kondu.")
        .arg(count(values), charset);
}

QString charsetGuessed(const QString &charset)
{
    return QCoreApplication::translate("GedcomTexts", "Dosya karakter kümesini belirtmiyor; %1 olarak okundu.")
        .arg(charset);
}

QString unreadableDates(int n)
{
    return QCoreApplication::translate(
               "GedcomTexts", "%1 tarih okunamadı ya da yalnız yazıyla verilmiş; bu tarihler bilinmiyor sayıldı.")
        .arg(count(n));
}

QString droppedTies(int n)
{
    return QCoreApplication::translate(
               "GedcomTexts", "%1 çocuk bağı (koruyucu aile, üvey ebeveyn, vasi gibi) ana-baba bağı sayılmadı.")
        .arg(count(n));
}

QString unknownRelations(int n)
{
    return QCoreApplication::translate("GedcomTexts", "%1 çocuk bağının türü tanınmadı; kan bağı sayıldı.")
        .arg(count(n));
}

QString extraPartners(int n)
{
    return QCoreApplication::translate("GedcomTexts",
                                       "%1 aile kaydında birden çok koca ya da karı vardı; yalnız ilki alındı.")
        .arg(count(n));
}

QString buriedWithoutDeath(int n)
{
    return QCoreApplication::translate(
               "GedcomTexts",
               "Ölüm kaydı olmayan ama defin kaydı olan %1 kişi, ölüm tarihi bilinmeden vefat etmiş sayıldı.")
        .arg(count(n));
}

QString unreadableOwnTags(int n)
{
    return QCoreApplication::translate("GedcomTexts", "Varzun'a özgü %1 bilgi okunamadı ve atlandı.").arg(count(n));
}

// The tag named here is the one in GedcomTags::personNumber; the two must change together.
QString numbersIgnored()
{
    return QCoreApplication::translate(
        "GedcomTexts", "Kişi numaraları (_KISINO) eksik ya da çakışıyordu; kişiler dosyadaki sıraya göre yeniden "
                       "numaralandı.");
}

} // namespace GedcomTexts
