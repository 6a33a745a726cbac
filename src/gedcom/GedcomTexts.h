#pragma once

#include <QString>

// What the GEDCOM reader and writer say to the user, in one place so that tests compare against the
// same words.
namespace GedcomTexts {

// "GEDCOM dosyası açılamadı: <file>" and, after a line break, the reason ("12. satır: ...").
QString readFailed(const QString &fileName, int line, const QString &reason);
QString writeFailed(const QString &fileName, const QString &reason);
// A person as messages name him: "Ali Veli (@I1@)", "3 numaralı kişi" when he has neither.
QString personLabel(const QString &name, const QString &xref, int id);

QString unreadable();
QString tooLarge(qsizetype bytes);
QString notGedcom();
QString unsupportedCharset(const QString &declared);
QString badLevel();
QString levelJump(int level, int previous);
QString missingTag();
QString badTag(const QString &tag);
QString badXref(const QString &xref);
QString lineTooLong(qsizetype bytes);
QString valueTooLong(qsizetype bytes);
QString tooManyRecords(int records);
QString recordTooLarge(int lines);
QString duplicateRecord(const QString &xref, int firstLine);
QString missingRecord(const QString &xref);
QString wrongRecord(const QString &xref, const QString &expectedKind);
QString kindPerson();
QString kindFamily();
QString kindNote();
QString selfMarriage(const QString &person);
QString ancestryCycle(const QString &chain);
QString truncated();
QString invalidFamily(const QString &reason);
QString tieToNobody(int id);
QString duplicatePerson(int id);

// Warnings after a file was read.
QString ignoredTags(int count, const QString &topTags);
QString invalidCharacters(int values, const QString &charset);
QString charsetGuessed(const QString &charset);
QString unreadableDates(int count);
QString droppedTies(int count);
QString unknownRelations(int count);
QString extraPartners(int count);
QString buriedWithoutDeath(int count);
QString unreadableOwnTags(int count);
QString numbersIgnored();

} // namespace GedcomTexts
