#include "GedcomTexts.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace GedcomTexts {

namespace {

// A count with Turkish thousands: 12345 → "12.345".
QString count(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype i = digits.size() - 3; i > 0 && digits[i - 1] != u'-'; i -= 3)
        digits.insert(i, u'.');
    return digits;
}

} // namespace

QString readFailed(const QString &fileName, int line, const QString &reason)
{
    const QString head = fileName.isEmpty() ? u"GEDCOM dosyası açılamadı."_s
                                            : u"GEDCOM dosyası açılamadı: %1"_s.arg(QDir::toNativeSeparators(fileName));
    return head + u'\n' + (line > 0 ? u"%1. satır: %2"_s.arg(count(line), reason) : reason);
}

QString writeFailed(const QString &fileName, const QString &reason)
{
    const QString head = fileName.isEmpty()
                             ? u"GEDCOM dosyası kaydedilemedi."_s
                             : u"GEDCOM dosyası kaydedilemedi: %1"_s.arg(QDir::toNativeSeparators(fileName));
    return head + u'\n' + reason;
}

QString personLabel(const QString &name, const QString &xref, int id)
{
    if (name.isEmpty() && xref.isEmpty())
        return u"%1 numaralı kişi"_s.arg(id);
    if (xref.isEmpty())
        return name;
    return name.isEmpty() ? xref : u"%1 (%2)"_s.arg(name, xref);
}

QString unreadable()
{
    return u"Dosya okunamadı."_s;
}

QString tooLarge(qsizetype bytes)
{
    return u"Dosya çok büyük; en çok %1 MB okunur."_s.arg(count((bytes + (1 << 20) - 1) >> 20));
}

QString notGedcom()
{
    return u"Bu dosya bir GEDCOM dosyası değil: ilk satırı \"0 HEAD\" olmalı."_s;
}

QString unsupportedCharset(const QString &declared)
{
    return u"Dosyanın karakter kümesi (%1) okunamıyor. Soy ağacı programınızda dosyayı UTF-8 (Unicode) olarak "
           u"yeniden dışa aktarın."_s.arg(declared);
}

QString badLevel()
{
    return u"Satırın başında seviye numarası yok ya da geçersiz."_s;
}

QString levelJump(int level, int previous)
{
    return u"Seviye %1, bir önceki satırın seviyesinden (%2) birden çok büyük."_s.arg(level).arg(previous);
}

QString missingTag()
{
    return u"Satırda etiket yok."_s;
}

QString badTag(const QString &tag)
{
    return u"Etiket geçersiz: \"%1\"."_s.arg(tag);
}

QString badXref(const QString &xref)
{
    return u"Kayıt numarası geçersiz: \"%1\"."_s.arg(xref);
}

QString lineTooLong(qsizetype bytes)
{
    return u"Satır çok uzun (en çok %1 bayt)."_s.arg(count(bytes));
}

QString valueTooLong(qsizetype bytes)
{
    return u"Bilgi çok uzun (en çok %1 bayt)."_s.arg(count(bytes));
}

QString tooManyRecords(int records)
{
    return u"Dosyada çok fazla kayıt var (en çok %1)."_s.arg(count(records));
}

QString recordTooLarge(int lines)
{
    return u"Kayıt çok büyük (en çok %1 satır)."_s.arg(count(lines));
}

QString duplicateRecord(const QString &xref, int firstLine)
{
    return u"%1 kaydı ikinci kez tanımlanmış (ilki %2. satırda)."_s.arg(xref, count(firstLine));
}

QString missingRecord(const QString &xref)
{
    return u"%1 kaydı dosyada yok."_s.arg(xref);
}

QString wrongRecord(const QString &xref, const QString &expectedKind)
{
    return u"%1 bir %2 kaydı değil."_s.arg(xref, expectedKind);
}

QString kindPerson()
{
    return u"kişi"_s;
}

QString kindFamily()
{
    return u"aile"_s;
}

QString kindNote()
{
    return u"not"_s;
}

QString selfMarriage(const QString &person)
{
    return u"%1 kendisiyle evli gösterilmiş."_s.arg(person);
}

QString ancestryCycle(const QString &chain)
{
    return u"Soy döngüsü: bir kişi kendi atası görünüyor: %1 (her biri bir sonrakinin çocuğu)."_s.arg(chain);
}

QString truncated()
{
    return u"Dosya yarım kalmış görünüyor: sonundaki \"0 TRLR\" satırı yok."_s;
}

QString invalidFamily(const QString &reason)
{
    return u"Aile GEDCOM olarak yazılamadı: %1"_s.arg(reason);
}

QString tieToNobody(int id)
{
    return u"%1 numaralı kişi ailede yok, ama bir bağda geçiyor."_s.arg(id);
}

QString duplicatePerson(int id)
{
    return u"%1 numarası iki kişiye verilmiş."_s.arg(id);
}

QString ignoredTags(int n, const QString &topTags)
{
    return u"Varzun'un kullanmadığı %1 bilgi atlandı (%2)."_s.arg(count(n), topTags);
}

QString invalidCharacters(int values, const QString &charset)
{
    return u"%1 bilgide %2 karakter kümesine uymayan baytlar vardı; yerlerine \"\uFFFD\" kondu."_s.arg(count(values),
                                                                                                       charset);
}

QString charsetGuessed(const QString &charset)
{
    return u"Dosya karakter kümesini belirtmiyor; %1 olarak okundu."_s.arg(charset);
}

QString unreadableDates(int n)
{
    return u"%1 tarih okunamadı ya da yalnız yazıyla verilmiş; bu tarihler bilinmiyor sayıldı."_s.arg(count(n));
}

QString droppedTies(int n)
{
    return u"%1 çocuk bağı (koruyucu aile, üvey ebeveyn, vasi gibi) ana-baba bağı sayılmadı."_s.arg(count(n));
}

QString unknownRelations(int n)
{
    return u"%1 çocuk bağının türü tanınmadı; kan bağı sayıldı."_s.arg(count(n));
}

QString extraPartners(int n)
{
    return u"%1 aile kaydında birden çok koca ya da karı vardı; yalnız ilki alındı."_s.arg(count(n));
}

QString buriedWithoutDeath(int n)
{
    return u"Ölüm kaydı olmayan ama defin kaydı olan %1 kişi, ölüm tarihi bilinmeden vefat etmiş sayıldı."_s.arg(
        count(n));
}

QString unreadableOwnTags(int n)
{
    return u"Varzun'a özgü %1 bilgi okunamadı ve atlandı."_s.arg(count(n));
}

QString numbersIgnored()
{
    return u"Kişi numaraları (_KISINO) eksik ya da çakışıyordu; kişiler dosyadaki sıraya göre yeniden "
           u"numaralandı."_s;
}

} // namespace GedcomTexts
