/*
 * Supplies the reference pages on inheritance law, the list of fixed-share heirs, the glossary,
 * and the short captions of the about and sources texts, all in the program's current language.
 * Long pages are kept as static arrays of source strings marked with QT_TRANSLATE_NOOP. The joined
 * helper turns each array into text at call time: it translates each line, passes the lines
 * through ProgramLanguage::arabicTermsOnFirstUse and joins them with line feeds. Short strings are
 * translated directly on every call. Only heirLinks keeps state, a map of finished lists with one
 * list per language code.
 */
#include "ReferenceTexts.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>

#include <map>

using namespace Qt::StringLiterals;

namespace ReferenceTexts {

namespace {

// Looks up text under the "ReferenceTexts" context, the same context every QT_TRANSLATE_NOOP in
// this file names, so the marked strings and their lookups meet. The source string is the lookup
// key, so any change to a source line, even to its spacing or punctuation, leaves that line
// untranslated until its translation is updated.
QString tr(const char *text)
{
    return QCoreApplication::translate("ReferenceTexts", text);
}

// A page kept as its lines, each translated by itself; an empty line (nullptr) stays empty.
template <size_t N> QString joined(const char *const (&lines)[N])
{
    QStringList out;
    // N is deduced from the array's declared size, so the loop visits every entry, blanks
    // included, without needing an end marker. For {heading, nullptr, paragraph} the lines are the
    // translated heading, an empty string, then the translated paragraph.
    for (const char *line : lines)
        out << (line ? tr(line) : QString());
    // The translated lines go to ProgramLanguage::arabicTermsOnFirstUse as one list, in page
    // order, before they are joined. With N entries the result has N-1 line feeds, so a nullptr
    // placed last would make the text end with a line feed.
    return ProgramLanguage::arabicTermsOnFirstUse(out).join(u'\n');
}

} // namespace

// Builds the general page of eight numbered sections. Each call translates afresh, so the text
// follows a change of language without any cache.
QString mirasHukuku()
{
    // A nullptr after each heading and between paragraphs becomes an empty line. The lettered
    // items of section 1 each stand as their own paragraph, while the items inside sections 2 to 8
    // follow one another with no blank between them. The array is static and holds only source
    // pointers, so nothing in it depends on the language.
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("ReferenceTexts", "1-İSLAMDA MİRASIN DAYANDIĞI DELİLLER"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "İslam miras hukukunun (ilm-i ferâiz) hükümleri dört delile dayanır: Kitap, Sünnet, İcmâ "
                          "ve İçtihat."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "a) Kur'ân-ı Kerîm: Mirasçıların paylarının büyük bölümü Nisâ sûresinin 11, 12 ve 176. "
                          "âyetlerinde ayrıntılı olarak bildirilmiştir. Nisâ sûresinin 7. âyeti, erkeklerin de "
                          "kadınların da anne, baba ve yakınlarının bıraktıklarından pay sahibi olduğunu; Enfâl "
                          "sûresinin 75. âyeti, akrabaların Allah'ın kitabında birbirlerine daha yakın olduğunu "
                          "bildirir. Nisâ sûresinin 13 ve 14. âyetleri bu payların Allah'ın koyduğu sınırlar "
                          "olduğunu hatırlatır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "b) Sünnet: Peygamberimiz (s.a.v.) \"Farz payları sahiplerine verin; geriye kalan, ölüye "
                          "en yakın erkek akrabanındır.\" buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz). Ninenin 1/6 "
                          "payı ve oğlun kızının, ölenin tek kızı ile birlikte 1/6 alması gibi hükümler sünnetle "
                          "sabittir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "c) İcmâ: Sahâbenin ve müçtehitlerin görüş birliği ile sabit olan hükümlerdir. Örneğin "
                          "birden fazla nine bulunduğunda 1/6'yı aralarında paylaşmaları ve babanın bulunmadığı "
                          "birçok durumda dedenin onun yerine geçmesi böyledir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "d) İçtihat: Kitap, sünnet ve icmâda açıkça bulunmayan meselelerde sahâbenin ve "
                          "müçtehitlerin kıyas ve re'y ile ulaştıkları hükümlerdir. Payların toplamı terekeyi "
                          "aştığında uygulanan avl (avliye), Hz. Ömer zamanında sahâbenin istişaresiyle bu yolla "
                          "belirlenmiştir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "2-MİRASIN RUKÜNLERİ"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "Mirasın üç rüknü vardır; biri eksik olursa miras söz konusu olmaz:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "a) Mûris: Ölen ve malı mirasçılarına geçen kimse."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "b) Vâris: Mirasçılık sebeplerinden biriyle ölenin malında hak sahibi olan kimse."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "c) Mevrûs (tereke): Ölenin geride bıraktığı mallar ve miras yoluyla geçebilen haklar."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "3-MİRASÇI OLMANIN SEBEBLERİ"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "Bir kimse ancak şu üç sebepten biriyle mirasçı olur:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "a) Nesep (kan hısımlığı): Doğum yoluyla kurulan akrabalık. Çocuklar, torunlar, anne ve "
                          "baba, dede ve nineler, kardeşler, amcalar ve bunların çocukları bu yolla mirasçı olur."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "b) Nikâh: Sahih bir evlilik akdi. Eşler, aralarında zifaf olmasa bile birbirlerine "
                          "mirasçı olurlar. Ric'î boşanmada ölüm iddet içinde olursa eşler yine birbirlerine mirasçı "
                          "olur."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "c) Velâ: Köle azat etmekten doğan hükmî akrabalık (velâü'l-ıtâka). Hanefîlere göre iki "
                          "kişi arasında yapılan mirasçılık sözleşmesi (velâü'l-muvâlât) de bir sebeptir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Evlat edinmek İslam miras hukukunda mirasçılık sebebi değildir (Ahzâb 4-5): evlatlık "
                          "alınan kimse kendisini büyütene mirasçı olmaz. Evlatlık verilen çocuk ise öz anne ve "
                          "babasına mirasçı olmaya devam eder."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "4-MİRASIN ŞARTLARI"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "a) Mûrisin ölmüş olması: Ölüm ya gerçektir ya da kayıp (mefkûd) kimsede olduğu gibi hâkim "
                          "kararıyla hükmen sabit olur."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "b) Mirasçının, mûrisin öldüğü anda hayatta olması: Ana rahmindeki çocuk da canlı doğmak "
                          "şartıyla mirasçı olur. Aynı olayda ölen ve hangisinin önce öldüğü bilinmeyen kimseler "
                          "birbirlerine mirasçı olmazlar."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "c) Mirasçılık sebebinin ve derecesinin bilinmesi: Mirasçının ölene hangi yakınlıkla "
                          "(nesep, nikâh veya velâ) ve hangi derecede bağlı olduğu belli olmalıdır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "5-MİRASIN MANİLERİ"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Mirasçılık sebebi bulunduğu hâlde bir kimseyi mirastan yoksun bırakan engeller şunlardır:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "a) Öldürme: Mûrisini haksız yere öldüren kimse ona mirasçı olamaz. \"Öldüren mirasçı "
                          "olamaz.\" (Tirmizî, Ferâiz; İbn Mâce, Diyât). Hanefîlere göre kasten ya da hata ile "
                          "doğrudan öldürme mirastan engeller; yalnızca dolaylı olarak ölüme sebebiyet vermek engel "
                          "değildir. Programdaki \"Ölüme Sebep mi?\" sorusu bu engeli sorar."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "b) Din farkı: Müslüman gayrimüslime, gayrimüslim de müslümana mirasçı olamaz. \"Müslüman "
                          "kâfire, kâfir de müslümana mirasçı olmaz.\" (Buhârî, Ferâiz; Müslim, Ferâiz). Programdaki "
                          "\"Müslüman mı?\" sorusu bu engeli sorar."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "c) Kölelik: Köle mülk edinemediği için ne mirasçı olur ne de ona mirasçı olunur. Bugün "
                          "uygulaması kalmamıştır."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "d) Ülke farkı (ihtilâf-ı dâreyn): Hanefîlere göre gayrimüslimler arasında, ayrı ve "
                          "birbirine düşman devletlerin uyruğunda bulunmak mirasa engeldir. Müslümanlar arasında "
                          "böyle bir engel yoktur."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "6-MİRAS NASIL PAYLAŞILIR"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "Ölenin terekesinden sırasıyla şu haklar karşılanır:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "a) Terekedeki belli bir mala bağlı haklar: Rehin verilmiş bir mal gibi, hakkı terekenin "
                          "belli bir malına bağlı olan alacaklı önce alır."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "b) Techiz ve tekfin: Ölünün yıkanması, kefenlenmesi ve defni için gereken masraflar, "
                          "israfa kaçmadan ve cimrilik de etmeden karşılanır."),
        QT_TRANSLATE_NOOP("ReferenceTexts", "c) Borçlar: Ölenin kul borçları ödenir."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "d) Vasiyet: Borçlar ödendikten sonra kalan malın üçte birinden, mirasçı olmayanlar lehine "
                          "yapılan vasiyetler yerine getirilir."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "e) Mirasçılara taksim: Geriye kalan mal önce Eshabül Varzuna (eshâbü'l-ferâiz) belirli "
                          "paylarıyla verilir; artan olursa Asabeye verilir. Asabe yoksa artan, eşler dışındaki pay "
                          "sahiplerine payları oranında geri verilir (reddiye). Payların toplamı terekeyi aşarsa, "
                          "paylar oranında küçültülür (avliye). Eshabül Varzun ve Asabe bulunmazsa mal Zevi'l Erhama "
                          "kalır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Payların bir ortak paydada gösterilmesine asl-ı mesele, sayıların mirasçıların sayısına "
                          "tam bölünecek biçimde büyütülmesine tashîh-i mesâil denir. Programımız hesabı en küçük "
                          "ortak kat (OKEK) üzerinden bu yolla yapar."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "7-VASİYETİN YERİNE GETİRİLMESİ"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Vasiyet, kişinin ölümünden sonra geçerli olmak üzere malının bir kısmını başkasına "
                          "bağışlamasıdır. Peygamberimiz (s.a.v.), Sa'd b. Ebî Vakkâs'a \"Üçte bir; üçte bir de "
                          "çoktur.\" buyurarak vasiyetin sınırını çizmiştir (Buhârî, Vesâyâ; Müslim, Vasiyye)."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "- Vasiyet, borçlar ödendikten sonra kalan malın üçte birinden yerine getirilir."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "- Üçte birden fazlası için yapılan vasiyetin fazlası, ancak mirasçıların izniyle geçerli "
                          "olur. Hiç mirasçısı olmayan kimsenin bütün malını vasiyet etmesi Hanefîlere göre "
                          "geçerlidir."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "- \"Mirasçıya vasiyet yoktur.\" (Ebû Dâvûd, Vesâyâ; Tirmizî, Vesâyâ) hadisine göre "
                          "mirasçı lehine yapılan vasiyet, diğer mirasçılar onay vermedikçe geçerli olmaz."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "- Âyetlerde vasiyetin borçla birlikte anılması (Nisâ 11-12), bu hakların mirasın "
                          "taksiminden önce yerine getirileceğini gösterir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "8-MİRAS TAKSİMİ"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "Miras iki yolla taksim edilir:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "a) Rızaî taksim: Mirasçılar aralarında anlaşarak terekeyi paylaşırlar. Bir mirasçının "
                          "belli bir mal karşılığında miras hakkından vazgeçmesine tehâruc (muhâreçe) denir."),
        QT_TRANSLATE_NOOP("ReferenceTexts", "b) Kazâî taksim: Mirasçılar anlaşamazsa taksim mahkeme yoluyla yapılır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Türkiye'de mirasın yasal paylaşımı Türk Medeni Kanunu'na göre yapılır. Bu programın "
                          "gösterdiği paylar İslam miras hukukunun Hanefî mezhebine göre hesaplanmıştır; mirasçılar "
                          "terekeyi bu paylara göre ancak aralarındaki rıza ile paylaşabilirler. Paylaşımdan önce "
                          "bir din âlimine, gerektiğinde bir hukukçuya danışılması tavsiye olunur."),
    };
    // Translation happens here, on every call; the static array above is never rebuilt.
    return joined(lines);
}

QString eshabulVarzunHeading()
{
    // A single line translated directly; unlike the pages, it does not pass through
    // ProgramLanguage::arabicTermsOnFirstUse.
    return QCoreApplication::translate("ReferenceTexts", "• ESHAB'I VARZUN");
}

QString eshabulVarzunIntro()
{
    // Three paragraphs separated by blank lines. The second names eleven heirs, the same eleven
    // that heirLinks lists, and the third asks the reader to click one of the names below. A heir
    // added to or removed from heirLinks therefore needs this text changed as well.
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Eshabül Varzun (eshâbü'l-ferâiz), Kur'ân-ı Kerîm, sünnet veya icmâ ile belirlenmiş bir "
                          "payı alan mirasçılardır. Bu paylar altı tanedir: 1/2, 1/4, 1/8, 2/3, 1/3 ve 1/6. Mirasın "
                          "taksiminde önce bu mirasçılara payları verilir; artan kısım Asabeye kalır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Ana bir erkek ve kız kardeşler bir arada sayıldığında Eshabül Varzun on bir mirasçıdır: "
                          "baba, dede, nine, anne, koca, hanım, ana bir kardeşler, ana baba bir kız kardeş, baba bir "
                          "kız kardeş, kız ve oğlun kızı. Bu mirasçıların payları yanlarında bulunan diğer "
                          "mirasçılara göre değişir; böylece kırk kadar ayrı durum ortaya çıkar."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Bir mirasçının durumlarını, örneklerini ve çözümlerini görmek için aşağıdaki isimlerden "
                          "birine tıklayınız."),
    };
    return joined(lines);
}

const QList<HeirLink> &heirLinks()
{
    // Built once for each language the program has spoken.
    static std::map<int, QList<HeirLink>> byLanguage;
    // The key is read on every call, so a language switch between two calls yields a different
    // list, while the list built for the earlier language stays in the map.
    const int language = ProgramLanguage::code(ProgramLanguage::current());
    // A hit returns the stored list without translating again. Translations loaded for a code
    // after its first request are therefore not seen in this list.
    if (const auto it = byLanguage.find(language); it != byLanguage.end())
        return it->second;
    // Each entry pairs a fixed identifier, the translated text and a second fixed identifier. Only
    // the middle string is translated, so both identifiers are the same in every language. The
    // order here is the order callers receive.
    QList<HeirLink> links = {
        {u"Label10"_s, QCoreApplication::translate("ReferenceTexts", "• Baba"), u"BabaF"_s},
        {u"Label11"_s, QCoreApplication::translate("ReferenceTexts", "• Dede"), u"DedeF"_s},
        {u"Label24"_s, QCoreApplication::translate("ReferenceTexts", "• Nine"), u"NineF"_s},
        {u"Label25"_s, QCoreApplication::translate("ReferenceTexts", "• Anne"), u"AnneF"_s},
        {u"Label26"_s, QCoreApplication::translate("ReferenceTexts", "• Koca"), u"KocaF"_s},
        {u"Label27"_s, QCoreApplication::translate("ReferenceTexts", "• Hanım"), u"KariF"_s},
        {u"Label28"_s, QCoreApplication::translate("ReferenceTexts", "• Ana Bir Kardeşler"), u"AKardesF"_s},
        {u"Label29"_s, QCoreApplication::translate("ReferenceTexts", ",• AnaBaba Bir Kız Kardeşler"), u"ABKKF"_s},
        {u"Label30"_s, QCoreApplication::translate("ReferenceTexts", "• Baba Bir Kız Kardeşler"), u"BKKF"_s},
        {u"Label31"_s, QCoreApplication::translate("ReferenceTexts", "• Kız"), u"KizF"_s},
        {u"Label32"_s, QCoreApplication::translate("ReferenceTexts", "• Oğlun Kızı"), u"OglunKiziF"_s},
    };
    // operator[] creates the map element, and the assignment copies links into it and returns a
    // reference to that stored element, not to the local list, which ends with this call. std::map
    // does not move its elements when others are inserted, so references handed out for earlier
    // languages stay valid.
    return byLanguage[language] = links;
}

// Builds the page on the remaining classes of heirs, from section II to VIII, through joined like
// the other pages.
QString asabe()
{
    // The page starts at heading II because its opening paragraph counts Eshabül Varzun as class
    // I, which eshabulVarzunIntro covers. Lines that begin with three spaces continue item 1 of
    // section A, and those spaces are part of each line's translation key.
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("ReferenceTexts", "ASABE"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Mirasçılar sırasıyla şunlardır: I. Eshabül Varzun, II. Asabe, ardından aşağıda III'ten "
                          "VIII'e kadar sayılanlar."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "II. ASABE"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Asabe, mirasta belirli bir payı olmayan; Eshabül Varzundan artanı, hiç pay sahibi yoksa "
                          "malın tamamını alan mirasçılardır. Artan yoksa asabe bir şey alamaz. Peygamberimiz "
                          "(s.a.v.): \"Farz payları sahiplerine verin; geriye kalan, ölüye en yakın erkek "
                          "akrabanındır.\" buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz)."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "Asabe ikiye ayrılır: nesebî asabe ve sebebî asabe."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "A) NESEBÎ ASABE üç çeşittir:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "1) Asabe bi-nefsihî (kendiliğinden asabe): Ölene, aralarına kadın girmeden bağlanan erkek "
                          "akrabalardır. Dört sınıftır ve bu sırayla mirasçı olurlar:"),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "   a) Ölenin fürûu: oğul, oğlun oğlu ve aşağıya doğru oğulların oğulları."),
        QT_TRANSLATE_NOOP("ReferenceTexts", "   b) Ölenin aslı: baba, babanın babası (dede) ve yukarıya doğru."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "   c) Babasının fürûu: ana baba bir erkek kardeş, baba bir erkek kardeş, ana baba bir "
                          "erkek kardeşin oğlu, baba bir erkek kardeşin oğlu ve aşağıya doğru oğulları."),
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "   d) Dedesinin fürûu: ana baba bir amca, baba bir amca, ana baba bir amcanın oğlu, baba "
                          "bir amcanın oğlu ve aşağıya doğru oğulları."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "   Öncelik şöyle belirlenir: Önce sınıfa bakılır; önceki sınıftan biri varsa sonrakiler "
                          "mirasçı olamaz. Aynı sınıfta dereceye bakılır; ölene yakın olan uzak olanı düşürür (oğul, "
                          "oğlun oğlunu düşürür). Sınıf ve derece aynı ise akrabalığın kuvvetine bakılır; ana baba "
                          "bir olan, yalnız baba bir olanı düşürür. Ebû Hanîfe'ye göre dede, babanın yerine geçtiği "
                          "için kardeşleri mirastan düşürür."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "   Baba, ölenin oğlu varsa yalnız 1/6 alır; ölenin oğlu olmayıp kızı varsa 1/6 ile "
                          "birlikte artanı asabe olarak alır; hiç çocuğu yoksa yalnız asabe olur. Dede de baba "
                          "yokken aynı hükümdedir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2) Asabe bi-gayrihî (başkasıyla asabe): Kendi erkek kardeşleriyle birlikte asabe olan "
                          "dört kadın mirasçıdır: kız, oğlun kızı, ana baba bir kız kardeş ve baba bir kız kardeş. "
                          "Bunlar erkek kardeşleriyle birlikte artanı \"erkeğe iki, kadına bir\" (2'li 1'li) "
                          "oranında paylaşırlar (Nisâ 11 ve 176). Oğlun kızı, kendisiyle aynı derecedeki oğlun oğlu "
                          "ile; kendisi pay alamadığında daha aşağıdaki oğlun oğlunun oğlu ile de asabe olur."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "3) Asabe maa'l-gayr (başkasıyla birlikte asabe): Ana baba bir veya baba bir kız "
                          "kardeşler, ölenin kızı veya oğlunun kızı ile birlikte bulunduklarında asabe olur ve pay "
                          "sahiplerinden artanı alırlar. Bu durumdaki ana baba bir kız kardeş, ana baba bir erkek "
                          "kardeş gibi olur ve baba bir kardeşleri düşürür."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "B) SEBEBÎ ASABE: Köleyi azat eden kimse (mevlâ'l-atâka) ve onun erkek asabesidir. "
                          "Azatlının nesebî asabesi bulunmadığında onun mirasını alır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Ana baba bir kardeşlere artan kalmadığı Hicariye (Himâriye) meselesinde, Hanefîlere göre "
                          "ana baba bir kardeşler bir şey alamaz; Mâlikî ve Şâfiîlere göre ana bir kardeşlerin "
                          "1/3'üne ortak olurlar. Programımız bu durumda kullanıcıya hangisinin uygulanacağını sorar."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "III. REDDİYE VE AVLİYE"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Reddiye: Eshabül Varzunun payları terekeyi doldurmaz ve asabe de bulunmazsa artan mal, "
                          "eşler dışındaki pay sahiplerine payları oranında geri verilir. Hanefîlere göre eşlere "
                          "reddiye yapılmaz; eş, payını aldıktan sonra artan diğer pay sahiplerine döner."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Avliye: Payların toplamı terekeyi aşarsa, payda payların toplamına yükseltilir; böylece "
                          "her mirasçının payı, hissesi oranında azalır. Örneğin koca 1/2 ve iki ana baba bir kız "
                          "kardeş 2/3 alacağında paylar 3/6 + 4/6 = 7/6 olur; payda 6 yerine 7 alınır: koca 3/7, kız "
                          "kardeşler 4/7 alır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "IV. ZEVİ'L ERHAM"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Eshabül Varzun ve asabe dışında kalan akrabalardır: kızın çocukları, oğlun kızının "
                          "çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin "
                          "çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. "
                          "Hanefîlere göre, eşler dışında pay sahibi ve asabe bulunmadığında mirasçı olurlar; eşle "
                          "birlikte bulunurlarsa eşin payından artanı alırlar. Dört sınıftır ve bu sırayla mirasçı "
                          "olurlar: ölenin fürûu, ölenin usûlü (ananın babası gibi), anne ve babasının fürûu, dede "
                          "ve ninelerinin fürûu. Ayrıntılar \"Zevi'l Erham\" sayfasındadır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "V. MEVLÂ'L-MUVÂLÂT (SÖZLEŞMEYLE MİRASÇI)"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Nesebi bilinmeyen bir kimsenin başka biriyle \"Ben ölünce bana mirasçı olursun, bir "
                          "cinayet işlersem diyetimi ödersin\" diye yaptığı sözleşmeyle mirasçı olan kimsedir. "
                          "Hanefîler bunu kabul eder; zevi'l erhamdan sonra gelir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "VI. NESEBİ BAŞKASINA İKRAR EDİLEN KİMSE"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Ölenin, nesebini başkası üzerinden kabul ettiği kimsedir; örneğin \"Bu, kardeşimdir\" "
                          "dediği, yani babasının oğlu olduğunu ikrar ettiği hâlde babası doğrulamadan ölen kimse. "
                          "Nesep sabit olmasa da ölen ikrarından dönmemişse ve önceki sınıflardan mirasçı yoksa "
                          "mirası alır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "VII. ÜÇTE BİRDEN FAZLASI VASİYET EDİLEN KİMSE"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Mirasçısı olmayan kimsenin malının üçte birinden fazlasını, hatta tamamını vasiyet ettiği "
                          "kişi, önceki sınıflardan kimse yoksa vasiyetin tamamını alır."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "VIII. BEYTÜLMÂL (DEVLET HAZİNESİ)"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Yukarıdakilerden hiçbiri yoksa mal, müslümanların ortak hazinesi olan beytülmâle kalır. "
                          "Hanefîlere göre beytülmâl bu malı mirasçı olarak değil, sahipsiz kalan malın koruyucusu "
                          "olarak alır."),
    };
    // The avliye paragraph carries its own arithmetic: 3/6 + 4/6 = 7/6, so the denominator 6
    // becomes 7 and the shares read 3/7 and 4/7. These numbers are plain text, not computed, so a
    // translation must keep them as they are.
    return joined(lines);
}

// Builds the page on distant relatives, made of narrations followed by an explanation, through the
// same joined path.
QString zevilErham()
{
    // A title, an introductory paragraph, seven numbered narrations and an AÇIKLAMA section of
    // four paragraphs. A nullptr separates every entry from the next, so unlike the other pages
    // this one has no lines that follow each other without a blank.
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("ReferenceTexts", "Zevil erhamın Mirastaki Hakkı Nedir?"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Zevi'l erham, ölenin Eshabül Varzun ve Asabe dışında kalan akrabalarıdır: kızın "
                          "çocukları, oğlun kızının çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, "
                          "ana bir kardeşlerin çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların "
                          "çocukları gibi. Sünen-i Ebû Dâvûd'un Ferâiz kitabında, zevi'l erhamın mirası babında şu "
                          "rivayetler yer alır:"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2899- Mikdâm b. Ma'dîkerib'den (r.a.): Resûlullah (s.a.v.) şöyle buyurdu: \"Kim bir yük "
                          "(ödenecek borç ya da bakıma muhtaç bir aile) bırakırsa o bana aittir (bazen \"Allah'a ve "
                          "Resûlüne aittir\" buyurdu); kim de mal bırakırsa o, mirasçılarınındır. Ben mirasçısı "
                          "olmayanın mirasçısıyım; onun diyetini öder, ona mirasçı olurum. Dayı da mirasçısı "
                          "olmayanın mirasçısıdır; onun diyetini öder, ona mirasçı olur.\""),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2900- Mikdâm'dan (r.a.) başka bir yolla: \"Ben velîsi olmayanın velîsiyim; onun malına "
                          "mirasçı olur, esirini kurtarırım. Dayı da velîsi olmayanın velîsidir; onun malına mirasçı "
                          "olur, esirini kurtarır.\""),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2901- Mikdâm'dan (r.a.) bir başka yolla: \"Ben mirasçısı olmayanın mirasçısıyım; esirini "
                          "kurtarır, malına mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; esirini "
                          "kurtarır, malına mirasçı olur.\""),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2902- Hz. Âişe'den (r.a.): Resûlullah'ın (s.a.v.) azatlı bir kölesi bir hurma ağacından "
                          "düşüp öldü ve geride bir miktar mal bıraktı; ne çocuğu ne de bir yakını vardı. Resûlullah "
                          "(s.a.v.): \"Mirasını onun köyünden birine verin.\" buyurdu."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2903- Büreyde'den (r.a.): Huzâa kabilesinden bir adam öldü, mirası Resûlullah'a (s.a.v.) "
                          "getirildi. Resûlullah: \"Bir mirasçısını ya da bir akrabasını arayın.\" buyurdu. Ne "
                          "mirasçı ne de akraba bulabildiler. Bunun üzerine: \"Mirasını Huzâa'nın en büyüğüne "
                          "verin.\" buyurdu."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2904- Büreyde'den (r.a.) başka bir yolla aynı olay anlatılır; bu rivayette Resûlullah "
                          "(s.a.v.) \"Huzâa'dan, soyca atalarına en yakın olana bakın ve mirası ona verin.\" "
                          "buyurmuştur."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "2905- İbn Abbâs'tan (r.a.): Bir adam öldü ve azat ettiği bir kölesinden başka kimse "
                          "bırakmadı. Resûlullah (s.a.v.): \"Onun bir kimsesi var mı?\" diye sordu. \"Hayır, azat "
                          "ettiği bir kölesinden başka kimsesi yok.\" dediler. Resûlullah da mirasını ona verdi."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts", "AÇIKLAMA"),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Sahâbeden Hz. Ömer, Hz. Ali, İbn Mes'ûd, Muâz b. Cebel ve Ebû Ubeyde b. Cerrâh zevi'l "
                          "erhamın mirasçı olduğu görüşündedir. Hanefî ve Hanbelî mezhepleri de bu görüşü benimser. "
                          "Delilleri, \"Akrabalar, Allah'ın kitabında birbirlerine daha yakındır.\" (Enfâl 75; Ahzâb "
                          "6) âyeti ile yukarıdaki \"Dayı, mirasçısı olmayanın mirasçısıdır.\" hadisidir. Bu görüşe "
                          "göre eşler dışında pay sahibi ve asabe bulunmadığında mal beytülmâle değil, zevi'l erhama "
                          "verilir; eş varsa onun payından artanı alırlar."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Sahâbeden Zeyd b. Sâbit ise zevi'l erhamın mirasçı olmadığını, malın beytülmâle "
                          "kalacağını söylemiştir. İmam Mâlik ve İmam Şâfiî bu görüşü almışlardır. Ancak sonraki "
                          "Mâlikî ve Şâfiî âlimleri, beytülmâlin düzenli işlemediği zamanlarda malın zevi'l erhama "
                          "verileceğine fetva vermişlerdir."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Zevi'l erhamın kendi aralarında paylaşımında Hanefîler akrabalık yolunu (ehl-i karâbe) "
                          "izler: asabede olduğu gibi önce sınıfa, sonra dereceye, sonra akrabalığın kuvvetine "
                          "bakılır. Hanbelîler ise yerine koyma yolunu (ehl-i tenzîl) izler: her biri, kendisini "
                          "ölene bağlayan mirasçının yerine konur."),
        nullptr,
        QT_TRANSLATE_NOOP("ReferenceTexts",
                          "Aynı sınıf ve derecedeki erkek ve kadınlar arasında İmam Ebû Yûsuf mirasçıların kendi "
                          "cinsiyetlerine bakar ve erkeğe kadının iki katını verir. İmam Muhammed ise aradaki "
                          "kuşaklarda cinsiyet değişiyorsa o kuşakların cinsiyetine göre paylaştırır. Hanefî "
                          "mezhebinde fetva çoğunlukla İmam Muhammed'in görüşüne göredir. Programımızda \"Zevi'l "
                          "Erham\" listesinin altından bu iki yoldan biri seçilebilir."),
    };
    // As with the other pages, joined translates on every call, so only the array of source
    // pointers is kept between calls.
    return joined(lines);
}

// Thirteen abbreviation lines, each translated on every call. The spaces between each abbreviation
// and its arrow differ from line to line and belong to the source string, so re-spacing a line
// breaks its existing translation.
QStringList glossaryLines()
{
    // The abbreviations MÜS and ÖS expand to the same two questions that section 5 of mirasHukuku
    // names, so rewording one place means rewording the other.
    return {
        QCoreApplication::translate("ReferenceTexts", "A          --> ANA BİR"),
        QCoreApplication::translate("ReferenceTexts", "AB        --> ANA BABA BİR"),
        QCoreApplication::translate("ReferenceTexts", "B           --> BABA BİR"),
        QCoreApplication::translate("ReferenceTexts", "EF         --> ESHABÜL VARZUN"),
        QCoreApplication::translate("ReferenceTexts", "ASA      --> ASABE"),
        QCoreApplication::translate("ReferenceTexts", "RED      --> REDDİYE"),
        QCoreApplication::translate("ReferenceTexts", "ZE         --> ZEVİL ERHAM"),
        QCoreApplication::translate("ReferenceTexts", "TH         --> TOPLAM HİSSE"),
        QCoreApplication::translate("ReferenceTexts", "PAYDA --> PAYDA"),
        QCoreApplication::translate("ReferenceTexts", "MÜS      --> MÜSLÜMAN MI?"),
        QCoreApplication::translate("ReferenceTexts", "ÖS         --> ÖLÜME SEBEP Mİ?"),
        QCoreApplication::translate("ReferenceTexts", "EA         --> EVLATLIK ALINDI MI?"),
        QCoreApplication::translate("ReferenceTexts", "EV         --> EVLATLIK VERİLDİ Mİ?"),
    };
}

QString glossary()
{
    // Gives the same thirteen lines as one string separated by carriage returns ('\r'), not by the
    // line feeds joined uses for the pages. Thirteen lines give twelve separators, with none at
    // the end.
    return glossaryLines().join(u'\r');
}

QString aboutCaption()
{
    // Short captions like this one skip joined and ProgramLanguage::arabicTermsOnFirstUse. Each
    // call returns a fresh translation, so a caller that keeps the result must ask again after a
    // change of language.
    return QCoreApplication::translate("ReferenceTexts", "Hakkında");
}

QString aboutCountry()
{
    // Looked up under the same "ReferenceTexts" context as every other string here, with no cache.
    return QCoreApplication::translate("ReferenceTexts", "TÜRKİYE");
}

QString technicalSupportHeading()
{
    // A one-line heading with no contact data of its own; the contact values come from
    // Addresses::technicalSupport.
    return QCoreApplication::translate("ReferenceTexts", "Teknik Destek için");
}

QString sourcesIntro()
{
    // The leading hyphen and the space after it are part of the source key, so they must stay for
    // an existing translation to match.
    return QCoreApplication::translate(
        "ReferenceTexts", "- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır.");
}

// The teachers and the institution are named by the publisher; these neutral entries stand in for them.
QList<SourcePerson> sourcePersons()
{
    // Exactly three entries, each built from two translated strings in the member order of
    // SourcePerson. A new pair needs its own translation entries before it shows in other
    // languages.
    return {{QCoreApplication::translate("ReferenceTexts", "Ferâiz Dersleri"),
             QCoreApplication::translate("ReferenceTexts", "Fıkıh Öğretmeni")},
            {QCoreApplication::translate("ReferenceTexts", "Kurum Yönetimi"),
             QCoreApplication::translate("ReferenceTexts", "Müdür Vekili")},
            {QCoreApplication::translate("ReferenceTexts", "Video Dersleri"),
             QCoreApplication::translate("ReferenceTexts", "Din Kültürü Öğretmeni")}};
}

QString institution()
{
    // Translated on each call like the other captions from here to the end of the file; none of
    // them is stored.
    return QCoreApplication::translate("ReferenceTexts", "Varzun Miras Hukuku Eğitim Çalışması");
}

QString lessonPrompt()
{
    // A single sentence returned as it stands. It carries no list of its own; the lesson titles
    // come from Addresses::lessonTitles.
    return QCoreApplication::translate("ReferenceTexts", "İzlemek istediğiniz ders için aşağıdan seçim yapınız.");
}

QString complaintLine()
{
    // The last caption, looked up under the "ReferenceTexts" context on each call like the rest;
    // with no translation loaded, the Turkish source is returned.
    return QCoreApplication::translate("ReferenceTexts",
                                       "Program ile alakalı her türlü şikayet ve önerilerinizi bize iletebilirsiniz.");
}

} // namespace ReferenceTexts
