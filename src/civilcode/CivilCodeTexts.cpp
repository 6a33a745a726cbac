/*
 * Builds the wording of the Civil Code comparison: fractions and ordinals in the program
 * language's digits, person names with their genitive, the relation words, the explanation of each
 * blood, spouse or state share, and the notes. Every text goes through QCoreApplication::translate
 * in the "CivilCodeTexts" context when it is asked for, so a language change shows on the next
 * call. The Turkish genitive is made here by vowel harmony (harmonyVowel feeds genitiveEnding),
 * and genitiveOfWord gives English and Arabic their own forms. bloodPart builds a share's sentence
 * from the article text, a rank from rankName, an ordinal degree and a chain of Step values whose
 * verbs come from goneWord.
 */
#include "CivilCodeTexts.h"

#include "family/PersonNames.h"
#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace CivilCodeTexts {

namespace {

// The vowel of the genitive ending that follows a word's last vowel (Turkish vowel harmony):
// a ı → ı, e i → i, o u → u, ö ü → ü; the circumflexed letters of loanwords as their plain ones.
QChar harmonyVowel(QChar c)
{
    // Each set holds the lower and upper case of its class; capital 'I' is in the back set and
    // dotted 'İ' in the front set. Any other character, such as a consonant, digit, space or
    // apostrophe, gives a null QChar, which callers read as "not a vowel".
    static const QString back = u"aıâAIÂ"_s, front = u"eiîEİÎ"_s, round = u"ouûOUÛ"_s, frontRound = u"öüÖÜ"_s;
    if (back.contains(c))
        return u'ı';
    if (front.contains(c))
        return u'i';
    if (round.contains(c))
        return u'u';
    if (frontRound.contains(c))
        return u'ü';
    return {};
}

// The genitive ending of a word: "nın" after a vowel, "ın" after a consonant, in harmony.
QString genitiveEnding(const QString &word)
{
    QChar vowel;
    // Scans from the end and stops at the first vowel it finds, so only the word's last vowel
    // decides the harmony: in "Hasan" the last 'a' gives 'ı', while the earlier letters are never
    // looked at.
    for (qsizetype i = word.size() - 1; i >= 0 && vowel.isNull(); --i)
        vowel = harmonyVowel(word[i]);
    // A word with none of the listed vowels, including an empty word or one made of digits only,
    // gets the fixed ending "in" and no buffer 'n'.
    if (vowel.isNull())
        return u"in"_s;
    // The buffer 'n' comes only when the very last character is a vowel. "Ayşe" ends in 'e',
    // giving "n"+"i"+"n" = "nin"; "Hasan" ends in a consonant, giving "ın"; "kişi" gives "nin".
    const bool endsInVowel = !word.isEmpty() && !harmonyVowel(word.back()).isNull();
    return (endsInVowel ? u"n"_s : QString()) + vowel + u'n';
}

// The fallback for a person without a name: his id written in the language's digits inside a
// translated phrase. Because the phrase is translated, genitive passes it to genitiveOfWord rather
// than adding an apostrophe.
QString unnamed(int id)
{
    return QCoreApplication::translate("CivilCodeTexts", "%1 numaralı kişi").arg(ProgramLanguage::integer(id));
}

} // namespace

// Terms that fit in 64 bits go to ProgramLanguage::fraction. Otherwise, if either term is too
// large, both are written from their decimal strings with the language's digits and joined by '/'.
QString fraction(const ExactFraction &f)
{
    // A deep family makes terms beyond 64 bits: written out digit by digit rather than refused.
    if (!f.numerator().fitsInt64() || !f.denominator().fitsInt64())
        return ProgramLanguage::digits(f.numerator().toString()) + u'/' +
               ProgramLanguage::digits(f.denominator().toString());
    return ProgramLanguage::fraction(f.numerator().toInt64(), f.denominator().toInt64());
}

// The array holds untranslated keys, which QT_TRANSLATE_NOOP marks for extraction without
// translating them here.
QString ordinal(int n)
{
    // Translated at each use: the language may change while the program runs.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("CivilCodeTexts", "birinci"),  QT_TRANSLATE_NOOP("CivilCodeTexts", "ikinci"),
        QT_TRANSLATE_NOOP("CivilCodeTexts", "üçüncü"),   QT_TRANSLATE_NOOP("CivilCodeTexts", "dördüncü"),
        QT_TRANSLATE_NOOP("CivilCodeTexts", "beşinci"),  QT_TRANSLATE_NOOP("CivilCodeTexts", "altıncı"),
        QT_TRANSLATE_NOOP("CivilCodeTexts", "yedinci"),  QT_TRANSLATE_NOOP("CivilCodeTexts", "sekizinci"),
        QT_TRANSLATE_NOOP("CivilCodeTexts", "dokuzuncu"), QT_TRANSLATE_NOOP("CivilCodeTexts", "onuncu")};
    // There are ten words, so only 1 to 10 are spelled out. Zero, negative numbers and numbers
    // above ten become the number with a dot, for example 12 → "12.".
    if (n >= 1 && n <= int(std::size(words)))
        return QCoreApplication::translate("CivilCodeTexts", words[n - 1]);
    return u"%1."_s.arg(ProgramLanguage::integer(n));
}

// The name is trimmed before PersonNames::shown. A null person, or a name that comes out empty,
// falls back to the numbered phrase.
QString personName(const Person *person, int id)
{
    const QString name = person ? PersonNames::shown(person->name.trimmed()) : QString();
    return name.isEmpty() ? unnamed(id) : name;
}

// Uses the same name rule as personName, so a person is called the same way in both forms.
QString genitive(const Person *person, int id)
{
    const QString name = person ? PersonNames::shown(person->name.trimmed()) : QString();
    if (name.isEmpty())
        return genitiveOfWord(unnamed(id));
    // Outside Turkish a proper name takes the same genitive as a common noun. Only Turkish names
    // get the apostrophe, giving "Ayşe'nin" and "Hasan'ın".
    if (ProgramLanguage::current() != ProgramLanguage::Language::Turkish)
        return genitiveOfWord(name);
    return name + u'\'' + genitiveEnding(name);
}

// The switch has no default, so a language value outside the three listed also falls through to
// the Turkish ending.
QString genitiveOfWord(const QString &word)
{
    // English writes the possessor with "'s"; Arabic puts the possessor after the possessed as it is
    // (the sentences' word order is the translation's).
    switch (ProgramLanguage::current()) {
    case ProgramLanguage::Language::English:
        return word + u"'s"_s;
    case ProgramLanguage::Language::Arabic:
        return word;
    case ProgramLanguage::Language::Turkish:
        break;
    }
    // A Turkish common noun takes its ending directly, without an apostrophe: "babası" ends in
    // 'ı', giving "babasının".
    return word + genitiveEnding(word);
}

// An adoptive tie takes precedence over sex. A sex that is neither male nor female gets the
// neutral word.
QString childWord(Sex sex, ParentTieKind kind)
{
    if (kind == ParentTieKind::Adoptive)
        return QCoreApplication::translate("CivilCodeTexts", "evlatlığı");
    return sex == Sex::Male     ? QCoreApplication::translate("CivilCodeTexts", "oğlu")
           : sex == Sex::Female ? QCoreApplication::translate("CivilCodeTexts", "kızı")
                                : QCoreApplication::translate("CivilCodeTexts", "çocuğu");
}

QString parentWord(Sex sex)
{
    return sex == Sex::Male     ? QCoreApplication::translate("CivilCodeTexts", "babası")
           : sex == Sex::Female ? QCoreApplication::translate("CivilCodeTexts", "annesi")
                                : QCoreApplication::translate("CivilCodeTexts", "ebeveyni");
}

// The parent's relation is put in the genitive before the grandparent's word. The translator
// comment lets a language reorder the two: ("babası", Female) gives "babasının annesi".
QString grandparentWord(const QString &parentRelation, Sex grandparentSex)
{
    return QCoreApplication::translate("CivilCodeTexts", "%1 %2",
                                       "a grandparent: the parent (possessor), then the grandparent")
        .arg(genitiveOfWord(parentRelation), parentWord(grandparentSex));
}

QString sideWord(Sex parentSex)
{
    return parentSex == Sex::Male     ? QCoreApplication::translate("CivilCodeTexts", "baba")
           : parentSex == Sex::Female ? QCoreApplication::translate("CivilCodeTexts", "ana")
                                      : QCoreApplication::translate("CivilCodeTexts", "bir ebeveyn");
}

// Each of the four enumerators returns its own phrase.
QString goneWord(Gone gone)
{
    switch (gone) {
    case Gone::DiedBefore:
        return QCoreApplication::translate("CivilCodeTexts", "vefat eden");
    case Gone::PresumedDead:
        return QCoreApplication::translate("CivilCodeTexts", "ölmüş sayılan");
    case Gone::DeathOrderUnknown:
        return QCoreApplication::translate("CivilCodeTexts", "ölüm sırası bilinmeyen");
    case Gone::Unworthy:
        return QCoreApplication::translate("CivilCodeTexts", "mirastan yoksun");
    }
    // Reached only with a value outside the enum, and gives an empty string.
    return {};
}

namespace {

// Parent and ParentLine share the second rank, and Grandparent and GrandparentLine share the
// third.
QString rankName(CivilCode::Role role)
{
    switch (role) {
    case CivilCode::Role::Descendant:
        return QCoreApplication::translate("CivilCodeTexts", "birinci zümre");
    case CivilCode::Role::Parent:
    case CivilCode::Role::ParentLine:
        return QCoreApplication::translate("CivilCodeTexts", "ikinci zümre");
    case CivilCode::Role::Grandparent:
    case CivilCode::Role::GrandparentLine:
        return QCoreApplication::translate("CivilCodeTexts", "üçüncü zümre");
    // The spouse and the state belong to no rank, so these roles give an empty rank name.
    case CivilCode::Role::Spouse:
    case CivilCode::Role::State:
        break;
    }
    return {};
}

} // namespace

// The head reads, for example, "TMK 495: birinci zümre, ikinci derece mirasçı; ", built from the
// articles, the rank and the ordinal of the degree.
QString bloodPart(const QString &articles, CivilCode::Role role, int degree, const QString &laterDeceased,
                  const QString &ownRelation, const QList<Step> &steps, bool spouseRestricted)
{
    const QString head = QCoreApplication::translate("CivilCodeTexts", "%1: %2, %3 derece mirasçı; ")
                             .arg(articles, rankName(role), ordinal(degree));
    // When a later deceased is given, his genitive name and a space lead the first step of the
    // chain.
    const QString whose = laterDeceased.isEmpty() ? QString() : laterDeceased + u' ';
    // With no steps the heir takes in his own right. The possessor is "murisin" for the case's
    // deceased, or else the later deceased's genitive name, followed by ownRelation.
    // spouseRestricted plays no part in this branch.
    if (steps.isEmpty())
        return head +
               QCoreApplication::translate("CivilCodeTexts", "%1 %2", "a relation: the possessor, then the relation")
                   .arg(laterDeceased.isEmpty() ? QCoreApplication::translate("CivilCodeTexts", "murisin")
                                                : laterDeceased,
                        ownRelation);
    QStringList chain;
    // The first step hangs on the later deceased (or on nothing), and each later step on the one
    // before through "onun ". For example, one DiedBefore step with "kızı" and "Ayşe'nin", and no
    // later deceased, gives "vefat eden kızı Ayşe'nin".
    for (const Step &s : steps) {
        chain << QCoreApplication::translate("CivilCodeTexts", "%1%2 %3 %4",
                                             "a step of representation: whose, gone how, relation, name (possessor)")
                     .arg(chain.isEmpty() ? whose : QCoreApplication::translate("CivilCodeTexts", "onun "),
                          goneWord(s.gone), s.relation, s.genitiveName);
    }
    // Steps are joined with commas. The closing suffix names representation, and when the spouse
    // restriction is set it adds that only living children step in.
    return head + chain.join(u", "_s) +
           (spouseRestricted
                ? QCoreApplication::translate("CivilCodeTexts",
                                              " yerine (halefiyet; sağ kalan eş bulunduğundan yalnız sağ çocukları)")
                : QCoreApplication::translate("CivilCodeTexts", " yerine (halefiyet)"));
}

QString spousePart(SpouseBeside beside, bool shared)
{
    // Starts empty and stays empty for a value outside the four cases. With shared set, such a
    // value would then give only the sharing remark.
    QString text;
    switch (beside) {
    case SpouseBeside::Descendants:
        text = QCoreApplication::translate("CivilCodeTexts",
                                           "TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri");
        break;
    case SpouseBeside::Parents:
        text = QCoreApplication::translate("CivilCodeTexts",
                                           "TMK 499: sağ kalan eş; ana baba zümresiyle birlikte mirasın yarısı");
        break;
    case SpouseBeside::Grandparents:
        text = QCoreApplication::translate(
            "CivilCodeTexts",
            "TMK 499: sağ kalan eş; büyük ana ve büyük babalar ve onların çocuklarıyla birlikte mirasın dörtte üçü");
        break;
    case SpouseBeside::Nobody:
        text = QCoreApplication::translate("CivilCodeTexts",
                                           "TMK 499: sağ kalan eş; başka yasal mirasçı bulunmadığından mirasın tamamı");
        break;
    }
    // The remark on equal division among spouses is appended only when several spouses share the
    // part.
    return shared ? text + QCoreApplication::translate("CivilCodeTexts", " (eşler arasında eşit bölündü)") : text;
}

QString statePart()
{
    return QCoreApplication::translate("CivilCodeTexts",
                                       "TMK 501: yasal mirasçı bulunmadığından miras Devlete (Hazine) kalır");
}

QString throughLaterDeath(const QString &genitiveName)
{
    return QCoreApplication::translate("CivilCodeTexts", "muristen sonra vefat eden %1 mirasından: ").arg(genitiveName);
}

// Not translated: only the fraction's digits follow the language, inside parentheses after the
// explanation.
QString withFraction(const QString &explanation, const ExactFraction &share)
{
    return u"%1 (%2)"_s.arg(explanation, fraction(share));
}

// The ways a share came are separated by "; " in every language.
QString joinParts(const QStringList &parts)
{
    return parts.join(u"; "_s);
}

QString inLaterDivision(const QString &genitiveName)
{
    return QCoreApplication::translate("CivilCodeTexts", "%1 mirasında: ").arg(genitiveName);
}

QString placeholderNote(const QStringList &names)
{
    // The placeholder names are joined with ", " into a single parenthesis.
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "Paylar yer tutucu kişiler üzerinden kollara bölündü (%1). Kanun'a göre paylar kollara göre "
               "bölündüğünden gerçek soy ağacı girilmeli: kimin kimin çocuğu olduğu payları değiştirir.")
        .arg(names.join(u", "_s));
}

QString unworthyNote(const QString &name, const QString &ofDeceased)
{
    // The second argument stands before "ölümüne", so it is expected already in the possessor
    // form.
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1, %2 ölümüne sebep olduğu için mirastan yoksun sayıldı (TMK 578); altsoyu, ondan önce ölmüş "
               "gibi mirasçı olur (TMK 579). Kanun'a göre yalnız kasten ve hukuka aykırı olarak öldürmek mirastan "
               "yoksun bırakır; ölüme taksirle veya hukuka uygun olarak sebep olan mirasçıdır. Mirasbırakan onu "
               "affetmişse yoksunluk kalkar.")
        .arg(name, ofDeceased);
}

QString deathOrderNote(const QString &name, const QString &deceasedName)
{
    // QString::arg with several arguments fills every "%1", so the name appears in both places in
    // this sentence.
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1 ile %2 ölüm sırası bilinmiyor: birlikte ölmüş sayılırlar ve birbirlerine mirasçı olmazlar "
               "(TMK 31); %1 yerine varsa altsoyu mirasçı olur.")
        .arg(name, deceasedName);
}

QString outsideMarriageNote(const QString &child, const QString &father)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "TMK 498: evlilik dışı doğan %1 ile babası %2 arasındaki soybağı tanıma veya hâkim hükmüyle "
               "kurulmuş sayıldı; baba tarafından mirasçılık buna bağlıdır.")
        .arg(child, father);
}

QString religionNote(const QStringList &names)
{
    return QCoreApplication::translate("CivilCodeTexts", "Din farkı Kanun'a göre mirasçılığa engel değildir (%1).")
        .arg(names.join(u", "_s));
}

QString unbornNote(const QString &name)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1 ana rahminde: sağ doğmak koşuluyla mirasçıdır (TMK 28, 582); paylar tek ve sağ doğacağı "
               "varsayılarak hesaplandı, paylaşma doğuma kadar ertelenir.")
        .arg(name);
}

QString posthumousNote(const QString &name, const QString &ofDeceased)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1, %2 ölümünden sonra 300 gün içinde doğmuş: ölüm anında ana rahminde sayılır ve sağ doğduğu "
               "için mirasçıdır (TMK 28, 285, 582).")
        .arg(name, ofDeceased);
}

QString missingPersonNote(const QString &name)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1 kayıp: sağ olduğu varsayılarak mirasçı sayıldı; gaipliğine karar verilirse payı öteki "
               "mirasçılara kalır.")
        .arg(name);
}

QString missingAncestorNote(const QString &ofDeceased, const QString &relation)
{
    return QCoreApplication::translate(
               "CivilCodeTexts", "Aile ağacında %1 %2 yok; Kanun'a göre o kolda mirasçı bulunmadığı kabul edildi.")
        .arg(ofDeceased, relation);
}

QString sidePassedNote(const QString &article, const QString &emptySide, const QString &otherSide)
{
    return QCoreApplication::translate("CivilCodeTexts",
                                       "%1: %2 tarafında mirasçı bulunmadığından miras tamamen %3 tarafına kaldı.")
        .arg(article, emptySide, otherSide);
}

QString grandparentPassedNote(const QString &relation, const QString &genitiveName, bool spouseRestricted)
{
    // Both sentences take the relation and the genitive name. Only the reason and the
    // parenthetical differ, depending on whether a living spouse keeps grandchildren from stepping
    // in.
    return spouseRestricted
               ? QCoreApplication::translate("CivilCodeTexts",
                                             "TMK 497: %1 %2 yerinde sağ çocuğu bulunmadığından payı aynı taraftaki "
                                             "mirasçılara kaldı (sağ kalan eş bulunduğundan torunları halef olmaz).")
                     .arg(relation, genitiveName)
               : QCoreApplication::translate("CivilCodeTexts",
                                             "TMK 497: %1 %2 yerinde altsoyu bulunmadığından payı aynı taraftaki "
                                             "mirasçılara kaldı.")
                     .arg(relation, genitiveName);
}

QString severalSpousesNote(const QStringList &names)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "Birden çok sağ eş var (%1). Kanun tek evlilik tanır; sonraki evlilik mutlak butlanla sakattır "
               "(TMK 145), ancak hâkim kararıyla iptal edilinceye kadar eşin payı aralarında eşit bölündü.")
        .arg(names.join(u", "_s));
}

QString stateNote()
{
    return QCoreApplication::translate("CivilCodeTexts",
                                       "Kanun'a göre yasal mirasçı yok: miras Devlete (Hazine) kalır (TMK 501).");
}

QString bequestNote(const ExactFraction &reserved, const ExactFraction &disposable)
{
    // Both sums go through fraction, so even very large terms are printed in full digit by digit.
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "Kanun'a göre vasiyetler üçte birle değil saklı paylarla sınırlıdır: saklı paylar toplamı %1, "
               "vasiyetle tasarruf edilebilecek kısım %2 (TMK 505, 506). Saklı payı zedeleyen vasiyet tenkis "
               "davasıyla indirilir.")
        .arg(fraction(reserved), fraction(disposable));
}

QString keptByLaterDeceasedNote(const QString &name)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1 muristen sonra vefat etmiş; payı kendi mirasçılarına geçer, burada ayrıca paylaştırılmadı.")
        .arg(name);
}

QString listedNote(const QStringList &names)
{
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "%1 mirasçı listesinden geldi; aile ağacında kimin çocuğu olduğu belli olmadığından Kanun'a göre "
               "payı hesaplanamadı. Kanun'a göre paylar için gerçek soy ağacı girilmeli.")
        .arg(names.join(u", "_s));
}

QString amountsNote(const QString &net)
{
    // net arrives as an already formatted amount and is inserted unchanged.
    return QCoreApplication::translate(
               "CivilCodeTexts",
               "Karşılaştırmanın tutarları teçhiz giderleri ve borçlar çıktıktan sonra kalan %1 üzerindendir; "
               "vasiyetler düşülmedi.")
        .arg(net);
}

} // namespace CivilCodeTexts
