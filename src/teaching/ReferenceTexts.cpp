#include "ReferenceTexts.h"

using namespace Qt::StringLiterals;

namespace ReferenceTexts {

QString mirasHukuku()
{
    return
        u"1-İSLAMDA MİRASIN DAYANDIĞI DELİLLER\n"
        u"\n"
        u"İslam miras hukukunun (ilm-i ferâiz) hükümleri dört delile dayanır: Kitap, Sünnet, İcmâ ve İçtihat.\n"
        u"\n"
        u"a) Kur'ân-ı Kerîm: Mirasçıların paylarının büyük bölümü Nisâ sûresinin 11, 12 ve 176. âyetlerinde "
        u"ayrıntılı olarak bildirilmiştir. Nisâ sûresinin 7. âyeti, erkeklerin de kadınların da anne, baba ve "
        u"yakınlarının bıraktıklarından pay sahibi olduğunu; Enfâl sûresinin 75. âyeti, akrabaların Allah'ın "
        u"kitabında birbirlerine daha yakın olduğunu bildirir. Nisâ sûresinin 13 ve 14. âyetleri bu payların "
        u"Allah'ın koyduğu sınırlar olduğunu hatırlatır.\n"
        u"\n"
        u"b) Sünnet: Peygamberimiz (s.a.v.) \"Farz payları sahiplerine verin; geriye kalan, ölüye en yakın "
        u"erkek akrabanındır.\" buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz). Ninenin 1/6 payı ve oğlun "
        u"kızının, ölenin tek kızı ile birlikte 1/6 alması gibi hükümler sünnetle sabittir.\n"
        u"\n"
        u"c) İcmâ: Sahâbenin ve müçtehitlerin görüş birliği ile sabit olan hükümlerdir. Örneğin birden fazla "
        u"nine bulunduğunda 1/6'yı aralarında paylaşmaları ve babanın bulunmadığı birçok durumda dedenin onun "
        u"yerine geçmesi böyledir.\n"
        u"\n"
        u"d) İçtihat: Kitap, sünnet ve icmâda açıkça bulunmayan meselelerde sahâbenin ve müçtehitlerin kıyas "
        u"ve re'y ile ulaştıkları hükümlerdir. Payların toplamı terekeyi aştığında uygulanan avl (avliye), "
        u"Hz. Ömer zamanında sahâbenin istişaresiyle bu yolla belirlenmiştir.\n"
        u"\n"
        u"2-MİRASIN RUKÜNLERİ\n"
        u"\n"
        u"Mirasın üç rüknü vardır; biri eksik olursa miras söz konusu olmaz:\n"
        u"\n"
        u"a) Mûris: Ölen ve malı mirasçılarına geçen kimse.\n"
        u"b) Vâris: Mirasçılık sebeplerinden biriyle ölenin malında hak sahibi olan kimse.\n"
        u"c) Mevrûs (tereke): Ölenin geride bıraktığı mallar ve miras yoluyla geçebilen haklar.\n"
        u"\n"
        u"3-MİRASÇI OLMANIN SEBEBLERİ\n"
        u"\n"
        u"Bir kimse ancak şu üç sebepten biriyle mirasçı olur:\n"
        u"\n"
        u"a) Nesep (kan hısımlığı): Doğum yoluyla kurulan akrabalık. Çocuklar, torunlar, anne ve baba, dede "
        u"ve nineler, kardeşler, amcalar ve bunların çocukları bu yolla mirasçı olur.\n"
        u"b) Nikâh: Sahih bir evlilik akdi. Eşler, aralarında zifaf olmasa bile birbirlerine mirasçı olurlar. "
        u"Ric'î boşanmada ölüm iddet içinde olursa eşler yine birbirlerine mirasçı olur.\n"
        u"c) Velâ: Köle azat etmekten doğan hükmî akrabalık (velâü'l-ıtâka). Hanefîlere göre iki kişi "
        u"arasında yapılan mirasçılık sözleşmesi (velâü'l-muvâlât) de bir sebeptir.\n"
        u"\n"
        u"Evlat edinmek İslam miras hukukunda mirasçılık sebebi değildir (Ahzâb 4-5): evlatlık alınan kimse "
        u"kendisini büyütene mirasçı olmaz. Evlatlık verilen çocuk ise öz anne ve babasına mirasçı olmaya "
        u"devam eder.\n"
        u"\n"
        u"4-MİRASIN ŞARTLARI\n"
        u"\n"
        u"a) Mûrisin ölmüş olması: Ölüm ya gerçektir ya da kayıp (mefkûd) kimsede olduğu gibi hâkim kararıyla "
        u"hükmen sabit olur.\n"
        u"b) Mirasçının, mûrisin öldüğü anda hayatta olması: Ana rahmindeki çocuk da canlı doğmak şartıyla "
        u"mirasçı olur. Aynı olayda ölen ve hangisinin önce öldüğü bilinmeyen kimseler birbirlerine mirasçı "
        u"olmazlar.\n"
        u"c) Mirasçılık sebebinin ve derecesinin bilinmesi: Mirasçının ölene hangi yakınlıkla (nesep, nikâh "
        u"veya velâ) ve hangi derecede bağlı olduğu belli olmalıdır.\n"
        u"\n"
        u"5-MİRASIN MANİLERİ\n"
        u"\n"
        u"Mirasçılık sebebi bulunduğu hâlde bir kimseyi mirastan yoksun bırakan engeller şunlardır:\n"
        u"\n"
        u"a) Öldürme: Mûrisini haksız yere öldüren kimse ona mirasçı olamaz. \"Öldüren mirasçı olamaz.\" "
        u"(Tirmizî, Ferâiz; İbn Mâce, Diyât). Hanefîlere göre kasten ya da hata ile doğrudan öldürme mirastan "
        u"engeller; yalnızca dolaylı olarak ölüme sebebiyet vermek engel değildir. Programdaki \"Ölüme Sebep "
        u"mi?\" sorusu bu engeli sorar.\n"
        u"b) Din farkı: Müslüman gayrimüslime, gayrimüslim de müslümana mirasçı olamaz. \"Müslüman kâfire, "
        u"kâfir de müslümana mirasçı olmaz.\" (Buhârî, Ferâiz; Müslim, Ferâiz). Programdaki \"Müslüman mı?\" "
        u"sorusu bu engeli sorar.\n"
        u"c) Kölelik: Köle mülk edinemediği için ne mirasçı olur ne de ona mirasçı olunur. Bugün uygulaması "
        u"kalmamıştır.\n"
        u"d) Ülke farkı (ihtilâf-ı dâreyn): Hanefîlere göre gayrimüslimler arasında, ayrı ve birbirine düşman "
        u"devletlerin uyruğunda bulunmak mirasa engeldir. Müslümanlar arasında böyle bir engel yoktur.\n"
        u"\n"
        u"6-MİRAS NASIL PAYLAŞILIR\n"
        u"\n"
        u"Ölenin terekesinden sırasıyla şu haklar karşılanır:\n"
        u"\n"
        u"a) Terekedeki belli bir mala bağlı haklar: Rehin verilmiş bir mal gibi, hakkı terekenin belli bir "
        u"malına bağlı olan alacaklı önce alır.\n"
        u"b) Techiz ve tekfin: Ölünün yıkanması, kefenlenmesi ve defni için gereken masraflar, israfa "
        u"kaçmadan ve cimrilik de etmeden karşılanır.\n"
        u"c) Borçlar: Ölenin kul borçları ödenir.\n"
        u"d) Vasiyet: Borçlar ödendikten sonra kalan malın üçte birinden, mirasçı olmayanlar lehine yapılan "
        u"vasiyetler yerine getirilir.\n"
        u"e) Mirasçılara taksim: Geriye kalan mal önce Eshabül Varzuna (eshâbü'l-ferâiz) belirli paylarıyla "
        u"verilir; artan olursa Asabeye verilir. Asabe yoksa artan, eşler dışındaki pay sahiplerine payları "
        u"oranında geri verilir (reddiye). Payların toplamı terekeyi aşarsa, paylar oranında küçültülür "
        u"(avliye). Eshabül Varzun ve Asabe bulunmazsa mal Zevi'l Erhama kalır.\n"
        u"\n"
        u"Payların bir ortak paydada gösterilmesine asl-ı mesele, sayıların mirasçıların sayısına tam "
        u"bölünecek biçimde büyütülmesine tashîh-i mesâil denir. Programımız hesabı en küçük ortak kat (OKEK) "
        u"üzerinden bu yolla yapar.\n"
        u"\n"
        u"7-VASİYETİN YERİNE GETİRİLMESİ\n"
        u"\n"
        u"Vasiyet, kişinin ölümünden sonra geçerli olmak üzere malının bir kısmını başkasına bağışlamasıdır. "
        u"Peygamberimiz (s.a.v.), Sa'd b. Ebî Vakkâs'a \"Üçte bir; üçte bir de çoktur.\" buyurarak vasiyetin "
        u"sınırını çizmiştir (Buhârî, Vesâyâ; Müslim, Vasiyye).\n"
        u"\n"
        u"- Vasiyet, borçlar ödendikten sonra kalan malın üçte birinden yerine getirilir.\n"
        u"- Üçte birden fazlası için yapılan vasiyetin fazlası, ancak mirasçıların izniyle geçerli olur. Hiç "
        u"mirasçısı olmayan kimsenin bütün malını vasiyet etmesi Hanefîlere göre geçerlidir.\n"
        u"- \"Mirasçıya vasiyet yoktur.\" (Ebû Dâvûd, Vesâyâ; Tirmizî, Vesâyâ) hadisine göre mirasçı lehine "
        u"yapılan vasiyet, diğer mirasçılar onay vermedikçe geçerli olmaz.\n"
        u"- Âyetlerde vasiyetin borçla birlikte anılması (Nisâ 11-12), bu hakların mirasın taksiminden önce "
        u"yerine getirileceğini gösterir.\n"
        u"\n"
        u"8-MİRAS TAKSİMİ\n"
        u"\n"
        u"Miras iki yolla taksim edilir:\n"
        u"\n"
        u"a) Rızaî taksim: Mirasçılar aralarında anlaşarak terekeyi paylaşırlar. Bir mirasçının belli bir mal "
        u"karşılığında miras hakkından vazgeçmesine tehâruc (muhâreçe) denir.\n"
        u"b) Kazâî taksim: Mirasçılar anlaşamazsa taksim mahkeme yoluyla yapılır.\n"
        u"\n"
        u"Türkiye'de mirasın yasal paylaşımı Türk Medeni Kanunu'na göre yapılır. Bu programın gösterdiği "
        u"paylar İslam miras hukukunun Hanefî mezhebine göre hesaplanmıştır; mirasçılar terekeyi bu paylara "
        u"göre ancak aralarındaki rıza ile paylaşabilirler. Paylaşımdan önce bir din âlimine, gerektiğinde "
        u"bir hukukçuya danışılması tavsiye olunur."_s;
}

QString eshabulVarzunHeading()
{
    return u"• ESHAB'I VARZUN"_s;
}

QString eshabulVarzunIntro()
{
    return
        u"Eshabül Varzun (eshâbü'l-ferâiz), Kur'ân-ı Kerîm, sünnet veya icmâ ile belirlenmiş bir payı alan "
        u"mirasçılardır. Bu paylar altı tanedir: 1/2, 1/4, 1/8, 2/3, 1/3 ve 1/6. Mirasın taksiminde önce bu "
        u"mirasçılara payları verilir; artan kısım Asabeye kalır.\n"
        u"\n"
        u"Ana bir erkek ve kız kardeşler bir arada sayıldığında Eshabül Varzun on bir mirasçıdır: baba, dede, "
        u"nine, anne, koca, hanım, ana bir kardeşler, ana baba bir kız kardeş, baba bir kız kardeş, kız ve "
        u"oğlun kızı. Bu mirasçıların payları yanlarında bulunan diğer mirasçılara göre değişir; böylece kırk "
        u"kadar ayrı durum ortaya çıkar.\n"
        u"\n"
        u"Bir mirasçının durumlarını, örneklerini ve çözümlerini görmek için aşağıdaki isimlerden birine "
        u"tıklayınız."_s;
}

const QList<HeirLink> &heirLinks()
{
    static const QList<HeirLink> links = {
        {u"Label10"_s, u"• Baba"_s, u"BabaF"_s},
        {u"Label11"_s, u"• Dede"_s, u"DedeF"_s},
        {u"Label24"_s, u"• Nine"_s, u"NineF"_s},
        {u"Label25"_s, u"• Anne"_s, u"AnneF"_s},
        {u"Label26"_s, u"• Koca"_s, u"KocaF"_s},
        {u"Label27"_s, u"• Hanım"_s, u"KariF"_s},
        {u"Label28"_s, u"• Ana Bir Kardeşler"_s, u"AKardesF"_s},
        {u"Label29"_s, u",• AnaBaba Bir Kız Kardeşler"_s, u"ABKKF"_s},
        {u"Label30"_s, u"• Baba Bir Kız Kardeşler"_s, u"BKKF"_s},
        {u"Label31"_s, u"• Kız"_s, u"KizF"_s},
        {u"Label32"_s, u"• Oğlun Kızı"_s, u"OglunKiziF"_s},
    };
    return links;
}

QString asabe()
{
    return
        u"ASABE\n"
        u"\n"
        u"Mirasçılar sırasıyla şunlardır: I. Eshabül Varzun, II. Asabe, ardından aşağıda III'ten VIII'e kadar "
        u"sayılanlar.\n"
        u"\n"
        u"II. ASABE\n"
        u"\n"
        u"Asabe, mirasta belirli bir payı olmayan; Eshabül Varzundan artanı, hiç pay sahibi yoksa malın "
        u"tamamını alan mirasçılardır. Artan yoksa asabe bir şey alamaz. Peygamberimiz (s.a.v.): \"Farz "
        u"payları sahiplerine verin; geriye kalan, ölüye en yakın erkek akrabanındır.\" buyurmuştur (Buhârî, "
        u"Ferâiz; Müslim, Ferâiz).\n"
        u"\n"
        u"Asabe ikiye ayrılır: nesebî asabe ve sebebî asabe.\n"
        u"\n"
        u"A) NESEBÎ ASABE üç çeşittir:\n"
        u"\n"
        u"1) Asabe bi-nefsihî (kendiliğinden asabe): Ölene, aralarına kadın girmeden bağlanan erkek "
        u"akrabalardır. Dört sınıftır ve bu sırayla mirasçı olurlar:\n"
        u"   a) Ölenin fürûu: oğul, oğlun oğlu ve aşağıya doğru oğulların oğulları.\n"
        u"   b) Ölenin aslı: baba, babanın babası (dede) ve yukarıya doğru.\n"
        u"   c) Babasının fürûu: ana baba bir erkek kardeş, baba bir erkek kardeş, ana baba bir erkek "
        u"kardeşin oğlu, baba bir erkek kardeşin oğlu ve aşağıya doğru oğulları.\n"
        u"   d) Dedesinin fürûu: ana baba bir amca, baba bir amca, ana baba bir amcanın oğlu, baba bir "
        u"amcanın oğlu ve aşağıya doğru oğulları.\n"
        u"\n"
        u"   Öncelik şöyle belirlenir: Önce sınıfa bakılır; önceki sınıftan biri varsa sonrakiler mirasçı "
        u"olamaz. Aynı sınıfta dereceye bakılır; ölene yakın olan uzak olanı düşürür (oğul, oğlun oğlunu "
        u"düşürür). Sınıf ve derece aynı ise akrabalığın kuvvetine bakılır; ana baba bir olan, yalnız baba "
        u"bir olanı düşürür. Ebû Hanîfe'ye göre dede, babanın yerine geçtiği için kardeşleri mirastan "
        u"düşürür.\n"
        u"\n"
        u"   Baba, ölenin oğlu varsa yalnız 1/6 alır; ölenin oğlu olmayıp kızı varsa 1/6 ile birlikte artanı "
        u"asabe olarak alır; hiç çocuğu yoksa yalnız asabe olur. Dede de baba yokken aynı hükümdedir.\n"
        u"\n"
        u"2) Asabe bi-gayrihî (başkasıyla asabe): Kendi erkek kardeşleriyle birlikte asabe olan dört kadın "
        u"mirasçıdır: kız, oğlun kızı, ana baba bir kız kardeş ve baba bir kız kardeş. Bunlar erkek "
        u"kardeşleriyle birlikte artanı \"erkeğe iki, kadına bir\" (2'li 1'li) oranında paylaşırlar (Nisâ 11 "
        u"ve 176). Oğlun kızı, kendisiyle aynı derecedeki oğlun oğlu ile; kendisi pay alamadığında daha "
        u"aşağıdaki oğlun oğlunun oğlu ile de asabe olur.\n"
        u"\n"
        u"3) Asabe maa'l-gayr (başkasıyla birlikte asabe): Ana baba bir veya baba bir kız kardeşler, ölenin "
        u"kızı veya oğlunun kızı ile birlikte bulunduklarında asabe olur ve pay sahiplerinden artanı alırlar. "
        u"Bu durumdaki ana baba bir kız kardeş, ana baba bir erkek kardeş gibi olur ve baba bir kardeşleri "
        u"düşürür.\n"
        u"\n"
        u"B) SEBEBÎ ASABE: Köleyi azat eden kimse (mevlâ'l-atâka) ve onun erkek asabesidir. Azatlının nesebî "
        u"asabesi bulunmadığında onun mirasını alır.\n"
        u"\n"
        u"Ana baba bir kardeşlere artan kalmadığı Hicariye (Himâriye) meselesinde, Hanefîlere göre ana baba "
        u"bir kardeşler bir şey alamaz; Mâlikî ve Şâfiîlere göre ana bir kardeşlerin 1/3'üne ortak olurlar. "
        u"Programımız bu durumda kullanıcıya hangisinin uygulanacağını sorar.\n"
        u"\n"
        u"III. REDDİYE VE AVLİYE\n"
        u"\n"
        u"Reddiye: Eshabül Varzunun payları terekeyi doldurmaz ve asabe de bulunmazsa artan mal, eşler "
        u"dışındaki pay sahiplerine payları oranında geri verilir. Hanefîlere göre eşlere reddiye yapılmaz; "
        u"eş, payını aldıktan sonra artan diğer pay sahiplerine döner.\n"
        u"\n"
        u"Avliye: Payların toplamı terekeyi aşarsa, payda payların toplamına yükseltilir; böylece her "
        u"mirasçının payı, hissesi oranında azalır. Örneğin koca 1/2 ve iki ana baba bir kız kardeş 2/3 "
        u"alacağında paylar 3/6 + 4/6 = 7/6 olur; payda 6 yerine 7 alınır: koca 3/7, kız kardeşler 4/7 alır.\n"
        u"\n"
        u"IV. ZEVİ'L ERHAM\n"
        u"\n"
        u"Eshabül Varzun ve asabe dışında kalan akrabalardır: kızın çocukları, oğlun kızının çocukları, kız "
        u"kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin çocukları, ananın babası, "
        u"hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. Hanefîlere göre, eşler dışında pay "
        u"sahibi ve asabe bulunmadığında mirasçı olurlar; eşle birlikte bulunurlarsa eşin payından artanı "
        u"alırlar. Dört sınıftır ve bu sırayla mirasçı olurlar: ölenin fürûu, ölenin usûlü (ananın babası "
        u"gibi), anne ve babasının fürûu, dede ve ninelerinin fürûu. Ayrıntılar \"Zevi'l Erham\" "
        u"sayfasındadır.\n"
        u"\n"
        u"V. MEVLÂ'L-MUVÂLÂT (SÖZLEŞMEYLE MİRASÇI)\n"
        u"\n"
        u"Nesebi bilinmeyen bir kimsenin başka biriyle \"Ben ölünce bana mirasçı olursun, bir cinayet "
        u"işlersem diyetimi ödersin\" diye yaptığı sözleşmeyle mirasçı olan kimsedir. Hanefîler bunu kabul "
        u"eder; zevi'l erhamdan sonra gelir.\n"
        u"\n"
        u"VI. NESEBİ BAŞKASINA İKRAR EDİLEN KİMSE\n"
        u"\n"
        u"Ölenin, nesebini başkası üzerinden kabul ettiği kimsedir; örneğin \"Bu, kardeşimdir\" dediği, yani "
        u"babasının oğlu olduğunu ikrar ettiği hâlde babası doğrulamadan ölen kimse. Nesep sabit olmasa da "
        u"ölen ikrarından dönmemişse ve önceki sınıflardan mirasçı yoksa mirası alır.\n"
        u"\n"
        u"VII. ÜÇTE BİRDEN FAZLASI VASİYET EDİLEN KİMSE\n"
        u"\n"
        u"Mirasçısı olmayan kimsenin malının üçte birinden fazlasını, hatta tamamını vasiyet ettiği kişi, "
        u"önceki sınıflardan kimse yoksa vasiyetin tamamını alır.\n"
        u"\n"
        u"VIII. BEYTÜLMÂL (DEVLET HAZİNESİ)\n"
        u"\n"
        u"Yukarıdakilerden hiçbiri yoksa mal, müslümanların ortak hazinesi olan beytülmâle kalır. Hanefîlere "
        u"göre beytülmâl bu malı mirasçı olarak değil, sahipsiz kalan malın koruyucusu olarak alır."_s;
}

QString zevilErham()
{
    return
        u"Zevil erhamın Mirastaki Hakkı Nedir?\n"
        u"\n"
        u"Zevi'l erham, ölenin Eshabül Varzun ve Asabe dışında kalan akrabalarıdır: kızın çocukları, oğlun "
        u"kızının çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin "
        u"çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. Sünen-i Ebû "
        u"Dâvûd'un Ferâiz kitabında, zevi'l erhamın mirası babında şu rivayetler yer alır:\n"
        u"\n"
        u"2899- Mikdâm b. Ma'dîkerib'den (r.a.): Resûlullah (s.a.v.) şöyle buyurdu: \"Kim bir yük (ödenecek "
        u"borç ya da bakıma muhtaç bir aile) bırakırsa o bana aittir (bazen \"Allah'a ve Resûlüne aittir\" "
        u"buyurdu); kim de mal bırakırsa o, mirasçılarınındır. Ben mirasçısı olmayanın mirasçısıyım; onun "
        u"diyetini öder, ona mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; onun diyetini öder, "
        u"ona mirasçı olur.\"\n"
        u"\n"
        u"2900- Mikdâm'dan (r.a.) başka bir yolla: \"Ben velîsi olmayanın velîsiyim; onun malına mirasçı "
        u"olur, esirini kurtarırım. Dayı da velîsi olmayanın velîsidir; onun malına mirasçı olur, esirini "
        u"kurtarır.\"\n"
        u"\n"
        u"2901- Mikdâm'dan (r.a.) bir başka yolla: \"Ben mirasçısı olmayanın mirasçısıyım; esirini kurtarır, "
        u"malına mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; esirini kurtarır, malına mirasçı "
        u"olur.\"\n"
        u"\n"
        u"2902- Hz. Âişe'den (r.a.): Resûlullah'ın (s.a.v.) azatlı bir kölesi bir hurma ağacından düşüp öldü "
        u"ve geride bir miktar mal bıraktı; ne çocuğu ne de bir yakını vardı. Resûlullah (s.a.v.): \"Mirasını "
        u"onun köyünden birine verin.\" buyurdu.\n"
        u"\n"
        u"2903- Büreyde'den (r.a.): Huzâa kabilesinden bir adam öldü, mirası Resûlullah'a (s.a.v.) getirildi. "
        u"Resûlullah: \"Bir mirasçısını ya da bir akrabasını arayın.\" buyurdu. Ne mirasçı ne de akraba "
        u"bulabildiler. Bunun üzerine: \"Mirasını Huzâa'nın en büyüğüne verin.\" buyurdu.\n"
        u"\n"
        u"2904- Büreyde'den (r.a.) başka bir yolla aynı olay anlatılır; bu rivayette Resûlullah (s.a.v.) "
        u"\"Huzâa'dan, soyca atalarına en yakın olana bakın ve mirası ona verin.\" buyurmuştur.\n"
        u"\n"
        u"2905- İbn Abbâs'tan (r.a.): Bir adam öldü ve azat ettiği bir kölesinden başka kimse bırakmadı. "
        u"Resûlullah (s.a.v.): \"Onun bir kimsesi var mı?\" diye sordu. \"Hayır, azat ettiği bir kölesinden "
        u"başka kimsesi yok.\" dediler. Resûlullah da mirasını ona verdi.\n"
        u"\n"
        u"AÇIKLAMA\n"
        u"\n"
        u"Sahâbeden Hz. Ömer, Hz. Ali, İbn Mes'ûd, Muâz b. Cebel ve Ebû Ubeyde b. Cerrâh zevi'l erhamın "
        u"mirasçı olduğu görüşündedir. Hanefî ve Hanbelî mezhepleri de bu görüşü benimser. Delilleri, "
        u"\"Akrabalar, Allah'ın kitabında birbirlerine daha yakındır.\" (Enfâl 75; Ahzâb 6) âyeti ile "
        u"yukarıdaki \"Dayı, mirasçısı olmayanın mirasçısıdır.\" hadisidir. Bu görüşe göre eşler dışında pay "
        u"sahibi ve asabe bulunmadığında mal beytülmâle değil, zevi'l erhama verilir; eş varsa onun payından "
        u"artanı alırlar.\n"
        u"\n"
        u"Sahâbeden Zeyd b. Sâbit ise zevi'l erhamın mirasçı olmadığını, malın beytülmâle kalacağını "
        u"söylemiştir. İmam Mâlik ve İmam Şâfiî bu görüşü almışlardır. Ancak sonraki Mâlikî ve Şâfiî "
        u"âlimleri, beytülmâlin düzenli işlemediği zamanlarda malın zevi'l erhama verileceğine fetva "
        u"vermişlerdir.\n"
        u"\n"
        u"Zevi'l erhamın kendi aralarında paylaşımında Hanefîler akrabalık yolunu (ehl-i karâbe) izler: "
        u"asabede olduğu gibi önce sınıfa, sonra dereceye, sonra akrabalığın kuvvetine bakılır. Hanbelîler "
        u"ise yerine koyma yolunu (ehl-i tenzîl) izler: her biri, kendisini ölene bağlayan mirasçının yerine "
        u"konur.\n"
        u"\n"
        u"Aynı sınıf ve derecedeki erkek ve kadınlar arasında İmam Ebû Yûsuf mirasçıların kendi "
        u"cinsiyetlerine bakar ve erkeğe kadının iki katını verir. İmam Muhammed ise aradaki kuşaklarda "
        u"cinsiyet değişiyorsa o kuşakların cinsiyetine göre paylaştırır. Hanefî mezhebinde fetva çoğunlukla "
        u"İmam Muhammed'in görüşüne göredir. Programımızda \"Zevi'l Erham\" listesinin altından bu iki yoldan "
        u"biri seçilebilir."_s;
}

QStringList glossaryLines()
{
    return {
        u"A          --> ANA BİR"_s,
        u"AB        --> ANA BABA BİR"_s,
        u"B           --> BABA BİR"_s,
        u"EF         --> ESHABÜL VARZUN"_s,
        u"ASA      --> ASABE"_s,
        u"RED      --> REDDİYE"_s,
        u"ZE         --> ZEVİL ERHAM"_s,
        u"TH         --> TOPLAM HİSSE"_s,
        u"PAYDA --> PAYDA"_s,
        u"MÜS      --> MÜSLÜMAN MI?"_s,
        u"ÖS         --> ÖLÜME SEBEP Mİ?"_s,
        u"EA         --> EVLATLIK ALINDI MI?"_s,
        u"EV         --> EVLATLIK VERİLDİ Mİ?"_s,
    };
}

QString glossary()
{
    return glossaryLines().join(u'\r');
}

QString aboutCaption()
{
    return u"Hakkında"_s;
}

QString aboutCountry()
{
    return u"TÜRKİYE"_s;
}

QString technicalSupportHeading()
{
    return u"Teknik Destek için"_s;
}

QString sourcesIntro()
{
    return u"- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır."_s;
}

// The teachers and the institution are named by the publisher; these neutral entries stand in for them.
QList<SourcePerson> sourcePersons()
{
    return {{u"Ferâiz Dersleri"_s, u"Fıkıh Öğretmeni"_s},
            {u"Kurum Yönetimi"_s, u"Müdür Vekili"_s},
            {u"Video Dersleri"_s, u"Din Kültürü Öğretmeni"_s}};
}

QString institution()
{
    return u"Varzun Miras Hukuku Eğitim Çalışması"_s;
}

QString lessonPrompt()
{
    return u"İzlemek istediğiniz ders için aşağıdan seçim yapınız."_s;
}

QString complaintLine()
{
    return u"Program ile alakalı her türlü şikayet ve önerilerinizi bize iletebilirsiniz."_s;
}

} // namespace ReferenceTexts
