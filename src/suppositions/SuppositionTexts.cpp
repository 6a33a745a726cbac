/*
 * Builds each Turkish text of the supposition divisions: labels joined into a supposition table's
 * name, explanations of an heir's share, notes on the whole case, sentences about what an outcome
 * changed, and refusals of invalid input. Every string goes through QCoreApplication::translate
 * under the "SuppositionTexts" context, so a translation can replace it. The callers pass in names
 * and shares already formatted. Placeholders are filled by QString::arg, where each
 * single-argument call replaces the lowest-numbered remaining marker.
 */
#include "SuppositionTexts.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace SuppositionTexts {

QString unbornSons(int count)
{
    // A count of one drops the number: 1 gives "cenin erkek ise" and 2 gives "cenin 2 erkek ise".
    return count == 1 ? QCoreApplication::translate("SuppositionTexts", "cenin erkek ise")
                      : QCoreApplication::translate("SuppositionTexts", "cenin %1 erkek ise")
                            .arg(ProgramLanguage::integer(count));
}

QString unbornDaughters(int count)
{
    // Same rule as unbornSons: only a count other than one is written out.
    return count == 1 ? QCoreApplication::translate("SuppositionTexts", "cenin kız ise")
                      : QCoreApplication::translate("SuppositionTexts", "cenin %1 kız ise")
                            .arg(ProgramLanguage::integer(count));
}

QString unbornChildren(int count)
{
    // Here one is written as the word "bir" inside the text rather than as a figure.
    return count == 1 ? QCoreApplication::translate("SuppositionTexts", "cenin bir çocuk ise")
                      : QCoreApplication::translate("SuppositionTexts", "cenin %1 çocuk ise")
                            .arg(ProgramLanguage::integer(count));
}

QString missingAlive(const QString &heir)
{
    // Labels for the two sides of a missing heir: taken as alive or as dead at the death.
    return QCoreApplication::translate("SuppositionTexts", "%1 hayatta ise").arg(heir);
}

QString missingDead(const QString &heir)
{
    return QCoreApplication::translate("SuppositionTexts", "%1 ölmüş ise").arg(heir);
}

QString hunsaMale(const QString &heir)
{
    // Labels for the two sides of a hünsa heir: counted as male or as female.
    return QCoreApplication::translate("SuppositionTexts", "%1 erkek sayılırsa").arg(heir);
}

QString hunsaFemale(const QString &heir)
{
    return QCoreApplication::translate("SuppositionTexts", "%1 kadın sayılırsa").arg(heir);
}

QString finalDivision()
{
    return QCoreApplication::translate("SuppositionTexts", "Taksim");
}

QString sameInEvery(const QString &heir, const QString &share)
{
    // Both arguments go in one multi-argument arg call, so the heir's name fills %1 and the share
    // fills %2, even if either text holds a percent marker.
    return QCoreApplication::translate("SuppositionTexts", "%1 her varsayımda %2 alır; bu pay şimdi verilir.")
        .arg(heir, share);
}

QString nothingInAny(const QString &heir)
{
    return QCoreApplication::translate("SuppositionTexts", "%1 hiçbir varsayımda pay almaz.").arg(heir);
}

QString excludedInSome(const QString &heir, const QString &where)
{
    // `where` sits between the heir and "mirastan pay almaz", so it is taken as a phrase naming
    // the suppositions.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "%1, %2 mirastan pay almaz; bu yüzden şimdi ona bir şey verilmez, alabileceği pay ayrılır.")
        .arg(heir, where);
}

QString leastOf(const QString &heir, const QString &results, const QString &least)
{
    // `results` lists each share the heir could receive, already joined by the caller; `least` is
    // the one given now.
    return QCoreApplication::translate("SuppositionTexts",
                                       "%1: %2 alır; şimdi bunların en azı olan %3 verilir, fazlası ayrılır.")
        .arg(heir, results, least);
}

QString missingHeld(const QString &heir, const QString &ifAlive)
{
    // `ifAlive` is the share he takes if alive. If dead, he inherits nothing, so the share waits
    // for his return or a judgment of death.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "%1 kayıptır: hayatta ise %2 alır, ölmüş ise mirasçı değildir. Payı, dönünceye ya da ölümüne "
               "hükmedilinceye kadar ayrılır.")
        .arg(heir, ifAlive);
}

QString guarantor(const QString &heir)
{
    // Concerns an heir whose share can fall when more children are born than were reserved for,
    // such as twins after a reserve of one.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "Ayrılan sayıdan çok çocuk doğarsa (ikiz gibi) payı azalabileceğinden %1 kefil göstermelidir.")
        .arg(heir);
}

QString hanifeHunsa(const QString &heir, const QString &male, const QString &female, const QString &least,
                    bool asFemale)
{
    // `asFemale` chooses the word that fills %5, the sex the case is divided on; the word is
    // looked up on its own under the same context.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "%1 erkek sayılırsa %2, kadın sayılırsa %3 alır; İmam Ebu Hanife'ye göre azı olan %4 verilir ve mesele "
               "onun %5 sayılmasıyla taksim edilir.")
        .arg(heir, male, female, least,
             asFemale ? QCoreApplication::translate("SuppositionTexts", "kadın")
                      : QCoreApplication::translate("SuppositionTexts", "erkek"));
}

QString hanifeOther(const QString &heir, bool asFemale, const QString &share, const QString &otherShare)
{
    // The arguments go in a different order from the parameters: the sex word fills %1 and the
    // heir fills %2.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "Mesele hünsanın %1 sayılmasıyla taksim edildiğinden %2 %3 alır (öteki durumda %4 alırdı).")
        .arg(asFemale ? QCoreApplication::translate("SuppositionTexts", "kadın")
                      : QCoreApplication::translate("SuppositionTexts", "erkek"),
             heir, share, otherShare);
}

QString hanifeSeveral(const QString &supposition)
{
    // With several hünsas, `supposition` is the name of the supposition in which they together
    // receive the least.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "İmam Ebu Hanife'ye göre mesele, hünsaların birlikte en az aldığı varsayıma göre taksim edilir: %1.")
        .arg(supposition);
}

QString average(const QString &imam, const QString &heir, const QString &sum, int count, const QString &result)
{
    // The first arg call fills %1 to %3, then the count and the result fill %4 and %5. Example:
    // shares of 1/2 and 1/3 over two divisions give the result 5/12.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "%1 göre %2, hünsanın erkek ve kadın sayıldığı taksimlerdeki paylarının ortalamasını alır: (%3) / %4 = "
               "%5.")
        .arg(imam, heir, sum)
        .arg(ProgramLanguage::integer(count))
        .arg(result);
}

// The class share is split at two parts for a son, one for a daughter and one and a half for a
// hünsa. With one of each, the parts come to 2 + 1 + 1.5 = 4.5, so the hünsa takes 1.5/4.5 = 1/3.
QString yusufClass(const QString &className, const QString &classShare, const QString &heir, const QString &share)
{
    return QCoreApplication::translate(
               "SuppositionTexts",
               "İmam Ebu Yusuf'a göre %1 arasında erkek iki, kadın bir, hünsa bir buçuk pay sayılır: onlara düşen %2 "
               "bu paylara göre bölünür ve %3 %4 alır.")
        .arg(className, classShare, heir, share);
}

QString imamMuhammed()
{
    // The dative forms fill average()'s %1, ahead of "göre".
    return QCoreApplication::translate("SuppositionTexts", "İmam Muhammed'e");
}

QString imamEbuYusuf()
{
    return QCoreApplication::translate("SuppositionTexts", "İmam Ebu Yusuf'a");
}

QString unbornOne(const QString &reserve)
{
    // `reserve` is the part held back until the birth.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "Cenin için bir çocuk payı ayrıldı (İmam Ebu Yusuf'un görüşü; fetva bununladır): mesele cenin erkek ve "
               "kız sayılarak taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %1, doğumdan "
               "sonra cenine ve payı ayrılan mirasçılara verilir.")
        .arg(reserve);
}

QString unbornMany(int count, const QString &reserve)
{
    // %1 appears twice, and one arg call fills both: a count of 2 reads "2 çocuk payı" and "bir ve
    // 2 çocuk". The reserve then fills %2.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "Cenin için %1 çocuk payı ayrıldı (eski görüş): mesele cenin bir ve %1 çocuk, erkek ya da kız sayılarak "
               "taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %2, doğumdan sonra cenine "
               "ve "
               "payı ayrılan mirasçılara verilir.")
        .arg(ProgramLanguage::integer(count))
        .arg(reserve);
}

QString missingReserve(const QString &reserve)
{
    // The total held covers the missing heir's own share and what was withheld from the others
    // because of him.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "Kayıp mirasçının payı ve onun yüzünden ötekilerden ayrılan, toplam %1, dönünceye ya da ölümüne "
               "hükmedilinceye kadar bekletilir. Dönerse payını alır, kalanı payı ayrılanlara verilir; ölümüne "
               "hükmedilirse ayrılan, o bu ölümde hiç yokmuş gibi mirasçılara verilir.")
        .arg(reserve);
}

QString viewHanife()
{
    // One note for each HunsaView; under this one the text says nothing is set aside.
    return QCoreApplication::translate(
        "SuppositionTexts",
        "Hünsa hakkında İmam Ebu Hanife'nin görüşü uygulandı (fetva bununladır): hünsa, erkek ve kadın "
        "sayıldığı iki durumdan azını alır; mesele buna göre şimdi taksim edilir, bir şey ayrılmaz.");
}

QString viewYusuf()
{
    return QCoreApplication::translate(
        "SuppositionTexts",
        "Hünsa hakkında İmam Ebu Yusuf'un görüşü uygulandı: asabe olan çocuklar ya da kardeşler arasında "
        "erkek iki, kadın bir, hünsa bir buçuk pay sayılır; öteki mirasçılar iki durumdaki paylarının "
        "ortalamasını alır.");
}

QString viewMuhammed()
{
    return QCoreApplication::translate(
        "SuppositionTexts",
        "Hünsa hakkında İmam Muhammed'in görüşü uygulandı: her mirasçı, hünsanın erkek ve kadın sayıldığı "
        "taksimlerdeki paylarının ortalamasını alır.");
}

QString maternalHunsa(const QString &heir)
{
    // For a maternal sibling, the hünsa's sex leaves the division unchanged, matching sexNeutral
    // in HeirPairs.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "%1: ana bir kardeşin payı cinsiyetine bağlı olmadığından hünsa olması taksimi değiştirmez.")
        .arg(heir);
}

QString nobodyInherits()
{
    // Used when a supposition leaves no heir: the estate stays with the treasury (beytülmal).
    return QCoreApplication::translate("SuppositionTexts", "Bu durumda mirasçı kalmıyor; tereke beytülmale kalır.");
}

QString born(int sons, int daughters)
{
    // `sons` fills %1 and `daughters` fills %2.
    return QCoreApplication::translate(
               "SuppositionTexts", "Doğum kaydedildi: %1 erkek, %2 kız çocuk. Mesele şimdiki durumuyla taksim edildi.")
        .arg(ProgramLanguage::integer(sons))
        .arg(daughters);
}

QString stillborn()
{
    return QCoreApplication::translate("SuppositionTexts",
                                       "Çocuk ölü doğdu: mirasçı değildir. Mesele o hiç yokmuş gibi taksim edildi.");
}

QString returned(const QString &heir)
{
    // Outcome notes: a return gives the heir his share, and a judgment of death divides as if he
    // had not been there.
    return QCoreApplication::translate("SuppositionTexts", "%1 döndü: payını alır.").arg(heir);
}

QString judgedDead(const QString &heir)
{
    return QCoreApplication::translate("SuppositionTexts",
                                       "%1 için ölüm kararı verildi: mesele o bu ölümde hiç yokmuş gibi taksim edildi.")
        .arg(heir);
}

QString receivesMore(const QString &heir, const QString &share)
{
    // receivesMore, givesBack and noChange word each heir's difference by its sign: more from the
    // reserve, part returned, or nothing.
    return QCoreApplication::translate("SuppositionTexts", "%1 ayrılandan %2 daha alır.").arg(heir, share);
}

QString givesBack(const QString &heir, const QString &share)
{
    return QCoreApplication::translate("SuppositionTexts", "%1 aldığından %2 geri verir.").arg(heir, share);
}

QString noChange(const QString &heir)
{
    return QCoreApplication::translate("SuppositionTexts", "%1 için değişiklik yok.").arg(heir);
}

QString childReceives(const QString &child, const QString &share)
{
    // A born child is paid from the reserve.
    return QCoreApplication::translate("SuppositionTexts", "Doğan çocuk (%1) ayrılandan %2 alır.").arg(child, share);
}

QString stillHeld(const QString &reserve)
{
    // Part of the reserve stays held when the outcome does not settle all of it.
    return QCoreApplication::translate("SuppositionTexts", "Ayrılandan %1 beklemeye devam eder.").arg(reserve);
}

QString reserveToTreasury()
{
    // With no heir left, the reserve itself goes to the treasury.
    return QCoreApplication::translate("SuppositionTexts", "Mirasçı kalmadığından ayrılan pay beytülmale kalır.");
}

QString unknownKind(qint64 kind)
{
    // The kind number is printed as given, so the unknown value shows in the refusal.
    return QCoreApplication::translate("SuppositionTexts", "Bilinmeyen mirasçı türü: %1")
        .arg(ProgramLanguage::integer(kind));
}

QString notAPair(const QString &heir)
{
    // A hünsa has to be entered with the male kind of a pair, as the examples in the text show.
    return QCoreApplication::translate(
               "SuppositionTexts",
               "%1 hünsa olarak girilemez: hünsa, bir erkek ve kız türü olan yakınlığın erkek türüyle girilir "
               "(örneğin Oğlu, (AB) Erkek Kardeşi).")
        .arg(heir);
}

QString unbornKind()
{
    // The five kinds named are the same as those listed for UnbornChild.
    return QCoreApplication::translate(
        "SuppositionTexts",
        "Cenin ancak ölenin çocuğu (16), oğlunun çocuğu (17), ana baba bir kardeşi (10), baba bir kardeşi (12) ya "
        "da ana bir kardeşi (8) olarak girilebilir.");
}

QString reservedCount()
{
    // The accepted range matches UnbornChild::reserved: 1 for the fatwa view, and 2 to 4 for the
    // older ones.
    return QCoreApplication::translate("SuppositionTexts",
                                       "Cenin için ayrılacak çocuk sayısı 1, 2, 3 ya da 4 olabilir.");
}

QString birthWithoutUnborn()
{
    // A birth needs an unborn child, as SuppositionCase::birth notes.
    return QCoreApplication::translate("SuppositionTexts", "Doğum kaydı için önce ceninin girilmesi gerekir.");
}

QString birthSize(int most)
{
    // `most` is the largest birth the caller accepts; it is passed in rather than fixed here.
    return QCoreApplication::translate("SuppositionTexts", "Bir doğumda en çok %1 çocuk kaydedilebilir.")
        .arg(ProgramLanguage::integer(most));
}

QString fateWithoutMissing(const QString &heir)
{
    // A return or a judgment can be recorded only for an heir entered as missing.
    return QCoreApplication::translate("SuppositionTexts", "%1 kayıp değil; dönüşü ya da ölüm kararı kaydedilemez.")
        .arg(heir);
}

QString tooManyMissing(int most)
{
    // The limits for missing and hünsa heirs both come from the caller.
    return QCoreApplication::translate("SuppositionTexts", "Bir hesapta en çok %1 kayıp mirasçı olabilir.")
        .arg(ProgramLanguage::integer(most));
}

QString tooManyHunsa(int most)
{
    return QCoreApplication::translate("SuppositionTexts", "Bir hesapta en çok %1 hünsa mirasçı olabilir.")
        .arg(ProgramLanguage::integer(most));
}

QString notSameCase()
{
    // Refuses a comparison of two divisions whose heirs differ.
    return QCoreApplication::translate("SuppositionTexts", "Karşılaştırılan iki taksim aynı mirasçılara ait değil.");
}

} // namespace SuppositionTexts
