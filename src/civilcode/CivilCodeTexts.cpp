#include "CivilCodeTexts.h"

using namespace Qt::StringLiterals;

namespace CivilCodeTexts {

namespace {

// The vowel of the genitive ending that follows a word's last vowel (Turkish vowel harmony):
// a ı → ı, e i → i, o u → u, ö ü → ü; the circumflexed letters of loanwords as their plain ones.
QChar harmonyVowel(QChar c)
{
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
    for (qsizetype i = word.size() - 1; i >= 0 && vowel.isNull(); --i)
        vowel = harmonyVowel(word[i]);
    if (vowel.isNull())
        return u"in"_s;
    const bool endsInVowel = !word.isEmpty() && !harmonyVowel(word.back()).isNull();
    return (endsInVowel ? u"n"_s : QString()) + vowel + u'n';
}

QString unnamed(int id)
{
    return u"%1 numaralı kişi"_s.arg(id);
}

} // namespace

QString fraction(const ExactFraction &f)
{
    return u"%1/%2"_s.arg(toInt64(f.numerator())).arg(toInt64(f.denominator()));
}

QString ordinal(int n)
{
    static const QStringList words{u"birinci"_s, u"ikinci"_s,  u"üçüncü"_s,    u"dördüncü"_s,  u"beşinci"_s,
                                   u"altıncı"_s, u"yedinci"_s, u"sekizinci"_s, u"dokuzuncu"_s, u"onuncu"_s};
    return n >= 1 && n <= words.size() ? words[n - 1] : u"%1."_s.arg(n);
}

QString personName(const Person *person, int id)
{
    const QString name = person ? person->name.trimmed() : QString();
    return name.isEmpty() ? unnamed(id) : name;
}

QString genitive(const Person *person, int id)
{
    const QString name = person ? person->name.trimmed() : QString();
    if (name.isEmpty())
        return genitiveOfWord(unnamed(id));
    return name + u'\'' + genitiveEnding(name);
}

QString genitiveOfWord(const QString &word)
{
    return word + genitiveEnding(word);
}

QString childWord(Sex sex, ParentTieKind kind)
{
    if (kind == ParentTieKind::Adoptive)
        return u"evlatlığı"_s;
    return sex == Sex::Male ? u"oğlu"_s : sex == Sex::Female ? u"kızı"_s : u"çocuğu"_s;
}

QString parentWord(Sex sex)
{
    return sex == Sex::Male ? u"babası"_s : sex == Sex::Female ? u"annesi"_s : u"ebeveyni"_s;
}

QString grandparentWord(const QString &parentRelation, Sex grandparentSex)
{
    return genitiveOfWord(parentRelation) + u' ' + parentWord(grandparentSex);
}

QString sideWord(Sex parentSex)
{
    return parentSex == Sex::Male ? u"baba"_s : parentSex == Sex::Female ? u"ana"_s : u"bir ebeveyn"_s;
}

QString goneWord(Gone gone)
{
    switch (gone) {
    case Gone::DiedBefore:
        return u"vefat eden"_s;
    case Gone::PresumedDead:
        return u"ölmüş sayılan"_s;
    case Gone::DeathOrderUnknown:
        return u"ölüm sırası bilinmeyen"_s;
    case Gone::Unworthy:
        return u"mirastan yoksun"_s;
    }
    return {};
}

namespace {

QString rankName(CivilCode::Role role)
{
    switch (role) {
    case CivilCode::Role::Descendant:
        return u"birinci zümre"_s;
    case CivilCode::Role::Parent:
    case CivilCode::Role::ParentLine:
        return u"ikinci zümre"_s;
    case CivilCode::Role::Grandparent:
    case CivilCode::Role::GrandparentLine:
        return u"üçüncü zümre"_s;
    case CivilCode::Role::Spouse:
    case CivilCode::Role::State:
        break;
    }
    return {};
}

} // namespace

QString bloodPart(const QString &articles, CivilCode::Role role, int degree, const QString &laterDeceased,
                  const QString &ownRelation, const QList<Step> &steps, bool spouseRestricted)
{
    const QString head = u"%1: %2, %3 derece mirasçı; "_s.arg(articles, rankName(role), ordinal(degree));
    const QString whose = laterDeceased.isEmpty() ? QString() : laterDeceased + u' ';
    if (steps.isEmpty())
        return head + (laterDeceased.isEmpty() ? u"murisin"_s : laterDeceased) + u' ' + ownRelation;
    QStringList chain;
    for (const Step &s : steps) {
        chain << (chain.isEmpty() ? whose : u"onun "_s) + goneWord(s.gone) + u' ' + s.relation + u' ' + s.genitiveName;
    }
    return head + chain.join(u", "_s) +
           (spouseRestricted ? u" yerine (halefiyet; sağ kalan eş bulunduğundan yalnız sağ çocukları)"_s
                             : u" yerine (halefiyet)"_s);
}

QString spousePart(SpouseBeside beside, bool shared)
{
    QString text;
    switch (beside) {
    case SpouseBeside::Descendants:
        text = u"TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri"_s;
        break;
    case SpouseBeside::Parents:
        text = u"TMK 499: sağ kalan eş; ana baba zümresiyle birlikte mirasın yarısı"_s;
        break;
    case SpouseBeside::Grandparents:
        text =
            u"TMK 499: sağ kalan eş; büyük ana ve büyük babalar ve onların çocuklarıyla birlikte mirasın dörtte üçü"_s;
        break;
    case SpouseBeside::Nobody:
        text = u"TMK 499: sağ kalan eş; başka yasal mirasçı bulunmadığından mirasın tamamı"_s;
        break;
    }
    return shared ? text + u" (eşler arasında eşit bölündü)"_s : text;
}

QString statePart()
{
    return u"TMK 501: yasal mirasçı bulunmadığından miras Devlete (Hazine) kalır"_s;
}

QString throughLaterDeath(const QString &genitiveName)
{
    return u"muristen sonra vefat eden %1 mirasından: "_s.arg(genitiveName);
}

QString withFraction(const QString &explanation, const ExactFraction &share)
{
    return u"%1 (%2)"_s.arg(explanation, fraction(share));
}

QString joinParts(const QStringList &parts)
{
    return parts.join(u"; "_s);
}

QString inLaterDivision(const QString &genitiveName)
{
    return u"%1 mirasında: "_s.arg(genitiveName);
}

QString placeholderNote(const QStringList &names)
{
    return u"Paylar yer tutucu kişiler üzerinden kollara bölündü (%1). Kanun'a göre paylar kollara göre "
           u"bölündüğünden gerçek soy ağacı girilmeli: kimin kimin çocuğu olduğu payları değiştirir."_s.arg(
               names.join(u", "_s));
}

QString unworthyNote(const QString &name, const QString &ofDeceased)
{
    return u"%1, %2 ölümüne sebep olduğu için mirastan yoksun sayıldı (TMK 578); altsoyu, ondan önce ölmüş "
           u"gibi mirasçı olur (TMK 579). Kanun'a göre yalnız kasten ve hukuka aykırı olarak öldürmek mirastan "
           u"yoksun bırakır; ölüme taksirle veya hukuka uygun olarak sebep olan mirasçıdır. Mirasbırakan onu "
           u"affetmişse yoksunluk kalkar."_s.arg(name, ofDeceased);
}

QString deathOrderNote(const QString &name, const QString &deceasedName)
{
    return u"%1 ile %2 ölüm sırası bilinmiyor: birlikte ölmüş sayılırlar ve birbirlerine mirasçı olmazlar "
           u"(TMK 31); %1 yerine varsa altsoyu mirasçı olur."_s.arg(name, deceasedName);
}

QString outsideMarriageNote(const QString &child, const QString &father)
{
    return u"TMK 498: evlilik dışı doğan %1 ile babası %2 arasındaki soybağı tanıma veya hâkim hükmüyle "
           u"kurulmuş sayıldı; baba tarafından mirasçılık buna bağlıdır."_s.arg(child, father);
}

QString religionNote(const QStringList &names)
{
    return u"Din farkı Kanun'a göre mirasçılığa engel değildir (%1)."_s.arg(names.join(u", "_s));
}

QString unbornNote(const QString &name)
{
    return u"%1 ana rahminde: sağ doğmak koşuluyla mirasçıdır (TMK 28, 582); paylar tek ve sağ doğacağı "
           u"varsayılarak hesaplandı, paylaşma doğuma kadar ertelenir."_s.arg(name);
}

QString posthumousNote(const QString &name, const QString &ofDeceased)
{
    return u"%1, %2 ölümünden sonra 300 gün içinde doğmuş: ölüm anında ana rahminde sayılır ve sağ doğduğu "
           u"için mirasçıdır (TMK 28, 285, 582)."_s.arg(name, ofDeceased);
}

QString missingPersonNote(const QString &name)
{
    return u"%1 kayıp: sağ olduğu varsayılarak mirasçı sayıldı; gaipliğine karar verilirse payı öteki "
           u"mirasçılara kalır."_s.arg(name);
}

QString missingAncestorNote(const QString &ofDeceased, const QString &relation)
{
    return u"Aile ağacında %1 %2 yok; Kanun'a göre o kolda mirasçı bulunmadığı kabul edildi."_s.arg(ofDeceased,
                                                                                                    relation);
}

QString sidePassedNote(const QString &article, const QString &emptySide, const QString &otherSide)
{
    return u"%1: %2 tarafında mirasçı bulunmadığından miras tamamen %3 tarafına kaldı."_s.arg(article, emptySide,
                                                                                              otherSide);
}

QString grandparentPassedNote(const QString &relation, const QString &genitiveName, bool spouseRestricted)
{
    return spouseRestricted
               ? u"TMK 497: %1 %2 yerinde sağ çocuğu bulunmadığından payı aynı taraftaki "
                 u"mirasçılara kaldı (sağ kalan eş bulunduğundan torunları halef olmaz)."_s.arg(relation, genitiveName)
               : u"TMK 497: %1 %2 yerinde altsoyu bulunmadığından payı aynı taraftaki "
                 u"mirasçılara kaldı."_s.arg(relation, genitiveName);
}

QString severalSpousesNote(const QStringList &names)
{
    return u"Birden çok sağ eş var (%1). Kanun tek evlilik tanır; sonraki evlilik mutlak butlanla sakattır "
           u"(TMK 145), ancak hâkim kararıyla iptal edilinceye kadar eşin payı aralarında eşit bölündü."_s.arg(
               names.join(u", "_s));
}

QString stateNote()
{
    return u"Kanun'a göre yasal mirasçı yok: miras Devlete (Hazine) kalır (TMK 501)."_s;
}

QString bequestNote(const ExactFraction &reserved, const ExactFraction &disposable)
{
    return u"Kanun'a göre vasiyetler üçte birle değil saklı paylarla sınırlıdır: saklı paylar toplamı %1, "
           u"vasiyetle tasarruf edilebilecek kısım %2 (TMK 505, 506). Saklı payı zedeleyen vasiyet tenkis "
           u"davasıyla indirilir."_s.arg(fraction(reserved), fraction(disposable));
}

QString keptByLaterDeceasedNote(const QString &name)
{
    return u"%1 muristen sonra vefat etmiş; payı kendi mirasçılarına geçer, burada ayrıca paylaştırılmadı."_s.arg(name);
}

} // namespace CivilCodeTexts
