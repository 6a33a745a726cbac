#pragma once

#include "CivilCodeShares.h"

#include <QString>
#include <QStringList>

// The Civil Code division's Turkish texts in one place: the explanation of each share (the article, the
// rank, the branch it came down) and the notes, so that tests compare against the same wording.
namespace CivilCodeTexts {

// "3/16", in the language's digits, of any size.
QString fraction(const ExactFraction &f);
// "birinci", "ikinci", ... "onuncu"; "12." beyond.
QString ordinal(int n);

// A person as the texts name him: his name, or "5 numaralı kişi".
QString personName(const Person *person, int id);
// The same with the genitive ending by Turkish vowel harmony: "Ayşe'nin", "Hasan'ın", "5 numaralı kişinin".
QString genitive(const Person *person, int id);
// A common noun with the genitive ending: "babası" → "babasının".
QString genitiveOfWord(const QString &word);

// How a person stands to the one above him: "oğlu", "kızı", "çocuğu", "evlatlığı".
QString childWord(Sex sex, ParentTieKind kind);
// "babası", "annesi", "ebeveyni".
QString parentWord(Sex sex);
// "babasının annesi" and the like: a grandparent on the side of the parent named by `parentRelation`.
QString grandparentWord(const QString &parentRelation, Sex grandparentSex);
// The side a parent stands for: "baba", "ana", "bir ebeveyn".
QString sideWord(Sex parentSex);

// How a person left his place to his descendants.
enum class Gone
{
    DiedBefore,        // "vefat eden"
    PresumedDead,      // "ölmüş sayılan"
    DeathOrderUnknown, // "ölüm sırası bilinmeyen"
    Unworthy           // "mirastan yoksun"
};
QString goneWord(Gone gone);

// One step of a branch: the relation word to the one above, the person, and how he left his place.
struct Step
{
    QString relation;
    QString genitiveName;
    Gone gone = Gone::DiedBefore;
};

// A blood relative's part: "TMK 495: birinci zümre, ikinci derece mirasçı; vefat eden kızı Ayşe'nin
// yerine (halefiyet)", or, taking in his own right, "TMK 495: birinci zümre, birinci derece mirasçı;
// murisin kızı". `laterDeceased` is empty for the case's deceased and a later deceased's genitive name
// otherwise; `ownRelation` the heir's relation when `steps` is empty.
QString bloodPart(const QString &articles, CivilCode::Role role, int degree, const QString &laterDeceased,
                  const QString &ownRelation, const QList<Step> &steps, bool spouseRestricted);

// The rank beside which the spouse takes.
enum class SpouseBeside
{
    Descendants,
    Parents,
    Grandparents,
    Nobody
};
// The spouse's part; `shared` when several spouses share it.
QString spousePart(SpouseBeside beside, bool shared);
QString statePart();
// "Ali'nin mirasından (muristen sonra vefat etti): " before a share that came through a later death.
QString throughLaterDeath(const QString &genitiveName);
// An explanation with its fraction, where a share came in several ways: "… (1/4)".
QString withFraction(const QString &explanation, const ExactFraction &share);
// The ways a share came, one after another.
QString joinParts(const QStringList &parts);
// "Ali'nin mirasında: " before a later division's note.
QString inLaterDivision(const QString &genitiveName);

// Notes.
QString placeholderNote(const QStringList &names);
QString unworthyNote(const QString &name, const QString &ofDeceased);
QString deathOrderNote(const QString &name, const QString &deceasedName);
QString outsideMarriageNote(const QString &child, const QString &father);
QString religionNote(const QStringList &names);
QString unbornNote(const QString &name);
QString posthumousNote(const QString &name, const QString &ofDeceased);
QString missingPersonNote(const QString &name);
QString missingAncestorNote(const QString &ofDeceased, const QString &relation);
// A whole side without heirs: its part goes over to the other side.
QString sidePassedNote(const QString &article, const QString &emptySide, const QString &otherSide);
// A grandparent's branch without heirs: his part stays on his side.
QString grandparentPassedNote(const QString &relation, const QString &genitiveName, bool spouseRestricted);
QString severalSpousesNote(const QStringList &names);
QString stateNote();
QString bequestNote(const ExactFraction &reserved, const ExactFraction &disposable);
QString keptByLaterDeceasedNote(const QString &name);
// Heirs whose rows the lists gave and no tie of the family says: the Code cannot place them.
QString listedNote(const QStringList &names);
// What the comparison's amounts divide: the estate after the funeral costs and the debts.
QString amountsNote(const QString &net);

} // namespace CivilCodeTexts
