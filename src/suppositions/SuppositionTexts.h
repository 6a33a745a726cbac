#pragma once

#include <QString>

// The Turkish texts of the divisions before an unborn child is born, while an heir is missing or
// with a hünsa heir: labels of the suppositions, the explanations, the notes and the refusals.
namespace SuppositionTexts {

// Labels of one supposition's parts; a table's name joins them.
QString unbornSons(int count);      // "cenin erkek ise", "cenin 2 erkek ise"
QString unbornDaughters(int count); // "cenin kız ise", "cenin 2 kız ise"
QString unbornChildren(int count);  // "cenin bir çocuk ise", "cenin 2 çocuk ise"
QString missingAlive(const QString &heir);
QString missingDead(const QString &heir);
QString hunsaMale(const QString &heir);
QString hunsaFemale(const QString &heir);
// The name of the table when nothing is supposed any more.
QString finalDivision();

// Why an heir receives what he receives now.
QString sameInEvery(const QString &heir, const QString &share);
QString nothingInAny(const QString &heir);
QString excludedInSome(const QString &heir, const QString &where);
QString leastOf(const QString &heir, const QString &results, const QString &least);
QString missingHeld(const QString &heir, const QString &ifAlive);
QString guarantor(const QString &heir);
QString hanifeHunsa(const QString &heir, const QString &male, const QString &female, const QString &least,
                    bool asFemale);
QString hanifeOther(const QString &heir, bool asFemale, const QString &share, const QString &otherShare);
QString hanifeSeveral(const QString &supposition);
QString average(const QString &imam, const QString &heir, const QString &sum, int count, const QString &result);
QString yusufClass(const QString &className, const QString &classShare, const QString &heir, const QString &share);
QString imamMuhammed();
QString imamEbuYusuf();

// About the whole case.
QString unbornOne(const QString &reserve);
QString unbornMany(int count, const QString &reserve);
QString missingReserve(const QString &reserve);
QString viewHanife();
QString viewYusuf();
QString viewMuhammed();
QString maternalHunsa(const QString &heir);
QString nobodyInherits();
QString born(int sons, int daughters);
QString stillborn();
QString returned(const QString &heir);
QString judgedDead(const QString &heir);

// The change an outcome brings.
QString receivesMore(const QString &heir, const QString &share);
QString givesBack(const QString &heir, const QString &share);
QString noChange(const QString &heir);
QString childReceives(const QString &child, const QString &share);
QString stillHeld(const QString &reserve);
QString reserveToTreasury();

// Refusals.
QString unknownKind(qint64 kind);
QString notAPair(const QString &heir);
QString unbornKind();
QString reservedCount();
QString birthWithoutUnborn();
QString birthSize(int most);
QString fateWithoutMissing(const QString &heir);
QString tooManyMissing(int most);
QString tooManyHunsa(int most);
QString notSameCase();

} // namespace SuppositionTexts
