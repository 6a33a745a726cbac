#include "SuppositionTexts.h"

using namespace Qt::StringLiterals;

namespace SuppositionTexts {

QString unbornSons(int count)
{
    return count == 1 ? u"cenin erkek ise"_s : u"cenin %1 erkek ise"_s.arg(count);
}

QString unbornDaughters(int count)
{
    return count == 1 ? u"cenin kız ise"_s : u"cenin %1 kız ise"_s.arg(count);
}

QString unbornChildren(int count)
{
    return count == 1 ? u"cenin bir çocuk ise"_s : u"cenin %1 çocuk ise"_s.arg(count);
}

QString missingAlive(const QString &heir)
{
    return u"%1 hayatta ise"_s.arg(heir);
}

QString missingDead(const QString &heir)
{
    return u"%1 ölmüş ise"_s.arg(heir);
}

QString hunsaMale(const QString &heir)
{
    return u"%1 erkek sayılırsa"_s.arg(heir);
}

QString hunsaFemale(const QString &heir)
{
    return u"%1 kadın sayılırsa"_s.arg(heir);
}

QString finalDivision()
{
    return u"Taksim"_s;
}

QString sameInEvery(const QString &heir, const QString &share)
{
    return u"%1 her varsayımda %2 alır; bu pay şimdi verilir."_s.arg(heir, share);
}

QString nothingInAny(const QString &heir)
{
    return u"%1 hiçbir varsayımda pay almaz."_s.arg(heir);
}

QString excludedInSome(const QString &heir, const QString &where)
{
    return u"%1, %2 mirastan pay almaz; bu yüzden şimdi ona bir şey verilmez, alabileceği pay ayrılır."_s.arg(heir,
                                                                                                              where);
}

QString leastOf(const QString &heir, const QString &results, const QString &least)
{
    return u"%1: %2 alır; şimdi bunların en azı olan %3 verilir, fazlası ayrılır."_s.arg(heir, results, least);
}

QString missingHeld(const QString &heir, const QString &ifAlive)
{
    return u"%1 kayıptır: hayatta ise %2 alır, ölmüş ise mirasçı değildir. Payı, dönünceye ya da ölümüne "
           u"hükmedilinceye kadar ayrılır."_s.arg(heir, ifAlive);
}

QString guarantor(const QString &heir)
{
    return u"Ayrılan sayıdan çok çocuk doğarsa (ikiz gibi) payı azalabileceğinden %1 kefil göstermelidir."_s.arg(heir);
}

QString hanifeHunsa(const QString &heir, const QString &male, const QString &female, const QString &least,
                    bool asFemale)
{
    return u"%1 erkek sayılırsa %2, kadın sayılırsa %3 alır; İmam Ebu Hanife'ye göre azı olan %4 verilir ve mesele "
           u"onun %5 sayılmasıyla taksim edilir."_s.arg(heir, male, female, least, asFemale ? u"kadın"_s : u"erkek"_s);
}

QString hanifeOther(const QString &heir, bool asFemale, const QString &share, const QString &otherShare)
{
    return u"Mesele hünsanın %1 sayılmasıyla taksim edildiğinden %2 %3 alır (öteki durumda %4 alırdı)."_s.arg(
        asFemale ? u"kadın"_s : u"erkek"_s, heir, share, otherShare);
}

QString hanifeSeveral(const QString &supposition)
{
    return u"İmam Ebu Hanife'ye göre mesele, hünsaların birlikte en az aldığı varsayıma göre taksim edilir: %1."_s.arg(
        supposition);
}

QString average(const QString &imam, const QString &heir, const QString &sum, int count, const QString &result)
{
    return u"%1 göre %2, hünsanın erkek ve kadın sayıldığı taksimlerdeki paylarının ortalamasını alır: (%3) / %4 = "
           u"%5."_s.arg(imam, heir, sum)
               .arg(count)
               .arg(result);
}

QString yusufClass(const QString &className, const QString &classShare, const QString &heir, const QString &share)
{
    return u"İmam Ebu Yusuf'a göre %1 arasında erkek iki, kadın bir, hünsa bir buçuk pay sayılır: onlara düşen %2 "
           u"bu paylara göre bölünür ve %3 %4 alır."_s.arg(className, classShare, heir, share);
}

QString imamMuhammed()
{
    return u"İmam Muhammed'e"_s;
}

QString imamEbuYusuf()
{
    return u"İmam Ebu Yusuf'a"_s;
}

QString unbornOne(const QString &reserve)
{
    return u"Cenin için bir çocuk payı ayrıldı (İmam Ebu Yusuf'un görüşü; fetva bununladır): mesele cenin erkek ve "
           u"kız sayılarak taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %1, doğumdan "
           u"sonra cenine ve payı ayrılan mirasçılara verilir."_s.arg(reserve);
}

QString unbornMany(int count, const QString &reserve)
{
    return u"Cenin için %1 çocuk payı ayrıldı (eski görüş): mesele cenin bir ve %1 çocuk, erkek ya da kız sayılarak "
           u"taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %2, doğumdan sonra cenine ve "
           u"payı ayrılan mirasçılara verilir."_s.arg(count)
               .arg(reserve);
}

QString missingReserve(const QString &reserve)
{
    return u"Kayıp mirasçının payı ve onun yüzünden ötekilerden ayrılan, toplam %1, dönünceye ya da ölümüne "
           u"hükmedilinceye kadar bekletilir. Dönerse payını alır, kalanı payı ayrılanlara verilir; ölümüne "
           u"hükmedilirse ayrılan, o bu ölümde hiç yokmuş gibi mirasçılara verilir."_s.arg(reserve);
}

QString viewHanife()
{
    return u"Hünsa hakkında İmam Ebu Hanife'nin görüşü uygulandı (fetva bununladır): hünsa, erkek ve kadın "
           u"sayıldığı iki durumdan azını alır; mesele buna göre şimdi taksim edilir, bir şey ayrılmaz."_s;
}

QString viewYusuf()
{
    return u"Hünsa hakkında İmam Ebu Yusuf'un görüşü uygulandı: asabe olan çocuklar ya da kardeşler arasında "
           u"erkek iki, kadın bir, hünsa bir buçuk pay sayılır; öteki mirasçılar iki durumdaki paylarının "
           u"ortalamasını alır."_s;
}

QString viewMuhammed()
{
    return u"Hünsa hakkında İmam Muhammed'in görüşü uygulandı: her mirasçı, hünsanın erkek ve kadın sayıldığı "
           u"taksimlerdeki paylarının ortalamasını alır."_s;
}

QString maternalHunsa(const QString &heir)
{
    return u"%1: ana bir kardeşin payı cinsiyetine bağlı olmadığından hünsa olması taksimi değiştirmez."_s.arg(heir);
}

QString nobodyInherits()
{
    return u"Bu durumda mirasçı kalmıyor; tereke beytülmale kalır."_s;
}

QString born(int sons, int daughters)
{
    return u"Doğum kaydedildi: %1 erkek, %2 kız çocuk. Mesele şimdiki durumuyla taksim edildi."_s.arg(sons).arg(
        daughters);
}

QString stillborn()
{
    return u"Çocuk ölü doğdu: mirasçı değildir. Mesele o hiç yokmuş gibi taksim edildi."_s;
}

QString returned(const QString &heir)
{
    return u"%1 döndü: payını alır."_s.arg(heir);
}

QString judgedDead(const QString &heir)
{
    return u"%1 için ölüm kararı verildi: mesele o bu ölümde hiç yokmuş gibi taksim edildi."_s.arg(heir);
}

QString receivesMore(const QString &heir, const QString &share)
{
    return u"%1 ayrılandan %2 daha alır."_s.arg(heir, share);
}

QString givesBack(const QString &heir, const QString &share)
{
    return u"%1 aldığından %2 geri verir."_s.arg(heir, share);
}

QString noChange(const QString &heir)
{
    return u"%1 için değişiklik yok."_s.arg(heir);
}

QString childReceives(const QString &child, const QString &share)
{
    return u"Doğan çocuk (%1) ayrılandan %2 alır."_s.arg(child, share);
}

QString stillHeld(const QString &reserve)
{
    return u"Ayrılandan %1 beklemeye devam eder."_s.arg(reserve);
}

QString reserveToTreasury()
{
    return u"Mirasçı kalmadığından ayrılan pay beytülmale kalır."_s;
}

QString unknownKind(qint64 kind)
{
    return u"Bilinmeyen mirasçı türü: %1"_s.arg(kind);
}

QString notAPair(const QString &heir)
{
    return u"%1 hünsa olarak girilemez: hünsa, bir erkek ve kız türü olan yakınlığın erkek türüyle girilir "
           u"(örneğin Oğlu, (AB) Erkek Kardeşi)."_s.arg(heir);
}

QString unbornKind()
{
    return u"Cenin ancak ölenin çocuğu (16), oğlunun çocuğu (17), ana baba bir kardeşi (10), baba bir kardeşi (12) ya "
           u"da ana bir kardeşi (8) olarak girilebilir."_s;
}

QString reservedCount()
{
    return u"Cenin için ayrılacak çocuk sayısı 1, 2, 3 ya da 4 olabilir."_s;
}

QString birthWithoutUnborn()
{
    return u"Doğum kaydı için önce ceninin girilmesi gerekir."_s;
}

QString birthSize(int most)
{
    return u"Bir doğumda en çok %1 çocuk kaydedilebilir."_s.arg(most);
}

QString fateWithoutMissing(const QString &heir)
{
    return u"%1 kayıp değil; dönüşü ya da ölüm kararı kaydedilemez."_s.arg(heir);
}

QString tooManyMissing(int most)
{
    return u"Bir hesapta en çok %1 kayıp mirasçı olabilir."_s.arg(most);
}

QString tooManyHunsa(int most)
{
    return u"Bir hesapta en çok %1 hünsa mirasçı olabilir."_s.arg(most);
}

QString notSameCase()
{
    return u"Karşılaştırılan iki taksim aynı mirasçılara ait değil."_s;
}

} // namespace SuppositionTexts
