<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="tr_TR">
<context>
    <name>Addresses</name>
    <message>
        <source>1.Ders - İslam Miras Hukuku - I</source>
        <translation>الدرس ١ - علم الفرائض - ١</translation>
    </message>
    <message>
        <source>2.Ders - İslam Miras Hukuku - II</source>
        <translation>الدرس ٢ - علم الفرائض - ٢</translation>
    </message>
    <message>
        <source>3.Ders - İslam Miras Hukuku - III</source>
        <translation>الدرس ٣ - علم الفرائض - ٣</translation>
    </message>
    <message>
        <source>4.Ders - İslam Miras Hukuku - IV</source>
        <translation>الدرس ٤ - علم الفرائض - ٤</translation>
    </message>
    <message>
        <source>5.Ders - Baba</source>
        <translation>الدرس ٥ - الأب</translation>
    </message>
    <message>
        <source>6.Ders - Dede</source>
        <translation>الدرس ٦ - الجد</translation>
    </message>
    <message>
        <source>7.Ders - Ana Bir Kardeşler, Hanım, Koca</source>
        <translation>الدرس ٧ - الإخوة لأم، الزوجة، الزوج</translation>
    </message>
    <message>
        <source>8.Ders - Kız</source>
        <translation>الدرس ٨ - البنت</translation>
    </message>
    <message>
        <source>9.Ders - Oğlun Kızı</source>
        <translation>الدرس ٩ - بنت الابن</translation>
    </message>
    <message>
        <source>10.Ders - Ana Baba Bir Kız Kardeşler</source>
        <translation>الدرس ١٠ - الأخوات الشقيقات</translation>
    </message>
    <message>
        <source>11.Ders - Baba Bir Kız Kardeşler</source>
        <translation>الدرس ١١ - الأخوات لأب</translation>
    </message>
    <message>
        <source>12.Ders - Anne, Babanne, Ananne</source>
        <translation>الدرس ١٢ - الأم، أم الأب، أم الأم</translation>
    </message>
    <message>
        <source>13.Ders - Tashihu&apos;l Mesail Nedir?</source>
        <translation>الدرس ١٣ - ما تصحيح المسائل؟</translation>
    </message>
    <message>
        <source>14.Ders - Tashihu&apos;l Mesail Nedir?</source>
        <translation>الدرس ١٤ - ما تصحيح المسائل؟</translation>
    </message>
    <message>
        <source>15.Ders - Adile, Avdliye Nedir?</source>
        <translation>الدرس ١٥ - ما المسألة العادلة والعول؟</translation>
    </message>
    <message>
        <source>16.Ders - Reddiye Nedir?</source>
        <translation>الدرس ١٦ - ما الرد؟</translation>
    </message>
    <message>
        <source>17.Ders - Asabe Kimdir?</source>
        <translation>الدرس ١٧ - من هم العصبة؟</translation>
    </message>
    <message>
        <source>Varzun Program Ekibi</source>
        <translation>فريق برنامج فارزون</translation>
    </message>
    <message>
        <source>Varzun Teknik Destek</source>
        <translation>الدعم الفني لفارزون</translation>
    </message>
</context>
<context>
    <name>BequestDialog</name>
    <message>
        <source>Hayır, başka biri</source>
        <translation>لا، شخص آخر</translation>
    </message>
    <message>
        <source>Vasiyet</source>
        <translation>وصية</translation>
    </message>
    <message>
        <source>Vasiyet edilen</source>
        <translation>الموصى له</translation>
    </message>
    <message>
        <source>Mirasçılardan biri mi</source>
        <translation>هل هو أحد الورثة</translation>
    </message>
    <message>
        <source>Tutar veya oran</source>
        <translation>المبلغ أو النسبة</translation>
    </message>
    <message>
        <source>100000 ya da 1/3</source>
        <translation>100000 أو 1/3</translation>
    </message>
    <message>
        <source>&amp;Kime :</source>
        <translation>&amp;لمن:</translation>
    </message>
    <message>
        <source>&amp;Mirasçılardan biri mi :</source>
        <translation>&amp;هل هو أحد الورثة:</translation>
    </message>
    <message>
        <source>&amp;Tutar veya oran :</source>
        <translation>المبلغ أو ال&amp;نسبة:</translation>
    </message>
    <message>
        <source>Oran, teçhiz ve tekfin giderleri ile borçlar düşüldükten sonra kalanın kesridir.</source>
        <translation>النسبة كسرٌ مما يبقى بعد إخراج نفقات التجهيز والتكفين والديون.</translation>
    </message>
    <message>
        <source> Bir oran &quot;1/3&quot; gibi yazılır.</source>
        <translation> تُكتب النسبة هكذا: &quot;1/3&quot;.</translation>
    </message>
    <message>
        <source>Vasiyet, lira olarak bir tutar (250.000 gibi) ya da 0 ile 1 arasında bir kesir (&quot;1/3&quot; gibi) olmalı.</source>
        <translation>يجب أن تكون الوصية مبلغًا بالليرة (مثل 250000) أو كسرًا بين 0 و1 (مثل &quot;1/3&quot;).</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Bu mirasta paylar veya paydalar çok büyüyor (2.147.483.647 sınırı aşılıyor); hesaplama yapılamadı.</source>
        <translation>تكبر الأنصبة أو المقامات في هذه التركة أكثر من اللازم (تتجاوز حد 2,147,483,647)؛ تعذّر إجراء الحساب.</translation>
    </message>
    <message>
        <source>Değer: %1</source>
        <translation>القيمة: %1</translation>
    </message>
    <message>
        <source>Hesaplama yapılamadı.</source>
        <translation>تعذّر إجراء الحساب.</translation>
    </message>
    <message>
        <source>Satır ID=%1</source>
        <translation>السطر ID=%1</translation>
    </message>
</context>
<context>
    <name>CalculationTexts</name>
    <message>
        <source>UYARI</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Ana bir Kardeşlerin Hisseleri, Ana Baba bir Erkek Kardeşlere paylaştırılsın mı?
(HACERİYE/HİMARİYE Yapılsın mı?)</source>
        <translation>هل يُشرَّك الإخوة الأشقاء في نصيب الإخوة لأم؟
(هل تُطبَّق المسألة الحمارية (الحجرية)؟)</translation>
    </message>
</context>
<context>
    <name>CalculatorPage</name>
    <message>
        <source>NO</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>VARİS LİSTESİ</source>
        <translation>قائمة الورثة</translation>
    </message>
    <message>
        <source>Hisse listesi</source>
        <translation>قائمة الأنصبة</translation>
    </message>
    <message>
        <source>Liste notları</source>
        <translation>ملاحظات القائمة</translation>
    </message>
    <message>
        <source>Terekenin tamamı :</source>
        <translation>التركة كاملة :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Adım Adım Seç</source>
        <translation>اختيار خطوة بخطوة</translation>
    </message>
    <message>
        <source>Tereke hesabı</source>
        <translation>حساب التركة</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>الشرح</translation>
    </message>
    <message>
        <source>Eshab-ı Varzun - Asabe</source>
        <translation>أصحاب الفروض - العصبة</translation>
    </message>
    <message>
        <source>Zevi&apos;l Erham</source>
        <translation>ذوو الأرحام</translation>
    </message>
    <message>
        <source>Tereke ve Vasiyet</source>
        <translation>التركة والوصية</translation>
    </message>
    <message>
        <source>Ölenin, hayatta olan yakınlarını çift tıklayınız.</source>
        <translation>انقر نقرًا مزدوجًا على أقارب المتوفى الأحياء.</translation>
    </message>
    <message>
        <source>İmam Muhammed</source>
        <translation>الإمام محمد</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf</source>
        <translation>الإمام أبو يوسف</translation>
    </message>
    <message>
        <source>Yenile</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Tümünü Sil</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Sonuç Göster</source>
        <translation>عرض النتيجة</translation>
    </message>
    <message>
        <source>Sonuç Göster (Açıklamalı)</source>
        <translation>عرض النتيجة (مع الشرح)</translation>
    </message>
    <message>
        <source>Bu mirasçı taksimden önce &amp;vefat etti</source>
        <translation>توفي هذا الوارث قبل ال&amp;قسمة</translation>
    </message>
    <message>
        <source>Vefat &amp;kaydını kaldır</source>
        <translation>إ&amp;زالة تسجيل الوفاة</translation>
    </message>
    <message>
        <source>Câmia tablosuna mirasçı eklenmez; önce listeden bir bölüm seçiniz.</source>
        <translation>لا يضاف وارث إلى الجامعة؛ اختر أولًا مسألة من القائمة.</translation>
    </message>
    <message>
        <source>%1 (%2. kişi)</source>
        <translation>%1 (الشخص %2)</translation>
    </message>
    <message>
        <source>%1 vefat etmiş olarak işaretlendi; ancak hiçbir bölümde mirasçı olmadığından ve kendi malı olmadığından kendi bölümü yok.</source>
        <translation>سُجّل %1 متوفى؛ لكنه لا مسألة له، إذ ليس وارثًا في أي مسألة وليس له مال خاص.</translation>
    </message>
    <message>
        <source>%1 için girilen vefat kaydı kaldırılsın mı?
%2 bölümü ve orada girilen mirasçılar silinir.</source>
        <translation>هل يُزال تسجيل الوفاة المدخل لـ%1؟
تُحذف مسألة %2 والورثة المدخلون فيها.</translation>
    </message>
    <message>
        <source>Vefat Kaydı</source>
        <translation>تسجيل الوفاة</translation>
    </message>
    <message>
        <source>Silinecek mirasçılardan taksimden önce vefat etmiş olarak işaretlenen var; onun bölümü de silinir: %1.
Silinsin mi?</source>
        <translation>من الورثة المراد حذفهم من سُجّل متوفى قبل القسمة؛ فتُحذف مسألته أيضًا: %1.
هل يُحذف؟</translation>
    </message>
</context>
<context>
    <name>CaseDivisions</name>
    <message>
        <source>Beytülmal (Hazine)</source>
        <translation>بيت المال</translation>
    </message>
    <message>
        <source>%1. Muris: %2 (%3. kişi)</source>
        <translation>المورِّث %1: %2 (الشخص %3)</translation>
    </message>
    <message>
        <source>%1: ilk terekeden payı yok; meselesi tabloya bir şey katmaz.</source>
        <translation>%1: لا نصيب له من التركة الأولى؛ فلا تضيف مسألته شيئًا إلى الجامعة.</translation>
    </message>
    <message>
        <source>%1: payı %2; ona mirasçı olan yok, payı Beytülmal&apos;e (Hazine&apos;ye) kalır.</source>
        <translation>%1: نصيبه %2؛ لا وارث له، فيذهب نصيبه إلى بيت المال.</translation>
    </message>
    <message>
        <source>%1: payı %2, meselesi %3: temâsül (payı meselesine bölünür); tablo olduğu gibi kalır, mirasçılarının payları %4 ile çarpıldı.</source>
        <translation>%1: نصيبه %2، ومسألته %3: مماثلة (ينقسم نصيبه على مسألته)؛ تبقى الجامعة كما هي، وضُربت سهام ورثته في %4.</translation>
    </message>
    <message>
        <source>%1: payı %2, meselesi %3: %4 ile tevâfuk; ilk mesele %5 ile, mirasçılarının payları %6 ile çarpıldı.</source>
        <translation>%1: نصيبه %2، ومسألته %3: موافقة بـ%4؛ ضُربت المسألة الأولى في %5، وسهام ورثته في %6.</translation>
    </message>
    <message>
        <source>%1: payı %2, meselesi %3: tebâyün; ilk mesele %4 ile, mirasçılarının payları %5 ile çarpıldı.</source>
        <translation>%1: نصيبه %2، ومسألته %3: مباينة؛ ضُربت المسألة الأولى في %4، وسهام ورثته في %5.</translation>
    </message>
    <message>
        <source>Vefat eden mirasçılardan kendi malını bırakan var: bu mal yalnız onun mirasçılarına geçer. Kişilerin alacağı, ilk terekenin kesirleriyle gösterilemez; tutarlar sütununa bakınız.</source>
        <translation>من الورثة المتوفَّين من ترك مالًا خاصًّا به: ينتقل هذا المال إلى ورثته وحدهم. لا يمكن بيان ما يستحقه كل شخص بكسور التركة الأولى؛ انظر عمود المبالغ.</translation>
    </message>
    <message>
        <source>Vefat eden mirasçılardan terekesinden teçhiz gideri, borç ya da vasiyet çıkan var: tutarlar sütunu bunlar çıktıktan sonra kalanı gösterir, kesirler yalnız miras paylarını.</source>
        <translation>أُخرج من تركة أحد الورثة المتوفَّين تجهيز أو دين أو وصية: يبيّن عمود المبالغ الباقي بعدها، والكسور أنصبة الميراث وحدها.</translation>
    </message>
</context>
<context>
    <name>CaseDocumentTree</name>
    <message>
        <source>Eski dosyadaki aile bir ağaç olarak kurulamadı: %1</source>
        <translation>تعذّر بناء العائلة في الملف القديم على شكل شجرة: %1</translation>
    </message>
    <message>
        <source>Bilinmeyen varis kodu: %1.</source>
        <translation>رمز وارث غير معروف: %1.</translation>
    </message>
    <message>
        <source>%1. vefat: %2. kişi hesapta yok.</source>
        <translation>الوفاة %1: الشخص %2 غير موجود في الحساب.</translation>
    </message>
    <message>
        <source>%1. vefat: %2 zaten vefat etmiş olarak işaretli.</source>
        <translation>الوفاة %1: %2 مُعلَّم بالفعل على أنه متوفى.</translation>
    </message>
    <message>
        <source>%1. vefat: mirasçıların kişi bağları eksik.</source>
        <translation>الوفاة %1: صلات الورثة بالأشخاص ناقصة.</translation>
    </message>
    <message>
        <source>%1. vefat: bağlanan %2. kişi bu vefattan önce hesapta değil.</source>
        <translation>الوفاة %1: الشخص المرتبط %2 غير موجود في الحساب قبل هذه الوفاة.</translation>
    </message>
    <message>
        <source>%1 → Evlat Edineni (vefat etmiş)</source>
        <translation>%1 → المتبنّي (متوفى)</translation>
    </message>
    <message>
        <source>Eski dosyadaki aile bir ağaç olarak kurulamadı.</source>
        <translation>تعذّر بناء العائلة في الملف القديم على شكل شجرة.</translation>
    </message>
</context>
<context>
    <name>CaseFile</name>
    <message>
        <source>Bu dosya bir Varzun miras dosyası değil.</source>
        <translation>هذا الملف ليس ملف ميراث من ملفات Varzun.</translation>
    </message>
    <message>
        <source>Dosya bozuk; içindeki bilgiler okunamıyor.</source>
        <translation>الملف تالف؛ لا يمكن قراءة ما فيه.</translation>
    </message>
    <message>
        <source>Dosyanın içi programın yazdığı gibi değil: programın yazmadığı görünümler, tetikleyiciler, dizinler, tablolar ya da sütunlar var. Dosya başka bir programla hazırlanmış ya da değiştirilmiş olabilir; güvenli olmadığı için açılmadı.</source>
        <translation>محتوى الملف ليس كما كتبه البرنامج: فيه عروض أو مشغِّلات أو فهارس أو جداول أو أعمدة لم يكتبها البرنامج. ربما أُعدّ أو عُدّل ببرنامج آخر؛ لم يُفتح لأنه غير آمن.</translation>
    </message>
    <message>
        <source>varis</source>
        <translation>وارثًا</translation>
    </message>
    <message>
        <source>alacaklı</source>
        <translation>دائنًا</translation>
    </message>
    <message>
        <source>vasiyet</source>
        <translation>وصية</translation>
    </message>
    <message>
        <source>vefat kaydı</source>
        <translation>سجل وفاة</translation>
    </message>
    <message>
        <source>vefat edenlerin mirasçısı</source>
        <translation>وارثًا للورثة المتوفَّين</translation>
    </message>
    <message>
        <source>vefat edenlerin alacaklısı</source>
        <translation>دائنًا للورثة المتوفَّين</translation>
    </message>
    <message>
        <source>vefat edenlerin izin kaydı</source>
        <translation>سجل إجازة لورثة المتوفَّين</translation>
    </message>
    <message>
        <source>kişi</source>
        <translation>شخصًا</translation>
    </message>
    <message>
        <source>anne-baba bağı</source>
        <translation>صلة أبوة أو أمومة</translation>
    </message>
    <message>
        <source>evlilik</source>
        <translation>زواجًا</translation>
    </message>
    <message>
        <source>ölüme sebep olma kaydı</source>
        <translation>سجل تسبّب في الوفاة</translation>
    </message>
    <message>
        <source>liste kaydı</source>
        <translation>سجل قائمة</translation>
    </message>
    <message>
        <source>liste satırı</source>
        <translation>سطر قائمة</translation>
    </message>
    <message>
        <source>muris</source>
        <translation>مورِّثًا</translation>
    </message>
    <message>
        <source>izin kaydı</source>
        <translation>سجل إجازة</translation>
    </message>
    <message>
        <source>kayıt</source>
        <translation>سجلًّا</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1
%2</source>
        <translation>تعذّر فتح الملف: %1
%2</translation>
    </message>
    <message>
        <source>Veritabanı işlemi yapılamadı.</source>
        <translation>تعذّر إجراء عملية قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Dosyadaki tutarlardan biri geçersiz.</source>
        <translation>أحد المبالغ في الملف غير صالح.</translation>
    </message>
    <message>
        <source>Dosyadaki bir vasiyet, listede olmayan bir mirasçıya yapılmış.</source>
        <translation>في الملف وصية لوارث ليس في القائمة.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefatın tereke bilgileri geçersiz.</source>
        <translation>بيانات تركة الوفاة رقم %1 في الملف غير صالحة.</translation>
    </message>
    <message>
        <source>Bir miras dosyasında en çok %1 %2 olabilir.</source>
        <translation>لا يجوز أن يحوي ملف الميراث أكثر من %1 %2.</translation>
    </message>
    <message>
        <source>Bir miras dosyasındaki her yazı en çok %1 karakter olabilir.</source>
        <translation>لا يجوز أن يزيد أي نص في ملف الميراث على %1 حرفًا.</translation>
    </message>
    <message>
        <source>Dosya, programın daha yeni bir sürümüyle kaydedilmiş (dosya biçimi %1; bu sürüm en çok %2 biçimini açabilir). Açmak için programın yeni sürümünü kurun.</source>
        <translation>حُفظ الملف بإصدار أحدث من البرنامج (صيغة الملف %1؛ هذا الإصدار يفتح حتى الصيغة %2). ثبّت الإصدار الجديد من البرنامج لفتحه.</translation>
    </message>
    <message>
        <source> Bu dosyada daha fazlası var.</source>
        <translation> وفي هذا الملف أكثر من ذلك.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefat kaydı geçersiz.</source>
        <translation>سجل الوفاة رقم %1 في الملف غير صالح.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefatın mirasçılarından biri geçersiz.</source>
        <translation>أحد ورثة الوفاة رقم %1 في الملف غير صالح.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefatın mirasçı listesi kabul edilemez: %2</source>
        <translation>لا يمكن قبول قائمة ورثة الوفاة رقم %1 في الملف: %2</translation>
    </message>
    <message>
        <source>Dosyadaki hesap ayarları geçersiz.</source>
        <translation>إعدادات الحساب في الملف غير صالحة.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. varisin türü bilinmiyor (kod %2).</source>
        <translation>صنف الوارث رقم %1 في الملف غير معروف (الرمز %2).</translation>
    </message>
    <message>
        <source>Dosyadaki %1. varisin cevapları geçersiz (her cevap 0 veya 1 olmalı).</source>
        <translation>إجابات الوارث رقم %1 في الملف غير صالحة (يجب أن تكون كل إجابة 0 أو 1).</translation>
    </message>
    <message>
        <source>Dosyada bir türden %1 varisten fazlası var.</source>
        <translation>في الملف أكثر من %1 وارثًا من صنف واحد.</translation>
    </message>
    <message>
        <source>Dosyadaki bir vasiyet geçersiz.</source>
        <translation>في الملف وصية غير صالحة.</translation>
    </message>
    <message>
        <source>Dosyadaki aile bilgileri geçersiz.</source>
        <translation>بيانات الأسرة في الملف غير صالحة.</translation>
    </message>
    <message>
        <source>Dosya bulunamadı.</source>
        <translation>لم يُعثر على الملف.</translation>
    </message>
    <message>
        <source>Bu ad bir klasörün adı.</source>
        <translation>هذا الاسم اسم مجلد.</translation>
    </message>
    <message>
        <source>Dosyayı okuma izniniz yok.</source>
        <translation>ليس لديك إذن بقراءة الملف.</translation>
    </message>
    <message>
        <source>Dosya bir miras dosyası olamayacak kadar büyük (en çok %1 MB olabilir).</source>
        <translation>الملف أكبر من أن يكون ملف ميراث (الحد %1 ميغابايت).</translation>
    </message>
    <message>
        <source>Bu dosya bir aile ağacı tutuyor; miras listeleri olarak okunamaz.</source>
        <translation>هذا الملف يحوي شجرة أسرة؛ لا يمكن قراءته قوائمَ ورثة.</translation>
    </message>
    <message>
        <source>Klasör bulunamadı.</source>
        <translation>لم يُعثر على المجلد.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>Bir miras dosyası en çok %1 MB olabilir.</source>
        <translation>لا يجوز أن يزيد ملف الميراث على %1 ميغابايت.</translation>
    </message>
    <message>
        <source>doğum, dönüş ya da ölüm kararı kaydı</source>
        <translation>سجل ولادة أو عودة أو حكم بالموت</translation>
    </message>
    <message>
        <source>doğan çocuk</source>
        <translation>مولودًا</translation>
    </message>
</context>
<context>
    <name>CaseSession</name>
    <message>
        <source>Bu bölüm hesapta yok.</source>
        <translation>هذه القسمة ليست في الحساب.</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>KİŞİ</source>
        <translation>الشخص</translation>
    </message>
    <message>
        <source>PAY</source>
        <translation>السهام</translation>
    </message>
    <message>
        <source>PAYDA</source>
        <translation>المقام</translation>
    </message>
    <message>
        <source>YÜZDE %</source>
        <translation>النسبة %</translation>
    </message>
    <message>
        <source>HİSSE</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir erkek; kocası olamaz.</source>
        <translation>المتوفى %1 رجل؛ لا يكون له زوج.</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir kadın; hanımı olamaz.</source>
        <translation>المتوفاة %1 امرأة؛ لا تكون لها زوجة.</translation>
    </message>
    <message>
        <source>%1 → Evlat Edineni (vefat etmiş)</source>
        <translation>%1 ← المتبنّي (متوفى)</translation>
    </message>
    <message>
        <source>Mirasçı ekle: %1</source>
        <translation>إضافة وارث: %1</translation>
    </message>
    <message>
        <source>Bu kişi bu bölümde yok.</source>
        <translation>هذا الشخص ليس في هذه القسمة.</translation>
    </message>
    <message>
        <source>Kişiyi eşleştir: %1</source>
        <translation>ربط الشخص: %1</translation>
    </message>
    <message>
        <source>Adım adım giriş</source>
        <translation>الإدخال خطوة خطوة</translation>
    </message>
    <message>
        <source>Mirasçıyı sil: %1</source>
        <translation>حذف الوارث: %1</translation>
    </message>
    <message>
        <source>Bütün mirasçıları sil</source>
        <translation>حذف جميع الورثة</translation>
    </message>
    <message>
        <source>Bu mirasçı hesapta yok.</source>
        <translation>هذا الوارث ليس في الحساب.</translation>
    </message>
    <message>
        <source>Murisin kendisi sonradan vefat eden olarak işaretlenemez.</source>
        <translation>لا يمكن وسم المورِّث نفسه متوفًّى لاحقًا.</translation>
    </message>
    <message>
        <source>%1 zaten vefat etmiş olarak işaretli (%2).</source>
        <translation>%1 موسوم بالوفاة من قبل (%2).</translation>
    </message>
    <message>
        <source>%1 zaten vefat etmiş olarak işaretli.</source>
        <translation>%1 موسوم بالوفاة من قبل.</translation>
    </message>
    <message>
        <source>Vefat edenin kendi malı</source>
        <translation>مال المتوفى الخاص</translation>
    </message>
    <message>
        <source>%1 için &quot;aynı anda&quot; seçilemez: ondan önce vefat eden bir mirasçı yok.</source>
        <translation>لا يمكن اختيار &quot;في الوقت نفسه&quot; لـ%1: لم يمت قبله وارث.</translation>
    </message>
    <message>
        <source>Vefat kaydı: %1</source>
        <translation>تسجيل وفاة: %1</translation>
    </message>
    <message>
        <source>Vefat kaydını kaldır: %1</source>
        <translation>إزالة تسجيل الوفاة: %1</translation>
    </message>
    <message>
        <source>Terekenin tamamı</source>
        <translation>التركة كلها</translation>
    </message>
    <message>
        <source>Zevi&apos;l-erham yöntemi</source>
        <translation>طريقة توريث ذوي الأرحام</translation>
    </message>
    <message>
        <source>Vasiyet edilen mirasçı listede yok: %1</source>
        <translation>الوارث الموصى له ليس في القائمة: %1</translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri</source>
        <translation>نفقات التجهيز والتكفين</translation>
    </message>
    <message>
        <source>%1 (kendi malı: %2)</source>
        <translation>%1 (ماله الخاص: %2)</translation>
    </message>
    <message>
        <source>CÂMİA: her kişinin ilk terekeden toplam payı</source>
        <translation>الجامعة: مجموع نصيب كل شخص من التركة الأولى</translation>
    </message>
    <message>
        <source>    (Pay :%1/%2)  (Yüzde :%3 %)   (Hisse :%4)</source>
        <translation>    (السهام: %1/%2)  (النسبة: %3 %)   (المبلغ: %4)</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1
%2</source>
        <translation>تعذّر فتح الملف: %1
%2</translation>
    </message>
    <message>
        <source>Bu kişi hesapta yok.</source>
        <translation>هذا الشخص ليس في المسألة.</translation>
    </message>
    <message>
        <source>Murisin kendisi cenin olarak işaretlenemez.</source>
        <translation>لا يُعلَّم المورِّث نفسه حملًا.</translation>
    </message>
    <message>
        <source>Cenin olarak işaretle</source>
        <translation>تعليم كحمل</translation>
    </message>
    <message>
        <source>Cenin işaretini kaldır</source>
        <translation>إزالة علامة الحمل</translation>
    </message>
    <message>
        <source>Kayıp olarak işaretle</source>
        <translation>تعليم كمفقود</translation>
    </message>
    <message>
        <source>Kayıp işaretini kaldır</source>
        <translation>إزالة علامة المفقود</translation>
    </message>
    <message>
        <source>Hünsa olarak işaretle</source>
        <translation>تعليم كخنثى</translation>
    </message>
    <message>
        <source>Hünsa işaretini kaldır</source>
        <translation>إزالة علامة الخنثى</translation>
    </message>
    <message>
        <source>Bu murisin mirasçıları arasında zaten bir cenin var; ikizler için ayrılacak çocuk sayısını seçiniz.</source>
        <translation>في ورثة هذا المورِّث حمل بالفعل؛ للتوائم اختر عدد الأولاد الذي يوقف له.</translation>
    </message>
    <message>
        <source>Cenin ekle</source>
        <translation>إضافة حمل</translation>
    </message>
    <message>
        <source>Cenin için ayrılacak çocuk sayısı</source>
        <translation>عدد الأولاد الموقوف لهم للحمل</translation>
    </message>
    <message>
        <source>Hünsa için görüş</source>
        <translation>الرأي في الخنثى</translation>
    </message>
    <message>
        <source>Bu murisin mirasçıları arasında doğumu beklenen bir cenin yok.</source>
        <translation>ليس في ورثة هذا المورِّث حمل تُنتظر ولادته.</translation>
    </message>
    <message>
        <source>Doğum kaydı: ölü doğdu</source>
        <translation>تسجيل الولادة: وُلد ميتًا</translation>
    </message>
    <message>
        <source>Doğum kaydı</source>
        <translation>تسجيل الولادة</translation>
    </message>
    <message>
        <source>Bu kişi kayıp olarak işaretli değil.</source>
        <translation>هذا الشخص غير معلَّم كمفقود.</translation>
    </message>
    <message>
        <source>Kayıp döndü: %1</source>
        <translation>عاد المفقود: %1</translation>
    </message>
    <message>
        <source>Ölümüne hükmedildi: %1</source>
        <translation>حُكم بموته: %1</translation>
    </message>
    <message>
        <source>Sonuç kaydını kaldır</source>
        <translation>إزالة تسجيل النتيجة</translation>
    </message>
    <message>
        <source>Murisin bilgileri</source>
        <translation>بيانات المتوفى</translation>
    </message>
    <message>
        <source>Taksim tarihi</source>
        <translation>تاريخ القسمة</translation>
    </message>
    <message>
        <source>Tereke ve vasiyet</source>
        <translation>التركة والوصية</translation>
    </message>
</context>
<context>
    <name>CaseSuppositions</name>
    <message>
        <source>Bir murisin mirasçıları arasında ana rahminde yalnız bir cenin işaretlenebilir; ikizler için ayrılacak çocuk sayısını seçiniz.</source>
        <translation>لا يُعلَّم في ورثة المورِّث إلا حمل واحد؛ للتوائم اختر عدد الأولاد الذي يوقف له.</translation>
    </message>
    <message>
        <source>%1, cinsiyeti belirsiz %2 erkek sayılarak mirasçı bulundu.</source>
        <translation>وُجد %1 وارثًا باعتبار %2 (الخنثى) ذكرًا.</translation>
    </message>
    <message>
        <source>cenin erkek</source>
        <translation>الحمل ذكرًا</translation>
    </message>
    <message>
        <source>kayıp hayatta</source>
        <translation>المفقود حيًّا</translation>
    </message>
    <message>
        <source>hünsa erkek</source>
        <translation>الخنثى ذكرًا</translation>
    </message>
    <message>
        <source>Bu liste yalnız bir ihtimali gösterir (%1 sayılarak). Mirasçılara şimdi verilecek paylar, ayrılan kısım ve her ihtimalin tablosu varsayımlar bölümündedir.</source>
        <translation>هذه القائمة تبيّن احتمالًا واحدًا فقط (باعتبار %1). ما يُعطى للورثة الآن والموقوف وجدول كل احتمال في قسم التقديرات.</translation>
    </message>
</context>
<context>
    <name>CivilCodeComparison</name>
    <message>
        <source>Hazine</source>
        <translation>الخزينة</translation>
    </message>
    <message>
        <source>Hanefi / Kanun (TMK)</source>
        <translation>الحنفي / القانون المدني التركي</translation>
    </message>
    <message>
        <source>&amp;Paylar:</source>
        <translation>الأ&amp;نصبة:</translation>
    </message>
    <message>
        <source>Hanefi ve Kanun&apos;a göre paylar</source>
        <translation>الأنصبة وفق المذهب الحنفي ووفق القانون</translation>
    </message>
    <message>
        <source>&amp;Açıklama:</source>
        <translation>ال&amp;بيان:</translation>
    </message>
    <message>
        <source>Seçili kişinin Kanun&apos;a göre payının açıklaması</source>
        <translation>بيان نصيب الشخص المحدد وفق القانون</translation>
    </message>
    <message>
        <source>&amp;Notlar:</source>
        <translation>الم&amp;لاحظات:</translation>
    </message>
    <message>
        <source>Karşılaştırmanın notları</source>
        <translation>ملاحظات المقارنة</translation>
    </message>
    <message>
        <source>Karşılaştırmayı &amp;rapora ekle</source>
        <translation>إضافة المقارنة إلى الت&amp;قرير</translation>
    </message>
    <message>
        <source>Karşılaştırmayı rapora ekle</source>
        <translation>إضافة المقارنة إلى التقرير</translation>
    </message>
    <message>
        <source>Karşılaştırılacak bir hesap yok.</source>
        <translation>لا توجد مسألة للمقارنة.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre mirasçı değil.</source>
        <translation>ليس وارثًا وفق القانون.</translation>
    </message>
    <message>
        <source>Paylar terekenin tamamının kesri; tutarlar teçhiz giderleri ve borçlar çıktıktan sonra kalan %1 üzerinden. Vasiyetle tasarruf edilebilecek kısım: %2.</source>
        <translation>الأنصبة كسور من التركة كلها؛ والمبالغ من %1 الباقية بعد نفقات التجهيز والديون. والجزء الجائز التصرف فيه بالوصية: %2.</translation>
    </message>
    <message>
        <source>Hanefi paylar toplamı mirasın tamamını aşıyor.</source>
        <translation>مجموع الأنصبة الحنفية يزيد على التركة كلها.</translation>
    </message>
    <message>
        <source>KİŞİ</source>
        <translation>الشخص</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>YAKINLIK</source>
        <translation>القرابة</translation>
    </message>
    <message>
        <source>HANEFİ</source>
        <translation>الحنفي</translation>
    </message>
    <message>
        <source>HANEFİ %</source>
        <translation>الحنفي %</translation>
    </message>
    <message>
        <source>HANEFİ HİSSE</source>
        <translation>المبلغ الحنفي</translation>
    </message>
    <message>
        <source>KANUN (TMK)</source>
        <translation>القانون</translation>
    </message>
    <message>
        <source>KANUN %</source>
        <translation>القانون %</translation>
    </message>
    <message>
        <source>KANUN HİSSE</source>
        <translation>مبلغ القانون</translation>
    </message>
    <message>
        <source>SAKLI PAY</source>
        <translation>النصيب المحفوظ</translation>
    </message>
    <message>
        <source>SAKLI %</source>
        <translation>المحفوظ %</translation>
    </message>
    <message>
        <source>SAKLI HİSSE</source>
        <translation>المبلغ المحفوظ</translation>
    </message>
    <message>
        <source>FARK</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>FARK HİSSE</source>
        <translation>مبلغ الفرق</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>HANEFİ / KANUN (TMK): her kişinin payı</source>
        <translation>الحنفي / القانون المدني التركي: نصيب كل شخص</translation>
    </message>
    <message>
        <source>    (Hanefi :%1  %2  %3)  (Kanun :%4  %5  %6)  (Saklı pay :%7  %8)  (Fark :%9  %10)</source>
        <translation>    (الحنفي :%1  %2  %3)  (القانون :%4  %5  %6)  (المحفوظ :%7  %8)  (الفرق :%9  %10)</translation>
    </message>
</context>
<context>
    <name>CivilCodeTexts</name>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: %1 numaralı kişi ailede yok.</source>
        <translation>تتعذر القسمة وفق القانون: الشخص رقم %1 غير موجود في العائلة.</translation>
    </message>
    <message>
        <source>Net tereke eksi olamaz.</source>
        <translation>لا يمكن أن تكون التركة الصافية سالبة.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: ölüm sırası çelişkili (%1).</source>
        <translation>تتعذر القسمة وفق القانون: ترتيب الوفيات متناقض (%1).</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylar toplamı mirasın tamamını tutmuyor.</source>
        <translation>وفق القانون لا يساوي مجموع الأنصبة التركة كاملة.</translation>
    </message>
    <message>
        <source>murisin</source>
        <translation>المورِّث</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: aile ağacında %1 kendi atası olarak görünüyor.</source>
        <translation>تتعذر القسمة وفق القانون: يظهر %1 في شجرة العائلة جدًّا لنفسه.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: %1 için ikiden çok öz ana baba kayıtlı (%2).</source>
        <translation>تتعذر القسمة وفق القانون: سُجّل لـ %1 أكثر من والدين حقيقيين (%2).</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: %1 için aynı cinsten iki öz ebeveyn kayıtlı (%2).</source>
        <translation>تتعذر القسمة وفق القانون: سُجّل لـ %1 والدان حقيقيان من الجنس نفسه (%2).</translation>
    </message>
    <message>
        <source>%1 numaralı kişi</source>
        <translation>الشخص رقم %1</translation>
    </message>
    <message>
        <source>birinci</source>
        <translation>الأولى</translation>
    </message>
    <message>
        <source>ikinci</source>
        <translation>الثانية</translation>
    </message>
    <message>
        <source>üçüncü</source>
        <translation>الثالثة</translation>
    </message>
    <message>
        <source>dördüncü</source>
        <translation>الرابعة</translation>
    </message>
    <message>
        <source>beşinci</source>
        <translation>الخامسة</translation>
    </message>
    <message>
        <source>altıncı</source>
        <translation>السادسة</translation>
    </message>
    <message>
        <source>yedinci</source>
        <translation>السابعة</translation>
    </message>
    <message>
        <source>sekizinci</source>
        <translation>الثامنة</translation>
    </message>
    <message>
        <source>dokuzuncu</source>
        <translation>التاسعة</translation>
    </message>
    <message>
        <source>onuncu</source>
        <translation>العاشرة</translation>
    </message>
    <message>
        <source>evlatlığı</source>
        <translation>متبنًّى</translation>
    </message>
    <message>
        <source>oğlu</source>
        <translation>ابن</translation>
    </message>
    <message>
        <source>kızı</source>
        <translation>بنت</translation>
    </message>
    <message>
        <source>çocuğu</source>
        <translation>ولد</translation>
    </message>
    <message>
        <source>babası</source>
        <translation>أب</translation>
    </message>
    <message>
        <source>annesi</source>
        <translation>أم</translation>
    </message>
    <message>
        <source>ebeveyni</source>
        <translation>والد</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a grandparent: the parent (possessor), then the grandparent</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>baba</source>
        <translation>الأب</translation>
    </message>
    <message>
        <source>ana</source>
        <translation>الأم</translation>
    </message>
    <message>
        <source>bir ebeveyn</source>
        <translation>أحد الأبوين</translation>
    </message>
    <message>
        <source>vefat eden</source>
        <translation>المتوفى قبله</translation>
    </message>
    <message>
        <source>ölmüş sayılan</source>
        <translation>المحكوم بموته</translation>
    </message>
    <message>
        <source>ölüm sırası bilinmeyen</source>
        <translation>مجهول ترتيب الوفاة</translation>
    </message>
    <message>
        <source>mirastan yoksun</source>
        <translation>المحروم من الإرث</translation>
    </message>
    <message>
        <source>birinci zümre</source>
        <translation>الطبقة الأولى</translation>
    </message>
    <message>
        <source>ikinci zümre</source>
        <translation>الطبقة الثانية</translation>
    </message>
    <message>
        <source>üçüncü zümre</source>
        <translation>الطبقة الثالثة</translation>
    </message>
    <message>
        <source>%1: %2, %3 derece mirasçı; </source>
        <translation>%1: %2، وارث من الدرجة %3؛ </translation>
    </message>
    <message>
        <source>%1%2 %3 %4</source>
        <comment>a step of representation: whose, gone how, relation, name (possessor)</comment>
        <translation>%1ال%3 %2 %4</translation>
    </message>
    <message>
        <source>onun </source>
        <translation>ثم </translation>
    </message>
    <message>
        <source> yerine (halefiyet; sağ kalan eş bulunduğundan yalnız sağ çocukları)</source>
        <translation> بالحلول (لوجود الزوج الباقي على قيد الحياة لا يحل إلا الأولاد الأحياء)</translation>
    </message>
    <message>
        <source> yerine (halefiyet)</source>
        <translation> بالحلول</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri</source>
        <translation>المادة 499 من القانون المدني التركي: الزوج الباقي على قيد الحياة؛ ربع التركة مع الفروع</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; ana baba zümresiyle birlikte mirasın yarısı</source>
        <translation>المادة 499 من القانون المدني التركي: الزوج الباقي على قيد الحياة؛ نصف التركة مع طبقة الأبوين</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; büyük ana ve büyük babalar ve onların çocuklarıyla birlikte mirasın dörtte üçü</source>
        <translation>المادة 499 من القانون المدني التركي: الزوج الباقي على قيد الحياة؛ ثلاثة أرباع التركة مع الأجداد والجدات وأولادهم</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; başka yasal mirasçı bulunmadığından mirasın tamamı</source>
        <translation>المادة 499 من القانون المدني التركي: الزوج الباقي على قيد الحياة؛ التركة كلها لعدم وجود وارث قانوني آخر</translation>
    </message>
    <message>
        <source> (eşler arasında eşit bölündü)</source>
        <translation> (قُسم بالتساوي بين الزوجات)</translation>
    </message>
    <message>
        <source>TMK 501: yasal mirasçı bulunmadığından miras Devlete (Hazine) kalır</source>
        <translation>المادة 501 من القانون المدني التركي: لعدم وجود وارث قانوني تؤول التركة إلى الدولة (الخزينة)</translation>
    </message>
    <message>
        <source>muristen sonra vefat eden %1 mirasından: </source>
        <translation>من تركة %1 المتوفى بعد المورِّث: </translation>
    </message>
    <message>
        <source>%1 mirasında: </source>
        <translation>في تركة %1: </translation>
    </message>
    <message>
        <source>Paylar yer tutucu kişiler üzerinden kollara bölündü (%1). Kanun&apos;a göre paylar kollara göre bölündüğünden gerçek soy ağacı girilmeli: kimin kimin çocuğu olduğu payları değiştirir.</source>
        <translation>قُسمت الأنصبة على الفروع عبر أشخاص افتراضيين (%1). ولأن القانون يقسم الأنصبة بحسب الفروع ينبغي إدخال شجرة العائلة الحقيقية: فمن هو ابن من يغيّر الأنصبة.</translation>
    </message>
    <message>
        <source>%1, %2 ölümüne sebep olduğu için mirastan yoksun sayıldı (TMK 578); altsoyu, ondan önce ölmüş gibi mirasçı olur (TMK 579). Kanun&apos;a göre yalnız kasten ve hukuka aykırı olarak öldürmek mirastan yoksun bırakır; ölüme taksirle veya hukuka uygun olarak sebep olan mirasçıdır. Mirasbırakan onu affetmişse yoksunluk kalkar.</source>
        <translation>عُدّ %1 محرومًا من الإرث لتسببه في وفاة %2 (المادة 578 من القانون المدني التركي)؛ ويرث فروعه كأنه مات قبله (المادة 579). ووفق القانون لا يحرم من الإرث إلا القتل العمد غير المشروع؛ أما من تسبب في الوفاة خطأً أو بوجه مشروع فيبقى وارثًا. وإذا عفا عنه المورِّث زال الحرمان.</translation>
    </message>
    <message>
        <source>%1 ile %2 ölüm sırası bilinmiyor: birlikte ölmüş sayılırlar ve birbirlerine mirasçı olmazlar (TMK 31); %1 yerine varsa altsoyu mirasçı olur.</source>
        <translation>ترتيب وفاة %1 ووفاة %2 غير معلوم: يُعدّان متوفيين معًا فلا يتوارثان (المادة 31 من القانون المدني التركي)؛ ويرث فروع %1 في مكانه إن وُجدوا.</translation>
    </message>
    <message>
        <source>TMK 498: evlilik dışı doğan %1 ile babası %2 arasındaki soybağı tanıma veya hâkim hükmüyle kurulmuş sayıldı; baba tarafından mirasçılık buna bağlıdır.</source>
        <translation>المادة 498 من القانون المدني التركي: عُدّ النسب بين %1 المولود خارج الزواج وأبيه %2 ثابتًا بالاعتراف أو بحكم القاضي؛ وعليه يتوقف الإرث من جهة الأب.</translation>
    </message>
    <message>
        <source>Din farkı Kanun&apos;a göre mirasçılığa engel değildir (%1).</source>
        <translation>وفق القانون لا يمنع اختلاف الدين من الإرث (%1).</translation>
    </message>
    <message>
        <source>%1 ana rahminde: sağ doğmak koşuluyla mirasçıdır (TMK 28, 582); paylar tek ve sağ doğacağı varsayılarak hesaplandı, paylaşma doğuma kadar ertelenir.</source>
        <translation>%1 حمل في بطن أمه: يرث بشرط أن يولد حيًّا (المادتان 28 و582 من القانون المدني التركي)؛ حُسبت الأنصبة على افتراض ولادة واحد حي، وتُؤجَّل القسمة إلى الولادة.</translation>
    </message>
    <message>
        <source>%1, %2 ölümünden sonra 300 gün içinde doğmuş: ölüm anında ana rahminde sayılır ve sağ doğduğu için mirasçıdır (TMK 28, 285, 582).</source>
        <translation>وُلد %1 خلال 300 يوم من وفاة %2: يُعدّ حملًا وقت الوفاة، ويرث لأنه وُلد حيًّا (المواد 28 و285 و582 من القانون المدني التركي).</translation>
    </message>
    <message>
        <source>%1 kayıp: sağ olduğu varsayılarak mirasçı sayıldı; gaipliğine karar verilirse payı öteki mirasçılara kalır.</source>
        <translation>%1 مفقود: عُدّ وارثًا على افتراض أنه حي؛ وإذا حُكم بغيابه آل نصيبه إلى سائر الورثة.</translation>
    </message>
    <message>
        <source>Aile ağacında %1 %2 yok; Kanun&apos;a göre o kolda mirasçı bulunmadığı kabul edildi.</source>
        <translation>لا يوجد في شجرة العائلة %2 %1؛ واعتُبر وفق القانون أنه لا وارث في ذلك الفرع.</translation>
    </message>
    <message>
        <source>%1: %2 tarafında mirasçı bulunmadığından miras tamamen %3 tarafına kaldı.</source>
        <translation>%1: لعدم وجود وارث في جهة %2 انتقلت التركة كلها إلى جهة %3.</translation>
    </message>
    <message>
        <source>TMK 497: %1 %2 yerinde sağ çocuğu bulunmadığından payı aynı taraftaki mirasçılara kaldı (sağ kalan eş bulunduğundan torunları halef olmaz).</source>
        <translation>المادة 497 من القانون المدني التركي: لا يوجد ولد حي في مكان %1 %2، فبقي نصيبه لورثة الجهة نفسها (لوجود الزوج الباقي على قيد الحياة لا يحل الأحفاد).</translation>
    </message>
    <message>
        <source>TMK 497: %1 %2 yerinde altsoyu bulunmadığından payı aynı taraftaki mirasçılara kaldı.</source>
        <translation>المادة 497 من القانون المدني التركي: لا يوجد فرع في مكان %1 %2، فبقي نصيبه لورثة الجهة نفسها.</translation>
    </message>
    <message>
        <source>Birden çok sağ eş var (%1). Kanun tek evlilik tanır; sonraki evlilik mutlak butlanla sakattır (TMK 145), ancak hâkim kararıyla iptal edilinceye kadar eşin payı aralarında eşit bölündü.</source>
        <translation>يوجد أكثر من زوج باقٍ على قيد الحياة (%1). لا يعترف القانون إلا بالزواج الواحد؛ والزواج اللاحق باطل بطلانًا مطلقًا (المادة 145 من القانون المدني التركي)، لكن إلى أن يُبطله القاضي قُسم نصيب الزوج بينهم بالتساوي.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre yasal mirasçı yok: miras Devlete (Hazine) kalır (TMK 501).</source>
        <translation>وفق القانون لا يوجد وارث قانوني: تؤول التركة إلى الدولة (الخزينة) (المادة 501 من القانون المدني التركي).</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre vasiyetler üçte birle değil saklı paylarla sınırlıdır: saklı paylar toplamı %1, vasiyetle tasarruf edilebilecek kısım %2 (TMK 505, 506). Saklı payı zedeleyen vasiyet tenkis davasıyla indirilir.</source>
        <translation>وفق القانون لا تتقيد الوصايا بالثلث بل بالأنصبة المحفوظة: مجموع الأنصبة المحفوظة %1، والجزء الجائز التصرف فيه بالوصية %2 (المادتان 505 و506 من القانون المدني التركي). والوصية التي تمس النصيب المحفوظ تُخفَّض بدعوى التخفيض.</translation>
    </message>
    <message>
        <source>%1 muristen sonra vefat etmiş; payı kendi mirasçılarına geçer, burada ayrıca paylaştırılmadı.</source>
        <translation>تُوفي %1 بعد المورِّث؛ ينتقل نصيبه إلى ورثته ولم يُقسم هنا.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a relation: the possessor, then the relation</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 mirasçı listesinden geldi; aile ağacında kimin çocuğu olduğu belli olmadığından Kanun&apos;a göre payı hesaplanamadı. Kanun&apos;a göre paylar için gerçek soy ağacı girilmeli.</source>
        <translation>%1 جاء من قائمة الورثة؛ ولأن شجرة العائلة لا تبيّن ابنُ مَن هو تعذر حساب نصيبه وفق القانون. ولا بد من إدخال شجرة النسب الحقيقية لأنصبة القانون.</translation>
    </message>
    <message>
        <source>Karşılaştırmanın tutarları teçhiz giderleri ve borçlar çıktıktan sonra kalan %1 üzerindendir; vasiyetler düşülmedi.</source>
        <translation>مبالغ المقارنة من %1 الباقية بعد نفقات التجهيز والديون؛ ولم تُخصم الوصايا.</translation>
    </message>
</context>
<context>
    <name>CreditorDialog</name>
    <message>
        <source>Borç</source>
        <translation>دين</translation>
    </message>
    <message>
        <source>Alacaklı</source>
        <translation>الدائن</translation>
    </message>
    <message>
        <source>Borç tutarı</source>
        <translation>مبلغ الدين</translation>
    </message>
    <message>
        <source>&amp;Alacaklı :</source>
        <translation>&amp;الدائن:</translation>
    </message>
    <message>
        <source>&amp;Tutar :</source>
        <translation>ال&amp;مبلغ:</translation>
    </message>
    <message>
        <source>Ödenmemiş mehir de murisin borcudur.</source>
        <translation>المهر غير المدفوع دينٌ على المتوفى أيضًا.</translation>
    </message>
    <message>
        <source>Borcun tutarını lira olarak yazınız.</source>
        <translation>اكتب مبلغ الدين بالليرة.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Bu adda bir klasör var.</source>
        <translation>يوجد مجلد بهذا الاسم.</translation>
    </message>
    <message>
        <source>Şu dosyalar silinemedi:
%1</source>
        <translation>تعذّر حذف هذه الملفات:
%1</translation>
    </message>
</context>
<context>
    <name>DeathDialog</name>
    <message>
        <source>Taksimden Önce Vefat</source>
        <translation>الوفاة قبل القسمة</translation>
    </message>
    <message>
        <source>Kendi malı</source>
        <translation>ماله الخاص</translation>
    </message>
    <message>
        <source>yoksa boş bırakınız</source>
        <translation>اتركه فارغًا إن لم يكن</translation>
    </message>
    <message>
        <source>&amp;Kendi malı (TL) :</source>
        <translation>&amp;ماله الخاص (ليرة) :</translation>
    </message>
    <message>
        <source>Kendi malı yalnız onun mirasçılarına geçer; ilk terekeye katılmaz.</source>
        <translation>ماله الخاص ينتقل إلى ورثته وحدهم؛ ولا يُضم إلى التركة الأولى.</translation>
    </message>
    <message>
        <source>Önceki vefat edenle aynı anda vefat etti</source>
        <translation>توفي في وقت واحد مع المتوفى السابق</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 taksimden önce vefat etti. Onun mirasçıları ayrı bir bölümde girilir.</source>
        <translation>توفي %1 قبل القسمة. يُدخل ورثته في مسألة مستقلة.</translation>
    </message>
    <message>
        <source>%1 ile &amp;aynı anda ya da hangisinin önce öldüğü bilinmeden vefat etti</source>
        <translation>توفي في &amp;وقت واحد مع %1، أو لا يُعلم أيهما مات أولًا</translation>
    </message>
</context>
<context>
    <name>DivisionsPane</name>
    <message>
        <source>&amp;Bölüm :</source>
        <translation>&amp;المسألة :</translation>
    </message>
    <message>
        <source>Bölüm</source>
        <translation>المسألة</translation>
    </message>
    <message>
        <source>Câmia tablosu</source>
        <translation>الجامعة</translation>
    </message>
    <message>
        <source>Câmia</source>
        <translation>الجامعة</translation>
    </message>
    <message>
        <source>1. Muris</source>
        <translation>المورث الأول</translation>
    </message>
    <message>
        <source>Câmia paydası: %1</source>
        <translation>مقام الجامعة: %1</translation>
    </message>
    <message>
        <source>Bu bölümün HİSSE sütunu vefat edenin bütün terekesinin paylaşımıdır: kendi malı (%1) ve önceki terekelerden aldığı (%2); her kişinin toplamı Câmia tablosundadır.</source>
        <translation>عمود المبلغ في هذه المسألة قسمةُ تركة المتوفى كلها: ماله الخاص (%1) وما ورثه من التركات السابقة (%2)؛ ومجموع كل شخص في الجامعة.</translation>
    </message>
    <message>
        <source>%1 hesapta zaten olan %2. kişidir (%3).</source>
        <translation>%1 هو الشخص %2 الموجود في الحساب من قبل (%3).</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Tamam</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>EstateFlow</name>
    <message>
        <source>Aynı kişi iki kez vefat etmiş görünüyor.</source>
        <translation>يبدو أن الشخص نفسه مات مرتين.</translation>
    </message>
    <message>
        <source>Vefat etmiş bir kişiye, ölümünden sonraki bir terekeden pay düşüyor.</source>
        <translation>يُصيب شخصٌ متوفى نصيبًا من تركة بعد وفاته.</translation>
    </message>
</context>
<context>
    <name>ExplanationGenerator</name>
    <message>
        <source>- Müslüman oldmadığı için hisse alamaz.</source>
        <translation>- لا يرث لأنه غير مسلم.</translation>
    </message>
    <message>
        <source>- Murisin ölümüne sebep olduğu için hisse alamaz.</source>
        <translation>- لا يرث لأنه تسبب في موت المورِّث.</translation>
    </message>
    <message>
        <source>- Evlatlık alındığı için hisse alamaz.</source>
        <translation>- لا يرث لأنه متبنًّى.</translation>
    </message>
    <message>
        <source>Eshab-ı Varzunden :%1</source>
        <translation>بالفرض: %1</translation>
    </message>
    <message>
        <source>Asabeden :%1</source>
        <translation>بالتعصيب: %1</translation>
    </message>
    <message>
        <source>Reddiyeden :%1</source>
        <translation>بالرد: %1</translation>
    </message>
    <message>
        <source>Zevil Erhamdan :%1</source>
        <translation>من ذوي الأرحام: %1</translation>
    </message>
    <message>
        <source>- Toplam Hissesi %1 = %2</source>
        <translation>- مجموع النصيب: %1 = %2</translation>
    </message>
    <message>
        <source>- &quot;Bir kimsenin evlatlık verilmesi, varis olmasına engel değildir.&quot;</source>
        <translation>- &quot;كون الشخص قد أُعطي للتبني لا يمنعه من الإرث.&quot;</translation>
    </message>
    <message>
        <source>- Bu işlemde AVLİYE uygulanmıştır. PAYDA %1 --&gt; %2 yükseltilmiştir.</source>
        <translation>- طُبِّق العول في هذه المسألة. رُفع المقام من %1 --&gt; %2.</translation>
    </message>
    <message>
        <source>- Bu işlemde HACERİYE/HİMARİYE uygulanmıştır.</source>
        <translation>- طُبِّقت المسألة الحمارية (الحجرية) هنا.</translation>
    </message>
    <message>
        <source>-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller.</source>
        <translation>- وجود أحد من أصحاب الفروض أو العصبة يمنع ذوي الأرحام من الإرث.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد يُعاد تقسيم الباقي من ذوي الأرحام عليهم بنسبة أنصبائهم. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف يُعاد تقسيم الباقي من ذوي الأرحام عليهم بنسبة أنصبائهم. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف يُعاد تقسيم الباقي من ذوي الأرحام عليهم بنسبة أنصبائهم. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Yusuf göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف يُعاد تقسيم الباقي من ذوي الأرحام عليهم بنسبة أنصبائهم. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede İhtilafın çıktığı ilk yere göre bakar, buna göre, Kızın Oğlunun Çocukları 2,  Kızın Kızının Çocukları 1 hisse alır. Buradaki Hissesi : %1</source>
        <translation>- ينظر الإمام محمد إلى أول بطن وقع فيه الخلاف، فيأخذ أولاد ابن البنت سهمين وأولاد بنت البنت سهمًا. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf yaşayanlara bakar, buna göre, Oğlanlara 2,  Kızlara 1 hisse verir. Buradaki Hissesi : %1</source>
        <translation>- ينظر الإمام أبو يوسف إلى الأحياء، فيعطي الذكور سهمين والإناث سهمًا. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- 1.Grup varken 2.grupa hisse düşmez.</source>
        <translation>- لا شيء للصنف الثاني مع وجود الصنف الأول.</translation>
    </message>
    <message>
        <source>- 1.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- لا شيء للصنف الثالث مع وجود الصنف الأول.</translation>
    </message>
    <message>
        <source>- 2.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- لا شيء للصنف الثالث مع وجود الصنف الثاني.</translation>
    </message>
    <message>
        <source>- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile hisseleri oranında paylaşırlar.  Burada %1 hisse alır.</source>
        <translation>- يقتسم الإخوة لأم الباقي من ذوي الأرحام بطريق الرد بنسبة أنصبائهم. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz.</source>
        <translation>- لوجود الأب يُحجب الجد فلا يرث.</translation>
    </message>
    <message>
        <source>- Babası veya Annesi olursa Mahcub olur ve hisse alamaz.</source>
        <translation>- إذا وُجد الأب أو الأم حُجبت فلا ترث.</translation>
    </message>
    <message>
        <source>- Annesi olursa Mahcub olur ve hisse alamaz.</source>
        <translation>- إذا وُجدت الأم حُجبت فلا ترث.</translation>
    </message>
    <message>
        <source>- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz.</source>
        <translation>- يُحجب بالأب والجد والابن وابن الابن والبنت وبنت الابن فلا يرث.</translation>
    </message>
    <message>
        <source>- Babası, Dedesi, Oğulu, Oğlunun Oğlu ile Mahcub olur ve hisse alamaz.</source>
        <translation>- تُحجب بالأب والجد والابن وابن الابن فلا ترث.</translation>
    </message>
    <message>
        <source>- Oğul olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود الابن.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الابن.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن ابن الابن.</translation>
    </message>
    <message>
        <source>- Babası olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود الأب.</translation>
    </message>
    <message>
        <source>- Dedesi (Babanın babası) olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود الجد (أبي الأب).</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşi olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود الأخ الشقيق.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşi olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود الأخ لأب.</translation>
    </message>
    <message>
        <source>- (AB) Amcası olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود العم الشقيق.</translation>
    </message>
    <message>
        <source>- (B) Amcası olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود العم لأب.</translation>
    </message>
    <message>
        <source>- Dedesi (Babasının babası) olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود الجد (أبي الأب).</translation>
    </message>
    <message>
        <source>- Oğul, Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.</source>
        <translation>- لا يرث بالتعصيب لأن الابن أقوى من ابن الابن.</translation>
    </message>
    <message>
        <source>- Oğul, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.</source>
        <translation>- لا يرث بالتعصيب لأن الابن أقوى من ابن ابن الابن.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.</source>
        <translation>- لا يرث بالتعصيب لأن ابن الابن أقوى من ابن ابن الابن.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الأخ الشقيق.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الأخ لأب.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الأخ الشقيق.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الأخ لأب.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الأخ الشقيق.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن الأخ لأب.</translation>
    </message>
    <message>
        <source>- (AB) Amcaoğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- لا يرث بالتعصيب لوجود ابن العم الشقيق.</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Ana bir kardeşin hissesi %1</source>
        <translation>- يأخذ الإخوة لأم بالرد لعدم وجود العصبة. نصيب الواحد منهم هنا: %1</translation>
    </message>
    <message>
        <source>- Ninesi (Babasının Annesi), ASABEden kimse olmadığı için Reddiyeden %1 hisse alır.</source>
        <translation>- تأخذ الجدة (أم الأب) %1 بالرد لعدم وجود العصبة.</translation>
    </message>
    <message>
        <source>- Ninesi (Annesinin Annesi), ASABEden kimse olmadığı için Reddiyeden %1 hisse alır.</source>
        <translation>- تأخذ الجدة (أم الأم) %1 بالرد لعدم وجود العصبة.</translation>
    </message>
    <message>
        <source>- Annesi, ASABEden kimse olmadığı için Reddiyeden hisse alır. Buradaki hissesi %1</source>
        <translation>- تأخذ الأم بالرد لعدم وجود العصبة. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (AB) Kız Kardeşin hissesi %1</source>
        <translation>- تأخذ الأخوات الشقيقات بالرد لعدم وجود العصبة. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (B) Kız Kardeşin hissesi %1</source>
        <translation>- تأخذ الأخوات لأب بالرد لعدم وجود العصبة. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Kızlar, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 kızın hissesi %1</source>
        <translation>- تأخذ البنات بالرد لعدم وجود العصبة. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Oğlun kızın hissesi %1</source>
        <translation>- تأخذ بنات الابن بالرد لعدم وجود العصبة. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- يأخذ الجد (أبو الأم) %1 من ذوي الأرحام.</translation>
    </message>
    <message>
        <source>- Dede (Babasının Anasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- يأخذ الجد (أبو أم الأب) %1 من ذوي الأرحام.</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- يأخذ الجد (أبو أبي الأم) %1 من ذوي الأرحام.</translation>
    </message>
    <message>
        <source>- Nine (Anasının Babasının Anası) zevil erhamdan %1 hisse alır.</source>
        <translation>- تأخذ الجدة (أم أبي الأم) %1 من ذوي الأرحام.</translation>
    </message>
    <message>
        <source>- Dede (Anasının Anasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- يأخذ الجد (أبو أم الأم) %1 من ذوي الأرحام.</translation>
    </message>
    <message>
        <source>- Oğlun Kızına, Eshab-ı Varzunden hisse kalmamıştır.</source>
        <translation>- لم يبقَ لبنت الابن شيء من الفروض.</translation>
    </message>
    <message>
        <source>- Kızlar birden fazla ise Oğlun Kızına pay verilmez.</source>
        <translation>- إذا تعددت البنات فلا شيء لبنت الابن.</translation>
    </message>
    <message>
        <source>  Ancak Kendi erkek Kardeşi var ise ASABE den hisse alır ve 2li 1li paylaşırlar.</source>
        <translation>  لكن إن كان معها أخوها صارت عصبة به، للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>- Oğlun Kızı, Oğul varsa Mahcub olur ve hisse alamaz.</source>
        <translation>- تُحجب بنت الابن بالابن فلا ترث.</translation>
    </message>
    <message>
        <source>- Babası olmadığı için Dedesi, baba gibi olur ve her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- لعدم وجود الأب يقوم الجد مقامه ويأخذ دائمًا ١/٦ فرضًا. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- Annesi ve Babası olmadığı için, Eshab-ı Varzunden %1 hisse alır.</source>
        <translation>- لعدم وجود الأم والأب تأخذ %1 فرضًا.</translation>
    </message>
    <message>
        <source>- Annesi olmadığı için, Eshab-ı Varzunden %1 hisse alır.</source>
        <translation>- لعدم وجود الأم تأخذ %1 فرضًا.</translation>
    </message>
    <message>
        <source>- Kocası, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alır. Buradaki hissesi %1</source>
        <translation>- يأخذ الزوج الكل لعدم وجود العصبة وذوي الأرحام. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- Kocası, çocuklar yoksa Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- يأخذ الزوج ١/٢ فرضًا عند عدم الفرع الوارث. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- Kocası, çocuklar varsa Eshab-ı Varzunden 1/4 hisse alır. Buradaki hissesi %1</source>
        <translation>- يأخذ الزوج ١/٤ فرضًا مع وجود الفرع الوارث. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- Hanımlar, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alırlar. Buradaki bir hanımın hissesi %1</source>
        <translation>- تأخذ الزوجات الكل لعدم وجود العصبة وذوي الأرحام. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Hanımlar, çocuklar yoksa Eshab-ı Varzunden toplam 1/4 hisse alır. Buradaki bir hanımın hissesi %1</source>
        <translation>- تأخذ الزوجات مجتمعات ١/٤ فرضًا عند عدم الفرع الوارث. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Hanımlar, çocuklar varsa Eshab-ı Varzunden toplam 1/8 hisse alır. Buradaki bir hanımın hissesi %1</source>
        <translation>- تأخذ الزوجات مجتمعات ١/٨ فرضًا مع وجود الفرع الوارث. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- يأخذ الأب دائمًا ١/٦ فرضًا. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- Annesi, çoçuk ve 1 den fazla kardeş olmadığında, Baba ve Eş varsa, Eşin hissesinden kalanın 1/3 ünü alır.</source>
        <translation>- إذا لم يكن فرع وارث ولا أكثر من أخ واحد، ووُجد الأب وأحد الزوجين، أخذت الأم ١/٣ الباقي بعد نصيب الزوج أو الزوجة.</translation>
    </message>
    <message>
        <source>  Bu işleme SULUSUL BAKİY denir. Buradaki hissesi %1</source>
        <translation>  وتسمى هذه المسألة ثلث الباقي (العمريتين). نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- Annesi, çoçuk ve 1 den fazla kardeş olmadığında Eshab-ı Varzunden 1/3 hisse alır. Buradaki hissesi %1</source>
        <translation>- إذا لم يكن فرع وارث ولا أكثر من أخ واحد أخذت الأم ١/٣ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- Annesi, çoçuk veya 1 den fazla kardeş olduğunda Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- إذا وُجد فرع وارث أو أكثر من أخ واحد أخذت الأم ١/٦ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler 1 kişi ise Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- الأخ لأم إذا انفرد يأخذ ١/٦ فرضًا. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler 1 kişiden fazla ise Eshab-ı Varzunden toplam 1/3 hisse alırlar. Buradaki hissesi %1</source>
        <translation>- الإخوة لأم إذا تعددوا يأخذون ١/٣ فرضًا مجتمعين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşi, 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- الأخت الشقيقة إذا انفردت تأخذ ١/٢ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşleri, 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar. Buradaki 1 ABKK hissesi %1</source>
        <translation>- الأخوات الشقيقات إذا تعددن يأخذن ٢/٣ فرضًا مجتمعات. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Eğer 1 tane (AB) Kız kardeşi varsa, (B) Kız kardeşler Eshab-ı Varzunden 1/6 hisse alır.</source>
        <translation>- إذا وُجدت أخت شقيقة واحدة أخذت الأخوات لأب ١/٦ فرضًا.</translation>
    </message>
    <message>
        <source>  Buradaki bir (B) Kız Kardeşin hissesi %1</source>
        <translation>  نصيب الواحدة من الأخوات لأب هنا: %1</translation>
    </message>
    <message>
        <source>- Eğer (AB) Kız Kardeşi 2 den fazla ise, (B) Kız kardeşler Eshab-ı Varzunden hisse alamazlar.</source>
        <translation>- إذا تعددت الأخوات الشقيقات فلا فرض للأخوات لأب.</translation>
    </message>
    <message>
        <source>  Ancak kendi oğlan kardeşi ile ASABE olur ve 2 li 1 li payşaşırlar</source>
        <translation>  لكنهن يصرن عصبة بأخيهن، للذكر مثل حظ الأنثيين</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşi 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- الأخت لأب إذا انفردت تأخذ ١/٢ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşleri 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar.</source>
        <translation>- الأخوات لأب إذا تعددن يأخذن ٢/٣ فرضًا مجتمعات.</translation>
    </message>
    <message>
        <source>  Buradaki 1 (B) KızKardeşin hissesi %1</source>
        <translation>  نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- البنت إذا انفردت تأخذ ١/٢ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- Kızlar 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır. Buradaki 1 kızın hissesi %1</source>
        <translation>- البنات إذا تعددن يأخذن ٢/٣ فرضًا مجتمعات. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Kızı yoksa ve Oğlun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Burada hissesi %1</source>
        <translation>- إذا لم توجد بنت وكانت بنت الابن واحدة أخذت ١/٢ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- Kızı yoksa ve Oğlun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır.</source>
        <translation>- إذا لم توجد بنت وتعددت بنات الابن أخذن ٢/٣ فرضًا مجتمعات.</translation>
    </message>
    <message>
        <source>  Burada 1 oğlun kızının hissesi %1</source>
        <translation>  نصيب الواحدة من بنات الابن هنا: %1</translation>
    </message>
    <message>
        <source>- Kızı 1 tane ise ve Oğlun Kızlarının Eshab-ı Varzunden toplam  1/6 hisse alır. Burada 1 oğlun kızının hissesi %1</source>
        <translation>- إذا وُجدت بنت واحدة أخذت بنات الابن ١/٦ فرضًا مجتمعات. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Babası olmadığı için Dedesi, ASABE olarak kalan %1 hissenin tümünü alır.</source>
        <translation>- لعدم وجود الأب يأخذ الجد الباقي كله %1 تعصيبًا.</translation>
    </message>
    <message>
        <source>- Babası ASABE olarak kalan %1 hissenin tümünü alır.</source>
        <translation>- يأخذ الأب الباقي كله %1 تعصيبًا.</translation>
    </message>
    <message>
        <source>- Çocuk olmadığından dolayı, Babası ASABE olarak %1 alır.</source>
        <translation>- لعدم وجود الفرع الوارث يأخذ الأب %1 تعصيبًا.</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler, HACERİYE/HİMARİYE e işleminde Kardeşlerle eşit hisse alır.%1</source>
        <translation>- في المسألة الحمارية (الحجرية) يأخذ الإخوة لأم بالتساوي مع الإخوة الأشقاء: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşler, Haceriye/Himariye işleminde diğer kardeşlerle eşit hisse alır.%1</source>
        <translation>- في المسألة الحمارية (الحجرية) تأخذ الأخوات الشقيقات بالتساوي مع سائر الإخوة: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşler, kendi oğlan kardeşleri veya Kız veya Oğlun Kızı ile ASABE olurlar ve 2li 1li paylaşırlar.</source>
        <translation>- تصير الأخوات الشقيقات عصبة بإخوتهن أو مع البنت أو بنت الابن، للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>   Buradaki 1 ABKK hissesi %1</source>
        <translation>   نصيب الواحدة من الأخوات الشقيقات هنا: %1</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşler, Kızı veya Oğlun Kızı veya Kendi Erkek Kardeşi ile ASABE olurlar.</source>
        <translation>- تصير الأخوات لأب عصبة مع البنت أو بنت الابن أو بأخيهن.</translation>
    </message>
    <message>
        <source>   Birde (AB) Kız Kardeş 2 den fazla olmak şartıyla , Kendi Oğlan Kardeşleri ile  ASABE olabilirler.</source>
        <translation>   وإذا تعددت الأخوات الشقيقات أمكن أن يصرن عصبة بإخوتهن.</translation>
    </message>
    <message>
        <source>   Buradaki 1 (B) Kız Kardeşin hissesi %1</source>
        <translation>   نصيب الواحدة من الأخوات لأب هنا: %1</translation>
    </message>
    <message>
        <source>- Kızlar, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 kızın hissesi %1</source>
        <translation>- تصير البنات عصبة بأخيهن، للذكر مثل حظ الأنثيين. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>-Alt nesilden bir erkek kendi kız kardeşini ASABE yaptığı gibi kendinden daha yukarıda olan</source>
        <translation>-الذكر من الطبقة السفلى كما يعصّب أخته يعصّب من فوقه من الإناث</translation>
    </message>
    <message>
        <source> (yani ölüye daha yakın olan) ve hisse almayan kızları da ASABE yapar.</source>
        <translation> (أي الأقرب إلى الميت) ممن لا فرض لهن.</translation>
    </message>
    <message>
        <source> Bu işleme TEŞBİB-İ BENÂT denir. Buradaki 1 Oğlunun kızının hissesi %1</source>
        <translation> ويسمى هذا تعصيب البنات. نصيب الواحدة من بنات الابن هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlun Kızları, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 Oğlun kızın hissesi %1</source>
        <translation>- تصير بنات الابن عصبة بأخيهن، للذكر مثل حظ الأنثيين. نصيب الواحدة منهن هنا: %1</translation>
    </message>
    <message>
        <source>- Oğul, En kuvvetli ASABE dir. Buradaki 1 Oğlun hissesi %1</source>
        <translation>- الابن أقوى العصبات. نصيب الابن الواحد هنا: %1</translation>
    </message>
    <message>
        <source>- Oğul, Kız kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlun hissesi %1</source>
        <translation>- الابن عصبة مع أخته، للذكر مثل حظ الأنثيين. نصيب الابن الواحد هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu, Oğul olmadığı için ASABE olur. Buradaki 1 Oğlunun Oğul hissesi %1</source>
        <translation>- ابن الابن عصبة لعدم وجود الابن. نصيب الواحد منهم هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu, Oğulnun kızı ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlunun Oğul hissesi %1</source>
        <translation>- ابن الابن عصبة مع بنت الابن، للذكر مثل حظ الأنثيين. نصيب الواحد منهم هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu, Oğlunun Oğlunun Kızı ile ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>- ابن ابن الابن عصبة مع بنت ابن الابن، للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>  Buradaki 1 Oğlun Oğlunun Oğlunun hissesi %1</source>
        <translation>  نصيب الواحد من أبناء ابن الابن هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu, Oğlunun Kızı ile TEŞBİB-İ BENÂT kaidesine göre ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>- ابن ابن الابن يعصّب بنت الابن (تعصيب البنات)، للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>  Buradaki 1 Oğlun Oğlunun hissesi %1</source>
        <translation>  نصيب الواحد من أبناء ابن الابن هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu, Oğul veya Oğlunun Oğlu olmadığı için ASABE olur. Buradaki 1 Oğlunun Oğlunun Oğlunun hissesi %1</source>
        <translation>- ابن ابن الابن عصبة لعدم وجود الابن وابن الابن. نصيب الواحد منهم هنا: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Kızı, Oğlunun Oğlunun Oğlu  ile ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>- بنت ابن الابن عصبة مع ابن ابن الابن، للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>  Buradaki 1 Oğlun Oğlunun Kızının hissesi %1</source>
        <translation>  نصيب الواحدة من بنات ابن الابن هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Erkek Kardeşin Kızı ASABEden %1 hisse alır.</source>
        <translation>- عند الإمام محمد تأخذ بنت الأخ الشقيق %1 تعصيبًا.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Kardeslerin çocukları 1 den fazla ise Baba bir Erkek Kardeşlerin çocukları ile</source>
        <translation>- عند الإمام محمد إذا تعدد أولاد الإخوة الأشقاء صار أولاد الإخوة لأب</translation>
    </message>
    <message>
        <source> Kız Kardeşlerin çocukları ASABE olurlar. Burada %1 hisse alır.</source>
        <translation> وأولاد الأخوات عصبة. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Baba bir Kardeşlerin çocukları ASABE olurlar. Burada %1 hisse alır.</source>
        <translation>- عند الإمام محمد يصير أولاد الإخوة لأب عصبة. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Zevil erhamdan kalan kısım hisseleri oranında reddiye yapılır. Buarada %1 hisse alır.</source>
        <translation>- عند الإمام محمد يُرد الباقي من ذوي الأرحام بنسبة أنصبائهم. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Oğluna hisse düşmez.</source>
        <translation>- إذا وُجد أحد من أصحاب الفروض أو العصبة فلا شيء لابن بنت الابن.</translation>
    </message>
    <message>
        <source>- Kızın çocukları, Oğlun Kızının Oğlundan daha yakın akraba olduğu için hisse düşmez.</source>
        <translation>- أولاد البنت أقرب من ابن بنت الابن فلا شيء له.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Kızına hisse düşmez.</source>
        <translation>- إذا وُجد أحد من أصحاب الفروض أو العصبة فلا شيء لبنت بنت الابن.</translation>
    </message>
    <message>
        <source>- Kızın çocukları, Oğlun Kızının Kızından daha yakın akraba olduğu için hisse düşmez.</source>
        <translation>- أولاد البنت أقرب من بنت بنت الابن فلا شيء لها.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Oğluna hisse düşmez.</source>
        <translation>- إذا وُجد أحد من أصحاب الفروض أو العصبة فلا شيء لابن ابن البنت.</translation>
    </message>
    <message>
        <source>- Kızın Çocukları olduğu için Kızın Oğlunun Oğluna hisse düşmez.</source>
        <translation>- لوجود أولاد البنت فلا شيء لابن ابن البنت.</translation>
    </message>
    <message>
        <source>- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun oğluna hisse düşmez.</source>
        <translation>- لأن أولاد بنت الابن أولاد عصبة فلا شيء لابن ابن البنت.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Kızına hisse düşmez.</source>
        <translation>- إذا وُجد أحد من أصحاب الفروض أو العصبة فلا شيء لبنت ابن البنت.</translation>
    </message>
    <message>
        <source>- Kızın Çocukları olduğu için Kızın Oğlunun Kızına hisse düşmez.</source>
        <translation>- لوجود أولاد البنت فلا شيء لبنت ابن البنت.</translation>
    </message>
    <message>
        <source>- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun kızına hisse düşmez.</source>
        <translation>- لأن أولاد بنت الابن أولاد عصبة فلا شيء لبنت ابن البنت.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1.Grup varken 2.grupa hisse düşmez.</source>
        <translation>- في ذوي الأرحام لا شيء للصنف الثاني مع وجود الصنف الأول.</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) varken, Dede(Babasının Anasının Babası) na hisse düşmez.</source>
        <translation>- مع وجود الجد (أبي الأم) لا شيء للجد (أبي أم الأب).</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) varken, Dede(Anasının Babasının Babası) na hisse düşmez.</source>
        <translation>- مع وجود الجد (أبي الأم) لا شيء للجد (أبي أبي الأم).</translation>
    </message>
    <message>
        <source>- Nine (Anasının Babası) varken, Dede(Anasının Babasının Anası) na hisse düşmez.</source>
        <translation>- مع وجود الجد (أبي الأم) لا شيء للجدة (أم أبي الأم).</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) varken, Dede(Anasının Anasının Babası) na hisse düşmez.</source>
        <translation>- مع وجود الجد (أبي الأم) لا شيء للجد (أبي أم الأم).</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- في ذوي الأرحام لا شيء للصنف الثالث مع وجود الصنف الأول.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 2.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- في ذوي الأرحام لا شيء للصنف الثالث مع وجود الصنف الثاني.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre AB kardeşlerin çocukları Ana bir kardeşlerden daha yakın olduğu için hisse düşmez.</source>
        <translation>- عند الإمام أبي يوسف أولاد الإخوة الأشقاء أقرب من أولاد الإخوة لأم فلا شيء لهم.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre Baba bir kardeşlerin çocukları Ana bir kardeşlerin çocuklarından daha yakın olduğu için hisse düşmez.</source>
        <translation>- عند الإمام أبي يوسف أولاد الإخوة لأب أقرب من أولاد الإخوة لأم فلا شيء لهم.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşin çocukları ile Mahcub olur ve hisse alamaz.</source>
        <translation>- يُحجب بأولاد الأخ الشقيق فلا يرث.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد ابن البنت وبنت البنت أقوى ذوي الأرحام، ويقتسمان للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد ابن البنت أقوى ذوي الأرحام. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد هي أقوى ذوي الأرحام بعد ابن البنت. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف ابن البنت وبنت البنت أقوى ذوي الأرحام، ويقتسمان للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف ابن البنت أقوى ذوي الأرحام. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف هي أقوى ذوي الأرحام بعد ابن البنت. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد يقتسم ابن بنت الابن وبنتها للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد تقتسم بنت بنت الابن مع ابنها للذكر مثل حظ الأنثيين. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف يقتسم ابن بنت الابن وبنتها للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف تقتسم بنت بنت الابن مع ابنها للذكر مثل حظ الأنثيين. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Oğlu %1 hisse alır.</source>
        <translation>- عند الإمام محمد يأخذ ابن بنت الابن %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Kızı %1 hisse alır.</source>
        <translation>- عند الإمام محمد تأخذ بنت بنت الابن %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu %1 hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يأخذ ابن بنت الابن %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Kızı %1 hisse alır.</source>
        <translation>- عند الإمام أبي يوسف تأخذ بنت بنت الابن %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد يقتسم ابن ابن البنت وبنت ابن البنت للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام محمد يقتسم ابن بنت البنت وبنت بنت البنت للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlunun Oğlu %1 hisse alır.</source>
        <translation>- عند الإمام محمد يأخذ ابن ابن البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlunun Kızı %1 hisse alır.</source>
        <translation>- عند الإمام محمد تأخذ بنت ابن البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Kızının Oğlu %1 hisse alır.</source>
        <translation>- عند الإمام محمد يأخذ ابن بنت البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Kızının Kızı %1 hisse alır.</source>
        <translation>- عند الإمام محمد تأخذ بنت بنت البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu %1 hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يأخذ ابن ابن البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı %1 hisse alır.</source>
        <translation>- عند الإمام أبي يوسف تأخذ بنت ابن البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Kızının Kızı %1 hisse alır.</source>
        <translation>- عند الإمام أبي يوسف تأخذ بنت بنت البنت %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف يقتسم ابن ابن البنت وبنت ابن البنت للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- عند الإمام أبي يوسف يقتسم ابن بنت البنت وبنت بنت البنت للذكر مثل حظ الأنثيين. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Ana bir Kardeşler 1 tane ise zevil erhamdan 1/6 alır. Burada %1 hisse alır.</source>
        <translation>- عند الإمام محمد إذا كان الأخ لأم واحدًا أخذ فرعه ١/٦ من نصيب ذوي الأرحام. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Ana bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 1/3 hisse alırlar. Burada %1 hisse alır.</source>
        <translation>- عند الإمام محمد إذا تعدد الإخوة لأم أخذت فروعهم ١/٣ من نصيب ذوي الأرحام مجتمعين. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 Kızlara 1 vererek paylaştırır. Buradaki hissesi %1</source>
        <translation>- ينظر الإمام أبو يوسف إلى الأحياء، فيقسم بين أولاد الإخوة لأم للذكر سهمان وللأنثى سهم. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Kız Kardeşin çocuğu 1 tane ise Zevil erhamdan 1/2 alır. Buradaki hissesi %1</source>
        <translation>- عند الإمام محمد إذا كان لأخت شقيقة ولد واحد أخذ ١/٢ من نصيب ذوي الأرحام. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Kız Kardeşin çocukları 1 den fazla ise Zevil erhamdan toplam 2/3 alırlar ve Erkeklere 2 Kızlara 1 verilerek pay edilir. Buradaki hissesi %1</source>
        <translation>- عند الإمام محمد إذا تعدد أولاد الأخوات الشقيقات أخذوا ٢/٣ من نصيب ذوي الأرحام مجتمعين، للذكر سهمان وللأنثى سهم. نصيبه هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre AB Kardeşler Zevil erhamdan aralarında kızlı erkekli 2li 1li paylaşırlar. %1 hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يقتسم أولاد الإخوة الأشقاء نصيب ذوي الأرحام للذكر مثل حظ الأنثيين. يأخذ %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Baba bir Kardeşler 1 tane ise zevil erhamdan 1/2 alır. Burada %1 hisse alır.</source>
        <translation>- عند الإمام محمد إذا كان الإخوة لأب واحدًا أخذ فرعه ١/٢ من نصيب ذوي الأرحام. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Baba bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 2/3 hisse alırlar. Burada %1 hisse alır.</source>
        <translation>- عند الإمام محمد إذا تعدد الإخوة لأب أخذت فروعهم ٢/٣ من نصيب ذوي الأرحام مجتمعين. يأخذ هنا %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre 1 tane AB KızKardeşin çocuğu varsa Baba bir Kardeşler zevil erhamdan 1/6 alırlar. Burada %1 hisse alır.</source>
        <translation>- عند الإمام محمد إذا وُجد ولد أخت شقيقة واحدة أخذت فروع الإخوة لأب ١/٦ من نصيب ذوي الأرحام. يأخذ هنا %1.</translation>
    </message>
</context>
<context>
    <name>FamilyChart</name>
    <message>
        <source>Muris</source>
        <translation>المتوفى</translation>
    </message>
    <message>
        <source>%1. kişi</source>
        <translation>الشخص %1</translation>
    </message>
    <message>
        <source>ana rahminde (cenin)</source>
        <translation>حمل</translation>
    </message>
    <message>
        <source>kayıp</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>cinsiyeti belirsiz (hünsa)</source>
        <translation>خنثى مشكل</translation>
    </message>
    <message>
        <source>TMK %1 · %2 % · %3</source>
        <translation>القانون المدني %1 · %2 % · %3</translation>
    </message>
    <message>
        <source>Kanuna göre pay almaz.</source>
        <translation>لا نصيب له وفق القانون المدني.</translation>
    </message>
</context>
<context>
    <name>FamilyEdits</name>
    <message>
        <source>%1. kişi ailede yok.</source>
        <translation>الشخص %1 ليس في العائلة.</translation>
    </message>
    <message>
        <source>%1 için ikinci bir baba girilemez.</source>
        <translation>لا يمكن إدخال أب ثانٍ لـ %1.</translation>
    </message>
    <message>
        <source>%1 için ikinci bir anne girilemez.</source>
        <translation>لا يمكن إدخال أم ثانية لـ %1.</translation>
    </message>
    <message>
        <source>%1 evli olduğu için bu cinsiyette olamaz.</source>
        <translation>%1 متزوج فلا يمكن أن يكون من هذا الجنس.</translation>
    </message>
    <message>
        <source>%1 için beşinci bir hanım girilemez: bir erkeğin aynı anda en çok dört hanımı olur.</source>
        <translation>لا يمكن إدخال زوجة خامسة لـ %1: للرجل أربع زوجات على الأكثر في وقت واحد.</translation>
    </message>
    <message>
        <source>%1 için ikinci bir koca girilemez: evliliği sürerken ikinci bir kocası olamaz.</source>
        <translation>لا يمكن إدخال زوج ثانٍ لـ %1: لا يكون لها زوج آخر ما دام نكاحها قائمًا.</translation>
    </message>
    <message>
        <source>Bu bağla bir kişi kendi atası olur.</source>
        <translation>بهذه الصلة يصير شخص جدًّا لنفسه.</translation>
    </message>
    <message>
        <source>%1 → Babası (vefat etmiş)</source>
        <translation>%1 ← أبوه (متوفى)</translation>
    </message>
    <message>
        <source>%1 → Annesi (vefat etmiş)</source>
        <translation>%1 ← أمه (متوفاة)</translation>
    </message>
    <message>
        <source>%1 için eş girmeden önce cinsiyeti belirtilmeli.</source>
        <translation>يجب بيان جنس %1 قبل إدخال الزوج.</translation>
    </message>
    <message>
        <source>Bir kişi kendi ölümüne sebep olan olarak girilemez.</source>
        <translation>لا يمكن إدخال شخص على أنه تسبب في موت نفسه.</translation>
    </message>
    <message>
        <source>Muris silinemez.</source>
        <translation>لا يمكن حذف المتوفى.</translation>
    </message>
    <message>
        <source>Baba Ekle</source>
        <translation>إضافة أب</translation>
    </message>
    <message>
        <source>Anne Ekle</source>
        <translation>إضافة أم</translation>
    </message>
    <message>
        <source>Eş Ekle</source>
        <translation>إضافة زوج</translation>
    </message>
    <message>
        <source>Oğul Ekle</source>
        <translation>إضافة ابن</translation>
    </message>
    <message>
        <source>Kız Ekle</source>
        <translation>إضافة بنت</translation>
    </message>
    <message>
        <source>Erkek Kardeş Ekle</source>
        <translation>إضافة أخ</translation>
    </message>
    <message>
        <source>Kız Kardeş Ekle</source>
        <translation>إضافة أخت</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Birleştir</source>
        <translation>دمج</translation>
    </message>
</context>
<context>
    <name>FamilyPage</name>
    <message>
        <source>Pay almaz</source>
        <translation>لا يأخذ نصيبًا</translation>
    </message>
    <message>
        <source>Mirasçı değil</source>
        <translation>ليس وارثًا</translation>
    </message>
    <message>
        <source>(yer tutucu: adlandırın ya da birleştirin)</source>
        <translation>(شخص مؤقت: سمِّه أو ادمجه)</translation>
    </message>
    <message>
        <source> →</source>
        <translation> ←</translation>
    </message>
    <message>
        <source>Aile ağacı</source>
        <translation>شجرة العائلة</translation>
    </message>
    <message>
        <source>Ok tuşları: yukarı anne babaya, aşağı çocuğa, sağa sola aynı kuşaktaki kişiye.</source>
        <translation>مفاتيح الأسهم: إلى الأعلى للوالدين، وإلى الأسفل للولد، ويمينًا ويسارًا لشخص من الجيل نفسه.</translation>
    </message>
    <message>
        <source>Birleştir...</source>
        <translation>دمج...</translation>
    </message>
    <message>
        <source>Birleştir</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>%1 hangi kişidir?</source>
        <translation>أيّ شخص هو %1؟</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Kanuna (&amp;TMK) göre payları göster</source>
        <translation>عرض الأنصبة وفق القانون ال&amp;مدني</translation>
    </message>
</context>
<context>
    <name>FamilyTreePrint</name>
    <message>
        <source>AİLE AĞACI VE HİSSELER</source>
        <translation>شجرة العائلة والأنصبة</translation>
    </message>
    <message>
        <source> — ağaç %1 sayfaya bölündü; bu, %2. sayfa (soldan sağa, yukarıdan aşağıya)</source>
        <translation> — قُسمت الشجرة على %1 صفحات؛ هذه الصفحة %2 (من اليسار إلى اليمين، ومن الأعلى إلى الأسفل)</translation>
    </message>
    <message>
        <source>Yazdırılamadı.</source>
        <translation>تعذّرت الطباعة.</translation>
    </message>
</context>
<context>
    <name>FileDialogColumns</name>
    <message>
        <source>Varzun miras dosyası</source>
        <translation>ملف ميراث فارزون</translation>
    </message>
    <message>
        <source>Klasör</source>
        <translation>مجلد</translation>
    </message>
</context>
<context>
    <name>FlatCaseState</name>
    <message>
        <source>%1. Muris: %2 (%3. kişi)</source>
        <translation>المورِّث %1: %2 (الشخص %3)</translation>
    </message>
    <message>
        <source>Vefat eden ya da mirasçı olarak bağlanan %1. kişi hesapta yok.</source>
        <translation>الشخص %1 المذكور متوفًّى أو المربوط وارثًا ليس في الحساب.</translation>
    </message>
    <message>
        <source>%1 zaten vefat etmiş olarak işaretli (%2).</source>
        <translation>%1 موسوم بالوفاة من قبل (%2).</translation>
    </message>
    <message>
        <source>%1 için &quot;aynı anda&quot; seçilemez: ondan önce vefat eden bir mirasçı yok.</source>
        <translation>لا يمكن اختيار &quot;في الوقت نفسه&quot; لـ%1: لم يمت قبله وارث.</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir erkek; kocası olamaz.</source>
        <translation>المتوفى %1 رجل؛ لا يكون له زوج.</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir kadın; hanımı olamaz.</source>
        <translation>المتوفاة %1 امرأة؛ لا تكون لها زوجة.</translation>
    </message>
    <message>
        <source>Vefat eden kişi kendisine mirasçı olamaz.</source>
        <translation>لا يكون المتوفى وارثًا لنفسه.</translation>
    </message>
    <message>
        <source>%1, %2 sırasında hayatta değildi; mirasçı olamaz.</source>
        <translation>%1 لم يكن حيًّا عند %2؛ فلا يكون وارثًا.</translation>
    </message>
    <message>
        <source>Bu kişi bu bölümde zaten bir mirasçı olarak var.</source>
        <translation>هذا الشخص وارث في هذه القسمة من قبل.</translation>
    </message>
    <message>
        <source>%1, %2 ile aynı anda (ya da hangisinin önce öldüğü bilinmeden) vefat ettiğinden ona mirasçı olamaz; önce onu %3 mirasçıları arasından çıkarınız.</source>
        <translation>مات %1 مع %2 في وقت واحد (أو لا يُعلم أيهما مات أولًا)، فلا يرثه؛ احذفه أولًا من ورثة %3.</translation>
    </message>
</context>
<context>
    <name>GedcomActions</name>
    <message>
        <source>GEDCOM dosyaları (*.ged *.GED)</source>
        <translation>ملفات GEDCOM (*.ged *.GED)</translation>
    </message>
    <message>
        <source>GEDCOM Dışa Aktar</source>
        <translation>تصدير GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM İçe Aktar</source>
        <translation>استيراد GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM...</source>
        <translation>GEDCOM...</translation>
    </message>
    <message>
        <source>Bir soy ağacı dosyasından aileyi okur ve murisi seçtirir.</source>
        <translation>يقرأ العائلة من ملف شجرة نسب ويتيح لك اختيار المورِّث.</translation>
    </message>
    <message>
        <source>Hesabın ailesini bir soy ağacı dosyasına yazar.</source>
        <translation>يكتب عائلة المسألة في ملف شجرة نسب.</translation>
    </message>
</context>
<context>
    <name>GedcomImportDialog</name>
    <message>
        <source>GEDCOM İçe Aktar</source>
        <translation>استيراد GEDCOM</translation>
    </message>
    <message>
        <source>&amp;Ara:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Kişi ara</source>
        <translation>البحث عن شخص</translation>
    </message>
    <message>
        <source>Adın bir parçası</source>
        <translation>جزء من الاسم</translation>
    </message>
    <message>
        <source>Murisi seçin</source>
        <translation>اختر المورِّث</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Doğum</source>
        <translation>الولادة</translation>
    </message>
    <message>
        <source>Ölüm</source>
        <translation>الوفاة</translation>
    </message>
    <message>
        <source>Kimlik</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Murisi Seç</source>
        <translation>اختيار المورِّث</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 dosyasında %2 kişi var. Mirası taksim edilecek kişiyi seçin.</source>
        <translation>عدد الأشخاص في الملف %1: %2. اختر الشخص الذي تُقسم تركته.</translation>
    </message>
</context>
<context>
    <name>GedcomTexts</name>
    <message>
        <source>GEDCOM dosyası açılamadı.</source>
        <translation>تعذّر فتح ملف GEDCOM.</translation>
    </message>
    <message>
        <source>GEDCOM dosyası açılamadı: %1</source>
        <translation>تعذّر فتح ملف GEDCOM: %1</translation>
    </message>
    <message>
        <source>%1. satır: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>GEDCOM dosyası kaydedilemedi.</source>
        <translation>تعذّر حفظ ملف GEDCOM.</translation>
    </message>
    <message>
        <source>GEDCOM dosyası kaydedilemedi: %1</source>
        <translation>تعذّر حفظ ملف GEDCOM: %1</translation>
    </message>
    <message>
        <source>%1 numaralı kişi</source>
        <translation>الشخص رقم %1</translation>
    </message>
    <message>
        <source>Dosya okunamadı.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>Dosya çok büyük; en çok %1 MB okunur.</source>
        <translation>الملف كبير جدًّا؛ يُقرأ %1 ميغابايت على الأكثر.</translation>
    </message>
    <message>
        <source>Bu dosya bir GEDCOM dosyası değil: ilk satırı &quot;0 HEAD&quot; olmalı.</source>
        <translation>هذا الملف ليس ملف GEDCOM: يجب أن يكون سطره الأول &quot;0 HEAD&quot;.</translation>
    </message>
    <message>
        <source>Dosyanın karakter kümesi (%1) okunamıyor. Soy ağacı programınızda dosyayı UTF-8 (Unicode) olarak yeniden dışa aktarın.</source>
        <translation>لا يمكن قراءة مجموعة محارف الملف (%1). صدّر الملف مرة أخرى من برنامج شجرة العائلة بترميز UTF-8 (يونيكود).</translation>
    </message>
    <message>
        <source>Satırın başında seviye numarası yok ya da geçersiz.</source>
        <translation>لا يوجد رقم مستوى في بداية السطر، أو هو غير صالح.</translation>
    </message>
    <message>
        <source>Seviye %1, bir önceki satırın seviyesinden (%2) birden çok büyük.</source>
        <translation>المستوى %1 أكبر بأكثر من واحد من مستوى السطر السابق (%2).</translation>
    </message>
    <message>
        <source>Satırda etiket yok.</source>
        <translation>لا يوجد وسم في السطر.</translation>
    </message>
    <message>
        <source>Etiket geçersiz: &quot;%1&quot;.</source>
        <translation>وسم غير صالح: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Kayıt numarası geçersiz: &quot;%1&quot;.</source>
        <translation>رقم سجل غير صالح: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Satır çok uzun (en çok %1 bayt).</source>
        <translation>السطر طويل جدًّا (%1 بايت على الأكثر).</translation>
    </message>
    <message>
        <source>Bilgi çok uzun (en çok %1 bayt).</source>
        <translation>القيمة طويلة جدًّا (%1 بايت على الأكثر).</translation>
    </message>
    <message>
        <source>Dosyada çok fazla kayıt var (en çok %1).</source>
        <translation>في الملف سجلات كثيرة جدًّا (%1 على الأكثر).</translation>
    </message>
    <message>
        <source>Kayıt çok büyük (en çok %1 satır).</source>
        <translation>السجل كبير جدًّا (%1 سطر على الأكثر).</translation>
    </message>
    <message>
        <source>%1 kaydı ikinci kez tanımlanmış (ilki %2. satırda).</source>
        <translation>السجل %1 معرّف مرة ثانية (الأولى في السطر %2).</translation>
    </message>
    <message>
        <source>%1 kaydı dosyada yok.</source>
        <translation>السجل %1 غير موجود في الملف.</translation>
    </message>
    <message>
        <source>%1 bir %2 kaydı değil.</source>
        <translation>%1 ليس سجل %2.</translation>
    </message>
    <message>
        <source>kişi</source>
        <translation>شخص</translation>
    </message>
    <message>
        <source>aile</source>
        <translation>عائلة</translation>
    </message>
    <message>
        <source>not</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>%1 kendisiyle evli gösterilmiş.</source>
        <translation>يظهر %1 متزوجًا من نفسه.</translation>
    </message>
    <message>
        <source>Soy döngüsü: bir kişi kendi atası görünüyor: %1 (her biri bir sonrakinin çocuğu).</source>
        <translation>حلقة في النسب: يظهر شخص جدًّا لنفسه: %1 (كل واحد ابن الذي يليه).</translation>
    </message>
    <message>
        <source>Dosya yarım kalmış görünüyor: sonundaki &quot;0 TRLR&quot; satırı yok.</source>
        <translation>يبدو الملف ناقصًا: سطره الختامي &quot;0 TRLR&quot; غير موجود.</translation>
    </message>
    <message>
        <source>Aile GEDCOM olarak yazılamadı: %1</source>
        <translation>تعذّرت كتابة العائلة بصيغة GEDCOM: %1</translation>
    </message>
    <message>
        <source>%1 numaralı kişi ailede yok, ama bir bağda geçiyor.</source>
        <translation>الشخص رقم %1 غير موجود في العائلة لكنه يظهر في صلة.</translation>
    </message>
    <message>
        <source>%1 numarası iki kişiye verilmiş.</source>
        <translation>أُعطي الرقم %1 لشخصين.</translation>
    </message>
    <message>
        <source>Varzun&apos;un kullanmadığı %1 bilgi atlandı (%2).</source>
        <translation>تُخطّيت %1 معلومة لا يستخدمها فارزون (%2).</translation>
    </message>
    <message>
        <source>%1 bilgide %2 karakter kümesine uymayan baytlar vardı; yerlerine &quot;�&quot; kondu.</source>
        <translation>في %1 قيمة بايتات لا تتوافق مع مجموعة المحارف %2؛ ووُضع مكانها &quot;�&quot;.</translation>
    </message>
    <message>
        <source>Dosya karakter kümesini belirtmiyor; %1 olarak okundu.</source>
        <translation>لا يحدد الملف مجموعة محارفه؛ فقُرئ بترميز %1.</translation>
    </message>
    <message>
        <source>%1 tarih okunamadı ya da yalnız yazıyla verilmiş; bu tarihler bilinmiyor sayıldı.</source>
        <translation>تعذّرت قراءة %1 تاريخ أو كانت مكتوبة بالكلمات فقط؛ فاعتُبرت هذه التواريخ مجهولة.</translation>
    </message>
    <message>
        <source>%1 çocuk bağı (koruyucu aile, üvey ebeveyn, vasi gibi) ana-baba bağı sayılmadı.</source>
        <translation>لم تُعتبر %1 صلة بنوة (أسرة حاضنة، زوج أم أو زوجة أب، وصي ونحوها) صلات أبوة.</translation>
    </message>
    <message>
        <source>%1 çocuk bağının türü tanınmadı; kan bağı sayıldı.</source>
        <translation>لم يُعرف نوع %1 صلة بنوة؛ فاعتُبرت صلات نسب.</translation>
    </message>
    <message>
        <source>%1 aile kaydında birden çok koca ya da karı vardı; yalnız ilki alındı.</source>
        <translation>في %1 سجل عائلة أكثر من زوج أو زوجة؛ أُخذ الأول فقط.</translation>
    </message>
    <message>
        <source>Ölüm kaydı olmayan ama defin kaydı olan %1 kişi, ölüm tarihi bilinmeden vefat etmiş sayıldı.</source>
        <translation>اعتُبر %1 شخص لهم سجل دفن دون سجل وفاة متوفين مع جهالة تاريخ الوفاة.</translation>
    </message>
    <message>
        <source>Varzun&apos;a özgü %1 bilgi okunamadı ve atlandı.</source>
        <translation>تعذّرت قراءة %1 معلومة خاصة بفارزون فتُخطّيت.</translation>
    </message>
    <message>
        <source>Kişi numaraları (_KISINO) eksik ya da çakışıyordu; kişiler dosyadaki sıraya göre yeniden numaralandı.</source>
        <translation>كانت أرقام الأشخاص (_KISINO) ناقصة أو متضاربة؛ فأُعيد ترقيم الأشخاص بحسب ترتيبهم في الملف.</translation>
    </message>
    <message>
        <source>Bu ad bir klasörün adı.</source>
        <translation>هذا الاسم اسم مجلد.</translation>
    </message>
    <message>
        <source>Klasör bulunamadı.</source>
        <translation>لم يُعثر على المجلد.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
</context>
<context>
    <name>GedcomTransfer</name>
    <message>
        <source>%1 dosyasında hiç kişi yok.</source>
        <translation>لا يوجد أي شخص في الملف %1.</translation>
    </message>
    <message>
        <source>GEDCOM İçe Aktar</source>
        <translation>استيراد GEDCOM</translation>
    </message>
    <message>
        <source>Dışa aktarılacak bir aile yok.</source>
        <translation>لا توجد عائلة للتصدير.</translation>
    </message>
</context>
<context>
    <name>GuidedSteps</name>
    <message>
        <source>Hanımlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الزوجات.</translation>
    </message>
    <message>
        <source>Kocası, Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>الزوج: اختر ١ إن كان على قيد الحياة و٠ إن كان متوفى.</translation>
    </message>
    <message>
        <source>Babası, Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>الأب: اختر ١ إن كان على قيد الحياة و٠ إن كان متوفى.</translation>
    </message>
    <message>
        <source>Annesi, Sağ ise 1, Ölü ise 0 ı seçiniz..</source>
        <translation>الأم: اختر ١ إن كان على قيد الحياة و٠ إن كان متوفى.</translation>
    </message>
    <message>
        <source>Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأبناء.</translation>
    </message>
    <message>
        <source>Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد البنات.</translation>
    </message>
    <message>
        <source>Oğlun Kızlarıının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الابن.</translation>
    </message>
    <message>
        <source>Oğlun Oğularının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الابن.</translation>
    </message>
    <message>
        <source>Oğlun Oğlunun Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء ابن الابن.</translation>
    </message>
    <message>
        <source>Oğlun Oğlunun Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات ابن الابن.</translation>
    </message>
    <message>
        <source>Dedesi (Babasının Babası), Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>الجد (أبو الأب): اختر ١ إن كان على قيد الحياة و٠ إن كان متوفى.</translation>
    </message>
    <message>
        <source>Ninesi, (Babasının Annesi) Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>الجدة (أم الأب): اختر ١ إن كان على قيد الحياة و٠ إن كان متوفى.</translation>
    </message>
    <message>
        <source>Ninesi (Annesinin Annesi), Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>الجدة (أم الأم): اختر ١ إن كان على قيد الحياة و٠ إن كان متوفى.</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşlerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الإخوة لأم.</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşlerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الأخوات لأم.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşlerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الإخوة الأشقاء.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşlerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الأخوات الشقيقات.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşlerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الإخوة لأب.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşlerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الأخوات لأب.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الإخوة الأشقاء.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الإخوة لأب.</translation>
    </message>
    <message>
        <source>(AB) Amcalarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأعمام الأشقاء.</translation>
    </message>
    <message>
        <source>(B) Amcalarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأعمام لأب.</translation>
    </message>
    <message>
        <source>(AB) Amca Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأعمام الأشقاء.</translation>
    </message>
    <message>
        <source>(B) Amca Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأعمام لأب.</translation>
    </message>
    <message>
        <source>Kızın Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء البنت.</translation>
    </message>
    <message>
        <source>Kızın Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات البنت.</translation>
    </message>
    <message>
        <source>Oğlun Kızının Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء بنت الابن.</translation>
    </message>
    <message>
        <source>Oğlun Kızının Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات بنت الابن.</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء ابن البنت.</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات ابن البنت.</translation>
    </message>
    <message>
        <source>Kızın Kızının Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء بنت البنت.</translation>
    </message>
    <message>
        <source>Kızın Kızının Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات بنت البنت.</translation>
    </message>
    <message>
        <source>Dedesinin (Anasının Babası) Sayısını Giriniz.</source>
        <translation>أدخل العدد: الجد (أبو الأم).</translation>
    </message>
    <message>
        <source>Dedesinin (Babasının Anasının Babası) Sayısını Giriniz.</source>
        <translation>أدخل العدد: الجد (أبو أم الأب).</translation>
    </message>
    <message>
        <source>Dedesinin (Anasının Babasının Babası) Sayısını Giriniz.</source>
        <translation>أدخل العدد: الجد (أبو أبي الأم).</translation>
    </message>
    <message>
        <source>Ninesinin (Anasının Babasının Anası) Sayısını Giriniz.</source>
        <translation>أدخل العدد: الجدة (أم أبي الأم).</translation>
    </message>
    <message>
        <source>Dedesinin (Anasının Anasının Babası) Sayısını Giriniz.</source>
        <translation>أدخل العدد: الجد (أبو أم الأم).</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الإخوة لأم.</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الإخوة لأم.</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş Oğulllarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأخوات لأم.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الإخوة الأشقاء.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأخوات الشقيقات.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأخوات الشقيقات.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الإخوة لأب.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأخوات لأب.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأخوات لأب.</translation>
    </message>
    <message>
        <source>(A) Amcalarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأعمام لأم.</translation>
    </message>
    <message>
        <source>(AB) Halalarının Sayısını Giriniz.</source>
        <translation>أدخل عدد العمات الشقيقات.</translation>
    </message>
    <message>
        <source>(B) Halalarının Sayısını Giriniz.</source>
        <translation>أدخل عدد العمات لأب.</translation>
    </message>
    <message>
        <source>(A) Halalarının Sayısını Giriniz.</source>
        <translation>أدخل عدد العمات لأم.</translation>
    </message>
    <message>
        <source>(AB) Dayılarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأخوال الأشقاء.</translation>
    </message>
    <message>
        <source>(B) Dayılarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأخوال لأب.</translation>
    </message>
    <message>
        <source>(A) Dayılarının Sayısını Giriniz.</source>
        <translation>أدخل عدد الأخوال لأم.</translation>
    </message>
    <message>
        <source>(AB) Teyzelerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الخالات الشقيقات.</translation>
    </message>
    <message>
        <source>(B) Teyzelerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الخالات لأب.</translation>
    </message>
    <message>
        <source>(A) Teyzelerinin Sayısını Giriniz.</source>
        <translation>أدخل عدد الخالات لأم.</translation>
    </message>
    <message>
        <source>(A) Amca Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأعمام لأم.</translation>
    </message>
    <message>
        <source>(A) Amca Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأعمام لأم.</translation>
    </message>
    <message>
        <source>(AB) Hala Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء العمات الشقيقات.</translation>
    </message>
    <message>
        <source>(AB) Hala Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات العمات الشقيقات.</translation>
    </message>
    <message>
        <source>(B) Hala Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء العمات لأب.</translation>
    </message>
    <message>
        <source>(B) Hala Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات العمات لأب.</translation>
    </message>
    <message>
        <source>(A) Hala Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء العمات لأم.</translation>
    </message>
    <message>
        <source>(A) Hala Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات العمات لأم.</translation>
    </message>
    <message>
        <source>(AB) Dayı Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأخوال الأشقاء.</translation>
    </message>
    <message>
        <source>(AB) Dayı Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأخوال الأشقاء.</translation>
    </message>
    <message>
        <source>(B) Dayı Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأخوال لأب.</translation>
    </message>
    <message>
        <source>(B) Dayı Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأخوال لأب.</translation>
    </message>
    <message>
        <source>(A) Dayı Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الأخوال لأم.</translation>
    </message>
    <message>
        <source>(A) Dayı Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأخوال لأم.</translation>
    </message>
    <message>
        <source>(AB) Teyze Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الخالات الشقيقات.</translation>
    </message>
    <message>
        <source>(AB) Teyze Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الخالات الشقيقات.</translation>
    </message>
    <message>
        <source>(B) Teyze Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الخالات لأب.</translation>
    </message>
    <message>
        <source>(B) Teyze Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الخالات لأب.</translation>
    </message>
    <message>
        <source>(A) Teyze Oğullarının Sayısını Giriniz.</source>
        <translation>أدخل عدد أبناء الخالات لأم.</translation>
    </message>
    <message>
        <source>(A) Teyze Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الخالات لأم.</translation>
    </message>
    <message>
        <source>(AB) Amca Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأعمام الأشقاء.</translation>
    </message>
    <message>
        <source>(B) Amca Kızlarının Sayısını Giriniz.</source>
        <translation>أدخل عدد بنات الأعمام لأب.</translation>
    </message>
</context>
<context>
    <name>HeirAdmission</name>
    <message>
        <source>Kocası zaten listede!</source>
        <translation>الزوج موجود في القائمة بالفعل!</translation>
    </message>
    <message>
        <source>Hanımı varken Kocasını Ekleyemezsiniz.</source>
        <translation>لا يمكن إضافة زوج مع وجود زوجة.</translation>
    </message>
    <message>
        <source>4 ten fazla Hanımı olamaz.</source>
        <translation>لا يمكن أن يكون له أكثر من ٤ زوجات.</translation>
    </message>
    <message>
        <source>Kocası varken Hanımını Ekleyemezsiniz.</source>
        <translation>لا يمكن إضافة زوجة مع وجود زوج.</translation>
    </message>
    <message>
        <source>Bir türden en çok %1 mirasçı girilebilir.</source>
        <translation>يمكن إدخال %1 وارثًا على الأكثر من النوع الواحد.</translation>
    </message>
</context>
<context>
    <name>HeirCatalogue</name>
    <message>
        <source>Dedesi (Babasının Babası)</source>
        <translation>الجد (أبو الأب)</translation>
    </message>
    <message>
        <source>Dede (Babasının Babası)</source>
        <translation>الجد (أبو الأب)</translation>
    </message>
    <message>
        <source>Ninesi (Babasının Annesi)</source>
        <translation>الجدة (أم الأب)</translation>
    </message>
    <message>
        <source>Nine (Babasının Annesi)</source>
        <translation>الجدة (أم الأب)</translation>
    </message>
    <message>
        <source>Ninesi (Annesinin Annesi) </source>
        <translation>الجدة (أم الأم)</translation>
    </message>
    <message>
        <source>Nine (Annesinin Annesi)</source>
        <translation>الجدة (أم الأم)</translation>
    </message>
    <message>
        <source>Ninesi (Annesinin Annesi)</source>
        <translation>الجدة (أم الأم)</translation>
    </message>
    <message>
        <source>Kocası</source>
        <translation>الزوج</translation>
    </message>
    <message>
        <source>Hanımı</source>
        <translation>الزوجة</translation>
    </message>
    <message>
        <source>Babası</source>
        <translation>الأب</translation>
    </message>
    <message>
        <source>Annesi</source>
        <translation>الأم</translation>
    </message>
    <message>
        <source>(A)  Erkek Kardeşi</source>
        <translation>الأخ لأم</translation>
    </message>
    <message>
        <source>(A)  Kız Kardeşi</source>
        <translation>الأخت لأم</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşi</source>
        <translation>الأخ الشقيق</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşi</source>
        <translation>الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(B)   Erkek Kardeşi</source>
        <translation>الأخ لأب</translation>
    </message>
    <message>
        <source>(B)  Erkek Kardeşi</source>
        <translation>الأخ لأب</translation>
    </message>
    <message>
        <source>(B)   Kız Kardeşi</source>
        <translation>الأخت لأب</translation>
    </message>
    <message>
        <source>(B)  Kız Kardeşi</source>
        <translation>الأخت لأب</translation>
    </message>
    <message>
        <source>Kızı</source>
        <translation>البنت</translation>
    </message>
    <message>
        <source>Oğlunun Kızı</source>
        <translation>بنت الابن</translation>
    </message>
    <message>
        <source>Oğlu</source>
        <translation>الابن</translation>
    </message>
    <message>
        <source>Oğlunun Oğlu</source>
        <translation>ابن الابن</translation>
    </message>
    <message>
        <source>Oğlunun Oğlunun Oğlu</source>
        <translation>ابن ابن الابن</translation>
    </message>
    <message>
        <source>Oğlunun Oğlunun Kızı</source>
        <translation>بنت ابن الابن</translation>
    </message>
    <message>
        <source>(AB) Amcası</source>
        <translation>العم الشقيق</translation>
    </message>
    <message>
        <source>(B)   Amcası</source>
        <translation>العم لأب</translation>
    </message>
    <message>
        <source>(B)  Amcası</source>
        <translation>العم لأب</translation>
    </message>
    <message>
        <source>(AB) Amcaoğlu</source>
        <translation>ابن العم الشقيق</translation>
    </message>
    <message>
        <source>(B)   Amcaoğlu</source>
        <translation>ابن العم لأب</translation>
    </message>
    <message>
        <source>(B)  Amcaoğlu</source>
        <translation>ابن العم لأب</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşinin Oğlu</source>
        <translation>ابن الأخ الشقيق</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Oğlu</source>
        <translation>ابن الأخ الشقيق</translation>
    </message>
    <message>
        <source>(B)   Erkek Kardeşinin Oğlu</source>
        <translation>ابن الأخ لأب</translation>
    </message>
    <message>
        <source>(B)  Erkek Kardeşinin Oğlu</source>
        <translation>ابن الأخ لأب</translation>
    </message>
    <message>
        <source>(B)  Erkek Kardeş Oğlu</source>
        <translation>ابن الأخ لأب</translation>
    </message>
    <message>
        <source>Kızın Oğlu</source>
        <translation>ابن البنت</translation>
    </message>
    <message>
        <source>Kızın Kızı</source>
        <translation>بنت البنت</translation>
    </message>
    <message>
        <source>Oğlun Kızının Oğlu</source>
        <translation>ابن بنت الابن</translation>
    </message>
    <message>
        <source>Oğlun Kızının Kızı</source>
        <translation>بنت بنت الابن</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Oğlu</source>
        <translation>ابن ابن البنت</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Kızı</source>
        <translation>بنت ابن البنت</translation>
    </message>
    <message>
        <source>Kızın Kızının Oğlu</source>
        <translation>ابن بنت البنت</translation>
    </message>
    <message>
        <source>Kızın Kızının Kızı</source>
        <translation>بنت بنت البنت</translation>
    </message>
    <message>
        <source>Dedesi (Anasının Babası)</source>
        <translation>الجد (أبو الأم)</translation>
    </message>
    <message>
        <source>Dede (Anasının Babası)</source>
        <translation>الجد (أبو الأم)</translation>
    </message>
    <message>
        <source>Dedesi (Babanın Anasının Babası)</source>
        <translation>الجد (أبو أم الأب)</translation>
    </message>
    <message>
        <source>Dede (Babanın Anasının Babası)</source>
        <translation>الجد (أبو أم الأب)</translation>
    </message>
    <message>
        <source>Dedesi (Ananın Babasının Babası)</source>
        <translation>الجد (أبو أبي الأم)</translation>
    </message>
    <message>
        <source>Dede (Ananın Babasının Babası)</source>
        <translation>الجد (أبو أبي الأم)</translation>
    </message>
    <message>
        <source>Ninesi (Ananın Babasının Anası)</source>
        <translation>الجدة (أم أبي الأم)</translation>
    </message>
    <message>
        <source>Nine (Ananın Babasının Anası)</source>
        <translation>الجدة (أم أبي الأم)</translation>
    </message>
    <message>
        <source>Dedesi (Ananın Anasının Babası)</source>
        <translation>الجد (أبو أم الأم)</translation>
    </message>
    <message>
        <source>Dede (Ananın Anasının Babası)</source>
        <translation>الجد (أبو أم الأم)</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşinin Oğlu</source>
        <translation>ابن الأخ لأم</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Oğlu</source>
        <translation>ابن الأخ لأم</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşinin Kızı</source>
        <translation>بنت الأخ لأم</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Kızı</source>
        <translation>بنت الأخ لأم</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşinin Oğlu</source>
        <translation>ابن الأخت لأم</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş Oğlu</source>
        <translation>ابن الأخت لأم</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşinin Kızı</source>
        <translation>بنت الأخت لأم</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş Kızı</source>
        <translation>بنت الأخت لأم</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşinin Kızı</source>
        <translation>بنت الأخ الشقيق</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Kızı</source>
        <translation>بنت الأخ الشقيق</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşinin Oğlu</source>
        <translation>ابن الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Oğlu</source>
        <translation>ابن الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşinin Kızı</source>
        <translation>بنت الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Kızı</source>
        <translation>بنت الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşinin Kızı</source>
        <translation>بنت الأخ لأب</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş Kızı</source>
        <translation>بنت الأخ لأب</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşinin Oğlu</source>
        <translation>ابن الأخت لأب</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Oğlu</source>
        <translation>ابن الأخت لأب</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşinin Kızı</source>
        <translation>بنت الأخت لأب</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Kızı</source>
        <translation>بنت الأخت لأب</translation>
    </message>
    <message>
        <source>(A) Amcası</source>
        <translation>العم لأم</translation>
    </message>
    <message>
        <source>(A)  Amcası </source>
        <translation>العم لأم</translation>
    </message>
    <message>
        <source>(AB) Halası</source>
        <translation>العمة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Halası </source>
        <translation>العمة الشقيقة</translation>
    </message>
    <message>
        <source>(B) Halası</source>
        <translation>العمة لأب</translation>
    </message>
    <message>
        <source>(B)  Halası</source>
        <translation>العمة لأب</translation>
    </message>
    <message>
        <source>(A) Halası</source>
        <translation>العمة لأم</translation>
    </message>
    <message>
        <source>(A)  Halası</source>
        <translation>العمة لأم</translation>
    </message>
    <message>
        <source>(AB) Dayısı</source>
        <translation>الخال الشقيق</translation>
    </message>
    <message>
        <source>(AB) Dayısı </source>
        <translation>الخال الشقيق</translation>
    </message>
    <message>
        <source>(B) Dayısı</source>
        <translation>الخال لأب</translation>
    </message>
    <message>
        <source>(B)  Dayısı</source>
        <translation>الخال لأب</translation>
    </message>
    <message>
        <source>(A) Dayısı</source>
        <translation>الخال لأم</translation>
    </message>
    <message>
        <source>(A)  Dayısı</source>
        <translation>الخال لأم</translation>
    </message>
    <message>
        <source>(AB) Teyzesi</source>
        <translation>الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Teyzesi </source>
        <translation>الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(B) Teyzesi</source>
        <translation>الخالة لأب</translation>
    </message>
    <message>
        <source>(B)  Teyzesi</source>
        <translation>الخالة لأب</translation>
    </message>
    <message>
        <source>(B)  Teyzesi </source>
        <translation>الخالة لأب</translation>
    </message>
    <message>
        <source>(A) Teyzesi</source>
        <translation>الخالة لأم</translation>
    </message>
    <message>
        <source>(A)  Teyzesi</source>
        <translation>الخالة لأم</translation>
    </message>
    <message>
        <source>(A)  Teyzesi </source>
        <translation>الخالة لأم</translation>
    </message>
    <message>
        <source>(AB) Amcasının Kızı</source>
        <translation>بنت العم الشقيق</translation>
    </message>
    <message>
        <source>(AB) Amca Kızı</source>
        <translation>بنت العم الشقيق</translation>
    </message>
    <message>
        <source>(B) Amcasının Kızı</source>
        <translation>بنت العم لأب</translation>
    </message>
    <message>
        <source>(B) Amca Kızı</source>
        <translation>بنت العم لأب</translation>
    </message>
    <message>
        <source>(A) Amcasının Oğlu</source>
        <translation>ابن العم لأم</translation>
    </message>
    <message>
        <source>(A) Amca Oğlu</source>
        <translation>ابن العم لأم</translation>
    </message>
    <message>
        <source>(A) Amcasının Kızı</source>
        <translation>بنت العم لأم</translation>
    </message>
    <message>
        <source>(A) Amca Kızı</source>
        <translation>بنت العم لأم</translation>
    </message>
    <message>
        <source>(AB) Halasının Oğlu</source>
        <translation>ابن العمة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Hala Oğlu</source>
        <translation>ابن العمة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Halasının Kızı</source>
        <translation>بنت العمة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Hala Kızı</source>
        <translation>بنت العمة الشقيقة</translation>
    </message>
    <message>
        <source>(B) Halasının Oğlu</source>
        <translation>ابن العمة لأب</translation>
    </message>
    <message>
        <source>(B) Hala Oğlu</source>
        <translation>ابن العمة لأب</translation>
    </message>
    <message>
        <source>(B) Halasının Kızı</source>
        <translation>بنت العمة لأب</translation>
    </message>
    <message>
        <source>(B) Hala Kızı</source>
        <translation>بنت العمة لأب</translation>
    </message>
    <message>
        <source>(A) Halasının Oğlu</source>
        <translation>ابن العمة لأم</translation>
    </message>
    <message>
        <source>(A) Hala Oğlu</source>
        <translation>ابن العمة لأم</translation>
    </message>
    <message>
        <source>(A) Halasının Kızı</source>
        <translation>بنت العمة لأم</translation>
    </message>
    <message>
        <source>(A) Hala Kızı</source>
        <translation>بنت العمة لأم</translation>
    </message>
    <message>
        <source>(AB) Dayısının Oğlu</source>
        <translation>ابن الخال الشقيق</translation>
    </message>
    <message>
        <source>(AB) Dayı Oğlu</source>
        <translation>ابن الخال الشقيق</translation>
    </message>
    <message>
        <source>(AB) Dayısının Kızı</source>
        <translation>بنت الخال الشقيق</translation>
    </message>
    <message>
        <source>(AB) Dayı Kızı</source>
        <translation>بنت الخال الشقيق</translation>
    </message>
    <message>
        <source>(B) Dayısının Oğlu</source>
        <translation>ابن الخال لأب</translation>
    </message>
    <message>
        <source>(B) Dayı Oğlu</source>
        <translation>ابن الخال لأب</translation>
    </message>
    <message>
        <source>(B) Dayısının Kızı</source>
        <translation>بنت الخال لأب</translation>
    </message>
    <message>
        <source>(B) Dayı Kızı</source>
        <translation>بنت الخال لأب</translation>
    </message>
    <message>
        <source>(A) Dayısının Oğlu</source>
        <translation>ابن الخال لأم</translation>
    </message>
    <message>
        <source>(A) Dayı Oğlu</source>
        <translation>ابن الخال لأم</translation>
    </message>
    <message>
        <source>(A) Dayısının Kızı</source>
        <translation>بنت الخال لأم</translation>
    </message>
    <message>
        <source>(A) Dayı Kızı</source>
        <translation>بنت الخال لأم</translation>
    </message>
    <message>
        <source>(AB) Teyzesinin Oğlu</source>
        <translation>ابن الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Teyze Oğlu</source>
        <translation>ابن الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Teyzesinin Kızı</source>
        <translation>بنت الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(AB) Teyze Kızı</source>
        <translation>بنت الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(B) Teyzesinin Oğlu</source>
        <translation>ابن الخالة لأب</translation>
    </message>
    <message>
        <source>(B) Teyze Oğlu</source>
        <translation>ابن الخالة لأب</translation>
    </message>
    <message>
        <source>(B) Teyzesinin Kızı</source>
        <translation>بنت الخالة لأب</translation>
    </message>
    <message>
        <source>(B) Teyze Kızı</source>
        <translation>بنت الخالة لأب</translation>
    </message>
    <message>
        <source>(A) Teyzesinin Oğlu</source>
        <translation>ابن الخالة لأم</translation>
    </message>
    <message>
        <source>(A) Teyze Oğlu</source>
        <translation>ابن الخالة لأم</translation>
    </message>
    <message>
        <source>(A) Teyzesinin Kızı</source>
        <translation>بنت الخالة لأم</translation>
    </message>
    <message>
        <source>(A) teyze Kızı</source>
        <translation>بنت الخالة لأم</translation>
    </message>
</context>
<context>
    <name>HeirDerivation</name>
    <message>
        <source>%1. kişi</source>
        <translation>الشخص %1</translation>
    </message>
    <message>
        <source>%1 için cinsiyet girilmemiş; %2 ile yakınlığın türü buna bağlı.</source>
        <translation>لم يُدخل جنس %1؛ ونوع القرابة مع %2 يتوقف عليه.</translation>
    </message>
    <message>
        <source>%1 için birden çok kan bağı babası girilmiş: %2.</source>
        <translation>أُدخل لـ %1 أكثر من أب نسبي: %2.</translation>
    </message>
    <message>
        <source>%1 için birden çok kan bağı annesi girilmiş: %2.</source>
        <translation>أُدخلت لـ %1 أكثر من أم نسبية: %2.</translation>
    </message>
    <message>
        <source>%1 kendi atası olarak girilmiş (%2); aile ağacını düzeltiniz.</source>
        <translation>أُدخل %1 جدًّا لنفسه (%2)؛ صحّح شجرة العائلة.</translation>
    </message>
    <message>
        <source>%1 ile %2 arasındaki evlilik kaydı cinsiyetleriyle çelişiyor.</source>
        <translation>سجل الزواج بين %1 و%2 يناقض جنسيهما.</translation>
    </message>
    <message>
        <source>%1 öldüğünde birden çok kocası hayatta görünüyor: %2.</source>
        <translation>عند وفاة %1 يظهر أكثر من زوج على قيد الحياة: %2.</translation>
    </message>
    <message>
        <source>%1 öldüğünde dörtten çok hanımı hayatta görünüyor: %2.</source>
        <translation>عند وفاة %1 تظهر أكثر من أربع زوجات على قيد الحياة: %2.</translation>
    </message>
    <message>
        <source>Evlatlığı</source>
        <translation>المتبنَّى</translation>
    </message>
    <message>
        <source>Muris (%1. kişi) ailede yok.</source>
        <translation>المورِّث (الشخص %1) غير موجود في العائلة.</translation>
    </message>
    <message>
        <source>evlilik yoluyla hısım; sıhrî hısımlık mirasçı yapmaz</source>
        <translation>قريب بالمصاهرة؛ والمصاهرة ليست سببًا للإرث</translation>
    </message>
    <message>
        <source>evlatlık; evlat edinme mirasçı yapmaz</source>
        <translation>متبنًّى؛ والتبني ليس سببًا للإرث</translation>
    </message>
    <message>
        <source>evlilik dışında doğmuş; babasına değil yalnız annesine mirasçı olur</source>
        <translation>مولود خارج الزواج؛ يرث من أمه فقط لا من أبيه</translation>
    </message>
    <message>
        <source>murisin ölümünden önce boşanmışlar</source>
        <translation>تطلّقا قبل وفاة المورِّث</translation>
    </message>
    <message>
        <source>evlilikleri murisin ölümünden önce feshedilmiş</source>
        <translation>فُسخ زواجهما قبل وفاة المورِّث</translation>
    </message>
    <message>
        <source>programın mirasçı listesi bu yakınlığa ulaşmıyor; Hanefî hükümlerine göre mirasçı olabilir, ayrıca inceleyiniz</source>
        <translation>قائمة الورثة في البرنامج لا تشمل هذه القرابة؛ وقد يكون وارثًا وفق أحكام الحنفية، فافحص ذلك على حدة</translation>
    </message>
    <message>
        <source>eski dosyadaki listede bu murisin mirasçısı olarak girilmemiş</source>
        <translation>لم يُدخل وارثًا لهذا المورِّث في قائمة الملف القديم</translation>
    </message>
    <message>
        <source>%1 (%2. kişi)</source>
        <translation>%1 (الشخص %2)</translation>
    </message>
    <message>
        <source>Boşandığı %1</source>
        <translation>%1 المطلقة</translation>
    </message>
    <message>
        <source>Evliliği Feshedilen %1</source>
        <translation>%1 بعد فسخ الزواج</translation>
    </message>
    <message>
        <source>%1 (evlilik dışı)</source>
        <translation>%1 (خارج الزواج)</translation>
    </message>
</context>
<context>
    <name>HeirPairs</name>
    <message>
        <source>Çocuğu</source>
        <translation>الولد</translation>
    </message>
    <message>
        <source>Oğlunun Çocuğu</source>
        <translation>ولد الابن</translation>
    </message>
    <message>
        <source>Oğlunun Oğlunun Çocuğu</source>
        <translation>ولد ابن الابن</translation>
    </message>
    <message>
        <source>(AB) Kardeşi</source>
        <translation>الأخ الشقيق أو الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(B) Kardeşi</source>
        <translation>الأخ لأب أو الأخت لأب</translation>
    </message>
    <message>
        <source>(A) Kardeşi</source>
        <translation>الأخ لأم أو الأخت لأم</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşinin Çocuğu</source>
        <translation>ولد الأخ الشقيق</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşinin Çocuğu</source>
        <translation>ولد الأخ لأب</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşinin Çocuğu</source>
        <translation>ولد الأخ لأم</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşinin Çocuğu</source>
        <translation>ولد الأخت لأم</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşinin Çocuğu</source>
        <translation>ولد الأخت الشقيقة</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşinin Çocuğu</source>
        <translation>ولد الأخت لأب</translation>
    </message>
    <message>
        <source>Kızın Çocuğu</source>
        <translation>ولد البنت</translation>
    </message>
    <message>
        <source>Oğlun Kızının Çocuğu</source>
        <translation>ولد بنت الابن</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Çocuğu</source>
        <translation>ولد ابن البنت</translation>
    </message>
    <message>
        <source>Kızın Kızının Çocuğu</source>
        <translation>ولد بنت البنت</translation>
    </message>
    <message>
        <source>(AB) Amcası ya da Halası</source>
        <translation>العم أو العمة الشقيقان</translation>
    </message>
    <message>
        <source>(B) Amcası ya da Halası</source>
        <translation>العم أو العمة لأب</translation>
    </message>
    <message>
        <source>(A) Amcası ya da Halası</source>
        <translation>العم أو العمة لأم</translation>
    </message>
    <message>
        <source>(AB) Dayısı ya da Teyzesi</source>
        <translation>الخال أو الخالة الشقيقان</translation>
    </message>
    <message>
        <source>(B) Dayısı ya da Teyzesi</source>
        <translation>الخال أو الخالة لأب</translation>
    </message>
    <message>
        <source>(A) Dayısı ya da Teyzesi</source>
        <translation>الخال أو الخالة لأم</translation>
    </message>
    <message>
        <source>(AB) Amcasının Çocuğu</source>
        <translation>ولد العم الشقيق</translation>
    </message>
    <message>
        <source>(B) Amcasının Çocuğu</source>
        <translation>ولد العم لأب</translation>
    </message>
    <message>
        <source>(A) Amcasının Çocuğu</source>
        <translation>ولد العم لأم</translation>
    </message>
    <message>
        <source>(AB) Halasının Çocuğu</source>
        <translation>ولد العمة الشقيقة</translation>
    </message>
    <message>
        <source>(B) Halasının Çocuğu</source>
        <translation>ولد العمة لأب</translation>
    </message>
    <message>
        <source>(A) Halasının Çocuğu</source>
        <translation>ولد العمة لأم</translation>
    </message>
    <message>
        <source>(AB) Dayısının Çocuğu</source>
        <translation>ولد الخال الشقيق</translation>
    </message>
    <message>
        <source>(B) Dayısının Çocuğu</source>
        <translation>ولد الخال لأب</translation>
    </message>
    <message>
        <source>(A) Dayısının Çocuğu</source>
        <translation>ولد الخال لأم</translation>
    </message>
    <message>
        <source>(AB) Teyzesinin Çocuğu</source>
        <translation>ولد الخالة الشقيقة</translation>
    </message>
    <message>
        <source>(B) Teyzesinin Çocuğu</source>
        <translation>ولد الخالة لأب</translation>
    </message>
    <message>
        <source>(A) Teyzesinin Çocuğu</source>
        <translation>ولد الخالة لأم</translation>
    </message>
</context>
<context>
    <name>HeirPlacement</name>
    <message>
        <source>%1. kişi ailede yok.</source>
        <translation>الشخص %1 غير موجود في العائلة.</translation>
    </message>
    <message>
        <source> (vefat etmiş)</source>
        <translation> (متوفى)</translation>
    </message>
    <message>
        <source>Kocası yalnız kadın bir murise eklenebilir.</source>
        <translation>لا يُضاف الزوج إلا إلى مورِّثة أنثى.</translation>
    </message>
    <message>
        <source>Hanımı yalnız erkek bir murise eklenebilir.</source>
        <translation>لا تُضاف الزوجة إلا إلى مورِّث ذكر.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot; olamaz.</source>
        <translation>لا يمكن أن يكون %1 &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Bilinmeyen varis kodu: %1.</source>
        <translation>رمز وارث غير معروف: %1.</translation>
    </message>
    <message>
        <source>%1 ile %2 ağaçta aynı yere düşüyor; ikisi ayrı kişi olarak girilmiş.</source>
        <translation>يقع %1 و%2 في المكان نفسه من الشجرة؛ وقد أُدخلا شخصين منفصلين.</translation>
    </message>
    <message>
        <source>%1 ile %2 aynı kişi olamaz: cinsiyetleri farklı.</source>
        <translation>لا يمكن أن يكون %1 و%2 شخصًا واحدًا: جنساهما مختلفان.</translation>
    </message>
    <message>
        <source>%1 yerinde ağaçta zaten %2 var.</source>
        <translation>يوجد %2 بالفعل في الشجرة في مكان %1.</translation>
    </message>
    <message>
        <source>Vefat eden kişi kendisine mirasçı olamaz.</source>
        <translation>لا يمكن أن يكون المتوفى وارثًا لنفسه.</translation>
    </message>
    <message>
        <source>%1, %2 için &quot;%3&quot; olursa kendi atası olur.</source>
        <translation>لو كان %1 &quot;%3&quot; لـ %2 لكان جدًّا لنفسه.</translation>
    </message>
    <message>
        <source>Muris ağaçtan çıkarılamaz.</source>
        <translation>لا يمكن حذف المورِّث من الشجرة.</translation>
    </message>
    <message>
        <source>Kişi</source>
        <translation>شخص</translation>
    </message>
    <message>
        <source>%1 yer tutucu bir kişi değil.</source>
        <translation>%1 ليس شخصًا مؤقتًا.</translation>
    </message>
</context>
<context>
    <name>HesapCommandLine</name>
    <message>
        <source>
Ayrıntılar:
</source>
        <translation>
التفاصيل:
</translation>
    </message>
    <message>
        <source>%1 değeri lira olarak yalnız rakamlarla yazılır: %2</source>
        <translation>تُكتب قيمة %1 بالليرة وبالأرقام وحدها: %2</translation>
    </message>
    <message>
        <source>Haceriye yapıldı</source>
        <translation>طُبّقت المسألة الحِمارية (الحَجَرية)</translation>
    </message>
    <message>
        <source>Avliye yapıldı</source>
        <translation>طُبّق العول</translation>
    </message>
    <message>
        <source>Avliyeden önceki payda</source>
        <translation>المقام قبل العول</translation>
    </message>
    <message>
        <source>Avliyeden sonraki payda</source>
        <translation>المقام بعد العول</translation>
    </message>
    <message>
        <source>Oğlunun kızları, oğlunun oğlunun oğlu ile asabe oldu</source>
        <translation>صارت بنات الابن عصبة بابن ابن الابن</translation>
    </message>
    <message>
        <source>Asabeye kalan pay</source>
        <translation>الباقي للعصبة</translation>
    </message>
    <message>
        <source>Anne, eşten kalanın 1/3&apos;ünü aldı</source>
        <translation>أخذت الأم ثلث الباقي بعد فرض الزوج</translation>
    </message>
    <message>
        <source>Muris: %1</source>
        <translation>المورِّث: %1</translation>
    </message>
    <message>
        <source>, ölüm %1</source>
        <translation>، الوفاة %1</translation>
    </message>
    <message>
        <source>, taksim %1</source>
        <translation>، القسمة %1</translation>
    </message>
    <message>
        <source>  %1. satır: %2%3 — %4
</source>
        <translation>  السطر %1: %2%3 — %4
</translation>
    </message>
    <message>
        <source>Mirasçı olmayan yakınlar:
</source>
        <translation>أقارب غير وارثين:
</translation>
    </message>
    <message>
        <source>, kendi malı %1</source>
        <translation>، ماله الخاص %1</translation>
    </message>
    <message>
        <source>, önceki terekelerden aldığı %1</source>
        <translation>، ما ناله من التركات السابقة %1</translation>
    </message>
    <message>
        <source>
CÂMİA (payda %1)
</source>
        <translation>
الجامعة (المقام %1)
</translation>
    </message>
    <message>
        <source>KİŞİ</source>
        <translation>الشخص</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>PAY</source>
        <translation>السهام</translation>
    </message>
    <message>
        <source>YÜZDE %</source>
        <translation>النسبة %</translation>
    </message>
    <message>
        <source>HİSSE</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Kullanım: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] VARİS...
          varzun-hesap --dosya DOSYA [SEÇENEK...] [VARİS...]
          varzun-hesap --gedcom DOSYA --muris XREF [--olum YYYY-AA-GG] [--taksim YYYY-AA-GG] [SEÇENEK...]

Mirası, verilen varisler arasında Hanefi mezhebine göre paylaştırır ve sonuç listesini yazar.

VARİS: KOD[xADET][:BAYRAK...]
  KOD     varis türünün kodu (1-25, 30-37, 50-54, 60-87, 90-103; liste için --help)
  ADET    bu türden kaç varis olduğu, 1 ile 1000 arası (varsayılan 1)
  BAYRAK  g: Müslüman değil, s: ölümüne sebep oldu, a: evlatlık alındı, v: evlatlık verildi

Seçenekler:
  --yusuf      Zevi&apos;l Erham için İmam Ebu Yusuf&apos;un yolu (varsayılan: İmam Muhammed)
  --haceriye   Haceriye sorusunu &quot;Evet&quot; ile cevaplar (varsayılan: Hayır)
  --tereke N   terekenin tamamı (brüt), yalnız rakam, en çok 12 basamak (varsayılan 0)
  --techiz N   teçhiz ve tekfin giderleri
  --borc N     bir alacaklının alacağı (her alacaklı için bir kez); mehir de bir borçtur
  --vasiyet DEGER[@KIME]
               vasiyet: DEGER bir tutar ya da borçlardan sonra kalanın bir kesri (1/3 gibi);
               KIME bir ad ya da #K (K. mirasçı, adetler açılarak sayılır)
  --izin hepsi|yok|K,K...
               üçte biri aşan vasiyete ve mirasçıya vasiyete izin veren mirasçılar (varsayılan yok)
  --imameyn    vasiyetler üçte biri paylaşırken İmameyn&apos;in görüşü (varsayılan Ebu Hanife)
  --vefat P [--mal N] [--ayni-anda] VARİS...
               P. kişi taksimden önce vefat etti (kendi malı N); ardından gelen varisler onun
               mirasçılarıdır. Kişiler: önce ilk murisin varisleri sırasıyla (adetler açılarak),
               sonra her vefatın yeni mirasçıları. KOD=Q, hesapta zaten olan Q. kişidir (11=3:g).
               --ayni-anda: bir önceki vefatla aynı anda ya da sırası bilinmeden öldü.
               Bir --vefat&apos;tan sonra gelen --techiz, --borc, --vasiyet, --izin ve --imameyn
               onun terekesine (kendi malı ve önceki terekelerden aldıkları) uygulanır;
               #K ve K orada onun K. mirasçısıdır.
  --aciklama   her varisin açıklamasını da yazar
  --dosya D    kaydedilmiş D dosyasındaki hesabı açar; verilen varisler ona eklenir,
               --tereke ve --yusuf dosyadaki değerlerin yerine geçer
  --kaydet D   hesabı ayrıca D dosyasına kaydeder (.varzun)
  --gedcom D   mirasçıları D soy ağacı dosyasındaki (GEDCOM 5.5/5.5.1) aileden bulur
  --muris XREF soy ağacında murisin kimliği (@I12@ gibi)
  --olum T     murisin ölüm tarihi (YYYY-AA-GG); dosyada yoksa ya da onun yerine
  --taksim T   terekenin taksim tarihi (YYYY-AA-GG): murisden sonra ve bu tarihten önce ölen
               mirasçıların payları kendi mirasçılarına geçer
               Soy ağacıyla #K ve --izin K, sonuç listesinin K. satırıdır.
  --json       sonucu tek bir JSON nesnesi olarak yazar
  --dil D      iletilerin ve açıklamaların dili: tr (varsayılan), en ya da ar; JSON anahtarları
               değişmez
  --ayrinti    bir hata iletisinin altına veritabanının kendi ayrıntılarını da yazar
  --help       bu yardımı gösterir

Örnek: varzun-hesap 4 11x2 7   (kocası, iki ana baba bir kız kardeşi, annesi)
Çıkış kodu: 0 başarılı, 1 hesaplama yapılamadı, 2 hatalı giriş veya kabul edilmeyen varis,
3 dosya kaydedilemedi.
</source>
        <translation type="vanished">الاستعمال: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] وارث...
       varzun-hesap --dosya ملف [خيار...] [وارث...]
       varzun-hesap --gedcom ملف --muris XREF [--olum YYYY-MM-DD] [--taksim YYYY-MM-DD] [خيار...]

يقسم التركة بين الورثة المعطَين على المذهب الحنفي ويكتب قائمة النتائج.

الوارث: رمز[xعدد][:علامة...]
  الرمز   رمز صنف الوارث (1-25، 30-37، 50-54، 60-87، 90-103؛ القائمة مع --help)
  العدد   عدد الورثة من هذا الصنف، من 1 إلى 1000 (الافتراضي 1)
  العلامة g: غير مسلم، s: تسبّب في الوفاة، a: متبنًّى، v: أُعطي للتبني

الخيارات:
  --yusuf      طريقة الإمام أبي يوسف في ذوي الأرحام (الافتراضي: الإمام محمد)
  --haceriye   يجيب عن سؤال المسألة الحِمارية بـ&quot;نعم&quot; (الافتراضي: لا)
  --tereke N   التركة كلها (الإجمالية)، أرقام فقط، 12 رقمًا على الأكثر (الافتراضي 0)
  --techiz N   نفقات التجهيز والتكفين
  --borc N     دين دائن واحد (مرة لكل دائن)؛ والمهر دين أيضًا
  --vasiyet قيمة[@لمن]
               وصية: القيمة مبلغ أو كسر من الباقي بعد الديون (مثل 1/3)؛
               لمن اسم أو #K (الوارث رقم K، بعد فتح الأعداد)
  --izin hepsi|yok|K,K...
               الورثة الذين يجيزون الوصية فيما زاد على الثلث والوصية للوارث
               (hepsi: الكل، yok: لا أحد؛ الافتراضي لا أحد)
  --imameyn    رأي الصاحبين حين تتزاحم الوصايا في الثلث (الافتراضي أبو حنيفة)
  --vefat P [--mal N] [--ayni-anda] وارث...
               الشخص P مات قبل القسمة (ماله الخاص N)؛ والورثة الذين يلونه ورثته.
               الأشخاص: ورثة المورِّث الأول بترتيبهم (بعد فتح الأعداد)، ثم الورثة الجدد لكل وفاة.
               الرمز=Q هو الشخص رقم Q الموجود في الحساب (11=3:g).
               --ayni-anda: مات مع الوفاة السابقة في وقت واحد أو لا يُعلم ترتيبهما.
               --techiz و--borc و--vasiyet و--izin و--imameyn بعد --vefat تُطبَّق على تركته
               (ماله الخاص وما ناله من التركات السابقة)؛ و#K وK هناك وارثه رقم K.
  --aciklama   يكتب شرح كل وارث أيضًا
  --dosya F    يفتح الحساب المحفوظ في الملف F؛ ويُضاف إليه الورثة المعطَون،
               ويحلّ --tereke و--yusuf محلّ قيم الملف
  --kaydet F   يحفظ الحساب أيضًا في الملف F (.varzun)
  --gedcom F   يستخرج الورثة من الأسرة في ملف شجرة النسب F (GEDCOM 5.5/5.5.1)
  --muris XREF معرّف المورِّث في شجرة النسب (مثل @I12@)
  --olum D     تاريخ وفاة المورِّث (YYYY-MM-DD)، إن لم يكن في الملف أو بدلًا منه
  --taksim D   تاريخ قسمة التركة (YYYY-MM-DD): أنصبة الورثة الذين ماتوا بعد المورِّث وقبل
               هذا التاريخ تنتقل إلى ورثتهم
               مع شجرة النسب، #K و--izin K هما السطر رقم K من قائمة النتائج.
  --json       يكتب النتيجة كائن JSON واحدًا
  --dil L      لغة الرسائل والشروح: tr (الافتراضي) أو en أو ar؛ لا تتغير مفاتيح JSON
  --ayrinti    يكتب تحت رسالة الخطأ تفاصيل قاعدة البيانات أيضًا
  --help       يعرض هذه المساعدة

مثال: varzun-hesap 4 11x2 7   (الزوج، أختان شقيقتان، الأم)
رمز الخروج: 0 نجاح، 1 تعذّر الحساب، 2 إدخال خاطئ أو وارث مرفوض،
3 تعذّر حفظ الملف.
</translation>
    </message>
    <message>
        <source>Kişi numarası geçersiz &quot;%1&quot;: %2</source>
        <translation>رقم شخص غير صالح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Hesapta olan bir kişi tek bir mirasçıdır; adet verilemez: %1</source>
        <translation>الشخص الموجود في الحساب وارث واحد؛ لا يُعطى عددًا: %1</translation>
    </message>
    <message>
        <source>Geçersiz adet &quot;%1&quot; (1 ile %2 arasında bir sayı olmalı): %3</source>
        <translation>عدد غير صالح &quot;%1&quot; (يجب أن يكون بين 1 و%2): %3</translation>
    </message>
    <message>
        <source>Bilinmeyen bayrak &quot;%1&quot; (g, s, a veya v olmalı): %2</source>
        <translation type="vanished">علامة غير معروفة &quot;%1&quot; (يجب أن تكون g أو s أو a أو v): %2</translation>
    </message>
    <message>
        <source>Vasiyet bir tutar (yalnız rakam) ya da bir kesir olmalı: %1</source>
        <translation>يجب أن تكون الوصية مبلغًا (أرقامًا فقط) أو كسرًا: %1</translation>
    </message>
    <message>
        <source>Vasiyet edilen mirasçı yok: %1 (%2 kişi var)</source>
        <translation>لا يوجد الوارث الموصى له: %1 (عدد الأشخاص %2)</translation>
    </message>
    <message>
        <source>--izin: &quot;hepsi&quot;, &quot;yok&quot; ya da kişi numaraları (1 ile %1 arası) olmalı: %2</source>
        <translation>--izin: يجب أن يكون &quot;hepsi&quot; (الكل) أو &quot;yok&quot; (لا أحد) أو أرقام أشخاص (من 1 إلى %1): %2</translation>
    </message>
    <message>
        <source>--tereke seçeneğinin değeri eksik.</source>
        <translation>الخيار --tereke بلا قيمة.</translation>
    </message>
    <message>
        <source>%1 seçeneğinin değeri eksik.</source>
        <translation>الخيار %1 بلا قيمة.</translation>
    </message>
    <message>
        <source>--vefat seçeneğinin değeri eksik.</source>
        <translation>الخيار --vefat بلا قيمة.</translation>
    </message>
    <message>
        <source>--vefat bir kişi numarası ister (1, 2, ...): %1</source>
        <translation>--vefat يحتاج إلى رقم شخص (1، 2، ...): %1</translation>
    </message>
    <message>
        <source>%1 yalnız bir --vefat seçeneğinden sonra gelir.</source>
        <translation>%1 لا يأتي إلا بعد الخيار --vefat.</translation>
    </message>
    <message>
        <source>--mal seçeneğinin değeri eksik.</source>
        <translation>الخيار --mal بلا قيمة.</translation>
    </message>
    <message>
        <source>Bilinmeyen seçenek: %1</source>
        <translation>خيار غير معروف: %1</translation>
    </message>
    <message>
        <source>Hesapta olan bir kişi (&quot;=Q&quot;) yalnız bir --vefat seçeneğinden sonra mirasçı olabilir: %1</source>
        <translation>الشخص الموجود في الحساب (&quot;=Q&quot;) لا يكون وارثًا إلا بعد الخيار --vefat: %1</translation>
    </message>
    <message>
        <source>--gedcom ile murisin kimliği --muris ile verilmeli (@I12@ gibi).</source>
        <translation>مع --gedcom يجب إعطاء معرّف المورِّث بالخيار --muris (مثل @I12@).</translation>
    </message>
    <message>
        <source>--gedcom ile --dosya birlikte verilemez.</source>
        <translation>لا يجتمع --gedcom و--dosya.</translation>
    </message>
    <message>
        <source>--gedcom ile mirasçılar soy ağacından bulunur; varis ya da --vefat verilmez.</source>
        <translation>مع --gedcom يُستخرج الورثة من شجرة النسب؛ فلا يُعطى ورثة ولا --vefat.</translation>
    </message>
    <message>
        <source>--muris yalnız --gedcom ile verilir.</source>
        <translation>لا يُعطى --muris إلا مع --gedcom.</translation>
    </message>
    <message>
        <source>Hiç varis verilmedi.</source>
        <translation>لم يُعطَ أي وارث.</translation>
    </message>
    <message>
        <source>--ayni-anda ilk --vefat için verilemez: ondan önce vefat eden bir mirasçı yok.</source>
        <translation>لا يُعطى --ayni-anda لأول --vefat: لم يمت قبله وارث.</translation>
    </message>
    <message>
        <source>Muris soy ağacında yok: %1</source>
        <translation>المورِّث ليس في شجرة النسب: %1</translation>
    </message>
    <message>
        <source>Aile ağacı tutan bir dosyada sonraki vefatlar ağaçtan bulunur; --vefat verilmez.</source>
        <translation>في ملف يحوي شجرة أسرة تُستخرج الوفيات اللاحقة من الشجرة؛ فلا يُعطى --vefat.</translation>
    </message>
    <message>
        <source>Taksim tarihi (%1) murisin ölümünden (%2) önce olamaz.</source>
        <translation>لا يكون تاريخ القسمة (%1) قبل وفاة المورِّث (%2).</translation>
    </message>
    <message>
        <source>Bir türden en çok %1 varis olabilir.</source>
        <translation>لا يزيد ورثة الصنف الواحد على %1.</translation>
    </message>
    <message>
        <source>varzun-hesap: %1. kişinin mirasçıları: </source>
        <translation>varzun-hesap: ورثة الشخص %1: </translation>
    </message>
    <message>
        <source>varzun-hesap: %1. kişinin terekesi: </source>
        <translation>varzun-hesap: تركة الشخص %1: </translation>
    </message>
    <message>
        <source>--dil seçeneğinin değeri eksik.</source>
        <translation>الخيار --dil بلا قيمة.</translation>
    </message>
    <message>
        <source>--dil tr, en ya da ar olmalı: %1</source>
        <translation>يجب أن يكون --dil أحد tr أو en أو ar: %1</translation>
    </message>
    <message>
        <source>
Kodlar:
</source>
        <translation>
الرموز:
</translation>
    </message>
    <message>
        <source>Terekenin tamamı : </source>
        <translation>التركة كلها : </translation>
    </message>
    <message>
        <source>
HANEFİ / KANUN (TMK) — tutarlar teçhiz ve borçlardan sonra kalan %1 üzerinden
</source>
        <translation>
الحنفي / القانون (القانون المدني التركي) — المبالغ من %1 الباقية بعد التجهيز والديون
</translation>
    </message>
    <message>
        <source>Vasiyetle tasarruf edilebilecek kısım: %1</source>
        <translation>الجزء الذي يجوز التصرف فيه بالوصية: %1</translation>
    </message>
    <message>
        <source>Kullanım: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] VARİS...
          varzun-hesap --dosya DOSYA [SEÇENEK...] [VARİS...]
          varzun-hesap --gedcom DOSYA --muris XREF [--olum YYYY-AA-GG] [--taksim YYYY-AA-GG] [SEÇENEK...]

Mirası, verilen varisler arasında Hanefi mezhebine göre paylaştırır ve sonuç listesini yazar.

VARİS: KOD[xADET][:BAYRAK...]
  KOD     varis türünün kodu (1-25, 30-37, 50-54, 60-87, 90-103; liste için --help)
  ADET    bu türden kaç varis olduğu, 1 ile 1000 arası (varsayılan 1)
  BAYRAK  g: Müslüman değil, s: ölümüne sebep oldu, a: evlatlık alındı, v: evlatlık verildi
          k: kayıp, h: cinsiyeti belirsiz (hünsa; çiftin erkek koduyla, 16:h gibi)

Seçenekler:
  --yusuf      Zevi&apos;l Erham için İmam Ebu Yusuf&apos;un yolu (varsayılan: İmam Muhammed)
  --haceriye   Haceriye sorusunu &quot;Evet&quot; ile cevaplar (varsayılan: Hayır)
  --tereke N   terekenin tamamı (brüt), yalnız rakam, en çok 12 basamak (varsayılan 0)
  --techiz N   teçhiz ve tekfin giderleri
  --borc N     bir alacaklının alacağı (her alacaklı için bir kez); mehir de bir borçtur
  --vasiyet DEGER[@KIME]
               vasiyet: DEGER bir tutar ya da borçlardan sonra kalanın bir kesri (1/3 gibi);
               KIME bir ad ya da #K (K. mirasçı, adetler açılarak sayılır)
  --izin hepsi|yok|K,K...
               üçte biri aşan vasiyete ve mirasçıya vasiyete izin veren mirasçılar (varsayılan yok)
  --imameyn    vasiyetler üçte biri paylaşırken İmameyn&apos;in görüşü (varsayılan Ebu Hanife)
  --vefat P [--mal N] [--ayni-anda] VARİS...
               P. kişi taksimden önce vefat etti (kendi malı N); ardından gelen varisler onun
               mirasçılarıdır. Kişiler: önce ilk murisin varisleri sırasıyla (adetler açılarak),
               sonra her vefatın yeni mirasçıları. KOD=Q, hesapta zaten olan Q. kişidir (11=3:g).
               --ayni-anda: bir önceki vefatla aynı anda ya da sırası bilinmeden öldü.
               Bir --vefat&apos;tan sonra gelen --techiz, --borc, --vasiyet, --izin ve --imameyn
               onun terekesine (kendi malı ve önceki terekelerden aldıkları) uygulanır;
               #K ve K orada onun K. mirasçısıdır.
  --cenin KOD  ana rahminde bir cenin: KOD çiftinin erkek kodu (16 çocuğu, 17 oğlunun çocuğu,
               10 ana baba bir, 12 baba bir, 8 ana bir kardeşi)
  --cenin-sayisi 1|2|3|4
               cenin için ayrılacak çocuk sayısı (varsayılan 1, fetva)
  --hunsa-gorusu hanife|yusuf|muhammed
               hünsanın payında görüş (varsayılan hanife, fetva)
  --aciklama   her varisin açıklamasını da yazar
  --tmk        her kişinin Türk Medeni Kanunu&apos;na göre payını ve saklı payını Hanefi payının
               yanında yazar (JSON&apos;da &quot;tmk&quot;)
  --dosya D    kaydedilmiş D dosyasındaki hesabı açar; verilen varisler ona eklenir,
               --tereke ve --yusuf dosyadaki değerlerin yerine geçer
  --kaydet D   hesabı ayrıca D dosyasına kaydeder (.varzun)
  --gedcom D   mirasçıları D soy ağacı dosyasındaki (GEDCOM 5.5/5.5.1) aileden bulur
  --muris XREF soy ağacında murisin kimliği (@I12@ gibi)
  --olum T     murisin ölüm tarihi (YYYY-AA-GG); dosyada yoksa ya da onun yerine
  --taksim T   terekenin taksim tarihi (YYYY-AA-GG): murisden sonra ve bu tarihten önce ölen
               mirasçıların payları kendi mirasçılarına geçer
               Soy ağacıyla #K ve --izin K, sonuç listesinin K. satırıdır.
  --json       sonucu tek bir JSON nesnesi olarak yazar
  --dil D      iletilerin ve açıklamaların dili: tr (varsayılan), en ya da ar; JSON anahtarları
               değişmez
  --ayrinti    bir hata iletisinin altına veritabanının kendi ayrıntılarını da yazar
  --help       bu yardımı gösterir

Örnek: varzun-hesap 4 11x2 7   (kocası, iki ana baba bir kız kardeşi, annesi)
Çıkış kodu: 0 başarılı, 1 hesaplama yapılamadı, 2 hatalı giriş veya kabul edilmeyen varis,
3 dosya kaydedilemedi.
</source>
        <translation>الاستعمال: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] وارث...
       varzun-hesap --dosya ملف [خيار...] [وارث...]
       varzun-hesap --gedcom ملف --muris XREF [--olum YYYY-MM-DD] [--taksim YYYY-MM-DD] [خيار...]

يقسم التركة بين الورثة المعطَين على المذهب الحنفي ويكتب قائمة النتائج.

الوارث: رمز[xعدد][:علامة...]
  الرمز   رمز صنف الوارث (1-25، 30-37، 50-54، 60-87، 90-103؛ القائمة مع --help)
  العدد   عدد الورثة من هذا الصنف، من 1 إلى 1000 (الافتراضي 1)
  العلامة g: غير مسلم، s: تسبّب في الوفاة، a: متبنًّى، v: أُعطي للتبني
          k: مفقود، h: خنثى مشكل (على رمز الذكر من الزوج، مثل 16:h)

الخيارات:
  --yusuf      طريقة الإمام أبي يوسف في ذوي الأرحام (الافتراضي: الإمام محمد)
  --haceriye   يجيب عن سؤال المسألة الحِمارية بـ&quot;نعم&quot; (الافتراضي: لا)
  --tereke N   التركة كلها (الإجمالية)، أرقام فقط، 12 رقمًا على الأكثر (الافتراضي 0)
  --techiz N   نفقات التجهيز والتكفين
  --borc N     دين دائن واحد (مرة لكل دائن)؛ والمهر دين أيضًا
  --vasiyet قيمة[@لمن]
               وصية: القيمة مبلغ أو كسر من الباقي بعد الديون (مثل 1/3)؛
               لمن اسم أو #K (الوارث رقم K، بعد فتح الأعداد)
  --izin hepsi|yok|K,K...
               الورثة الذين يجيزون الوصية فيما زاد على الثلث والوصية للوارث
               (hepsi: الكل، yok: لا أحد؛ الافتراضي لا أحد)
  --imameyn    رأي الصاحبين حين تتزاحم الوصايا في الثلث (الافتراضي أبو حنيفة)
  --vefat P [--mal N] [--ayni-anda] وارث...
               الشخص P مات قبل القسمة (ماله الخاص N)؛ والورثة الذين يلونه ورثته.
               الأشخاص: ورثة المورِّث الأول بترتيبهم (بعد فتح الأعداد)، ثم الورثة الجدد لكل وفاة.
               الرمز=Q هو الشخص رقم Q الموجود في الحساب (11=3:g).
               --ayni-anda: مات مع الوفاة السابقة في وقت واحد أو لا يُعلم ترتيبهما.
               --techiz و--borc و--vasiyet و--izin و--imameyn بعد --vefat تُطبَّق على تركته
               (ماله الخاص وما ناله من التركات السابقة)؛ و#K وK هناك وارثه رقم K.
  --cenin الرمز حمل في بطن أمه: الرمز رمز الذكر من الزوج (16 ولد، 17 ولد ابن،
               10 أخ شقيق، 12 أخ لأب، 8 أخ لأم)
  --cenin-sayisi 1|2|3|4
               عدد الأولاد الموقوف لهم (الافتراضي 1، وعليه الفتوى)
  --hunsa-gorusu hanife|yusuf|muhammed
               الرأي في نصيب الخنثى (الافتراضي hanife، وعليه الفتوى)
  --aciklama   يكتب شرح كل وارث أيضًا
  --tmk        يكتب نصيب كل شخص وحصته المحفوظة وفق القانون المدني التركي بجانب النصيب
               الحنفي (&quot;tmk&quot; في JSON)
  --dosya F    يفتح الحساب المحفوظ في الملف F؛ ويُضاف إليه الورثة المعطَون،
               ويحلّ --tereke و--yusuf محلّ قيم الملف
  --kaydet F   يحفظ الحساب أيضًا في الملف F (.varzun)
  --gedcom F   يستخرج الورثة من الأسرة في ملف شجرة النسب F (GEDCOM 5.5/5.5.1)
  --muris XREF معرّف المورِّث في شجرة النسب (مثل @I12@)
  --olum D     تاريخ وفاة المورِّث (YYYY-MM-DD)، إن لم يكن في الملف أو بدلًا منه
  --taksim D   تاريخ قسمة التركة (YYYY-MM-DD): أنصبة الورثة الذين ماتوا بعد المورِّث وقبل
               هذا التاريخ تنتقل إلى ورثتهم
               مع شجرة النسب، #K و--izin K هما السطر رقم K من قائمة النتائج.
  --json       يكتب النتيجة كائن JSON واحدًا
  --dil L      لغة الرسائل والشروح: tr (الافتراضي) أو en أو ar؛ لا تتغير مفاتيح JSON
  --ayrinti    يكتب تحت رسالة الخطأ تفاصيل قاعدة البيانات أيضًا
  --help       يعرض هذه المساعدة

مثال: varzun-hesap 4 11x2 7   (الزوج، أختان شقيقتان، الأم)
رمز الخروج: 0 نجاح، 1 تعذّر الحساب، 2 إدخال خاطئ أو وارث مرفوض،
3 تعذّر حفظ الملف.
</translation>
    </message>
    <message>
        <source>Bilinmeyen bayrak &quot;%1&quot; (g, s, a, v, k veya h olmalı): %2</source>
        <translation>علامة غير معروفة &quot;%1&quot; (يجب أن تكون g أو s أو a أو v أو k أو h): %2</translation>
    </message>
    <message>
        <source>h bayrağı yalnız erkek ve kadın biçimi olan bir türün erkek koduna verilir (16:h gibi): %1</source>
        <translation>لا تُعطى العلامة h إلا لرمز الذكر من صنف له صيغة مؤنثة (مثل 16:h): %1</translation>
    </message>
    <message>
        <source>Bir varis hem kayıp hem hünsa olarak verilemez: %1</source>
        <translation>لا يُعطى وارث مفقودًا وخنثى معًا: %1</translation>
    </message>
    <message>
        <source>--cenin: cenin 16 (çocuğu), 17 (oğlunun çocuğu), 10 (ana baba bir kardeşi), 12 (baba bir kardeşi) ya da 8 (ana bir kardeşi) olarak verilir: %1</source>
        <translation>--cenin: يُعطى الحمل 16 (ولد) أو 17 (ولد ابن) أو 10 (أخ شقيق) أو 12 (أخ لأب) أو 8 (أخ لأم): %1</translation>
    </message>
    <message>
        <source>--cenin bir kez verilir; ikizler için --cenin-sayisi ile ayrılacak çocuk sayısını seçiniz.</source>
        <translation>يُعطى --cenin مرة واحدة؛ وللتوائم اختر عدد الأولاد الموقوف لهم بـ--cenin-sayisi.</translation>
    </message>
    <message>
        <source>--cenin-sayisi 1, 2, 3 ya da 4 olmalı: %1</source>
        <translation>يجب أن يكون --cenin-sayisi 1 أو 2 أو 3 أو 4: %1</translation>
    </message>
    <message>
        <source>--hunsa-gorusu hanife, yusuf ya da muhammed olmalı: %1</source>
        <translation>يجب أن يكون --hunsa-gorusu hanife أو yusuf أو muhammed: %1</translation>
    </message>
    <message>
        <source>k ve h bayrakları yalnız ilk murisin varislerine verilir: %1</source>
        <translation>لا تُعطى العلامتان k وh إلا لورثة المورِّث الأول: %1</translation>
    </message>
    <message>
        <source>%1 bir tarih ister (YYYY-AA-GG): %2</source>
        <translation>%1 يحتاج إلى تاريخ (YYYY-MM-DD): %2</translation>
    </message>
    <message>
        <source>--cenin-sayisi yalnız --cenin ile verilir.</source>
        <translation>لا يُعطى --cenin-sayisi إلا مع --cenin.</translation>
    </message>
</context>
<context>
    <name>HomePicture</name>
    <message>
        <source>VARZUN</source>
        <translation>فارزون</translation>
    </message>
    <message>
        <source>İSLAM MİRAS HUKUKU</source>
        <translation>علم الفرائض</translation>
    </message>
</context>
<context>
    <name>KinshipShapes</name>
    <message>
        <source>Babası</source>
        <translation>أب</translation>
    </message>
    <message>
        <source>Annesi</source>
        <translation>أم</translation>
    </message>
    <message>
        <source>Ebeveyni</source>
        <translation>والد</translation>
    </message>
    <message>
        <source>Oğlu</source>
        <translation>ابن</translation>
    </message>
    <message>
        <source>Kızı</source>
        <translation>بنت</translation>
    </message>
    <message>
        <source>Çocuğu</source>
        <translation>ولد</translation>
    </message>
    <message>
        <source>Kocası</source>
        <translation>زوج</translation>
    </message>
    <message>
        <source>Hanımı</source>
        <translation>زوجة</translation>
    </message>
    <message>
        <source>Erkek Kardeşi</source>
        <translation>أخ</translation>
    </message>
    <message>
        <source>Kız Kardeşi</source>
        <translation>أخت</translation>
    </message>
    <message>
        <source>Kardeşi</source>
        <translation>أخ أو أخت</translation>
    </message>
    <message>
        <source>Amcası</source>
        <translation>عم</translation>
    </message>
    <message>
        <source>Halası</source>
        <translation>عمة</translation>
    </message>
    <message>
        <source>Dayısı</source>
        <translation>خال</translation>
    </message>
    <message>
        <source>Teyzesi</source>
        <translation>خالة</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a sibling line&apos;s mark, then the relation</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>(AB) </source>
        <translation>شقيق</translation>
    </message>
    <message>
        <source>(B) </source>
        <translation>لأب</translation>
    </message>
    <message>
        <source>(A) </source>
        <translation>لأم</translation>
    </message>
</context>
<context>
    <name>LifeAtDeath</name>
    <message>
        <source>muristen önce vefat etmiş</source>
        <translation>تُوفي قبل المورِّث</translation>
    </message>
    <message>
        <source>muristen önce mi sonra mı vefat ettiği bilinmiyor; birbirlerine mirasçı olmazlar</source>
        <translation>لا يُعلم أتوفي قبل المورِّث أم بعده؛ فلا يتوارثان</translation>
    </message>
    <message>
        <source>murisin ölümünden sonra doğmuş</source>
        <translation>وُلد بعد وفاة المورِّث</translation>
    </message>
    <message>
        <source>murisin ölümünden önce doğduğu kesin değil</source>
        <translation>ليس من المؤكد أنه وُلد قبل وفاة المورِّث</translation>
    </message>
    <message>
        <source>doğumunun üzerinden %1 yıldan fazla geçtiği için ölmüş sayılır</source>
        <translation>يُعدّ ميتًا لمرور أكثر من %1 سنة على ولادته</translation>
    </message>
    <message>
        <source>ana rahminde (cenin)</source>
        <translation>حمل في بطن أمه</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompt</name>
    <message>
        <source>Kaydet</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ayrıntıları Gizle</source>
        <translation>إخفاء التفاصيل</translation>
    </message>
    <message>
        <source>Ayrıntılar...</source>
        <translation>عرض التفاصيل...</translation>
    </message>
</context>
<context>
    <name>MissingPerson</name>
    <message>
        <source>Kayıp kişinin malı, ölümüne hükmedilmeden taksim edilemez: doğum tarihi bilinmediğinden %1 yaşını dolduracağı gün hesaplanamıyor. Hâkimin ölüm kararının tarihini giriniz.</source>
        <translation>لا تُقسم أموال المفقود قبل الحكم بموته: لعدم معرفة تاريخ ولادته لا يمكن حساب يوم بلوغه %1 سنة. أدخل تاريخ حكم القاضي بموته.</translation>
    </message>
    <message>
        <source>Kayıp kişi için ölüm kararı %1 tarihlidir; malı bu tarihten önce taksim edilemez.</source>
        <translation>حكم موت المفقود مؤرخ في %1؛ فلا تُقسم أمواله قبل هذا التاريخ.</translation>
    </message>
    <message>
        <source>Kayıp kişinin malı, ölümüne hükmedilinceye kadar taksim edilmez: %1 yaşını %2 tarihinde dolduracak. Daha önce taksim için hâkimin ölüm kararının tarihini giriniz.</source>
        <translation>لا تُقسم أموال المفقود حتى يُحكم بموته: يبلغ %1 سنة في %2. وللقسمة قبل ذلك أدخل تاريخ حكم القاضي بموته.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>%1 lira olarak yalnız rakamlarla yazılır: &quot;%2&quot;</source>
        <translation>يُكتب %1 بالليرة وبالأرقام فقط: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kuruş içeriyor; bu tutar tam lira olarak girilir.</source>
        <translation>&quot;%1&quot; يحتوي على قروش؛ يُدخَل هذا المبلغ بالليرة الكاملة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bir tutar olarak okunamadı; tutarı rakamla yazınız (örneğin 250.000).</source>
        <translation>تعذّرت قراءة &quot;%1&quot; كمبلغ؛ اكتب المبلغ بالأرقام (مثلًا 250.000).</translation>
    </message>
    <message>
        <source>Bir tutar en çok %1 basamaklı olabilir (%2).</source>
        <translation>يمكن أن يتكون المبلغ من %1 خانة على الأكثر (%2).</translation>
    </message>
</context>
<context>
    <name>OutcomeDialog</name>
    <message>
        <source>Sonucu kaydet</source>
        <translation>تسجيل النتيجة</translation>
    </message>
    <message>
        <source>&amp;Doğum</source>
        <translation>ال&amp;ولادة</translation>
    </message>
    <message>
        <source>Kayıp &amp;döndü</source>
        <translation>عاد ال&amp;مفقود</translation>
    </message>
    <message>
        <source>Kaybın ölümüne &amp;hükmedildi</source>
        <translation>&amp;حُكم بموت المفقود</translation>
    </message>
    <message>
        <source>Doğan erkek çocuk sayısı</source>
        <translation>عدد الذكور المولودين</translation>
    </message>
    <message>
        <source>Doğan kız çocuk sayısı</source>
        <translation>عدد الإناث المولودات</translation>
    </message>
    <message>
        <source>Kayıp kişi</source>
        <translation>المفقود</translation>
    </message>
    <message>
        <source>YYYY-AA-GG</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Ölüm kararının tarihi</source>
        <translation>تاريخ الحكم بالموت</translation>
    </message>
    <message>
        <source>&amp;Erkek:</source>
        <translation>ال&amp;ذكور:</translation>
    </message>
    <message>
        <source>&amp;Kız:</source>
        <translation>الإ&amp;ناث:</translation>
    </message>
    <message>
        <source>&amp;Kişi:</source>
        <translation>ال&amp;شخص:</translation>
    </message>
    <message>
        <source>&amp;Tarih:</source>
        <translation>ال&amp;تاريخ:</translation>
    </message>
    <message>
        <source>Erkek ve kız sıfır ise çocuk ölü doğmuştur.</source>
        <translation>إذا كان عدد الذكور والإناث صفرًا فقد وُلد الطفل ميتًا.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Tarih YYYY-AA-GG biçiminde yazılır.</source>
        <translation>يُكتب التاريخ بالصيغة YYYY-MM-DD.</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>PDF dosyası kaydedilemedi: %1
%2</source>
        <translation>تعذّر حفظ ملف PDF: %1
%2</translation>
    </message>
    <message>
        <source>Klasöre yazılamıyor.</source>
        <translation>لا يمكن الكتابة في المجلد.</translation>
    </message>
</context>
<context>
    <name>PersonEditDialog</name>
    <message>
        <source>Adı soyadı</source>
        <translation>الاسم الكامل</translation>
    </message>
    <message>
        <source>Cinsiyeti</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Erkek</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Kadın</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>Bilinmiyor</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Doğum tarihi</source>
        <translation>تاريخ الولادة</translation>
    </message>
    <message>
        <source>Ölüm tarihi</source>
        <translation>تاريخ الوفاة</translation>
    </message>
    <message>
        <source>15.01.2024, 1950 ya da ABT 1950</source>
        <translation>15.01.2024 أو 1950 أو ABT 1950</translation>
    </message>
    <message>
        <source>Vefat etmiş</source>
        <translation>متوفًّى</translation>
    </message>
    <message>
        <source>Dini</source>
        <translation>الدين</translation>
    </message>
    <message>
        <source>Belirtilmemiş (murisle aynı)</source>
        <translation>غير محدد (مثل المورِّث)</translation>
    </message>
    <message>
        <source>Müslüman</source>
        <translation>مسلم</translation>
    </message>
    <message>
        <source>Müslüman değil</source>
        <translation>غير مسلم</translation>
    </message>
    <message>
        <source>Murisin ölümüne sebep oldu</source>
        <translation>تسبّب في موت المورِّث</translation>
    </message>
    <message>
        <source>Evlatlık (anne babasına evlatlık bağıyla bağlı)</source>
        <translation>متبنًّى (مرتبط بوالديه برابطة التبني)</translation>
    </message>
    <message>
        <source>Evlatlık</source>
        <translation>متبنًّى</translation>
    </message>
    <message>
        <source>Ortak anne baba</source>
        <translation>الوالدان المشتركان</translation>
    </message>
    <message>
        <source>Anne ve baba bir</source>
        <translation>الأب والأم (شقيق)</translation>
    </message>
    <message>
        <source>Yalnız baba bir</source>
        <translation>الأب وحده (لأب)</translation>
    </message>
    <message>
        <source>Yalnız anne bir</source>
        <translation>الأم وحدها (لأم)</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>&amp;Ortak anne baba:</source>
        <translation>الوالدان الم&amp;شتركان:</translation>
    </message>
    <message>
        <source>&amp;Adı soyadı:</source>
        <translation>الا&amp;سم الكامل:</translation>
    </message>
    <message>
        <source>&amp;Cinsiyeti:</source>
        <translation>ال&amp;جنس:</translation>
    </message>
    <message>
        <source>&amp;Doğum tarihi:</source>
        <translation>تاريخ ال&amp;ولادة:</translation>
    </message>
    <message>
        <source>Ö&amp;lüm tarihi:</source>
        <translation>تاريخ الو&amp;فاة:</translation>
    </message>
    <message>
        <source>D&amp;ini:</source>
        <translation>ال&amp;دين:</translation>
    </message>
    <message>
        <source>&amp;Not:</source>
        <translation>&amp;ملاحظة:</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Tarih okunamadı: &quot;%1&quot;. 15.01.2024, 01.2024, 1950 ya da ABT 1950 gibi yazın.</source>
        <translation>تعذّرت قراءة التاريخ: &quot;%1&quot;. اكتبه مثل 15.01.2024 أو 01.2024 أو 1950 أو ABT 1950.</translation>
    </message>
    <message>
        <source>Ana rahminde (cenin)</source>
        <translation>حمل في بطن أمه</translation>
    </message>
    <message>
        <source>Kayıp</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>Cinsiyeti belirsiz (hünsa)</source>
        <translation>خنثى مشكل</translation>
    </message>
</context>
<context>
    <name>PersonLinkDialog</name>
    <message>
        <source>Mirasçı Hesapta Var mı?</source>
        <translation>هل الوارث موجود في الحساب؟</translation>
    </message>
    <message>
        <source>Hesaptaki kişi</source>
        <translation>شخص في الحساب</translation>
    </message>
    <message>
        <source>&amp;Kişi :</source>
        <translation>ال&amp;شخص :</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yeni mirasçı (%1) hesapta zaten bulunan kişilerden biri mi? Öyleyse onu seçiniz; paylarının toplamı bir arada gösterilir.</source>
        <translation>هل الوارث الجديد (%1) أحد الأشخاص الموجودين في الحساب؟ إن كان كذلك فاختره؛ ويُعرض مجموع أنصبته معًا.</translation>
    </message>
    <message>
        <source>Hayır, yeni bir kişi</source>
        <translation>لا، شخص جديد</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>%1 (*.varzun);;Tüm dosyalar (*)</source>
        <translation>%1 (*.varzun);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Dosya Aç</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Farklı Kaydet</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>PDF Olarak Kaydet</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF dosyaları (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtReportPrinter</name>
    <message>
        <source>Yazıcı hazır değil: %1</source>
        <translation>الطابعة غير جاهزة: %1</translation>
    </message>
    <message>
        <source>Yazıcı yeni sayfaya geçemedi.</source>
        <translation>تعذّر على الطابعة الانتقال إلى صفحة جديدة.</translation>
    </message>
    <message>
        <source>Yazıcı işi tamamlayamadı.</source>
        <translation>تعذّر على الطابعة إتمام المهمة.</translation>
    </message>
</context>
<context>
    <name>ReasonSentences</name>
    <message>
        <source>(AB) Erkek Kardeşin</source>
        <translation>أخ شقيق</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşin</source>
        <translation>أخ لأب</translation>
    </message>
    <message>
        <source>(AB) Amcanın</source>
        <translation>عم شقيق</translation>
    </message>
    <message>
        <source>(B) Amcanın</source>
        <translation>عم لأب</translation>
    </message>
    <message>
        <source>(AB) Amcaoğlunun</source>
        <translation>ابن عم شقيق</translation>
    </message>
    <message>
        <source>(B) Amcaoğlunun</source>
        <translation>ابن عم لأب</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşin Oğlunun</source>
        <translation>ابن أخ شقيق</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşin Oğlunun</source>
        <translation>ابن أخ لأب</translation>
    </message>
    <message>
        <source>(AB)</source>
        <translation>لأبوين</translation>
    </message>
    <message>
        <source>(B)</source>
        <translation>لأب</translation>
    </message>
    <message>
        <source>(A)</source>
        <translation>لأم</translation>
    </message>
    <message>
        <source>%1 amcalar</source>
        <translation>الأعمام %1</translation>
    </message>
    <message>
        <source>%1 amcaların</source>
        <translation>الأعمام %1</translation>
    </message>
    <message>
        <source>%1 halalar</source>
        <translation>العمات %1</translation>
    </message>
    <message>
        <source>%1 halaların</source>
        <translation>العمات %1</translation>
    </message>
    <message>
        <source>%1 amca ve halalar</source>
        <translation>الأعمام والعمات %1</translation>
    </message>
    <message>
        <source>%1 amca ve halaların</source>
        <translation>الأعمام والعمات %1</translation>
    </message>
    <message>
        <source>%1 dayılar</source>
        <translation>الأخوال %1</translation>
    </message>
    <message>
        <source>%1 dayıların</source>
        <translation>الأخوال %1</translation>
    </message>
    <message>
        <source>%1 teyzeler</source>
        <translation>الخالات %1</translation>
    </message>
    <message>
        <source>%1 teyzelerin</source>
        <translation>الخالات %1</translation>
    </message>
    <message>
        <source>%1 dayı ve teyzeler</source>
        <translation>الأخوال والخالات %1</translation>
    </message>
    <message>
        <source>%1 dayı ve teyzelerin</source>
        <translation>الأخوال والخالات %1</translation>
    </message>
    <message>
        <source>Buradaki 1 %1 hissesi %2</source>
        <translation>نصيب كل %1 هنا: %2</translation>
    </message>
    <message>
        <source>Buradaki hissesi %1</source>
        <translation>النصيب هنا: %1</translation>
    </message>
    <message>
        <source>- %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- لوجود %1 يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- (AB) Kız Kardeşi, %1 ile ASABE olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- لأن الأخت الشقيقة صارت عصبة مع %1 يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- (B) Kız Kardeşi, %1 ile ASABE olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- لأن الأخت لأب صارت عصبة مع %1 يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- (AB) Kız Kardeşleri 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- لتعدد الأخوات الشقيقات يقع الحجب على %1 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- Kızları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- لتعدد البنات يقع الحجب على %1 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- Oğlunun Kızları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- لتعدد بنات الابن يقع الحجب على %1 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- Kızı ile Oğlunun Kızı, kızlara düşen 2/3 hisseyi tamamladığı için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- لأن البنت وبنت الابن استكملتا ٢/٣ البنات يقع الحجب على %1 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- %1 ASABEdir; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse kalmamıştır.</source>
        <translation>- %1 عصبة؛ ولأن فروض أصحاب الفروض زادت على التركة (العول) لم يبقَ للعصبة شيء.</translation>
    </message>
    <message>
        <source>- %1 ASABEdir; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse kalmamıştır.</source>
        <translation>- %1 عصبة؛ ولأن فروض أصحاب الفروض استغرقت التركة لم يبقَ للعصبة شيء.</translation>
    </message>
    <message>
        <source>- %1, %2 ile ASABE olur; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse kalmamıştır.</source>
        <translation>- %1 عصبة مع %2؛ ولأن فروض أصحاب الفروض زادت على التركة (العول) لم يبقَ للعصبة شيء.</translation>
    </message>
    <message>
        <source>- %1, %2 ile ASABE olur; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse kalmamıştır.</source>
        <translation>- %1 عصبة مع %2؛ ولأن فروض أصحاب الفروض استغرقت التركة لم يبقَ للعصبة شيء.</translation>
    </message>
    <message>
        <source>- HACERİYE/HİMARİYE yapılmadığı için (AB) Kardeşler, Ana bir kardeşlerin hissesine ortak edilmemiştir.</source>
        <translation>- لعدم تطبيق المسألة الحمارية (الحجرية) لم يُشرَّك الإخوة الأشقاء في نصيب الإخوة لأم.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşler, HACERİYE/HİMARİYE işleminde Ana bir kardeşlere ortak edilir ve Ana bir kardeşlerin hissesini hepsi eşit paylaşırlar. %1</source>
        <translation>- في المسألة الحمارية (الحجرية) يُشرَّك الإخوة الأشقاء مع الإخوة لأم ويقتسمون نصيب الإخوة لأم بالتساوي. %1</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi %2 ile 2 li 1 li paylaşırlar.</source>
        <translation>- %1 عصبة لعدم وجود عاصب أقرب منه؛ ويقتسم ما أبقته الفروض مع %2 للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; mirasın tamamını %2 ile 2 li 1 li paylaşırlar.</source>
        <translation>- %1 عصبة لعدم وجود عاصب أقرب منه؛ ويقتسم التركة كلها مع %2 للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi aralarında eşit paylaşırlar.</source>
        <translation>- %1 عصبة لعدم وجود عاصب أقرب منه؛ ويقتسمون ما أبقته الفروض بالتساوي.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; mirasın tamamını aralarında eşit paylaşırlar.</source>
        <translation>- %1 عصبة لعدم وجود عاصب أقرب منه؛ ويقتسمون التركة كلها بالتساوي.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur ve Eshab-ı Varzunden kalan hisseyi alır.</source>
        <translation>- %1 عصبة لعدم وجود عاصب أقرب منه، ويأخذ ما أبقته الفروض.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur ve mirasın tamamını alır.</source>
        <translation>- %1 عصبة لعدم وجود عاصب أقرب منه، ويأخذ التركة كلها.</translation>
    </message>
    <message>
        <source>Oğlun Oğlunun Kızının</source>
        <translation>بنت ابن ابن</translation>
    </message>
    <message>
        <source>- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- إذا لم توجد بنت ولا بنت ابن وكانت بنت ابن الابن واحدة أخذت ١/٢ فرضًا. نصيبها هنا: %1</translation>
    </message>
    <message>
        <source>- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar.</source>
        <translation>- إذا لم توجد بنت ولا بنت ابن وتعددت بنات ابن الابن أخذن ٢/٣ فرضًا مجتمعات.</translation>
    </message>
    <message>
        <source>- 1 tane %1 olduğu için, Oğlunun Oğlunun Kızları 2/3 ü tamamlamak üzere Eshab-ı Varzunden toplam 1/6 hisse alır.</source>
        <translation>- لوجود %1 واحدة تأخذ بنات ابن الابن ١/٦ فرضًا مجتمعات تكملةً لـ ٢/٣.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. %1</source>
        <translation>- تأخذ بنات ابن الابن بالرد لعدم وجود العصبة. %1</translation>
    </message>
    <message>
        <source>- Zevil Erhamda %1.gruptan %2 varken %3.gruba hisse düşmez.</source>
        <translation>- في ذوي الأرحام لا شيء للصنف %3 مع وجود %2 من الصنف %1.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda aynı grupta daha yakın olan %1 varken hisse düşmez.</source>
        <translation>- في ذوي الأرحام لا نصيب هنا مع وجود %1 الأقرب في الصنف نفسه.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda aynı grupta yakınlığı daha kuvvetli olan %1 varken hisse düşmez.</source>
        <translation>- في ذوي الأرحام لا نصيب هنا مع وجود %1 الأقوى قرابة في الصنف نفسه.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda kendinden daha yakın kimse olmadığı için Zevil erhama düşen hisse %1.gruba kalır. Buradaki Hissesi : %2</source>
        <translation>- في ذوي الأرحام لا أحد أقرب، فيبقى نصيب ذوي الأرحام للصنف %1. النصيب هنا: %2</translation>
    </message>
    <message>
        <source>- ASABEden %1 olduğu için Zevil erhama hisse düşmez.</source>
        <translation>- لوجود %1 من العصبة لا شيء لذوي الأرحام.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzunden %1 olduğu için Zevil erhama hisse düşmez.</source>
        <translation>- لوجود %1 من أصحاب الفروض لا شيء لذوي الأرحام.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre (AB) Kız Kardeşinin çocukları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- عند الإمام محمد لتعدد أولاد الأخوات الشقيقات يقع الحجب على %1 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre %1 kalanı ASABE olarak alır; Eşin ve Zevil erhamın hisseleri mirasın tümünü aldığı için hisse kalmamıştır.</source>
        <translation>- عند الإمام محمد الباقي تعصيبًا من نصيب %1؛ ولأن نصيب الزوج وذوي الأرحام استغرق التركة لم يبقَ شيء.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre %1 kalanı ASABE olarak alır; Zevil erhamın hisseleri mirasın tümünü aldığı için hisse kalmamıştır.</source>
        <translation>- عند الإمام محمد الباقي تعصيبًا من نصيب %1؛ ولأن أنصباء ذوي الأرحام استغرقت التركة لم يبقَ شيء.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama düşen hisse 4.grupta (AB) Amcasının Kızına kalır; aralarında eşit paylaşırlar.</source>
        <translation>- في ذوي الأرحام لا أحد من الأصناف الأول والثاني والثالث ولا من الأعمام والعمات والأخوال والخالات، فيبقى نصيب ذوي الأرحام في الصنف الرابع لبنت العم الشقيق؛ ويقتسمنه بالتساوي.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama düşen hisse 4.grupta (AB) Amcasının Kızına kalır.</source>
        <translation>- في ذوي الأرحام لا أحد من الأصناف الأول والثاني والثالث ولا من الأعمام والعمات والأخوال والخالات، فيبقى نصيب ذوي الأرحام في الصنف الرابع لبنت العم الشقيق.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı, teyzelerden ve (AB) Amcasının Kızından kimse olmadığı için Zevil erhama düşen hisse 4.grupta (B) Amcasının Kızına kalır; aralarında eşit paylaşırlar.</source>
        <translation>- في ذوي الأرحام لا أحد من الأصناف الأول والثاني والثالث ولا من الأعمام والعمات والأخوال والخالات ولا بنت عم شقيق، فيبقى نصيب ذوي الأرحام في الصنف الرابع لبنت العم لأب؛ ويقتسمنه بالتساوي.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı, teyzelerden ve (AB) Amcasının Kızından kimse olmadığı için Zevil erhama düşen hisse 4.grupta (B) Amcasının Kızına kalır.</source>
        <translation>- في ذوي الأرحام لا أحد من الأصناف الأول والثاني والثالث ولا من الأعمام والعمات والأخوال والخالات ولا بنت عم شقيق، فيبقى نصيب ذوي الأرحام في الصنف الرابع لبنت العم لأب.</translation>
    </message>
    <message>
        <source>Buradaki Hissesi : %1</source>
        <translation>النصيب هنا: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre baba tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- عند الإمام محمد لوجود %1 الأقوى قرابة من جهة الأب يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ana tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- عند الإمام محمد لوجود %1 الأقوى قرابة من جهة الأم يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre baba tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- عند الإمام أبي يوسف لوجود %1 الأقوى قرابة من جهة الأب يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre ana tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- عند الإمام أبي يوسف لوجود %1 الأقوى قرابة من جهة الأم يقع الحجب على %2 فلا نصيب في الإرث.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı ve teyzelerden, Amcasının Kızından kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, dayı ve teyze çocuklarına kalır.</source>
        <translation>- في ذوي الأرحام لا أحد من الأصناف الأول والثاني والثالث ولا من الأعمام والعمات والأخوال والخالات ولا بنت عم، فيبقى نصيب ذوي الأرحام في الصنف الرابع لأولاد الأعمام والعمات والأخوال والخالات.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, dayı ve teyzelere kalır.</source>
        <translation>- في ذوي الأرحام لا أحد من الأصناف الأول والثاني والثالث، فيبقى نصيب ذوي الأرحام في الصنف الرابع للأعمام والعمات والأخوال والخالات.</translation>
    </message>
    <message>
        <source>- Baba tarafı (amca ve hala çocukları) Zevil erhama kalan hissenin 2/3 ünü, ana tarafı (dayı ve teyze çocukları) 1/3 ünü alır.</source>
        <translation>- تأخذ جهة الأب (أولاد الأعمام والعمات) ٢/٣ نصيب ذوي الأرحام، وجهة الأم (أولاد الأخوال والخالات) ١/٣.</translation>
    </message>
    <message>
        <source>- Baba tarafı (amca ve halalar) Zevil erhama kalan hissenin 2/3 ünü, ana tarafı (dayı ve teyzeler) 1/3 ünü alır.</source>
        <translation>- تأخذ جهة الأب (الأعمام والعمات) ٢/٣ نصيب ذوي الأرحام، وجهة الأم (الأخوال والخالات) ١/٣.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; baba tarafında yakınlığı en kuvvetli olan %1 çocukları hisse alır.</source>
        <translation>- عند الإمام محمد يُنظر إلى الأعمام والعمات والأخوال والخالات حيث وقع الخلاف أولًا؛ فمن جهة الأب يرث أولاد %1 الأقوى قرابة.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; ana tarafında yakınlığı en kuvvetli olan %1 çocukları hisse alır.</source>
        <translation>- عند الإمام محمد يُنظر إلى الأعمام والعمات والأخوال والخالات حيث وقع الخلاف أولًا؛ فمن جهة الأم يرث أولاد %1 الأقوى قرابة.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre baba tarafında yakınlığı en kuvvetli olan %1 hisse alır.</source>
        <translation>- عند الإمام محمد يرث من جهة الأب %1 الأقوى قرابة.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ana tarafında yakınlığı en kuvvetli olan %1 hisse alır.</source>
        <translation>- عند الإمام محمد يرث من جهة الأم %1 الأقوى قرابة.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre baba tarafında amca çocuklarından ve hala çocuklarından ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يرث من جهة الأب الأقوى قرابة من أولاد الأعمام، والأقوى قرابة من أولاد العمات، كلٌّ على حدة.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre ana tarafında dayı çocuklarından ve teyze çocuklarından ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يرث من جهة الأم الأقوى قرابة من أولاد الأخوال، والأقوى قرابة من أولاد الخالات، كلٌّ على حدة.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre baba tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يرث من جهة الأب الأقوى قرابة من الذكور، والأقوى قرابة من الإناث، كلٌّ على حدة.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre ana tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- عند الإمام أبي يوسف يرث من جهة الأم الأقوى قرابة من الذكور، والأقوى قرابة من الإناث، كلٌّ على حدة.</translation>
    </message>
    <message>
        <source>Amca çocuklarına 2/3, Hala çocuklarına 1/3 verilir. </source>
        <translation>يُعطى أولاد الأعمام ٢/٣ وأولاد العمات ١/٣. </translation>
    </message>
    <message>
        <source>Dayı çocuklarına 2/3, Teyze çocuklarına 1/3 verilir. </source>
        <translation>يُعطى أولاد الأخوال ٢/٣ وأولاد الخالات ١/٣. </translation>
    </message>
    <message>
        <source>Aynı kolda Erkeklere 2 Kızlara 1 verilir. </source>
        <translation>وفي الفرع الواحد للذكر سهمان وللأنثى سهم. </translation>
    </message>
    <message>
        <source>Erkeklere 2 Kızlara 1 verilir. </source>
        <translation>للذكر سهمان وللأنثى سهم. </translation>
    </message>
</context>
<context>
    <name>ReferenceTexts</name>
    <message>
        <source>Varzun Miras Hukuku Eğitim Çalışması</source>
        <translation>مجموعة فارزون لدراسة علم الفرائض</translation>
    </message>
    <message>
        <source>1-İSLAMDA MİRASIN DAYANDIĞI DELİLLER</source>
        <translation>١- أدلة الميراث في الإسلام</translation>
    </message>
    <message>
        <source>İslam miras hukukunun (ilm-i ferâiz) hükümleri dört delile dayanır: Kitap, Sünnet, İcmâ ve İçtihat.</source>
        <translation>تستند أحكام علم الفرائض إلى أربعة أدلة: الكتاب والسنة والإجماع والاجتهاد.</translation>
    </message>
    <message>
        <source>a) Kur&apos;ân-ı Kerîm: Mirasçıların paylarının büyük bölümü Nisâ sûresinin 11, 12 ve 176. âyetlerinde ayrıntılı olarak bildirilmiştir. Nisâ sûresinin 7. âyeti, erkeklerin de kadınların da anne, baba ve yakınlarının bıraktıklarından pay sahibi olduğunu; Enfâl sûresinin 75. âyeti, akrabaların Allah&apos;ın kitabında birbirlerine daha yakın olduğunu bildirir. Nisâ sûresinin 13 ve 14. âyetleri bu payların Allah&apos;ın koyduğu sınırlar olduğunu hatırlatır.</source>
        <translation>أ) القرآن الكريم: بُيّنت أكثر أنصبة الورثة مفصلةً في الآيات ١١ و١٢ و١٧٦ من سورة النساء. وتبيّن الآية ٧ من سورة النساء أن الرجال والنساء جميعًا لهم حظ مما يخلّفه الأبوان والأقارب، وتبيّن الآية ٧٥ من سورة الأنفال أن الأقارب أقرب بعضهم إلى بعض في كتاب الله. وتذكّر الآيتان ١٣ و١٤ من سورة النساء بأن هذه الأنصبة حدود وضعها الله.</translation>
    </message>
    <message>
        <source>b) Sünnet: Peygamberimiz (s.a.v.) &quot;Farz payları sahiplerine verin; geriye kalan, ölüye en yakın erkek akrabanındır.&quot; buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz). Ninenin 1/6 payı ve oğlun kızının, ölenin tek kızı ile birlikte 1/6 alması gibi hükümler sünnetle sabittir.</source>
        <translation>ب) السنة: قال النبي ﷺ: &quot;أعطوا الفروض المقدَّرة أصحابها، وما بقي فهو لأقرب قريب ذكر من الميت&quot; (معنى) (البخاري، الفرائض؛ مسلم، الفرائض). وأحكام مثل فرض الجدة ١/٦ وأخذ بنت الابن ١/٦ مع البنت الواحدة ثابتة بالسنة.</translation>
    </message>
    <message>
        <source>c) İcmâ: Sahâbenin ve müçtehitlerin görüş birliği ile sabit olan hükümlerdir. Örneğin birden fazla nine bulunduğunda 1/6&apos;yı aralarında paylaşmaları ve babanın bulunmadığı birçok durumda dedenin onun yerine geçmesi böyledir.</source>
        <translation>ج) الإجماع: أحكام ثبتت باتفاق الصحابة والمجتهدين، ومن أمثلتها اشتراك الجدات المتعددات في ١/٦، وقيام الجد مقام الأب عند عدمه في كثير من الأحوال.</translation>
    </message>
    <message>
        <source>d) İçtihat: Kitap, sünnet ve icmâda açıkça bulunmayan meselelerde sahâbenin ve müçtehitlerin kıyas ve re&apos;y ile ulaştıkları hükümlerdir. Payların toplamı terekeyi aştığında uygulanan avl (avliye), Hz. Ömer zamanında sahâbenin istişaresiyle bu yolla belirlenmiştir.</source>
        <translation>د) الاجتهاد: أحكام توصل إليها الصحابة والمجتهدون بالقياس والرأي فيما لم يرد فيه نص صريح من الكتاب والسنة والإجماع. ومن ذلك العول الذي يُطبّق إذا زادت السهام على التركة، وقد تقرر بمشورة الصحابة في عهد عمر رضي الله عنه.</translation>
    </message>
    <message>
        <source>2-MİRASIN RUKÜNLERİ</source>
        <translation>٢- أركان الإرث</translation>
    </message>
    <message>
        <source>Mirasın üç rüknü vardır; biri eksik olursa miras söz konusu olmaz:</source>
        <translation>للإرث ثلاثة أركان، إذا انعدم أحدها فلا إرث:</translation>
    </message>
    <message>
        <source>a) Mûris: Ölen ve malı mirasçılarına geçen kimse.</source>
        <translation>أ) المورِّث: الميت الذي ينتقل ماله إلى ورثته.</translation>
    </message>
    <message>
        <source>b) Vâris: Mirasçılık sebeplerinden biriyle ölenin malında hak sahibi olan kimse.</source>
        <translation>ب) الوارث: من يستحق مال الميت بسبب من أسباب الإرث.</translation>
    </message>
    <message>
        <source>c) Mevrûs (tereke): Ölenin geride bıraktığı mallar ve miras yoluyla geçebilen haklar.</source>
        <translation>ج) الموروث (التركة): ما تركه الميت من أموال وحقوق تنتقل بالإرث.</translation>
    </message>
    <message>
        <source>3-MİRASÇI OLMANIN SEBEBLERİ</source>
        <translation>٣- أسباب الإرث</translation>
    </message>
    <message>
        <source>Bir kimse ancak şu üç sebepten biriyle mirasçı olur:</source>
        <translation>لا يرث الشخص إلا بسبب من هذه الأسباب الثلاثة:</translation>
    </message>
    <message>
        <source>a) Nesep (kan hısımlığı): Doğum yoluyla kurulan akrabalık. Çocuklar, torunlar, anne ve baba, dede ve nineler, kardeşler, amcalar ve bunların çocukları bu yolla mirasçı olur.</source>
        <translation>أ) النسب: القرابة الحاصلة بالولادة، فيرث بها الأولاد وأولاد الأولاد والأب والأم والأجداد والجدات والإخوة والأعمام وأولادهم.</translation>
    </message>
    <message>
        <source>b) Nikâh: Sahih bir evlilik akdi. Eşler, aralarında zifaf olmasa bile birbirlerine mirasçı olurlar. Ric&apos;î boşanmada ölüm iddet içinde olursa eşler yine birbirlerine mirasçı olur.</source>
        <translation>ب) النكاح: عقد الزوجية الصحيح، فيتوارث الزوجان ولو لم يحصل دخول. وإذا وقعت الوفاة في عدة الطلاق الرجعي توارثا كذلك.</translation>
    </message>
    <message>
        <source>c) Velâ: Köle azat etmekten doğan hükmî akrabalık (velâü&apos;l-ıtâka). Hanefîlere göre iki kişi arasında yapılan mirasçılık sözleşmesi (velâü&apos;l-muvâlât) de bir sebeptir.</source>
        <translation>ج) الولاء: القرابة الحكمية الناشئة عن العتق (ولاء العتاقة). وعند الحنفية يُعد عقد الموالاة بين شخصين (ولاء الموالاة) سببًا أيضًا.</translation>
    </message>
    <message>
        <source>Evlat edinmek İslam miras hukukunda mirasçılık sebebi değildir (Ahzâb 4-5): evlatlık alınan kimse kendisini büyütene mirasçı olmaz. Evlatlık verilen çocuk ise öz anne ve babasına mirasçı olmaya devam eder.</source>
        <translation>التبني ليس سببًا للإرث في الشريعة الإسلامية (الأحزاب ٤-٥): فالمتبنَّى لا يرث ممن تبنّاه، أما من أُعطي للتبني فيبقى وارثًا لأبويه الحقيقيين.</translation>
    </message>
    <message>
        <source>4-MİRASIN ŞARTLARI</source>
        <translation>٤- شروط الإرث</translation>
    </message>
    <message>
        <source>a) Mûrisin ölmüş olması: Ölüm ya gerçektir ya da kayıp (mefkûd) kimsede olduğu gibi hâkim kararıyla hükmen sabit olur.</source>
        <translation>أ) موت المورِّث: حقيقةً، أو حكمًا بقضاء القاضي كما في المفقود.</translation>
    </message>
    <message>
        <source>b) Mirasçının, mûrisin öldüğü anda hayatta olması: Ana rahmindeki çocuk da canlı doğmak şartıyla mirasçı olur. Aynı olayda ölen ve hangisinin önce öldüğü bilinmeyen kimseler birbirlerine mirasçı olmazlar.</source>
        <translation>ب) حياة الوارث وقت موت المورِّث: ويرث الحمل بشرط أن يولد حيًّا. ومن ماتوا في حادث واحد ولم يُعلم أيهم مات أولًا لا يتوارثون.</translation>
    </message>
    <message>
        <source>c) Mirasçılık sebebinin ve derecesinin bilinmesi: Mirasçının ölene hangi yakınlıkla (nesep, nikâh veya velâ) ve hangi derecede bağlı olduğu belli olmalıdır.</source>
        <translation>ج) العلم بجهة الإرث ودرجته: أي أن يُعلم بأي سبب (النسب أو النكاح أو الولاء) وبأي درجة يتصل الوارث بالميت.</translation>
    </message>
    <message>
        <source>5-MİRASIN MANİLERİ</source>
        <translation>٥- موانع الإرث</translation>
    </message>
    <message>
        <source>Mirasçılık sebebi bulunduğu hâlde bir kimseyi mirastan yoksun bırakan engeller şunlardır:</source>
        <translation>الموانع التي تحرم الشخص من الإرث مع وجود سببه هي:</translation>
    </message>
    <message>
        <source>a) Öldürme: Mûrisini haksız yere öldüren kimse ona mirasçı olamaz. &quot;Öldüren mirasçı olamaz.&quot; (Tirmizî, Ferâiz; İbn Mâce, Diyât). Hanefîlere göre kasten ya da hata ile doğrudan öldürme mirastan engeller; yalnızca dolaylı olarak ölüme sebebiyet vermek engel değildir. Programdaki &quot;Ölüme Sebep mi?&quot; sorusu bu engeli sorar.</source>
        <translation>أ) القتل: من قتل مورِّثه بغير حق لا يرثه. &quot;لا يكون القاتل وارثًا&quot; (معنى) (الترمذي، الفرائض؛ ابن ماجه، الديات). وعند الحنفية يمنع القتل المباشر عمدًا كان أو خطأً، أما التسبب غير المباشر فلا يمنع. وسؤال البرنامج &quot;تسبب في الوفاة؟&quot; يسأل عن هذا المانع.</translation>
    </message>
    <message>
        <source>b) Din farkı: Müslüman gayrimüslime, gayrimüslim de müslümana mirasçı olamaz. &quot;Müslüman kâfire, kâfir de müslümana mirasçı olmaz.&quot; (Buhârî, Ferâiz; Müslim, Ferâiz). Programdaki &quot;Müslüman mı?&quot; sorusu bu engeli sorar.</source>
        <translation>ب) اختلاف الدين: لا يرث المسلم من غير المسلم، ولا غير المسلم من المسلم. &quot;لا يكون المسلم وارثًا للكافر، ولا الكافر وارثًا للمسلم&quot; (معنى) (البخاري، الفرائض؛ مسلم، الفرائض). وسؤال البرنامج &quot;مسلم؟&quot; يسأل عن هذا المانع.</translation>
    </message>
    <message>
        <source>c) Kölelik: Köle mülk edinemediği için ne mirasçı olur ne de ona mirasçı olunur. Bugün uygulaması kalmamıştır.</source>
        <translation>ج) الرق: الرقيق لا يملك، فلا يرث ولا يورث. ولا تطبيق له اليوم.</translation>
    </message>
    <message>
        <source>d) Ülke farkı (ihtilâf-ı dâreyn): Hanefîlere göre gayrimüslimler arasında, ayrı ve birbirine düşman devletlerin uyruğunda bulunmak mirasa engeldir. Müslümanlar arasında böyle bir engel yoktur.</source>
        <translation>د) اختلاف الدارين: عند الحنفية يمنع الإرثَ بين غير المسلمين كونُهم من رعايا دولتين منفصلتين متعاديتين. ولا مانع من ذلك بين المسلمين.</translation>
    </message>
    <message>
        <source>6-MİRAS NASIL PAYLAŞILIR</source>
        <translation>٦- كيفية قسمة التركة</translation>
    </message>
    <message>
        <source>Ölenin terekesinden sırasıyla şu haklar karşılanır:</source>
        <translation>تُؤدّى من التركة الحقوق الآتية بالترتيب:</translation>
    </message>
    <message>
        <source>a) Terekedeki belli bir mala bağlı haklar: Rehin verilmiş bir mal gibi, hakkı terekenin belli bir malına bağlı olan alacaklı önce alır.</source>
        <translation>أ) الحقوق المتعلقة بعين التركة: كالدائن المرتهن، يُقدَّم من تعلق حقه بعين من أعيان التركة.</translation>
    </message>
    <message>
        <source>b) Techiz ve tekfin: Ölünün yıkanması, kefenlenmesi ve defni için gereken masraflar, israfa kaçmadan ve cimrilik de etmeden karşılanır.</source>
        <translation>ب) التجهيز والتكفين: تُؤدّى نفقات غسل الميت وتكفينه ودفنه من غير إسراف ولا تقتير.</translation>
    </message>
    <message>
        <source>c) Borçlar: Ölenin kul borçları ödenir.</source>
        <translation>ج) الديون: تُقضى ديون الميت للعباد.</translation>
    </message>
    <message>
        <source>d) Vasiyet: Borçlar ödendikten sonra kalan malın üçte birinden, mirasçı olmayanlar lehine yapılan vasiyetler yerine getirilir.</source>
        <translation>د) الوصية: تُنفّذ الوصايا لغير الورثة من ثلث الباقي بعد قضاء الديون.</translation>
    </message>
    <message>
        <source>e) Mirasçılara taksim: Geriye kalan mal önce Eshabül Varzuna (eshâbü&apos;l-ferâiz) belirli paylarıyla verilir; artan olursa Asabeye verilir. Asabe yoksa artan, eşler dışındaki pay sahiplerine payları oranında geri verilir (reddiye). Payların toplamı terekeyi aşarsa, paylar oranında küçültülür (avliye). Eshabül Varzun ve Asabe bulunmazsa mal Zevi&apos;l Erhama kalır.</source>
        <translation>هـ) القسمة بين الورثة: يُعطى الباقي أولًا لأصحاب الفروض بفروضهم المقدرة، وما فضل فللعصبة. فإن لم توجد عصبة رُدّ الفاضل على أصحاب الفروض غير الزوجين بنسبة فروضهم (الرد). وإن زادت الفروض على التركة نقصت الأنصبة بنسبتها (العول). وإن لم يوجد أصحاب فروض ولا عصبة فالمال لذوي الأرحام.</translation>
    </message>
    <message>
        <source>Payların bir ortak paydada gösterilmesine asl-ı mesele, sayıların mirasçıların sayısına tam bölünecek biçimde büyütülmesine tashîh-i mesâil denir. Programımız hesabı en küçük ortak kat (OKEK) üzerinden bu yolla yapar.</source>
        <translation>يُسمى التعبير عن الأنصبة بمقام مشترك أصلَ المسألة، ويُسمى تكبير الأعداد لتنقسم على عدد الورثة قسمة صحيحة تصحيحَ المسائل. ويحسب برنامجنا بهذه الطريقة على أساس المضاعف المشترك الأصغر.</translation>
    </message>
    <message>
        <source>7-VASİYETİN YERİNE GETİRİLMESİ</source>
        <translation>٧- تنفيذ الوصية</translation>
    </message>
    <message>
        <source>Vasiyet, kişinin ölümünden sonra geçerli olmak üzere malının bir kısmını başkasına bağışlamasıdır. Peygamberimiz (s.a.v.), Sa&apos;d b. Ebî Vakkâs&apos;a &quot;Üçte bir; üçte bir de çoktur.&quot; buyurarak vasiyetin sınırını çizmiştir (Buhârî, Vesâyâ; Müslim, Vasiyye).</source>
        <translation>الوصية تمليك مضاف إلى ما بعد الموت لجزء من المال. وقد حدّ النبي ﷺ حدها بقوله لسعد بن أبي وقاص: &quot;ثلث المال، وحتى الثلث كثير&quot; (معنى) (البخاري، الوصايا؛ مسلم، الوصية).</translation>
    </message>
    <message>
        <source>- Vasiyet, borçlar ödendikten sonra kalan malın üçte birinden yerine getirilir.</source>
        <translation>- تُنفّذ الوصية من ثلث الباقي بعد قضاء الديون.</translation>
    </message>
    <message>
        <source>- Üçte birden fazlası için yapılan vasiyetin fazlası, ancak mirasçıların izniyle geçerli olur. Hiç mirasçısı olmayan kimsenin bütün malını vasiyet etmesi Hanefîlere göre geçerlidir.</source>
        <translation>- ما زاد على الثلث من الوصية لا ينفذ إلا بإجازة الورثة. ومن لا وارث له أصلًا تصح وصيته بجميع ماله عند الحنفية.</translation>
    </message>
    <message>
        <source>- &quot;Mirasçıya vasiyet yoktur.&quot; (Ebû Dâvûd, Vesâyâ; Tirmizî, Vesâyâ) hadisine göre mirasçı lehine yapılan vasiyet, diğer mirasçılar onay vermedikçe geçerli olmaz.</source>
        <translation>- بحديث &quot;ليس للوارث وصية&quot; (معنى) (أبو داود، الوصايا؛ الترمذي، الوصايا) لا تصح الوصية لوارث إلا بإجازة بقية الورثة.</translation>
    </message>
    <message>
        <source>- Âyetlerde vasiyetin borçla birlikte anılması (Nisâ 11-12), bu hakların mirasın taksiminden önce yerine getirileceğini gösterir.</source>
        <translation>- ذِكرُ الوصية مع الدين في الآيات (النساء ١١-١٢) يدل على أداء هذه الحقوق قبل قسمة التركة.</translation>
    </message>
    <message>
        <source>8-MİRAS TAKSİMİ</source>
        <translation>٨- قسمة التركة</translation>
    </message>
    <message>
        <source>Miras iki yolla taksim edilir:</source>
        <translation>تُقسم التركة بطريقين:</translation>
    </message>
    <message>
        <source>a) Rızaî taksim: Mirasçılar aralarında anlaşarak terekeyi paylaşırlar. Bir mirasçının belli bir mal karşılığında miras hakkından vazgeçmesine tehâruc (muhâreçe) denir.</source>
        <translation>أ) القسمة الرضائية: يتفق الورثة فيما بينهم على قسمة التركة. وتخلّي أحد الورثة عن حقه في الإرث مقابل مال معين يسمى التخارج (المخارجة).</translation>
    </message>
    <message>
        <source>b) Kazâî taksim: Mirasçılar anlaşamazsa taksim mahkeme yoluyla yapılır.</source>
        <translation>ب) القسمة القضائية: إذا لم يتفق الورثة تتم القسمة عن طريق المحكمة.</translation>
    </message>
    <message>
        <source>Türkiye&apos;de mirasın yasal paylaşımı Türk Medeni Kanunu&apos;na göre yapılır. Bu programın gösterdiği paylar İslam miras hukukunun Hanefî mezhebine göre hesaplanmıştır; mirasçılar terekeyi bu paylara göre ancak aralarındaki rıza ile paylaşabilirler. Paylaşımdan önce bir din âlimine, gerektiğinde bir hukukçuya danışılması tavsiye olunur.</source>
        <translation>في تركيا تُقسم التركات قانونًا وفق القانون المدني التركي. أما الأنصبة التي يعرضها هذا البرنامج فمحسوبة وفق علم الفرائض في المذهب الحنفي، ولا يقتسم الورثة التركة على هذه الأنصبة إلا بالتراضي بينهم. ويُستحسن قبل القسمة استشارة عالم بالشرع، وعند الحاجة محامٍ.</translation>
    </message>
    <message>
        <source>Eshabül Varzun (eshâbü&apos;l-ferâiz), Kur&apos;ân-ı Kerîm, sünnet veya icmâ ile belirlenmiş bir payı alan mirasçılardır. Bu paylar altı tanedir: 1/2, 1/4, 1/8, 2/3, 1/3 ve 1/6. Mirasın taksiminde önce bu mirasçılara payları verilir; artan kısım Asabeye kalır.</source>
        <translation>أصحاب الفروض هم الورثة الذين لهم نصيب مقدر بالقرآن الكريم أو السنة أو الإجماع. والفروض ستة: ١/٢ و١/٤ و١/٨ و٢/٣ و١/٣ و١/٦. ويُعطى هؤلاء فروضهم أولًا عند القسمة، وما بقي فللعصبة.</translation>
    </message>
    <message>
        <source>Ana bir erkek ve kız kardeşler bir arada sayıldığında Eshabül Varzun on bir mirasçıdır: baba, dede, nine, anne, koca, hanım, ana bir kardeşler, ana baba bir kız kardeş, baba bir kız kardeş, kız ve oğlun kızı. Bu mirasçıların payları yanlarında bulunan diğer mirasçılara göre değişir; böylece kırk kadar ayrı durum ortaya çıkar.</source>
        <translation>إذا عُدّ الإخوة لأم ذكورًا وإناثًا صنفًا واحدًا كان أصحاب الفروض أحد عشر وارثًا: الأب والجد والجدة والأم والزوج والزوجة والإخوة لأم والأخت الشقيقة والأخت لأب والبنت وبنت الابن. وتتغير فروضهم بحسب من معهم من الورثة، فتنشأ نحو أربعين حالة.</translation>
    </message>
    <message>
        <source>Bir mirasçının durumlarını, örneklerini ve çözümlerini görmek için aşağıdaki isimlerden birine tıklayınız.</source>
        <translation>انقر أحد الأسماء أدناه لعرض حالات الوارث وأمثلته وحلولها.</translation>
    </message>
    <message>
        <source>ASABE</source>
        <translation>العصبة</translation>
    </message>
    <message>
        <source>Mirasçılar sırasıyla şunlardır: I. Eshabül Varzun, II. Asabe, ardından aşağıda III&apos;ten VIII&apos;e kadar sayılanlar.</source>
        <translation>الورثة بالترتيب: أولًا أصحاب الفروض، ثانيًا العصبة، ثم المذكورون أدناه من الثالث إلى الثامن.</translation>
    </message>
    <message>
        <source>II. ASABE</source>
        <translation>ثانيًا: العصبة</translation>
    </message>
    <message>
        <source>Asabe, mirasta belirli bir payı olmayan; Eshabül Varzundan artanı, hiç pay sahibi yoksa malın tamamını alan mirasçılardır. Artan yoksa asabe bir şey alamaz. Peygamberimiz (s.a.v.): &quot;Farz payları sahiplerine verin; geriye kalan, ölüye en yakın erkek akrabanındır.&quot; buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz).</source>
        <translation>العصبة هم الورثة الذين ليس لهم فرض مقدر، يأخذون ما أبقته الفروض، أو المال كله إن لم يوجد صاحب فرض. فإن لم يبق شيء لم يأخذ العاصب شيئًا. قال النبي ﷺ: &quot;أعطوا الفروض المقدَّرة أصحابها، وما بقي فهو لأقرب قريب ذكر من الميت&quot; (معنى) (البخاري، الفرائض؛ مسلم، الفرائض).</translation>
    </message>
    <message>
        <source>Asabe ikiye ayrılır: nesebî asabe ve sebebî asabe.</source>
        <translation>العصبة نوعان: عصبة نسبية وعصبة سببية.</translation>
    </message>
    <message>
        <source>A) NESEBÎ ASABE üç çeşittir:</source>
        <translation>أ) العصبة النسبية ثلاثة أنواع:</translation>
    </message>
    <message>
        <source>1) Asabe bi-nefsihî (kendiliğinden asabe): Ölene, aralarına kadın girmeden bağlanan erkek akrabalardır. Dört sınıftır ve bu sırayla mirasçı olurlar:</source>
        <translation>١) العصبة بالنفس: الذكور الذين يتصلون بالميت دون توسط أنثى، وهم أربع جهات يرثون بهذا الترتيب:</translation>
    </message>
    <message>
        <source>   a) Ölenin fürûu: oğul, oğlun oğlu ve aşağıya doğru oğulların oğulları.</source>
        <translation>   أ) فروع الميت: الابن وابن الابن وإن نزل.</translation>
    </message>
    <message>
        <source>   b) Ölenin aslı: baba, babanın babası (dede) ve yukarıya doğru.</source>
        <translation>   ب) أصول الميت: الأب وأب الأب (الجد) وإن علا.</translation>
    </message>
    <message>
        <source>   c) Babasının fürûu: ana baba bir erkek kardeş, baba bir erkek kardeş, ana baba bir erkek kardeşin oğlu, baba bir erkek kardeşin oğlu ve aşağıya doğru oğulları.</source>
        <translation>   ج) فروع الأب: الأخ الشقيق والأخ لأب وابن الأخ الشقيق وابن الأخ لأب وإن نزلوا.</translation>
    </message>
    <message>
        <source>   d) Dedesinin fürûu: ana baba bir amca, baba bir amca, ana baba bir amcanın oğlu, baba bir amcanın oğlu ve aşağıya doğru oğulları.</source>
        <translation>   د) فروع الجد: العم الشقيق والعم لأب وابن العم الشقيق وابن العم لأب وإن نزلوا.</translation>
    </message>
    <message>
        <source>   Öncelik şöyle belirlenir: Önce sınıfa bakılır; önceki sınıftan biri varsa sonrakiler mirasçı olamaz. Aynı sınıfta dereceye bakılır; ölene yakın olan uzak olanı düşürür (oğul, oğlun oğlunu düşürür). Sınıf ve derece aynı ise akrabalığın kuvvetine bakılır; ana baba bir olan, yalnız baba bir olanı düşürür. Ebû Hanîfe&apos;ye göre dede, babanın yerine geçtiği için kardeşleri mirastan düşürür.</source>
        <translation>   ويتحدد التقديم هكذا: يُنظر أولًا إلى الجهة، فإذا وُجد أحد من جهة مقدمة لم يرث من بعدها. وفي الجهة الواحدة يُنظر إلى الدرجة، فالأقرب يحجب الأبعد (الابن يحجب ابن الابن). فإذا اتحدت الجهة والدرجة نُظر إلى قوة القرابة، فالشقيق يحجب الذي لأب. وعند أبي حنيفة يحجب الجدُّ الإخوةَ لقيامه مقام الأب.</translation>
    </message>
    <message>
        <source>   Baba, ölenin oğlu varsa yalnız 1/6 alır; ölenin oğlu olmayıp kızı varsa 1/6 ile birlikte artanı asabe olarak alır; hiç çocuğu yoksa yalnız asabe olur. Dede de baba yokken aynı hükümdedir.</source>
        <translation>   يأخذ الأب ١/٦ فقط إذا كان للميت ابن، وإذا لم يكن له ابن وكانت له بنت أخذ ١/٦ والباقي تعصيبًا، وإذا لم يكن له ولد أصلًا كان عصبة فقط. والجد عند عدم الأب كذلك.</translation>
    </message>
    <message>
        <source>2) Asabe bi-gayrihî (başkasıyla asabe): Kendi erkek kardeşleriyle birlikte asabe olan dört kadın mirasçıdır: kız, oğlun kızı, ana baba bir kız kardeş ve baba bir kız kardeş. Bunlar erkek kardeşleriyle birlikte artanı &quot;erkeğe iki, kadına bir&quot; (2&apos;li 1&apos;li) oranında paylaşırlar (Nisâ 11 ve 176). Oğlun kızı, kendisiyle aynı derecedeki oğlun oğlu ile; kendisi pay alamadığında daha aşağıdaki oğlun oğlunun oğlu ile de asabe olur.</source>
        <translation>٢) العصبة بالغير: أربع من الإناث يصرن عصبة بإخوتهن: البنت وبنت الابن والأخت الشقيقة والأخت لأب، ويقتسمن الباقي مع إخوتهن &quot;للذكر سهمان وللأنثى سهم&quot; (معنى) (النساء ١١ و١٧٦). وتصير بنت الابن عصبة بابن الابن الذي في درجتها، وكذلك بابن ابن الابن الأنزل منها إذا لم يكن لها فرض.</translation>
    </message>
    <message>
        <source>3) Asabe maa&apos;l-gayr (başkasıyla birlikte asabe): Ana baba bir veya baba bir kız kardeşler, ölenin kızı veya oğlunun kızı ile birlikte bulunduklarında asabe olur ve pay sahiplerinden artanı alırlar. Bu durumdaki ana baba bir kız kardeş, ana baba bir erkek kardeş gibi olur ve baba bir kardeşleri düşürür.</source>
        <translation>٣) العصبة مع الغير: الأخوات الشقيقات أو لأب يصرن عصبة مع البنت أو بنت الابن، ويأخذن ما أبقته الفروض. والأخت الشقيقة في هذه الحال كالأخ الشقيق فتحجب الإخوة لأب.</translation>
    </message>
    <message>
        <source>B) SEBEBÎ ASABE: Köleyi azat eden kimse (mevlâ&apos;l-atâka) ve onun erkek asabesidir. Azatlının nesebî asabesi bulunmadığında onun mirasını alır.</source>
        <translation>ب) العصبة السببية: المُعتِق (مولى العتاقة) وعصبته الذكور، يرث المعتَق إذا لم تكن له عصبة نسبية.</translation>
    </message>
    <message>
        <source>Ana baba bir kardeşlere artan kalmadığı Hicariye (Himâriye) meselesinde, Hanefîlere göre ana baba bir kardeşler bir şey alamaz; Mâlikî ve Şâfiîlere göre ana bir kardeşlerin 1/3&apos;üne ortak olurlar. Programımız bu durumda kullanıcıya hangisinin uygulanacağını sorar.</source>
        <translation>في المسألة الحمارية (الحجرية) التي لا يبقى فيها شيء للإخوة الأشقاء، لا يأخذ الأشقاء شيئًا عند الحنفية، ويشاركون الإخوة لأم في ١/٣ عند المالكية والشافعية. ويسأل برنامجنا المستخدم في هذه الحال أيهما يُطبَّق.</translation>
    </message>
    <message>
        <source>III. REDDİYE VE AVLİYE</source>
        <translation>ثالثًا: الرد والعول</translation>
    </message>
    <message>
        <source>Reddiye: Eshabül Varzunun payları terekeyi doldurmaz ve asabe de bulunmazsa artan mal, eşler dışındaki pay sahiplerine payları oranında geri verilir. Hanefîlere göre eşlere reddiye yapılmaz; eş, payını aldıktan sonra artan diğer pay sahiplerine döner.</source>
        <translation>الرد: إذا لم تستغرق الفروض التركة ولم توجد عصبة رُدّ الفاضل على أصحاب الفروض غير الزوجين بنسبة فروضهم. ولا رد على الزوجين عند الحنفية، فبعد أن يأخذ الزوج فرضه يُرد الباقي على سائر أصحاب الفروض.</translation>
    </message>
    <message>
        <source>Avliye: Payların toplamı terekeyi aşarsa, payda payların toplamına yükseltilir; böylece her mirasçının payı, hissesi oranında azalır. Örneğin koca 1/2 ve iki ana baba bir kız kardeş 2/3 alacağında paylar 3/6 + 4/6 = 7/6 olur; payda 6 yerine 7 alınır: koca 3/7, kız kardeşler 4/7 alır.</source>
        <translation>العول: إذا زادت السهام على التركة رُفع المقام إلى مجموع السهام، فينقص نصيب كل وارث بنسبة سهمه. مثال ذلك: زوج له ١/٢ وأختان شقيقتان لهما ٢/٣، فالسهام ٣/٦ + ٤/٦ = ٧/٦، فيُجعل المقام ٧ بدل ٦: للزوج ٣/٧، وللأختين ٤/٧.</translation>
    </message>
    <message>
        <source>IV. ZEVİ&apos;L ERHAM</source>
        <translation>رابعًا: ذوو الأرحام</translation>
    </message>
    <message>
        <source>Eshabül Varzun ve asabe dışında kalan akrabalardır: kızın çocukları, oğlun kızının çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. Hanefîlere göre, eşler dışında pay sahibi ve asabe bulunmadığında mirasçı olurlar; eşle birlikte bulunurlarsa eşin payından artanı alırlar. Dört sınıftır ve bu sırayla mirasçı olurlar: ölenin fürûu, ölenin usûlü (ananın babası gibi), anne ve babasının fürûu, dede ve ninelerinin fürûu. Ayrıntılar &quot;Zevi&apos;l Erham&quot; sayfasındadır.</source>
        <translation>هم الأقارب الذين ليسوا أصحاب فروض ولا عصبة: كأولاد البنت وأولاد بنت الابن وأولاد الأخوات وبنات الإخوة وأولاد الإخوة لأم وأبي الأم والعمة والخال والخالة والعم لأم وأولادهم. وعند الحنفية يرثون إذا لم يوجد صاحب فرض غير الزوجين ولا عصبة، فإن كان معهم أحد الزوجين أخذوا ما بقي بعد فرضه. وهم أربعة أصناف يرثون بهذا الترتيب: فروع الميت، وأصوله (كأبي الأم)، وفروع أبويه، وفروع أجداده وجداته. والتفصيل في صفحة &quot;ذوو الأرحام&quot;.</translation>
    </message>
    <message>
        <source>V. MEVLÂ&apos;L-MUVÂLÂT (SÖZLEŞMEYLE MİRASÇI)</source>
        <translation>خامسًا: مولى الموالاة</translation>
    </message>
    <message>
        <source>Nesebi bilinmeyen bir kimsenin başka biriyle &quot;Ben ölünce bana mirasçı olursun, bir cinayet işlersem diyetimi ödersin&quot; diye yaptığı sözleşmeyle mirasçı olan kimsedir. Hanefîler bunu kabul eder; zevi&apos;l erhamdan sonra gelir.</source>
        <translation>هو من يرث بعقد عقده مجهول النسب مع غيره: &quot;إذا مت ترثني، وإن جنيت تعقل عني&quot;. يقبله الحنفية، ويأتي بعد ذوي الأرحام.</translation>
    </message>
    <message>
        <source>VI. NESEBİ BAŞKASINA İKRAR EDİLEN KİMSE</source>
        <translation>سادسًا: المُقَرّ له بالنسب على الغير</translation>
    </message>
    <message>
        <source>Ölenin, nesebini başkası üzerinden kabul ettiği kimsedir; örneğin &quot;Bu, kardeşimdir&quot; dediği, yani babasının oğlu olduğunu ikrar ettiği hâlde babası doğrulamadan ölen kimse. Nesep sabit olmasa da ölen ikrarından dönmemişse ve önceki sınıflardan mirasçı yoksa mirası alır.</source>
        <translation>هو من أقر الميت بنسبه على غيره، كأن يقول: &quot;هذا أخي&quot;، أي ابن أبيه، ثم يموت دون أن يصدقه الأب. فهو وإن لم يثبت نسبه يأخذ التركة إذا لم يرجع الميت عن إقراره ولم يوجد وارث من الأصناف السابقة.</translation>
    </message>
    <message>
        <source>VII. ÜÇTE BİRDEN FAZLASI VASİYET EDİLEN KİMSE</source>
        <translation>سابعًا: الموصى له بأكثر من الثلث</translation>
    </message>
    <message>
        <source>Mirasçısı olmayan kimsenin malının üçte birinden fazlasını, hatta tamamını vasiyet ettiği kişi, önceki sınıflardan kimse yoksa vasiyetin tamamını alır.</source>
        <translation>من أوصى له من لا وارث له بأكثر من ثلث ماله أو بجميعه يأخذ الوصية كلها إذا لم يوجد أحد من الأصناف السابقة.</translation>
    </message>
    <message>
        <source>VIII. BEYTÜLMÂL (DEVLET HAZİNESİ)</source>
        <translation>ثامنًا: بيت المال</translation>
    </message>
    <message>
        <source>Yukarıdakilerden hiçbiri yoksa mal, müslümanların ortak hazinesi olan beytülmâle kalır. Hanefîlere göre beytülmâl bu malı mirasçı olarak değil, sahipsiz kalan malın koruyucusu olarak alır.</source>
        <translation>إذا لم يوجد أحد ممن سبق فالمال لبيت مال المسلمين. وعند الحنفية يأخذه بيت المال لا على أنه وارث، بل على أنه حافظ للمال الضائع.</translation>
    </message>
    <message>
        <source>Zevil erhamın Mirastaki Hakkı Nedir?</source>
        <translation>ما حق ذوي الأرحام في الميراث؟</translation>
    </message>
    <message>
        <source>Zevi&apos;l erham, ölenin Eshabül Varzun ve Asabe dışında kalan akrabalarıdır: kızın çocukları, oğlun kızının çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. Sünen-i Ebû Dâvûd&apos;un Ferâiz kitabında, zevi&apos;l erhamın mirası babında şu rivayetler yer alır:</source>
        <translation>ذوو الأرحام هم أقارب الميت الذين ليسوا أصحاب فروض ولا عصبة: كأولاد البنت وأولاد بنت الابن وأولاد الأخوات وبنات الإخوة وأولاد الإخوة لأم وأبي الأم والعمة والخال والخالة والعم لأم وأولادهم. وفي كتاب الفرائض من سنن أبي داود، في باب ميراث ذوي الأرحام، وردت هذه الروايات:</translation>
    </message>
    <message>
        <source>2899- Mikdâm b. Ma&apos;dîkerib&apos;den (r.a.): Resûlullah (s.a.v.) şöyle buyurdu: &quot;Kim bir yük (ödenecek borç ya da bakıma muhtaç bir aile) bırakırsa o bana aittir (bazen &quot;Allah&apos;a ve Resûlüne aittir&quot; buyurdu); kim de mal bırakırsa o, mirasçılarınındır. Ben mirasçısı olmayanın mirasçısıyım; onun diyetini öder, ona mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; onun diyetini öder, ona mirasçı olur.&quot;</source>
        <translation>٢٨٩٩- عن المقدام بن معديكرب رضي الله عنه قال: قال رسول الله ﷺ: &quot;من ترك عبئًا (دَينًا يُقضى أو عيالًا يحتاجون إلى رعاية) فأمره إليّ (وربما قال: إلى الله ورسوله)، ومن ترك مالًا فهو لورثته. أنا وارث من لا وارث له، أؤدي عنه ديته وأرثه. والخال وارث من لا وارث له، يؤدي عنه ديته ويرثه&quot; (معنى).</translation>
    </message>
    <message>
        <source>2900- Mikdâm&apos;dan (r.a.) başka bir yolla: &quot;Ben velîsi olmayanın velîsiyim; onun malına mirasçı olur, esirini kurtarırım. Dayı da velîsi olmayanın velîsidir; onun malına mirasçı olur, esirini kurtarır.&quot;</source>
        <translation>٢٩٠٠- عن المقدام رضي الله عنه من طريق آخر: &quot;أنا وليّ من لا وليّ له، أرث ماله وأُخلّص أسيره. والخال وليّ من لا وليّ له، يرث ماله ويُخلّص أسيره&quot; (معنى).</translation>
    </message>
    <message>
        <source>2901- Mikdâm&apos;dan (r.a.) bir başka yolla: &quot;Ben mirasçısı olmayanın mirasçısıyım; esirini kurtarır, malına mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; esirini kurtarır, malına mirasçı olur.&quot;</source>
        <translation>٢٩٠١- عن المقدام رضي الله عنه من طريق ثالث: &quot;أنا وارث من لا وارث له، أُخلّص أسيره وأرث ماله. والخال وارث من لا وارث له، يُخلّص أسيره ويرث ماله&quot; (معنى).</translation>
    </message>
    <message>
        <source>2902- Hz. Âişe&apos;den (r.a.): Resûlullah&apos;ın (s.a.v.) azatlı bir kölesi bir hurma ağacından düşüp öldü ve geride bir miktar mal bıraktı; ne çocuğu ne de bir yakını vardı. Resûlullah (s.a.v.): &quot;Mirasını onun köyünden birine verin.&quot; buyurdu.</source>
        <translation>٢٩٠٢- عن عائشة رضي الله عنها: سقط مولًى أعتقه رسول الله ﷺ من نخلة فمات، وترك شيئًا من المال، ولم يكن له ولد ولا قريب. فقال رسول الله ﷺ: &quot;أعطوا ميراثه واحدًا من أهل قريته&quot; (معنى).</translation>
    </message>
    <message>
        <source>2903- Büreyde&apos;den (r.a.): Huzâa kabilesinden bir adam öldü, mirası Resûlullah&apos;a (s.a.v.) getirildi. Resûlullah: &quot;Bir mirasçısını ya da bir akrabasını arayın.&quot; buyurdu. Ne mirasçı ne de akraba bulabildiler. Bunun üzerine: &quot;Mirasını Huzâa&apos;nın en büyüğüne verin.&quot; buyurdu.</source>
        <translation>٢٩٠٣- عن بريدة رضي الله عنه: مات رجل من قبيلة خزاعة، فجيء بميراثه إلى رسول الله ﷺ، فقال: &quot;ابحثوا له عن وارث أو قريب&quot; (معنى). فلم يجدوا وارثًا ولا قريبًا، فقال: &quot;أعطوا ميراثه أكبر رجل في خزاعة&quot; (معنى).</translation>
    </message>
    <message>
        <source>2904- Büreyde&apos;den (r.a.) başka bir yolla aynı olay anlatılır; bu rivayette Resûlullah (s.a.v.) &quot;Huzâa&apos;dan, soyca atalarına en yakın olana bakın ve mirası ona verin.&quot; buyurmuştur.</source>
        <translation>٢٩٠٤- وتُروى الحادثة نفسها عن بريدة رضي الله عنه من طريق آخر، وفيها قال رسول الله ﷺ: &quot;انظروا في خزاعة أقربهم نسبًا إلى أجداده، وأعطوه الميراث&quot; (معنى).</translation>
    </message>
    <message>
        <source>2905- İbn Abbâs&apos;tan (r.a.): Bir adam öldü ve azat ettiği bir kölesinden başka kimse bırakmadı. Resûlullah (s.a.v.): &quot;Onun bir kimsesi var mı?&quot; diye sordu. &quot;Hayır, azat ettiği bir kölesinden başka kimsesi yok.&quot; dediler. Resûlullah da mirasını ona verdi.</source>
        <translation>٢٩٠٥- عن ابن عباس رضي الله عنهما: مات رجل ولم يترك أحدًا إلا عبدًا كان قد أعتقه، فسأل رسول الله ﷺ: &quot;هل له أحد؟&quot; (معنى)، فقالوا: &quot;لا، ليس له أحد إلا عبد أعتقه&quot;، فأعطاه رسول الله ﷺ ميراثه.</translation>
    </message>
    <message>
        <source>AÇIKLAMA</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Sahâbeden Hz. Ömer, Hz. Ali, İbn Mes&apos;ûd, Muâz b. Cebel ve Ebû Ubeyde b. Cerrâh zevi&apos;l erhamın mirasçı olduğu görüşündedir. Hanefî ve Hanbelî mezhepleri de bu görüşü benimser. Delilleri, &quot;Akrabalar, Allah&apos;ın kitabında birbirlerine daha yakındır.&quot; (Enfâl 75; Ahzâb 6) âyeti ile yukarıdaki &quot;Dayı, mirasçısı olmayanın mirasçısıdır.&quot; hadisidir. Bu görüşe göre eşler dışında pay sahibi ve asabe bulunmadığında mal beytülmâle değil, zevi&apos;l erhama verilir; eş varsa onun payından artanı alırlar.</source>
        <translation>ذهب من الصحابة عمر وعلي وابن مسعود ومعاذ بن جبل وأبو عبيدة بن الجراح رضي الله عنهم إلى توريث ذوي الأرحام، وأخذ به الحنفية والحنابلة. ودليلهم الآية: &quot;الأقارب أقرب بعضهم إلى بعض في كتاب الله&quot; (معنى) (الأنفال ٧٥؛ الأحزاب ٦)، والحديث السابق: &quot;الخال وارث من لا وارث له&quot; (معنى). وعلى هذا القول إذا لم يوجد صاحب فرض غير الزوجين ولا عصبة فالمال لذوي الأرحام لا لبيت المال، فإن وُجد أحد الزوجين أخذوا ما بقي بعد فرضه.</translation>
    </message>
    <message>
        <source>Sahâbeden Zeyd b. Sâbit ise zevi&apos;l erhamın mirasçı olmadığını, malın beytülmâle kalacağını söylemiştir. İmam Mâlik ve İmam Şâfiî bu görüşü almışlardır. Ancak sonraki Mâlikî ve Şâfiî âlimleri, beytülmâlin düzenli işlemediği zamanlarda malın zevi&apos;l erhama verileceğine fetva vermişlerdir.</source>
        <translation>وذهب زيد بن ثابت رضي الله عنه إلى أن ذوي الأرحام لا يرثون وأن المال لبيت المال، وأخذ به الإمامان مالك والشافعي. غير أن متأخري المالكية والشافعية أفتوا بتوريث ذوي الأرحام إذا لم ينتظم بيت المال.</translation>
    </message>
    <message>
        <source>Zevi&apos;l erhamın kendi aralarında paylaşımında Hanefîler akrabalık yolunu (ehl-i karâbe) izler: asabede olduğu gibi önce sınıfa, sonra dereceye, sonra akrabalığın kuvvetine bakılır. Hanbelîler ise yerine koyma yolunu (ehl-i tenzîl) izler: her biri, kendisini ölene bağlayan mirasçının yerine konur.</source>
        <translation>وفي قسمة ذوي الأرحام فيما بينهم يسلك الحنفية طريق أهل القرابة: فيُنظر كما في العصبة إلى الصنف ثم الدرجة ثم قوة القرابة. ويسلك الحنابلة طريق أهل التنزيل: فيُنزَّل كل واحد منزلة الوارث الذي يُدلي به إلى الميت.</translation>
    </message>
    <message>
        <source>Aynı sınıf ve derecedeki erkek ve kadınlar arasında İmam Ebû Yûsuf mirasçıların kendi cinsiyetlerine bakar ve erkeğe kadının iki katını verir. İmam Muhammed ise aradaki kuşaklarda cinsiyet değişiyorsa o kuşakların cinsiyetine göre paylaştırır. Hanefî mezhebinde fetva çoğunlukla İmam Muhammed&apos;in görüşüne göredir. Programımızda &quot;Zevi&apos;l Erham&quot; listesinin altından bu iki yoldan biri seçilebilir.</source>
        <translation>وبين الذكور والإناث من صنف واحد ودرجة واحدة ينظر الإمام أبو يوسف إلى أبدان الورثة فيعطي الذكر مثل حظ الأنثيين، وينظر الإمام محمد إلى البطون التي يختلف فيها الجنس فيقسم بحسبها. والفتوى في المذهب الحنفي غالبًا على قول الإمام محمد. ويمكن في برنامجنا اختيار أحد الطريقين أسفل قائمة &quot;ذوو الأرحام&quot;.</translation>
    </message>
    <message>
        <source>• ESHAB&apos;I VARZUN</source>
        <translation>• أصحاب الفروض</translation>
    </message>
    <message>
        <source>• Baba</source>
        <translation>• الأب</translation>
    </message>
    <message>
        <source>• Dede</source>
        <translation>• الجد</translation>
    </message>
    <message>
        <source>• Nine</source>
        <translation>• الجدة</translation>
    </message>
    <message>
        <source>• Anne</source>
        <translation>• الأم</translation>
    </message>
    <message>
        <source>• Koca</source>
        <translation>• الزوج</translation>
    </message>
    <message>
        <source>• Hanım</source>
        <translation>• الزوجة</translation>
    </message>
    <message>
        <source>• Ana Bir Kardeşler</source>
        <translation>• الإخوة لأم</translation>
    </message>
    <message>
        <source>,• AnaBaba Bir Kız Kardeşler</source>
        <translation>• الأخوات الشقيقات</translation>
    </message>
    <message>
        <source>• Baba Bir Kız Kardeşler</source>
        <translation>• الأخوات لأب</translation>
    </message>
    <message>
        <source>• Kız</source>
        <translation>• البنت</translation>
    </message>
    <message>
        <source>• Oğlun Kızı</source>
        <translation>• بنت الابن</translation>
    </message>
    <message>
        <source>A          --&gt; ANA BİR</source>
        <translation>لأم          --&gt; من الأم فقط</translation>
    </message>
    <message>
        <source>AB        --&gt; ANA BABA BİR</source>
        <translation>ش        --&gt; شقيق (من الأب والأم)</translation>
    </message>
    <message>
        <source>B           --&gt; BABA BİR</source>
        <translation>لأب           --&gt; من الأب فقط</translation>
    </message>
    <message>
        <source>EF         --&gt; ESHABÜL VARZUN</source>
        <translation>ف         --&gt; أصحاب الفروض</translation>
    </message>
    <message>
        <source>ASA      --&gt; ASABE</source>
        <translation>ع      --&gt; العصبة</translation>
    </message>
    <message>
        <source>RED      --&gt; REDDİYE</source>
        <translation>رد      --&gt; الرد</translation>
    </message>
    <message>
        <source>ZE         --&gt; ZEVİL ERHAM</source>
        <translation>ذ         --&gt; ذوو الأرحام</translation>
    </message>
    <message>
        <source>TH         --&gt; TOPLAM HİSSE</source>
        <translation>م         --&gt; مجموع النصيب</translation>
    </message>
    <message>
        <source>PAYDA --&gt; PAYDA</source>
        <translation>المقام --&gt; المقام</translation>
    </message>
    <message>
        <source>MÜS      --&gt; MÜSLÜMAN MI?</source>
        <translation>مسلم      --&gt; مسلم؟</translation>
    </message>
    <message>
        <source>ÖS         --&gt; ÖLÜME SEBEP Mİ?</source>
        <translation>قاتل         --&gt; تسبب في الوفاة؟</translation>
    </message>
    <message>
        <source>EA         --&gt; EVLATLIK ALINDI MI?</source>
        <translation>متبنى         --&gt; متبنًّى؟</translation>
    </message>
    <message>
        <source>EV         --&gt; EVLATLIK VERİLDİ Mİ?</source>
        <translation>مُعطى         --&gt; أُعطي للتبني؟</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>TÜRKİYE</source>
        <translation>تركيا</translation>
    </message>
    <message>
        <source>Teknik Destek için</source>
        <translation>للدعم الفني</translation>
    </message>
    <message>
        <source>- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır.</source>
        <translation>- أُعدّ برنامجنا بالاستفادة من علم أساتذتنا الأفاضل.</translation>
    </message>
    <message>
        <source>Ferâiz Dersleri</source>
        <translation>دروس الفرائض</translation>
    </message>
    <message>
        <source>Fıkıh Öğretmeni</source>
        <translation>مدرس الفقه</translation>
    </message>
    <message>
        <source>Kurum Yönetimi</source>
        <translation>إدارة المؤسسة</translation>
    </message>
    <message>
        <source>Müdür Vekili</source>
        <translation>نائب المدير</translation>
    </message>
    <message>
        <source>Video Dersleri</source>
        <translation>دروس مرئية</translation>
    </message>
    <message>
        <source>Din Kültürü Öğretmeni</source>
        <translation>مدرس الثقافة الدينية</translation>
    </message>
    <message>
        <source>İzlemek istediğiniz ders için aşağıdan seçim yapınız.</source>
        <translation>اختر من القائمة أدناه الدرس الذي تريد مشاهدته.</translation>
    </message>
    <message>
        <source>Program ile alakalı her türlü şikayet ve önerilerinizi bize iletebilirsiniz.</source>
        <translation>يمكنكم إرسال أي شكوى أو اقتراح يتعلق بالبرنامج إلينا.</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ</source>
        <translation>قسمة التركة وفق الشريعة الإسلامية</translation>
    </message>
    <message>
        <source>Yazdırılamadı.</source>
        <translation>تعذّرت الطباعة.</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>NO</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>VARİS TİPİ</source>
        <translation>الوارث</translation>
    </message>
    <message>
        <source>EF</source>
        <translation>فرض</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>عصبة</translation>
    </message>
    <message>
        <source>RD</source>
        <translation>رد</translation>
    </message>
    <message>
        <source>ZE</source>
        <translation>رحم</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>السهام</translation>
    </message>
    <message>
        <source>PAYDA</source>
        <translation>المقام</translation>
    </message>
    <message>
        <source>YÜZDE %</source>
        <translation>النسبة %</translation>
    </message>
    <message>
        <source>HİSSE</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>MÜS</source>
        <translation>مسلم</translation>
    </message>
    <message>
        <source>ÖS</source>
        <translation>قاتل</translation>
    </message>
    <message>
        <source>EA</source>
        <translation>متبنًّى</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>مُعطًى للتبني</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>المجموع</translation>
    </message>
</context>
<context>
    <name>ResultReport</name>
    <message>
        <source>Adı Soyadı</source>
        <translation>الاسم واللقب</translation>
    </message>
    <message>
        <source>TC Kimlik No</source>
        <translation>رقم الهوية التركية</translation>
    </message>
    <message>
        <source>Anne-Baba Adı</source>
        <translation>اسم الأبوين</translation>
    </message>
    <message>
        <source>Doğum Tarihi</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Ölüm Tarihi</source>
        <translation>تاريخ الوفاة</translation>
    </message>
    <message>
        <source>Ölüm Saati</source>
        <translation>ساعة الوفاة</translation>
    </message>
    <message>
        <source>    (Oran :%1/%2)  (Yüzde :%3)   (Hisse :%4)</source>
        <translation>    (النسبة: %1/%2)  (المئوية: %3)   (المبلغ: %4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>İSLAM MİRAS HUKUKU - VARZUN  Programı ver %1</source>
        <translation>علم الفرائض - برنامج فارزون  الإصدار %1</translation>
    </message>
    <message>
        <source>VARZUN PROGRAMI Ver %1</source>
        <translation>برنامج فارزون الإصدار %1</translation>
    </message>
    <message>
        <source>Ana Sayfa</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Miras Hukuku</source>
        <translation>علم الفرائض</translation>
    </message>
    <message>
        <source>Eshab-ı Varzun</source>
        <translation>أصحاب الفروض</translation>
    </message>
    <message>
        <source>Asabe</source>
        <translation>العصبة</translation>
    </message>
    <message>
        <source>Zevi&apos;l Erham</source>
        <translation>ذوو الأرحام</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <source>Lügatçe</source>
        <translation>المصطلحات</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Programı Sıfırla</source>
        <translation>إعادة ضبط البرنامج</translation>
    </message>
    <message>
        <source>Son Güncelleme Tarihi</source>
        <translation>تاريخ آخر تحديث</translation>
    </message>
    <message>
        <source>Hisse Hesaplama</source>
        <translation>حساب الأنصبة</translation>
    </message>
    <message>
        <source>Direkt Hesaplama</source>
        <translation>الحساب المباشر</translation>
    </message>
    <message>
        <source>Adım Adım Hesaplama</source>
        <translation>الحساب خطوة بخطوة</translation>
    </message>
    <message>
        <source>Hakkımızda</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>Programımızı internet sitemizden indirebilirsiniz.</source>
        <translation>يمكنكم تنزيل البرنامج من موقعنا على الإنترنت.</translation>
    </message>
    <message>
        <source>Miras bölüşümü dahil programla alakalı görüş</source>
        <translation>لآرائكم واقتراحاتكم حول البرنامج،</translation>
    </message>
    <message>
        <source>ve önerileriniz için bize ulaşabilirsiniz.</source>
        <translation>بما في ذلك قسمة التركات، يمكنكم التواصل معنا.</translation>
    </message>
    <message>
        <source>Müdür Vekili</source>
        <translation>نائب المدير</translation>
    </message>
    <message>
        <source>İzlemek istediğiniz ders için aşağıdan seçim yapınız.</source>
        <translation>اختر من القائمة أدناه الدرس الذي تريد مشاهدته.</translation>
    </message>
    <message>
        <source>Terekenin tamamı :</source>
        <translation>التركة كاملة :</translation>
    </message>
    <message>
        <source>Adım Adım Seç</source>
        <translation>اختيار خطوة بخطوة</translation>
    </message>
    <message>
        <source>Ölenin, hayatta olan yakınlarını çift tıklayınız.</source>
        <translation>انقر نقرًا مزدوجًا على أقارب المتوفى الأحياء.</translation>
    </message>
    <message>
        <source>Eshabül Varzun - Asabe</source>
        <translation>أصحاب الفروض - العصبة</translation>
    </message>
    <message>
        <source>İmam Muhammed</source>
        <translation>الإمام محمد</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf</source>
        <translation>الإمام أبو يوسف</translation>
    </message>
    <message>
        <source>Eshabül Varzun</source>
        <translation>أصحاب الفروض</translation>
    </message>
    <message>
        <source>Hisse Hesapla</source>
        <translation>حساب الأنصبة</translation>
    </message>
    <message>
        <source>İslam Miras Hukuku</source>
        <translation>علم الفرائض</translation>
    </message>
    <message>
        <source>Adım Adım</source>
        <translation>خطوة بخطوة</translation>
    </message>
    <message>
        <source>Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın.</source>
        <translation>انقر نقرًا مزدوجًا على السجل الذي تريد تعديله.</translation>
    </message>
    <message>
        <source>Devam &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <source>Seçim</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Müslüman mı?</source>
        <translation>مسلم؟</translation>
    </message>
    <message>
        <source>Ölüme Sebep mi?</source>
        <translation>تسبب في الوفاة؟</translation>
    </message>
    <message>
        <source>Evlatlık Alındı mı?</source>
        <translation>متبنًّى؟</translation>
    </message>
    <message>
        <source>Evlatlık Verildi mı?</source>
        <translation>أُعطي للتبني؟</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Adım Adım Seçim</source>
        <translation>اختيار خطوة بخطوة</translation>
    </message>
    <message>
        <source>Lütfen Seçim Yapınız.</source>
        <translation>يرجى الاختيار.</translation>
    </message>
    <message>
        <source>Ölen Kişi Erkek</source>
        <translation>المتوفى رجل</translation>
    </message>
    <message>
        <source>Ölen Kişi Kadın</source>
        <translation>المتوفى امرأة</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>09.08.2016 - Salı<byte value="xd"/>- Adım Adım kısmına Erkek Kardeş Oğulları hatası giderildi.</source>
        <translation>09.08.2016 - الثلاثاء<byte value="xd"/>- أُصلح خطأ أبناء الإخوة في قسم الحساب خطوة بخطوة.</translation>
    </message>
    <message>
        <source>- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır.</source>
        <translation>- أُعدّ برنامجنا بالاستفادة من علم أساتذتنا الأفاضل.</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>Sıfıra bölme.</source>
        <translation>قسمة على صفر.</translation>
    </message>
    <message>
        <source>Bu terekenin tutarları hesaplanamayacak kadar büyüyor.</source>
        <translation>تكبر مبالغ هذه التركة إلى حد يتعذر معه الحساب.</translation>
    </message>
    <message>
        <source>64 bitlik tutar sınırı aşıldı: %1</source>
        <translation>تجاوز حد المبالغ ذات 64 بت: %1</translation>
    </message>
    <message>
        <source>Tutarlar toplamı tutmuyor.</source>
        <translation>مجموع المبالغ غير مطابق.</translation>
    </message>
    <message>
        <source>Eksik birim: %1, parça: %2</source>
        <translation>الوحدات الناقصة: %1، الأجزاء: %2</translation>
    </message>
    <message>
        <source>Eksik birim: %1</source>
        <translation>الوحدات الناقصة: %1</translation>
    </message>
    <message>
        <source>Vasiyet oranı 0 ile 1 arasında bir kesir olmalı (&quot;1/3&quot; gibi): %1</source>
        <translation>يجب أن تكون نسبة الوصية كسرًا بين 0 و1 (مثل &quot;1/3&quot;): %1</translation>
    </message>
    <message>
        <source>Vasiyet oranının payı ve paydası en çok %1 basamaklı olabilir: %2</source>
        <translation>يمكن أن يتكون بسط نسبة الوصية ومقامها من %1 خانة على الأكثر: %2</translation>
    </message>
    <message>
        <source>Terekenin tamamı</source>
        <translation>التركة كاملة</translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri</source>
        <translation>مؤن التجهيز والتكفين</translation>
    </message>
    <message>
        <source>Borç</source>
        <translation>دين</translation>
    </message>
    <message>
        <source>Vasiyet</source>
        <translation>وصية</translation>
    </message>
    <message>
        <source>Önceki terekelerden alınan tutar eksi olamaz.</source>
        <translation>لا يمكن أن يكون المبلغ المأخوذ من تركات سابقة سالبًا.</translation>
    </message>
    <message>
        <source>Vasiyet edilen mirasçı listede yok: %1</source>
        <translation>الوارث الموصى له غير موجود في القائمة: %1</translation>
    </message>
</context>
<context>
    <name>SettlementPanel</name>
    <message>
        <source>1. Muris</source>
        <translation>المورِّث 1</translation>
    </message>
    <message>
        <source>Terekesi gösterilen bölüm</source>
        <translation>القسمة المعروضة تركتها</translation>
    </message>
    <message>
        <source>&amp;Teçhiz ve tekfin giderleri :</source>
        <translation>&amp;نفقات التجهيز والتكفين:</translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri</source>
        <translation>نفقات التجهيز والتكفين</translation>
    </message>
    <message>
        <source>&amp;Borçlar (ödenmemiş mehir de murisin borcudur) :</source>
        <translation>ال&amp;ديون (المهر غير المدفوع دينٌ على المتوفى أيضًا):</translation>
    </message>
    <message>
        <source>Borçlar</source>
        <translation>الديون</translation>
    </message>
    <message>
        <source>Borç &amp;Ekle...</source>
        <translation>إ&amp;ضافة دين...</translation>
    </message>
    <message>
        <source>Borcu &amp;Sil</source>
        <translation>&amp;حذف الدين</translation>
    </message>
    <message>
        <source>&amp;Vasiyetler :</source>
        <translation>ال&amp;وصايا:</translation>
    </message>
    <message>
        <source>Vasiyetler</source>
        <translation>الوصايا</translation>
    </message>
    <message>
        <source>Vasiyet Ek&amp;le...</source>
        <translation>إضافة و&amp;صية...</translation>
    </message>
    <message>
        <source>Vasiyeti S&amp;il</source>
        <translation>حذف الوصي&amp;ة</translation>
    </message>
    <message>
        <source>Üçte biri aşan vasiyetler üçte biri paylaşırken :</source>
        <translation>عند اقتسام الوصايا الزائدة على الثلث للثلث:</translation>
    </message>
    <message>
        <source>İmam Ebu &amp;Hanife</source>
        <translation>الإمام أبو حني&amp;فة</translation>
    </message>
    <message>
        <source>İmam Ebu Hanife</source>
        <translation>الإمام أبو حنيفة</translation>
    </message>
    <message>
        <source>İma&amp;meyn (Ebu Yusuf ve Muhammed)</source>
        <translation>&amp;الصاحبان (أبو يوسف ومحمد)</translation>
    </message>
    <message>
        <source>İmameyn</source>
        <translation>الصاحبان</translation>
    </message>
    <message>
        <source>Üçte biri aşan kısma ve mirasçıya vasiyete i&amp;zin verenler :</source>
        <translation>الورثة الذين أ&amp;ذنوا بما زاد على الثلث وبالوصية لوارث:</translation>
    </message>
    <message>
        <source>İzin veren mirasçılar</source>
        <translation>الورثة الآذنون</translation>
    </message>
    <message>
        <source>hiçbiri</source>
        <translation>لا أحد</translation>
    </message>
    <message>
        <source>hepsi</source>
        <translation>الجميع</translation>
    </message>
    <message>
        <source>seçilenler</source>
        <translation>المختارون</translation>
    </message>
    <message>
        <source>İzin veren mirasçılar listesi</source>
        <translation>قائمة الورثة الآذنين</translation>
    </message>
</context>
<context>
    <name>SettlementTexts</name>
    <message>
        <source>Alacaklı %1</source>
        <translation>الدائن %1</translation>
    </message>
    <message>
        <source>(adsız)</source>
        <translation>(بلا اسم)</translation>
    </message>
    <message>
        <source>Terekenin tamamı</source>
        <translation>التركة كاملة</translation>
    </message>
    <message>
        <source>  (Kendi malı %1, önceki terekelerden aldığı %2.)</source>
        <translation>  (ماله الخاص %1، وما ورثه من تركات سابقة %2.)</translation>
    </message>
    <message>
        <source>- Teçhiz ve tekfin giderleri</source>
        <translation>- مؤن التجهيز والتكفين</translation>
    </message>
    <message>
        <source>  (Giderlerin %1 tutarındaki kısmını tereke karşılamıyor; murisin nafakası kime düşüyorsa ona aittir.)</source>
        <translation>  (لا تفي التركة بمبلغ %1 من المؤن؛ وهو على من كانت تجب عليه نفقة المتوفى.)</translation>
    </message>
    <message>
        <source>- Borçlar</source>
        <translation>- الديون</translation>
    </message>
    <message>
        <source>  Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz. Alacaklılar kalanı alacakları oranında paylaşır:</source>
        <translation>  الديون تستغرق التركة؛ فلا يبقى للورثة شيء. ويقتسم الدائنون الباقي بنسبة ديونهم:</translation>
    </message>
    <message>
        <source>    %1: alacağı %2, ödenen %3</source>
        <translation>    %1: دينه %2، المدفوع %3</translation>
    </message>
    <message>
        <source>= Kalan</source>
        <translation>= الباقي</translation>
    </message>
    <message>
        <source>Üçte bir sınırı</source>
        <translation>حد الثلث</translation>
    </message>
    <message>
        <source>    Vasiyet %1 (%2): istenen %3, ödenen %4</source>
        <translation>    الوصية %1 (%2): المطلوب %3، المدفوع %4</translation>
    </message>
    <message>
        <source> (üçte bire indirildi)</source>
        <translation> (رُدّت إلى الثلث)</translation>
    </message>
    <message>
        <source> (mirasçıya vasiyet; mirasçıların izni kadar)</source>
        <translation> (وصية لوارث؛ بقدر إجازة الورثة)</translation>
    </message>
    <message>
        <source> (vasiyetler kalanı aştığından oranla indirildi)</source>
        <translation> (خُفّضت بالنسبة لزيادة الوصايا على الباقي)</translation>
    </message>
    <message>
        <source>- Vasiyetler</source>
        <translation>- الوصايا</translation>
    </message>
    <message>
        <source>= Mirasçılara kalan</source>
        <translation>= الباقي للورثة</translation>
    </message>
    <message>
        <source>  Mirasçı olmadığından %1 tutarındaki kalan Beytülmal&apos;e (Hazine&apos;ye) kalır.</source>
        <translation>  لعدم وجود وارث يذهب الباقي وقدره %1 إلى بيت المال.</translation>
    </message>
    <message>
        <source>Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz.</source>
        <translation>الديون تستغرق التركة؛ فلا يبقى للورثة شيء.</translation>
    </message>
    <message>
        <source>Mirasçı olmadığından %1 tutarındaki kalan Beytülmal&apos;e (Hazine&apos;ye) kalır.</source>
        <translation>لعدم وجود وارث يذهب الباقي وقدره %1 إلى بيت المال.</translation>
    </message>
    <message>
        <source>Üçte biri aşan vasiyet ve mirasçıya vasiyet, yalnız izin veren mirasçıların (%1) paylarından ödendi.</source>
        <translation>دُفعت الوصية الزائدة على الثلث والوصية للوارث من أنصبة الورثة المجيزين فقط (%1).</translation>
    </message>
    <message>
        <source>Üçte biri aşan vasiyet ve mirasçıya vasiyet, bütün mirasçıların izniyle ödendi.</source>
        <translation>دُفعت الوصية الزائدة على الثلث والوصية للوارث بإجازة جميع الورثة.</translation>
    </message>
    <message>
        <source>Yuvarlama: %1. satıra (%2) 1 kuruş eklendi.</source>
        <translation>التقريب: أُضيف قرش واحد إلى السطر %1 (%2).</translation>
    </message>
    <message>
        <source>- İzin verdiği vasiyetin kendi payına düşen kısmı, bu mirasçının tutarından ödendi.</source>
        <translation>- دُفع من مبلغ هذا الوارث ما يخص نصيبه من الوصية التي أجازها.</translation>
    </message>
    <message>
        <source>- Tutarlar kuruşa yuvarlanırken toplamın tutması için bu mirasçının tutarına 1 kuruş eklendi.</source>
        <translation>- عند تقريب المبالغ إلى القرش أُضيف قرش واحد إلى مبلغ هذا الوارث ليطابق المجموع.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Varzun programı bu veri klasörüyle zaten açık, ancak açık olan programa ulaşılamadı.

Açık olan Varzun penceresini kullanın ya da onu kapatıp programı yeniden başlatın. Bu ikinci program verilere dokunmadan kapanıyor.</source>
        <translation>برنامج فارزون مفتوح من قبل بمجلد البيانات هذا، لكن تعذّر الوصول إلى البرنامج المفتوح.

استخدم نافذة فارزون المفتوحة، أو أغلقها وأعد تشغيل البرنامج. هذا البرنامج الثاني يُغلق دون أن يمسّ البيانات.</translation>
    </message>
</context>
<context>
    <name>StepPrompt</name>
    <message>
        <source>Bilinmeyen varis türü: %1</source>
        <translation>نوع وارث غير معروف: %1</translation>
    </message>
    <message>
        <source>%1 sayısını giriniz.</source>
        <translation>أدخل عدد: %1.</translation>
    </message>
</context>
<context>
    <name>StepRules</name>
    <message>
        <source>4 ten fazla Hanımı olamaz.</source>
        <translation>لا يمكن أن يكون له أكثر من ٤ زوجات.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>VARİS TİPİ</source>
        <translation>نوع الوارث</translation>
    </message>
    <message>
        <source>MÜS</source>
        <translation>مسلم</translation>
    </message>
    <message>
        <source>ÖS</source>
        <translation>قاتل</translation>
    </message>
    <message>
        <source>EA</source>
        <translation>متبنى</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>مُتبنًّى عنه</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Dosya bir SQLite veritabanı başlığıyla başlamıyor (ilk baytlar: %1).</source>
        <translation>لا يبدأ الملف بترويسة قاعدة بيانات SQLite (البايتات الأولى: %1).</translation>
    </message>
    <message>
        <source>Dosya boyutu: 0 bayt</source>
        <translation>حجم الملف: 0 بايت</translation>
    </message>
    <message>
        <source>application_id: %1 (bu programınki %2)</source>
        <translation>application_id: %1 (الخاص بهذا البرنامج %2)</translation>
    </message>
    <message>
        <source>Veritabanı dosyası şu anda başka bir program tarafından kullanılıyor:
%1

Dosyayı bir yedekleme ya da eşitleme programı tutuyor olabilir. O program işini bitirdiğinde ya da kapatıldığında işlemi yeniden deneyin; girdiğiniz bilgiler kaybolmadı.</source>
        <translation>ملف قاعدة البيانات مستخدم الآن من برنامج آخر:
%1

قد يكون برنامج نسخ احتياطي أو مزامنة ممسكًا به. أعد المحاولة بعد انتهاء ذلك البرنامج أو إغلاقه؛ فما أدخلته لم يضع.</translation>
    </message>
    <message>
        <source>Boş bir veritabanıyla başlamak için Ayarlar menüsünden &quot;Programı Sıfırla&quot; komutunu seçin: bu dosya silinmez, yanında &quot;Varzun4.mdb.bozuk-TARİH&quot; adıyla saklanır.</source>
        <translation>للبدء بقاعدة بيانات فارغة اختر أمر &quot;إعادة ضبط البرنامج&quot; من قائمة الإعدادات: لا يُحذف هذا الملف بل يُحفظ بجانبه باسم &quot;Varzun4.mdb.bozuk-&lt;التاريخ&gt;&quot;.</translation>
    </message>
    <message>
        <source>Dosyanın ve bulunduğu klasörün izinlerini düzeltip programı yeniden başlatın.</source>
        <translation>صحّح أذونات الملف والمجلد الذي يحتويه ثم أعد تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>Dosya boş (0 bayt); içinde programın verileri yok.</source>
        <translation>الملف فارغ (0 بايت)؛ لا يحتوي على بيانات البرنامج.</translation>
    </message>
    <message>
        <source>Dosya bozuk ya da bir veritabanı dosyası değil.</source>
        <translation>الملف تالف أو ليس ملف قاعدة بيانات.</translation>
    </message>
    <message>
        <source>Dosya bu programın veritabanı değil; başka bir programa ait olabilir.</source>
        <translation>الملف ليس قاعدة بيانات هذا البرنامج؛ قد يكون لبرنامج آخر.</translation>
    </message>
    <message>
        <source>Dosya bu programın veritabanı, ancak bozuk: tablolarında eksik ya da okunamayan yerler var.</source>
        <translation>الملف قاعدة بيانات هذا البرنامج لكنه تالف: في جداوله أجزاء ناقصة أو غير مقروءة.</translation>
    </message>
    <message>
        <source>Dosya bu programın veritabanı, ancak başka bir programla değiştirilmiş: içinde programın yazmadığı görünümler, tetikleyiciler, dizinler, tablolar ya da sütunlar var. Güvenli olmadığı için açılmadı.</source>
        <translation>الملف قاعدة بيانات هذا البرنامج لكن برنامجًا آخر غيّره: فيه عروض أو مشغلات أو فهارس أو جداول أو أعمدة لم يكتبها البرنامج. ولم يُفتح لأن ذلك غير آمن.</translation>
    </message>
    <message>
        <source>Dosya okunamıyor: okuma izni yok.</source>
        <translation>تتعذر قراءة الملف: لا يوجد إذن بالقراءة.</translation>
    </message>
    <message>
        <source>Dosya salt okunur: program içine yazamıyor.</source>
        <translation>الملف للقراءة فقط: لا يستطيع البرنامج الكتابة فيه.</translation>
    </message>
    <message>
        <source>Dosya oluşturulamadı: veri klasörüne yazılamıyor ya da diskte yer yok.</source>
        <translation>تعذّر إنشاء الملف: لا يمكن الكتابة في مجلد البيانات أو القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Veri klasörünün izinlerini ve diskteki boş yeri denetleyip programı yeniden başlatın.</source>
        <translation>تحقق من أذونات مجلد البيانات ومن المساحة الفارغة على القرص ثم أعد تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>Dosya şu anda başka bir program tarafından kullanılıyor.</source>
        <translation>الملف مستخدم الآن من برنامج آخر.</translation>
    </message>
    <message>
        <source>Dosyayı kullanan programı kapatıp bu programı yeniden başlatın.</source>
        <translation>أغلق البرنامج الذي يستخدم الملف ثم أعد تشغيل هذا البرنامج.</translation>
    </message>
    <message>
        <source>Veritabanı dosyası kullanılamıyor:
%1

%2

%3

Sorun giderilene kadar hesaplama komutları kapalıdır.</source>
        <translation>لا يمكن استخدام ملف قاعدة البيانات:
%1

%2

%3

أوامر الحساب معطلة حتى تُحل المشكلة.</translation>
    </message>
    <message>
        <source>Veri klasörü oluşturulamadı: %1</source>
        <translation>تعذّر إنشاء مجلد البيانات: %1</translation>
    </message>
    <message>
        <source>Bu adda bir dosya var, klasör değil.</source>
        <translation>يوجد ملف بهذا الاسم وليس مجلدًا.</translation>
    </message>
    <message>
        <source>Klasör oluşturma izni yok ya da üst klasöre yazılamıyor.</source>
        <translation>لا يوجد إذن بإنشاء المجلد أو لا يمكن الكتابة في المجلد الأعلى.</translation>
    </message>
    <message>
        <source>Veritabanı işlemi yapılamadı.</source>
        <translation>تعذّر تنفيذ عملية قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Veritabanı bağlantısı açık değil.</source>
        <translation>الاتصال بقاعدة البيانات غير مفتوح.</translation>
    </message>
    <message>
        <source>Sütun bulunamadı: %1
SQL: %2</source>
        <translation>لم يُعثر على العمود: %1
SQL: %2</translation>
    </message>
    <message>
        <source>Veritabanındaki bir değer sayı değil.</source>
        <translation>قيمة في قاعدة البيانات ليست عددًا.</translation>
    </message>
    <message>
        <source>Sütun %1: &quot;%2&quot;
SQL: %3</source>
        <translation>العمود %1: &quot;%2&quot;
SQL: %3</translation>
    </message>
    <message>
        <source>Geçerli satır yok: %1
SQL: %2</source>
        <translation>لا يوجد سطر حالي: %1
SQL: %2</translation>
    </message>
    <message>
        <source>Tablo bulunamadı: %1</source>
        <translation>لم يُعثر على الجدول: %1</translation>
    </message>
    <message>
        <source>Bu klasöre yazma izniniz yok.</source>
        <translation>ليس لديك إذن بالكتابة في هذا المجلد.</translation>
    </message>
    <message>
        <source>Disk salt okunur.</source>
        <translation>القرص للقراءة فقط.</translation>
    </message>
    <message>
        <source>Diskte yer kalmadı.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Bu ad bir klasörün adı.</source>
        <translation>هذا الاسم اسم مجلد.</translation>
    </message>
    <message>
        <source>Klasör bulunamadı.</source>
        <translation>لم يُعثر على المجلد.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>görünüm</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>tetikleyici</source>
        <translation>مشغّل</translation>
    </message>
    <message>
        <source>dizin</source>
        <translation>فهرس</translation>
    </message>
    <message>
        <source>tablo</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>%1.%2: fazladan sütun</source>
        <translation>%1.%2: عمود زائد</translation>
    </message>
    <message>
        <source>%1.%2: sütunun tanımı farklı (%3 %4)</source>
        <translation>%1.%2: تعريف العمود مختلف (%3 %4)</translation>
    </message>
    <message>
        <source>hesaplanan</source>
        <translation>محسوب</translation>
    </message>
    <message>
        <source>%1: sütunların sırası farklı</source>
        <translation>%1: ترتيب الأعمدة مختلف</translation>
    </message>
    <message>
        <source>Eksik tablolar: </source>
        <translation>جداول ناقصة: </translation>
    </message>
    <message>
        <source>Eksik sütunlar: </source>
        <translation>أعمدة ناقصة: </translation>
    </message>
    <message>
        <source>Programın yazmadığı nesneler: </source>
        <translation>عناصر لم يكتبها البرنامج: </translation>
    </message>
    <message>
        <source>Dosyada programın yazdığından çok daha fazla nesne var.</source>
        <translation>في الملف عناصر أكثر بكثير مما يكتبه البرنامج.</translation>
    </message>
    <message>
        <source>Farklı tablolar: </source>
        <translation>جداول مختلفة: </translation>
    </message>
    <message>
        <source>dizin </source>
        <translation>فهرس </translation>
    </message>
    <message>
        <source>Bellekte veritabanı açılamadı.</source>
        <translation>تعذّر فتح قاعدة بيانات في الذاكرة.</translation>
    </message>
    <message>
        <source>Veritabanı işlemi başlatılamadı.</source>
        <translation>تعذّر بدء عملية قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Veritabanı değişiklikleri kaydedilemedi.</source>
        <translation>تعذّر حفظ تغييرات قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Yeni varis eklenemiyor: varislere verilen kimlik numaraları en büyük değere (2.147.483.647) ulaştı. &quot;Programı Sıfırla&quot; komutu veritabanını boşaltır ve numaraları yeniden 1&apos;den başlatır.</source>
        <translation>لا يمكن إضافة وارث جديد: بلغت أرقام التعريف المعطاة للورثة أكبر قيمة (2,147,483,647). أمر &quot;إعادة ضبط البرنامج&quot; يفرغ قاعدة البيانات ويبدأ الترقيم من 1 من جديد.</translation>
    </message>
</context>
<context>
    <name>StyleFile</name>
    <message>
        <source>Görünüm dosyası okunamadı: %1</source>
        <translation>تعذّرت قراءة ملف المظهر: %1</translation>
    </message>
    <message>
        <source>Görünüm dosyasına yazılamadı: %1</source>
        <translation>تعذّرت الكتابة في ملف المظهر: %1</translation>
    </message>
</context>
<context>
    <name>SuppositionChoicesPanel</name>
    <message>
        <source>Bir çocuk (İmam Ebu Yusuf; fetva)</source>
        <translation>ولد واحد (الإمام أبو يوسف؛ وعليه الفتوى)</translation>
    </message>
    <message>
        <source>İki çocuk</source>
        <translation>ولدان</translation>
    </message>
    <message>
        <source>Üç çocuk</source>
        <translation>ثلاثة أولاد</translation>
    </message>
    <message>
        <source>Dört çocuk (İmam Ebu Hanife, İbnü&apos;l-Mübarek rivayeti)</source>
        <translation>أربعة أولاد (الإمام أبو حنيفة، رواية ابن المبارك)</translation>
    </message>
    <message>
        <source>Cenin için ayrılacak çocuk sayısı</source>
        <translation>عدد الأولاد الذي يُوقف له للحمل</translation>
    </message>
    <message>
        <source>İmam Ebu Hanife (fetva)</source>
        <translation>الإمام أبو حنيفة (وعليه الفتوى)</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf</source>
        <translation>الإمام أبو يوسف</translation>
    </message>
    <message>
        <source>İmam Muhammed</source>
        <translation>الإمام محمد</translation>
    </message>
    <message>
        <source>Hünsanın payında görüş</source>
        <translation>الرأي في نصيب الخنثى</translation>
    </message>
    <message>
        <source>&amp;Cenin için ayrılan:</source>
        <translation>الموقوف لل&amp;حمل:</translation>
    </message>
    <message>
        <source>&amp;Hünsa için görüş:</source>
        <translation>ال&amp;رأي في الخنثى:</translation>
    </message>
</context>
<context>
    <name>SuppositionReport</name>
    <message>
        <source>Şimdi verilecek paylar</source>
        <translation>الأنصبة التي تُعطى الآن</translation>
    </message>
    <message>
        <source>Kesin taksim</source>
        <translation>القسمة النهائية</translation>
    </message>
    <message>
        <source> (doğan)</source>
        <translation> (المولود)</translation>
    </message>
    <message>
        <source>Ayrılan (sonuç belli olana kadar bekletilir)</source>
        <translation>الموقوف (إلى أن تتبيّن النتيجة)</translation>
    </message>
    <message>
        <source> (cenin)</source>
        <translation> (الحمل)</translation>
    </message>
    <message>
        <source>Sonucun getirdiği farklar</source>
        <translation>الفروق التي جاءت بها النتيجة</translation>
    </message>
    <message>
        <source>HENÜZ BİLİNMEYEN MİRASÇILAR: VARSAYIMLAR</source>
        <translation>ورثة لم يتبيّن حالهم بعد: التقديرات</translation>
    </message>
</context>
<context>
    <name>SuppositionTexts</name>
    <message>
        <source>cenin erkek ise</source>
        <translation>إن كان الحمل ذكرًا</translation>
    </message>
    <message>
        <source>cenin %1 erkek ise</source>
        <translation>إن كان الحمل %1 ذكور</translation>
    </message>
    <message>
        <source>cenin kız ise</source>
        <translation>إن كان الحمل أنثى</translation>
    </message>
    <message>
        <source>cenin %1 kız ise</source>
        <translation>إن كان الحمل %1 إناث</translation>
    </message>
    <message>
        <source>cenin bir çocuk ise</source>
        <translation>إن كان الحمل ولدًا واحدًا</translation>
    </message>
    <message>
        <source>cenin %1 çocuk ise</source>
        <translation>إن كان الحمل %1 أولاد</translation>
    </message>
    <message>
        <source>%1 hayatta ise</source>
        <translation>إن كان %1 حيًّا</translation>
    </message>
    <message>
        <source>%1 ölmüş ise</source>
        <translation>إن كان %1 ميتًا</translation>
    </message>
    <message>
        <source>%1 erkek sayılırsa</source>
        <translation>إن عُدّ %1 ذكرًا</translation>
    </message>
    <message>
        <source>%1 kadın sayılırsa</source>
        <translation>إن عُدّ %1 أنثى</translation>
    </message>
    <message>
        <source>Taksim</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>%1 her varsayımda %2 alır; bu pay şimdi verilir.</source>
        <translation>يأخذ %1 %2 في كل تقدير؛ فيُعطى هذا النصيب الآن.</translation>
    </message>
    <message>
        <source>%1 hiçbir varsayımda pay almaz.</source>
        <translation>لا يأخذ %1 شيئًا في أي تقدير.</translation>
    </message>
    <message>
        <source>%1, %2 mirastan pay almaz; bu yüzden şimdi ona bir şey verilmez, alabileceği pay ayrılır.</source>
        <translation>لا يأخذ %1 شيئًا %2؛ لذلك لا يُعطى الآن شيئًا ويُوقف النصيب الذي قد يستحقه.</translation>
    </message>
    <message>
        <source>%1: %2 alır; şimdi bunların en azı olan %3 verilir, fazlası ayrılır.</source>
        <translation>%1: يأخذ %2؛ يُعطى الآن أقلها وهو %3 ويُوقف الباقي.</translation>
    </message>
    <message>
        <source>%1 kayıptır: hayatta ise %2 alır, ölmüş ise mirasçı değildir. Payı, dönünceye ya da ölümüne hükmedilinceye kadar ayrılır.</source>
        <translation>%1 مفقود: يأخذ %2 إن كان حيًّا، ولا يرث إن كان ميتًا. ويُوقف نصيبه حتى يعود أو يُحكم بموته.</translation>
    </message>
    <message>
        <source>Ayrılan sayıdan çok çocuk doğarsa (ikiz gibi) payı azalabileceğinden %1 kefil göstermelidir.</source>
        <translation>إن وُلد من الأولاد أكثر مما وُقف له (كالتوائم) قد ينقص نصيب %1، فعليه أن يقدم كفيلًا.</translation>
    </message>
    <message>
        <source>%1 erkek sayılırsa %2, kadın sayılırsa %3 alır; İmam Ebu Hanife&apos;ye göre azı olan %4 verilir ve mesele onun %5 sayılmasıyla taksim edilir.</source>
        <translation>يأخذ %1 %2 إن عُدّ ذكرًا و%3 إن عُدّ أنثى؛ وعند الإمام أبي حنيفة يُعطى الأقل وهو %4 وتُقسم المسألة على اعتبار الخنثى %5.</translation>
    </message>
    <message>
        <source>kadın</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>erkek</source>
        <translation>ذكرًا</translation>
    </message>
    <message>
        <source>Mesele hünsanın %1 sayılmasıyla taksim edildiğinden %2 %3 alır (öteki durumda %4 alırdı).</source>
        <translation>لأن المسألة قُسمت على اعتبار الخنثى %1 يأخذ %2 %3 (وفي الحال الأخرى كان يأخذ %4).</translation>
    </message>
    <message>
        <source>İmam Ebu Hanife&apos;ye göre mesele, hünsaların birlikte en az aldığı varsayıma göre taksim edilir: %1.</source>
        <translation>عند الإمام أبي حنيفة تُقسم المسألة على التقدير الذي يأخذ فيه الخناثى مجتمعين الأقل: %1.</translation>
    </message>
    <message>
        <source>%1 göre %2, hünsanın erkek ve kadın sayıldığı taksimlerdeki paylarının ortalamasını alır: (%3) / %4 = %5.</source>
        <translation>عند %1 يأخذ %2 متوسط أنصبته في القسمتين على اعتبار الخنثى ذكرًا وأنثى: (%3) / %4 = %5.</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf&apos;a göre %1 arasında erkek iki, kadın bir, hünsa bir buçuk pay sayılır: onlara düşen %2 bu paylara göre bölünür ve %3 %4 alır.</source>
        <translation>عند الإمام أبي يوسف يُعدّ بين %1 للذكر سهمان وللأنثى سهم وللخنثى سهم ونصف: فيُقسم ما لهم وهو %2 على هذه السهام ويأخذ %3 %4.</translation>
    </message>
    <message>
        <source>İmam Muhammed&apos;e</source>
        <translation>الإمام محمد</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf&apos;a</source>
        <translation>الإمام أبي يوسف</translation>
    </message>
    <message>
        <source>Cenin için bir çocuk payı ayrıldı (İmam Ebu Yusuf&apos;un görüşü; fetva bununladır): mesele cenin erkek ve kız sayılarak taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %1, doğumdan sonra cenine ve payı ayrılan mirasçılara verilir.</source>
        <translation>وُقف للحمل نصيب ولد واحد (قول الإمام أبي يوسف وعليه الفتوى): قُسمت المسألة على اعتبار الحمل ذكرًا وأنثى، وأُعطي كل وارث أقل ما يأخذه في القسمتين. والموقوف وهو %1 يُعطى بعد الولادة للمولود ولمن وُقف نصيبهم من الورثة.</translation>
    </message>
    <message>
        <source>Cenin için %1 çocuk payı ayrıldı (eski görüş): mesele cenin bir ve %1 çocuk, erkek ya da kız sayılarak taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %2, doğumdan sonra cenine ve payı ayrılan mirasçılara verilir.</source>
        <translation>وُقف للحمل نصيب %1 أولاد (القول القديم): قُسمت المسألة على اعتبار الحمل واحدًا و%1 أولاد ذكورًا أو إناثًا، وأُعطي كل وارث أقل ما يأخذه في هذه القسمات. والموقوف وهو %2 يُعطى بعد الولادة للمولود ولمن وُقف نصيبهم من الورثة.</translation>
    </message>
    <message>
        <source>Kayıp mirasçının payı ve onun yüzünden ötekilerden ayrılan, toplam %1, dönünceye ya da ölümüne hükmedilinceye kadar bekletilir. Dönerse payını alır, kalanı payı ayrılanlara verilir; ölümüne hükmedilirse ayrılan, o bu ölümde hiç yokmuş gibi mirasçılara verilir.</source>
        <translation>يُوقف نصيب الوارث المفقود وما حُجز من غيره بسببه، ومجموعه %1، حتى يعود أو يُحكم بموته. فإن عاد أخذ نصيبه وأُعطي الباقي لمن وُقف نصيبهم، وإن حُكم بموته أُعطي الموقوف للورثة كأنه لم يكن موجودًا عند هذه الوفاة.</translation>
    </message>
    <message>
        <source>Hünsa hakkında İmam Ebu Hanife&apos;nin görüşü uygulandı (fetva bununladır): hünsa, erkek ve kadın sayıldığı iki durumdan azını alır; mesele buna göre şimdi taksim edilir, bir şey ayrılmaz.</source>
        <translation>طُبّق قول الإمام أبي حنيفة في الخنثى (وعليه الفتوى): يأخذ الخنثى أقل النصيبين على اعتباره ذكرًا وأنثى؛ وتُقسم المسألة على ذلك الآن ولا يُوقف شيء.</translation>
    </message>
    <message>
        <source>Hünsa hakkında İmam Ebu Yusuf&apos;un görüşü uygulandı: asabe olan çocuklar ya da kardeşler arasında erkek iki, kadın bir, hünsa bir buçuk pay sayılır; öteki mirasçılar iki durumdaki paylarının ortalamasını alır.</source>
        <translation>طُبّق قول الإمام أبي يوسف في الخنثى: بين الأولاد أو الإخوة العصبة يُعدّ للذكر سهمان وللأنثى سهم وللخنثى سهم ونصف؛ ويأخذ سائر الورثة متوسط أنصبتهم في الحالين.</translation>
    </message>
    <message>
        <source>Hünsa hakkında İmam Muhammed&apos;in görüşü uygulandı: her mirasçı, hünsanın erkek ve kadın sayıldığı taksimlerdeki paylarının ortalamasını alır.</source>
        <translation>طُبّق قول الإمام محمد في الخنثى: يأخذ كل وارث متوسط أنصبته في القسمتين على اعتبار الخنثى ذكرًا وأنثى.</translation>
    </message>
    <message>
        <source>%1: ana bir kardeşin payı cinsiyetine bağlı olmadığından hünsa olması taksimi değiştirmez.</source>
        <translation>%1: نصيب الأخ لأم لا يتوقف على جنسه، فكونه خنثى لا يغير القسمة.</translation>
    </message>
    <message>
        <source>Bu durumda mirasçı kalmıyor; tereke beytülmale kalır.</source>
        <translation>لا يبقى وارث في هذه الحال؛ فتؤول التركة إلى بيت المال.</translation>
    </message>
    <message>
        <source>Doğum kaydedildi: %1 erkek, %2 kız çocuk. Mesele şimdiki durumuyla taksim edildi.</source>
        <translation>سُجّلت الولادة: %1 ذكور و%2 إناث. وقُسمت المسألة على حالها الآن.</translation>
    </message>
    <message>
        <source>Çocuk ölü doğdu: mirasçı değildir. Mesele o hiç yokmuş gibi taksim edildi.</source>
        <translation>وُلد الطفل ميتًا: فلا يرث. وقُسمت المسألة كأنه لم يكن.</translation>
    </message>
    <message>
        <source>%1 döndü: payını alır.</source>
        <translation>عاد %1: يأخذ نصيبه.</translation>
    </message>
    <message>
        <source>%1 için ölüm kararı verildi: mesele o bu ölümde hiç yokmuş gibi taksim edildi.</source>
        <translation>حُكم بموت %1: قُسمت المسألة كأنه لم يكن موجودًا عند هذه الوفاة.</translation>
    </message>
    <message>
        <source>%1 ayrılandan %2 daha alır.</source>
        <translation>يأخذ %1 %2 زيادة من الموقوف.</translation>
    </message>
    <message>
        <source>%1 aldığından %2 geri verir.</source>
        <translation>يرد %1 %2 مما أخذه.</translation>
    </message>
    <message>
        <source>%1 için değişiklik yok.</source>
        <translation>لا تغيير لـ %1.</translation>
    </message>
    <message>
        <source>Doğan çocuk (%1) ayrılandan %2 alır.</source>
        <translation>يأخذ المولود (%1) %2 من الموقوف.</translation>
    </message>
    <message>
        <source>Ayrılandan %1 beklemeye devam eder.</source>
        <translation>يبقى %1 من الموقوف موقوفًا.</translation>
    </message>
    <message>
        <source>Mirasçı kalmadığından ayrılan pay beytülmale kalır.</source>
        <translation>لعدم بقاء وارث يؤول النصيب الموقوف إلى بيت المال.</translation>
    </message>
    <message>
        <source>Bilinmeyen mirasçı türü: %1</source>
        <translation>نوع وارث غير معروف: %1</translation>
    </message>
    <message>
        <source>%1 hünsa olarak girilemez: hünsa, bir erkek ve kız türü olan yakınlığın erkek türüyle girilir (örneğin Oğlu, (AB) Erkek Kardeşi).</source>
        <translation>لا يمكن إدخال %1 خنثى: يُدخل الخنثى بالنوع المذكر من قرابة لها نوع مذكر ونوع مؤنث (مثل الابن، الأخ الشقيق).</translation>
    </message>
    <message>
        <source>Cenin ancak ölenin çocuğu (16), oğlunun çocuğu (17), ana baba bir kardeşi (10), baba bir kardeşi (12) ya da ana bir kardeşi (8) olarak girilebilir.</source>
        <translation>لا يُدخل الحمل إلا ولدًا للمتوفى (16) أو ولد ابن (17) أو أخًا شقيقًا (10) أو أخًا لأب (12) أو أخًا لأم (8).</translation>
    </message>
    <message>
        <source>Cenin için ayrılacak çocuk sayısı 1, 2, 3 ya da 4 olabilir.</source>
        <translation>عدد الأولاد الذي يُوقف له للحمل يمكن أن يكون 1 أو 2 أو 3 أو 4.</translation>
    </message>
    <message>
        <source>Doğum kaydı için önce ceninin girilmesi gerekir.</source>
        <translation>لتسجيل الولادة يجب إدخال الحمل أولًا.</translation>
    </message>
    <message>
        <source>Bir doğumda en çok %1 çocuk kaydedilebilir.</source>
        <translation>يمكن تسجيل %1 أولاد على الأكثر في ولادة واحدة.</translation>
    </message>
    <message>
        <source>%1 kayıp değil; dönüşü ya da ölüm kararı kaydedilemez.</source>
        <translation>%1 ليس مفقودًا؛ فلا يمكن تسجيل عودته أو الحكم بموته.</translation>
    </message>
    <message>
        <source>Bir hesapta en çok %1 kayıp mirasçı olabilir.</source>
        <translation>يمكن أن يكون في الحساب الواحد %1 ورثة مفقودين على الأكثر.</translation>
    </message>
    <message>
        <source>Bir hesapta en çok %1 hünsa mirasçı olabilir.</source>
        <translation>يمكن أن يكون في الحساب الواحد %1 ورثة خناثى على الأكثر.</translation>
    </message>
    <message>
        <source>Karşılaştırılan iki taksim aynı mirasçılara ait değil.</source>
        <translation>القسمتان المقارنتان لا تخصان الورثة أنفسهم.</translation>
    </message>
</context>
<context>
    <name>Suppositions</name>
    <message>
        <source> (hünsa)</source>
        <translation> (خنثى)</translation>
    </message>
    <message>
        <source> (kayıp)</source>
        <translation> (مفقود)</translation>
    </message>
    <message>
        <source> [%1. sıra]</source>
        <translation> [رقم %1]</translation>
    </message>
    <message>
        <source> ya da </source>
        <translation> أو </translation>
    </message>
</context>
<context>
    <name>SuppositionsView</name>
    <message>
        <source>Henüz bilinmeyen mirasçılar</source>
        <translation>ورثة لم يتبيّن حالهم بعد</translation>
    </message>
    <message>
        <source>İşaretlenecek mirasçı</source>
        <translation>الوارث المراد تعليمه</translation>
    </message>
    <message>
        <source>&amp;Mirasçı:</source>
        <translation>ال&amp;وارث:</translation>
    </message>
    <message>
        <source>&amp;kayıp</source>
        <translation>&amp;مفقود</translation>
    </message>
    <message>
        <source>Kayıp</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>cinsiyeti &amp;belirsiz (hünsa)</source>
        <translation>مجهول ال&amp;جنس (خنثى مشكل)</translation>
    </message>
    <message>
        <source>Cinsiyeti belirsiz (hünsa)</source>
        <translation>مجهول الجنس (خنثى مشكل)</translation>
    </message>
    <message>
        <source>Ceninin türü</source>
        <translation>قرابة الحمل</translation>
    </message>
    <message>
        <source>Çocuğu</source>
        <translation>ولد</translation>
    </message>
    <message>
        <source>Oğlunun çocuğu</source>
        <translation>ولد ابن</translation>
    </message>
    <message>
        <source>Ana baba bir kardeşi</source>
        <translation>أخ شقيق</translation>
    </message>
    <message>
        <source>Baba bir kardeşi</source>
        <translation>أخ لأب</translation>
    </message>
    <message>
        <source>Ana bir kardeşi</source>
        <translation>أخ لأم</translation>
    </message>
    <message>
        <source>Ana rahminde (&amp;cenin):</source>
        <translation>في بطن الأم (ال&amp;حمل):</translation>
    </message>
    <message>
        <source>Cenin &amp;ekle</source>
        <translation>&amp;إضافة حمل</translation>
    </message>
    <message>
        <source>Şimdi verilecek paylar ve ayrılan</source>
        <translation>الأنصبة التي تُعطى الآن والموقوف</translation>
    </message>
    <message>
        <source>Varis</source>
        <translation>الوارث</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>النصيب</translation>
    </message>
    <message>
        <source>Hisse</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Açıklamalar</source>
        <translation>الشروح</translation>
    </message>
    <message>
        <source>&amp;Varsayımların tabloları</source>
        <translation>جداول التق&amp;ديرات</translation>
    </message>
    <message>
        <source>Varsayımların tablolarını göster</source>
        <translation>عرض جداول التقديرات</translation>
    </message>
    <message>
        <source>So&amp;nucu kaydet...</source>
        <translation>تسجيل ال&amp;نتيجة...</translation>
    </message>
    <message>
        <source>Doğumu, dönüşü ya da ölüm kararını kaydet</source>
        <translation>تسجيل الولادة أو العودة أو الحكم بالموت</translation>
    </message>
    <message>
        <source>Sonucu &amp;kaydet...</source>
        <translation type="vanished">&amp;تسجيل النتيجة...</translation>
    </message>
    <message>
        <source>Sonucun getirdiği farklar</source>
        <translation>الفروق التي جاءت بها النتيجة</translation>
    </message>
    <message>
        <source>Fark (pay)</source>
        <translation>الفرق (النصيب)</translation>
    </message>
    <message>
        <source>Fark (hisse)</source>
        <translation>الفرق (المبلغ)</translation>
    </message>
    <message>
        <source>Bu taksimde henüz bilinmeyen mirasçı yok.</source>
        <translation>لا يوجد في هذه القسمة وارث لم يتبيّن حاله بعد.</translation>
    </message>
    <message>
        <source>Geçici taksim: her mirasçıya şimdi en az payı verilir, kalan ayrılır. Sonuç belli olunca kaydediniz.</source>
        <translation>قسمة مؤقتة: يُعطى كل وارث الآن أقل أنصبته ويُوقف الباقي. سجّل النتيجة حين تتبيّن.</translation>
    </message>
    <message>
        <source>Kesin taksim.</source>
        <translation>قسمة نهائية.</translation>
    </message>
</context>
<context>
    <name>TAdimAdimF</name>
    <message>
        <source>Adım Adım</source>
        <translation>خطوة خطوة</translation>
    </message>
    <message>
        <source>Turu</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Tipi</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın.</source>
        <translation>انقر نقرًا مزدوجًا على السطر الذي تريد تغييره.</translation>
    </message>
    <message>
        <source>Devam &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TAnaF</name>
    <message>
        <source>Aile</source>
        <translation>العائلة</translation>
    </message>
    <message>
        <source>&amp;Kişi</source>
        <translation>ال&amp;شخص</translation>
    </message>
    <message>
        <source>İçe Ak&amp;tar</source>
        <translation>&amp;استيراد</translation>
    </message>
    <message>
        <source>Dışa Akta&amp;r</source>
        <translation>ت&amp;صدير</translation>
    </message>
    <message>
        <source>Varsayımlar</source>
        <translation>التقديرات</translation>
    </message>
    <message>
        <source>Hisse Hesapla - Adım Adım Hesaplama</source>
        <translation>حساب الأنصبة - الحساب خطوة بخطوة</translation>
    </message>
    <message>
        <source>Hisse Hesapla - Direkt Hesaplama</source>
        <translation>حساب الأنصبة - الحساب المباشر</translation>
    </message>
    <message>
        <source>Hisse Hesapla</source>
        <translation>حساب الأنصبة</translation>
    </message>
    <message>
        <source>&amp;Ana Sayfa</source>
        <translation>ال&amp;رئيسية</translation>
    </message>
    <message>
        <source>&amp;Miras Hukuku</source>
        <translation>&amp;علم الفرائض</translation>
    </message>
    <message>
        <source>&amp;Eshab-ı Varzun</source>
        <translation>&amp;أصحاب الفروض</translation>
    </message>
    <message>
        <source>&amp;Asabe</source>
        <translation>العص&amp;بة</translation>
    </message>
    <message>
        <source>&amp;Zev&apos;il Erham</source>
        <translation>&amp;ذوو الأرحام</translation>
    </message>
    <message>
        <source>&amp;Kaynak</source>
        <translation>ال&amp;مصادر</translation>
    </message>
    <message>
        <source>&amp;Lügatçe</source>
        <translation>المصطل&amp;حات</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>حول البر&amp;نامج</translation>
    </message>
    <message>
        <source>&amp;Hisse Hesapla</source>
        <translation>حساب الأن&amp;صبة</translation>
    </message>
    <message>
        <source>&amp;Direkt Hesaplama</source>
        <translation>الحساب ال&amp;مباشر</translation>
    </message>
    <message>
        <source>&amp;Adım Adım Hesaplama</source>
        <translation>الحساب &amp;خطوة بخطوة</translation>
    </message>
    <message>
        <source>A&amp;yarlar</source>
        <translation>الإ&amp;عدادات</translation>
    </message>
    <message>
        <source>&amp;Dil </source>
        <translation>الل&amp;غة</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>ال&amp;مظهر</translation>
    </message>
    <message>
        <source>&amp;Programı Sıfırla</source>
        <translation>إعادة &amp;ضبط البرنامج</translation>
    </message>
    <message>
        <source>&amp;Son Güncelleme Tarihi</source>
        <translation>تاريخ آخر &amp;تحديث</translation>
    </message>
    <message>
        <source>Varzun</source>
        <translation>فارزون</translation>
    </message>
    <message>
        <source>İslam Miras Hukuku</source>
        <translation>علم الفرائض</translation>
    </message>
    <message>
        <source>Eshabül Varzun</source>
        <translation>أصحاب الفروض</translation>
    </message>
    <message>
        <source>Asabe</source>
        <translation>العصبة</translation>
    </message>
    <message>
        <source>Zevi&apos;l Erham</source>
        <translation>ذوو الأرحام</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <source>Okek</source>
        <translation>المضاعف المشترك الأصغر</translation>
    </message>
    <message>
        <source>Obeb</source>
        <translation>القاسم المشترك الأكبر</translation>
    </message>
    <message>
        <source>Aviye</source>
        <translation>العول</translation>
    </message>
    <message>
        <source>Reddiye</source>
        <translation>الرد</translation>
    </message>
    <message>
        <source>Zevil Erham</source>
        <translation>ذوو الأرحام</translation>
    </message>
    <message>
        <source>&amp;Geri Al</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Yinele</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Yeni</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Aç...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Farklı Kaydet...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>&amp;Son Açılanlar</source>
        <translation>الملفات ال&amp;أخيرة</translation>
    </message>
    <message>
        <source>&amp;PDF Olarak Kaydet...</source>
        <translation>حفظ بصيغة &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Çıkış</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Dü&amp;zen</source>
        <translation>ت&amp;حرير</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>Adsız dosya</source>
        <translation>ملف بلا اسم</translation>
    </message>
    <message>
        <source>&quot;%1&quot; üzerinde kaydedilmemiş değişiklikler var.
Değişiklikler kaydedilsin mi?</source>
        <translation>في &quot;%1&quot; تغييرات لم تُحفظ.
هل تُحفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Miras</source>
        <translation>ميراث</translation>
    </message>
</context>
<context>
    <name>TBilgiF</name>
    <message>
        <source>Bilgiler</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Lütfen, Ölen Kişiye Ait Bilgileri Doldurunuz.</source>
        <translation>يُرجى ملء بيانات المتوفى.</translation>
    </message>
    <message>
        <source>Adı Soyadı :</source>
        <translation>الاسم والنسب:</translation>
    </message>
    <message>
        <source>TC Kimlik No: </source>
        <translation>رقم الهوية التركية: </translation>
    </message>
    <message>
        <source>Anne-Baba Adı :</source>
        <translation>اسم الأم والأب:</translation>
    </message>
    <message>
        <source>Doğum Tarihi :</source>
        <translation>تاريخ الولادة:</translation>
    </message>
    <message>
        <source>Ölüm Tarihi :</source>
        <translation>تاريخ الوفاة:</translation>
    </message>
    <message>
        <source>Ölüm Saati :</source>
        <translation>ساعة الوفاة:</translation>
    </message>
    <message>
        <source>Terekenin tamamı : </source>
        <translation>التركة كلها: </translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri : </source>
        <translation>نفقات التجهيز والتكفين: </translation>
    </message>
    <message>
        <source>Borçlar : </source>
        <translation>الديون: </translation>
    </message>
    <message>
        <source>Mirasın dağılımında yapmanız gerekenler:</source>
        <translation>ما يجب فعله في قسمة التركة:</translation>
    </message>
    <message>
        <source>1 - Önce murisin (ölen kimsenin) kefenlenme, gömülme masrafları çıkarılır.</source>
        <translation>1 - تُخرج أولًا نفقات تكفين المتوفى ودفنه.</translation>
    </message>
    <message>
        <source>Murisin bıraktığı terike bunları karşılamazsa murisin nafakası kimin üzerine vacipse bu masraflar ona ait olur.</source>
        <translation>فإن لم تفِ بها التركة فهي على من تجب عليه نفقة المتوفى.</translation>
    </message>
    <message>
        <source>2 - BORÇ : Murise ait borç var ise mirastan ödenecek.</source>
        <translation>2 - الدَّين: يُقضى كل دين على المتوفى من التركة.</translation>
    </message>
    <message>
        <source>3 - VASİYET : Muris bir vasiyette bulunmuşsa, mirastan borçlar düşüldükten sonra kalan</source>
        <translation>3 - الوصية: إن أوصى المتوفى أُعطيت وصيته للجهة أو الشخص الموصى له،</translation>
    </message>
    <message>
        <source>kısmın 3 te 1 ini geçmeyecek şekilde vasiyet ettiği kurum kişi yada vb yerlere verilecek.</source>
        <translation>في حدود ثلث ما بقي من التركة بعد الديون.</translation>
    </message>
    <message>
        <source>(Not : Miras dağılımında hazır bulunan yetim, fakir fukarayıda sevindirecek bir pay verilmeli.)</source>
        <translation>(ملاحظة: يُعطى من حضر القسمة من اليتامى والمساكين ما يُسرّهم.)</translation>
    </message>
    <message>
        <source>(Ödenmemiş mehir de murisin borcudur. Vasiyetler, mirasçılar girildikten sonra &quot;Tereke ve Vasiyet&quot; sayfasında yazılır.)</source>
        <translation>(المهر غير المدفوع دينٌ على المتوفى أيضًا. تُكتب الوصايا في صفحة &quot;التركة والوصايا&quot; بعد إدخال الورثة.)</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>TGirisF</name>
    <message>
        <source>Dil Seçimi</source>
        <translation>اختيار اللغة</translation>
    </message>
</context>
<context>
    <name>THakkindaF</name>
    <message>
        <source>Programımızı internet sitemizden indirebilirsiniz.</source>
        <translation>يمكنكم تنزيل برنامجنا من موقعنا على الإنترنت.</translation>
    </message>
    <message>
        <source>Miras bölüşümü dahil programla alakalı görüş</source>
        <translation>لآرائكم واقتراحاتكم حول البرنامج،</translation>
    </message>
    <message>
        <source>ve önerileriniz için bize ulaşabilirsiniz.</source>
        <translation>ومنها قسمة التركات، يمكنكم التواصل معنا.</translation>
    </message>
</context>
<context>
    <name>TOlenF</name>
    <message>
        <source>Adım Adım Seçim</source>
        <translation>الاختيار خطوة خطوة</translation>
    </message>
    <message>
        <source>Lütfen Seçim Yapınız.</source>
        <translation>يُرجى الاختيار.</translation>
    </message>
    <message>
        <source>Ölen Kişi Erkek</source>
        <translation>المتوفى رجل</translation>
    </message>
    <message>
        <source>Ölen Kişi Kadın</source>
        <translation>المتوفاة امرأة</translation>
    </message>
    <message>
        <source>Devam &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TSecimF</name>
    <message>
        <source>Seçim</source>
        <translation>الاختيار</translation>
    </message>
    <message>
        <source>Müslüman mı?</source>
        <translation>أهو مسلم؟</translation>
    </message>
    <message>
        <source>Ölüme Sebep mi?</source>
        <translation>أهو قاتل للمورِّث؟</translation>
    </message>
    <message>
        <source>Evlatlık Alındı mı?</source>
        <translation>أهو متبنًّى؟</translation>
    </message>
    <message>
        <source>Evlatlık Verildi mı?</source>
        <translation>أهو مُعطًى للتبني؟</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>TSonucF</name>
    <message>
        <source>Yazdır</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Sonuç Göster</source>
        <translation>عرض النتيجة</translation>
    </message>
    <message>
        <source>Sonuç</source>
        <translation>النتيجة</translation>
    </message>
</context>
<context>
    <name>TeachingExamples</name>
    <message>
        <source>Ölenin çocuğu olmadığı için 1/2 hisse alır.</source>
        <translation>يأخذ ١/٢ لعدم وجود الفرع الوارث.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olduğu için 1/4 hisse alır.</source>
        <translation>يأخذ ١/٤ لوجود الفرع الوارث.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı için 1/4 hisse alır.</source>
        <translation>تأخذ ١/٤ لعدم وجود الفرع الوارث.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olduğu için 1/8 hisse alır.</source>
        <translation>تأخذ ١/٨ لوجود الفرع الوارث.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı için ASABE olarak kalanı alır.</source>
        <translation>يأخذ الباقي تعصيبًا لعدم وجود الفرع الوارث.</translation>
    </message>
    <message>
        <source>Ölenin oğlu olduğu için 1/6 hisse alır.</source>
        <translation>يأخذ ١/٦ لوجود الابن.</translation>
    </message>
    <message>
        <source>Ölenin oğlu olmayıp kızı olduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.</source>
        <translation>يأخذ ١/٦ لوجود البنت وعدم الابن؛ ويأخذ الباقي أيضًا تعصيبًا.</translation>
    </message>
    <message>
        <source>ASABE olarak kalanı alır.</source>
        <translation>يأخذ الباقي تعصيبًا.</translation>
    </message>
    <message>
        <source>Oğul bulunmadığı ve tek kız olduğu için 1/2 hisse alır.</source>
        <translation>تأخذ ١/٢ لعدم وجود الابن ولأنها بنت واحدة.</translation>
    </message>
    <message>
        <source>Ana bir kardeşler birden fazla olduğu için 1/3&apos;ü eşit paylaşırlar (ana bir kardeşlerde erkek ve kız eşittir); 1/6 hisse alır.</source>
        <translation>لتعدد الإخوة لأم يقتسمون ١/٣ بالتساوي (الذكر والأنثى من الإخوة لأم سواء)؛ فلكلٍّ منهم ١/٦.</translation>
    </message>
    <message>
        <source>• Baba</source>
        <translation>• الأب</translation>
    </message>
    <message>
        <source>1- Ölenin çocuğu yoksa, ASABE olarak kalanı alır.</source>
        <translation>١- إذا لم يكن للمتوفى فرع وارث أخذ الباقي تعصيبًا.</translation>
    </message>
    <message>
        <source>2- Ölenin çocuğu varsa, 1/6 hisse alır.</source>
        <translation>٢- إذا كان للمتوفى فرع وارث أخذ ١/٦.</translation>
    </message>
    <message>
        <source>3- Ölenin oğlu yok ve kızı var ise 1/6 + ASABE hisse alır.</source>
        <translation>٣- إذا لم يكن للمتوفى ابن وكانت له بنت أخذ ١/٦ + الباقي تعصيبًا.</translation>
    </message>
    <message>
        <source>Koca</source>
        <translation>الزوج</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>١/٢</translation>
    </message>
    <message>
        <source>Baba</source>
        <translation>الأب</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>تعصيب</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>١/٤</translation>
    </message>
    <message>
        <source>1/6</source>
        <translation>١/٦</translation>
    </message>
    <message>
        <source>Oğul</source>
        <translation>الابن</translation>
    </message>
    <message>
        <source>1/6 + AS</source>
        <translation>١/٦ + تعصيب</translation>
    </message>
    <message>
        <source>Kız</source>
        <translation>البنت</translation>
    </message>
    <message>
        <source>• Dede</source>
        <translation>• الجد</translation>
    </message>
    <message>
        <source>1- Baba varsa, Dede hisse alamaz.</source>
        <translation>١- إذا وُجد الأب لا يرث الجد.</translation>
    </message>
    <message>
        <source>2- Baba yoksa ve ölenin hiç çocuğu yoksa ASABE olarak hisse alır.</source>
        <translation>٢- إذا لم يوجد الأب ولم يكن للمتوفى فرع وارث أصلًا ورث تعصيبًا.</translation>
    </message>
    <message>
        <source>3- Baba yoksa ve Oğul  (veya Oğlunun oğlu .....) varsa 1/6 hisse alır.</source>
        <translation>٣- إذا لم يوجد الأب ووُجد ابن (أو ابن ابن .....) أخذ ١/٦.</translation>
    </message>
    <message>
        <source>4- Baba yoksa ve Oğlu yok, Kız (veya Oğlun Kızı ...) varsa 1/6 + ASABE hisse alır.</source>
        <translation>٤- إذا لم يوجد الأب ولا الابن ووُجدت بنت (أو بنت ابن ...) أخذ ١/٦ + الباقي تعصيبًا.</translation>
    </message>
    <message>
        <source>Dede</source>
        <translation>الجد</translation>
    </message>
    <message>
        <source>Mahçup</source>
        <translation>محجوب</translation>
    </message>
    <message>
        <source>Baba bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>لا يرث لوجود الأب (محجوب).</translation>
    </message>
    <message>
        <source>Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır.</source>
        <translation>يرث تعصيبًا مع أخته؛ ولأنه ذكر يأخذ سهمين.</translation>
    </message>
    <message>
        <source>Erkek kardeşiyle birlikte ASABE olur ve 1 pay alır.</source>
        <translation>عصبة بأخيها وتأخذ سهمًا واحدًا.</translation>
    </message>
    <message>
        <source>Baba olmadığı ve ölenin oğlu bulunduğu için 1/6 hisse alır.</source>
        <translation>يأخذ ١/٦ لعدم وجود الأب ولوجود ابن للمتوفى.</translation>
    </message>
    <message>
        <source>Baba ve oğul olmayıp ölenin kızı bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.</source>
        <translation>يأخذ ١/٦ لعدم وجود الأب والابن ولوجود بنت للمتوفى؛ ويأخذ الباقي أيضًا تعصيبًا.</translation>
    </message>
    <message>
        <source>• Nine (Babanne, Ananne)</source>
        <translation>• الجدة (أم الأب، أم الأم)</translation>
    </message>
    <message>
        <source>1- Nine 1 den fazla olursa 1/6 yı aralarında paylaşırlar.</source>
        <translation>١- إذا تعددت الجدات اقتسمن ١/٦ بينهن.</translation>
    </message>
    <message>
        <source>2- Anne varsa, Anane ve Babane hisse alamazlar. Baba varsa Babanne hisse alamaz.</source>
        <translation>٢- إذا وُجدت الأم لا ترث الجدتان. وإذا وُجد الأب لا ترث أم الأب.</translation>
    </message>
    <message>
        <source>3- Yakın uzağı düşürür.</source>
        <translation>٣- القربى تحجب البعدى.</translation>
    </message>
    <message>
        <source>Hanım</source>
        <translation>الزوجة</translation>
    </message>
    <message>
        <source>Ananne</source>
        <translation>أم الأم</translation>
    </message>
    <message>
        <source>Anne bulunmadığı için 1/6 hisse alır. Baba, annenin annesini düşürmez.</source>
        <translation>تأخذ ١/٦ لعدم وجود الأم. والأب لا يحجب أم الأم.</translation>
    </message>
    <message>
        <source>1/12</source>
        <translation>١/١٢</translation>
    </message>
    <message>
        <source>Anne bulunmadığı için Babanne ile birlikte 1/6&apos;yı yarı yarıya paylaşır.</source>
        <translation>تقتسم ١/٦ مناصفة مع أم الأب لعدم وجود الأم.</translation>
    </message>
    <message>
        <source>Babanne</source>
        <translation>أم الأب</translation>
    </message>
    <message>
        <source>Anne ve baba bulunmadığı için Ananne ile birlikte 1/6&apos;yı yarı yarıya paylaşır.</source>
        <translation>تقتسم ١/٦ مناصفة مع أم الأم لعدم وجود الأم والأب.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş</source>
        <translation>الأخ الشقيق</translation>
    </message>
    <message>
        <source>Oğul, baba ve dede bulunmadığı için ASABE olarak kalanı alır.</source>
        <translation>يأخذ الباقي تعصيبًا لعدم وجود الابن والأب والجد.</translation>
    </message>
    <message>
        <source>• Anne</source>
        <translation>• الأم</translation>
    </message>
    <message>
        <source>1- Çocuk ve kardeş yoksa 1/3 hisse alır.</source>
        <translation>١- إذا لم يكن فرع وارث ولا جمع من الإخوة أخذت ١/٣.</translation>
    </message>
    <message>
        <source>2- Çocuklar veya 1 den fazla kardeş varsa 1/6 hisse alır.</source>
        <translation>٢- إذا وُجد فرع وارث أو أكثر من أخ واحد أخذت ١/٦.</translation>
    </message>
    <message>
        <source>3- Eşten Kalanın 1/3 ünü alır.  (Sulusul bakiy: Anne ve Eş varsa,Eşlerin hissesinde sonra kalanın 1/3 ünü alacak)</source>
        <translation>٣- تأخذ ١/٣ ما يبقى بعد الزوج.  (ثلث الباقي: إذا وُجد الأب وأحد الزوجين أخذت ١/٣ الباقي بعد نصيب الزوج أو الزوجة)</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>١/٨</translation>
    </message>
    <message>
        <source>Anne</source>
        <translation>الأم</translation>
    </message>
    <message>
        <source>Kalanın 1/3&apos;ü</source>
        <translation>١/٣ الباقي</translation>
    </message>
    <message>
        <source>• Koca</source>
        <translation>• الزوج</translation>
    </message>
    <message>
        <source>1- Ölenin çocuğu yoksa, 1/2 hisse alır.</source>
        <translation>١- إذا لم يكن للمتوفاة فرع وارث أخذ ١/٢.</translation>
    </message>
    <message>
        <source>2- Ölenin çocuğu varsa, 1/4 hisse alır.</source>
        <translation>٢- إذا كان للمتوفاة فرع وارث أخذ ١/٤.</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş</source>
        <translation>الأخ لأم</translation>
    </message>
    <message>
        <source>Baba ve kız bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>لا يرث لوجود الأب والبنت (محجوب).</translation>
    </message>
    <message>
        <source>Baba ve oğul bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>لا يرث لوجود الأب والابن (محجوب).</translation>
    </message>
    <message>
        <source>• Hanım</source>
        <translation>• الزوجة</translation>
    </message>
    <message>
        <source>1- Ölenin çocuğu yoksa, 1/4 hisse alır.</source>
        <translation>١- إذا لم يكن للمتوفى فرع وارث أخذت ١/٤.</translation>
    </message>
    <message>
        <source>2- Ölenin çocuğu varsa, 1/8 hisse alır.</source>
        <translation>٢- إذا كان للمتوفى فرع وارث أخذت ١/٨.</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş</source>
        <translation>الأخت لأم</translation>
    </message>
    <message>
        <source>Tek ana bir kardeş olduğu ve onu düşüren (baba, dede, çocuk, torun) bulunmadığı için 1/6 hisse alır.</source>
        <translation>تأخذ ١/٦ لأنها منفردة من الإخوة لأم ولا يوجد من يحجبها (الأب والجد والولد وولد الابن).</translation>
    </message>
    <message>
        <source>1/3</source>
        <translation>١/٣</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı ve yalnız bir kardeşi bulunduğu için 1/3 hisse alır.</source>
        <translation>تأخذ ١/٣ لعدم وجود الفرع الوارث ولأن للمتوفى أخًا واحدًا فقط.</translation>
    </message>
    <message>
        <source>(AB) Amca</source>
        <translation>العم الشقيق</translation>
    </message>
    <message>
        <source>Ondan daha yakın bir asabe bulunmadığı için ASABE olarak kalanı alır.</source>
        <translation>يأخذ الباقي تعصيبًا لعدم وجود عاصب أقرب منه.</translation>
    </message>
    <message>
        <source>• Ana bir Kardeşler (Kız ve Erkek)</source>
        <translation>• الإخوة لأم (ذكورًا وإناثًا)</translation>
    </message>
    <message>
        <source>1- Baba, Dede, Oğul, Oğlun Oğlu..., Kız, Oğlun Kızı.. varsa mahçup olur ve hisse alamaz</source>
        <translation>١- إذا وُجد الأب أو الجد أو الابن أو ابن الابن... أو البنت أو بنت الابن.. حُجبوا فلا يرثون</translation>
    </message>
    <message>
        <source>2- Eğer bunlar yoksa ve tek ise 1/6 alır.</source>
        <translation>٢- إذا لم يوجد أحد من هؤلاء وكان واحدًا أخذ ١/٦.</translation>
    </message>
    <message>
        <source>3- Eğer birden fazla ise toplam 1/3 hisse alırlar.</source>
        <translation>٣- إذا تعددوا أخذوا ١/٣ مجتمعين.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı için 1/4 hisse alır; eşlere reddiye yapılmaz.</source>
        <translation>تأخذ ١/٤ لعدم وجود الفرع الوارث؛ ولا رد على الزوجين.</translation>
    </message>
    <message>
        <source>1/6 + RED</source>
        <translation>١/٦ + رد</translation>
    </message>
    <message>
        <source>• AnaBaba Bir Kız Kardeş</source>
        <translation>• الأخت الشقيقة</translation>
    </message>
    <message>
        <source>1- 1 tane ise 1/2 hisse alır. (Ancak Mahçup ve ASABE olmayacak.)</source>
        <translation>١- إذا انفردت أخذت ١/٢. (بشرط ألا تكون محجوبة ولا عصبة.)</translation>
    </message>
    <message>
        <source>2- 1&apos;den fazla ise toplam 2/3 hisse alırlar. (Ancak Mahçup ve ASABE olmayacak.)</source>
        <translation>٢- إذا تعددن أخذن ٢/٣ مجتمعات. (بشرط ألا يكنّ محجوبات ولا عصبة.)</translation>
    </message>
    <message>
        <source>3- Kendi Oğlan kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>٣- تصير عصبة بأخيها، للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>4- Kız veya Oğlun Kızı..... ile ASABE olur.</source>
        <translation>٤- تصير عصبة مع البنت أو بنت الابن.....</translation>
    </message>
    <message>
        <source>5- Oğul, Oğlunoğlu...., Baba, Dede varsa mahçup olur ve hisse alamaz.</source>
        <translation>٥- إذا وُجد الابن أو ابن الابن.... أو الأب أو الجد حُجبت فلا ترث.</translation>
    </message>
    <message>
        <source>2 (AB) Kız Kardeş</source>
        <translation>أختان شقيقتان</translation>
    </message>
    <message>
        <source>2/3</source>
        <translation>٢/٣</translation>
    </message>
    <message>
        <source>Birden fazla oldukları ve onları düşüren ya da asabe yapan bulunmadığı için toplam 2/3 hisse alırlar.</source>
        <translation>لتعددهن وعدم وجود من يحجبهن أو يعصّبهن يأخذن ٢/٣ مجتمعات.</translation>
    </message>
    <message>
        <source>Oğlun Kızı</source>
        <translation>بنت الابن</translation>
    </message>
    <message>
        <source>Ölenin tek kızı bulunduğu için, kızların payını 2/3&apos;e tamamlayan 1/6 hisseyi alır.</source>
        <translation>لوجود بنت واحدة للمتوفى تأخذ ١/٦ تكملةً لنصيب البنات إلى ٢/٣.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş</source>
        <translation>الأخت الشقيقة</translation>
    </message>
    <message>
        <source>Ölenin kızı ve oğlunun kızı ile birlikte ASABE olur ve kalanı alır.</source>
        <translation>تصير عصبة مع بنت المتوفى وبنت ابنه وتأخذ الباقي.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş</source>
        <translation>الأخ لأب</translation>
    </message>
    <message>
        <source>Kızla birlikte ASABE olan AnaBaba bir kız kardeş, AnaBaba bir erkek kardeş yerine geçtiği için hisse alamaz (mahçup olur).</source>
        <translation>لا يرث لأن الأخت الشقيقة العصبة مع البنت تقوم مقام الأخ الشقيق (محجوب).</translation>
    </message>
    <message>
        <source>• Baba Bir Kız Kardeş</source>
        <translation>• الأخت لأب</translation>
    </message>
    <message>
        <source>4- Eğer 1 tane AB Kız Kardeş var ise 1/6 hisse alır.</source>
        <translation>٤- إذا وُجدت أخت شقيقة واحدة أخذت ١/٦.</translation>
    </message>
    <message>
        <source>5- Eğer 1 den fazla AB kız Kardeş varsa, Eshabül Varzunden hisse alamaz. </source>
        <translation>٥- إذا تعددت الأخوات الشقيقات فلا فرض لها. </translation>
    </message>
    <message>
        <source>6- Kız veya Oğlun Kızı ile ASABE olur.</source>
        <translation>٦- تصير عصبة مع البنت أو بنت الابن.</translation>
    </message>
    <message>
        <source>7- Oğul, Oğlun Oğlu...., Baba, Dede ve AB Erkek Kardeş  varsa Mahçup olur ve hisse alamaz.</source>
        <translation>٧- إذا وُجد الابن أو ابن الابن.... أو الأب أو الجد أو الأخ الشقيق حُجبت فلا ترث.</translation>
    </message>
    <message>
        <source>Ölenin kızı ile birlikte ASABE olurlar ve kalanı eşit paylaşırlar.</source>
        <translation>يصرن عصبة مع بنت المتوفى ويقتسمن الباقي بالتساوي.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş</source>
        <translation>الأخت لأب</translation>
    </message>
    <message>
        <source>Kızla birlikte ASABE olan AnaBaba bir kız kardeşler bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>لا ترث لوجود أخوات شقيقات عصبة مع البنت (محجوبة).</translation>
    </message>
    <message>
        <source>Birden fazla oldukları için toplam 2/3 hisse alırlar.</source>
        <translation>لتعددهن يأخذن ٢/٣ مجتمعات.</translation>
    </message>
    <message>
        <source>AnaBaba bir kız kardeşler 2/3&apos;ü aldığı için tek başına hisse alamazdı; erkek kardeşiyle birlikte ASABE olur ve 1 pay alır.</source>
        <translation>لما أخذت الأخوات الشقيقات ٢/٣ لم يكن لها شيء منفردة؛ وتصير عصبة بأخيها وتأخذ سهمًا واحدًا.</translation>
    </message>
    <message>
        <source>• Kız</source>
        <translation>• البنت</translation>
    </message>
    <message>
        <source>1- Kız, Oğul ile birlikte olursa 2li 1li olarak ASABE den hisse alırlar.</source>
        <translation>١- إذا كانت البنت مع الابن ورثا تعصيبًا للذكر مثل حظ الأنثيين.</translation>
    </message>
    <message>
        <source>2- Oğul yok, Kız 1 tane ise, 1/2 hisse alır.</source>
        <translation>٢- إذا لم يوجد ابن وكانت البنت واحدة أخذت ١/٢.</translation>
    </message>
    <message>
        <source>3- Oğul yok, Kız 1 den fazla ise, toplam 2/3 hisse alırlar.</source>
        <translation>٣- إذا لم يوجد ابن وتعددت البنات أخذن ٢/٣ مجتمعات.</translation>
    </message>
    <message>
        <source>Kız kardeşleriyle birlikte ASABE olur; erkek olduğu için 2 pay alır.</source>
        <translation>يرث تعصيبًا مع أخواته؛ ولأنه ذكر يأخذ سهمين.</translation>
    </message>
    <message>
        <source>3 Kız</source>
        <translation>٣ بنات</translation>
    </message>
    <message>
        <source>Erkek kardeşleriyle birlikte ASABE olurlar; her biri 1 pay alır.</source>
        <translation>عصبة بإخوتهن؛ تأخذ كل واحدة سهمًا واحدًا.</translation>
    </message>
    <message>
        <source>2 Oğul</source>
        <translation>ابنان</translation>
    </message>
    <message>
        <source>Kız kardeşleriyle birlikte ASABE olurlar; erkek oldukları için her biri 2 pay alır.</source>
        <translation>يرثون تعصيبًا مع أخواتهم؛ ولأنهم ذكور يأخذ كل واحد سهمين.</translation>
    </message>
    <message>
        <source>2 Kız</source>
        <translation>بنتان</translation>
    </message>
    <message>
        <source>• Oğlun Kızı</source>
        <translation>• بنت الابن</translation>
    </message>
    <message>
        <source>1- 1 tane ise 1/2 hisse alır. (Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)</source>
        <translation>١- إذا انفردت أخذت ١/٢. (بشرط ألا تكون محجوبة ولا عصبة وألا يكون للمتوفى بنت)</translation>
    </message>
    <message>
        <source>2- 1&apos;den fazla ise toplam 2/3 hisse alırlar. ( Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)</source>
        <translation>٢- إذا تعددن أخذن ٢/٣ مجتمعات. ( بشرط ألا يكنّ محجوبات ولا عصبة وألا يكون للمتوفى بنت)</translation>
    </message>
    <message>
        <source>3- Oğlunun Oğlu ile beraber ASABE olurlar.</source>
        <translation>٣- يصرن عصبة بابن الابن.</translation>
    </message>
    <message>
        <source>4- Oğul var ise Mahçup olur ve hisse alamaz.</source>
        <translation>٤- إذا وُجد الابن حُجبت فلا ترث.</translation>
    </message>
    <message>
        <source>5- Ölenin 1 tane kızı varsa kız 1/2 hisse , Oğlun kızıda 1/6 alır. (Tüm Kızların toplam hissesi 2/3 ü geçemez.)</source>
        <translation>٥- إذا كان للمتوفى بنت واحدة أخذت البنت ١/٢ وبنت الابن ١/٦. (لا يزيد نصيب البنات مجتمعات على ٢/٣.)</translation>
    </message>
    <message>
        <source>6- Kızlar 1 den fazlaysa 2/3 ü alır. Oğlun kızına pay verilmez. Ancak Oğlun Oğlu var sa birlikte ASABE olabilirler.</source>
        <translation>٦- إذا تعددت البنات أخذن ٢/٣ ولا شيء لبنت الابن. لكن إن وُجد ابن الابن أمكن أن تصير عصبة به.</translation>
    </message>
    <message>
        <source>Ölenin torunu (oğlunun çocuğu) olduğu için 1/8 hisse alır.</source>
        <translation>تأخذ ١/٨ لوجود ولد الابن للمتوفى.</translation>
    </message>
    <message>
        <source>Ölenin oğlu ve kızı bulunmadığı, kendisi de tek olduğu için 1/2 hisse alır.</source>
        <translation>تأخذ ١/٢ لعدم وجود الابن والبنت للمتوفى ولأنها منفردة.</translation>
    </message>
    <message>
        <source>Ölenin erkek torunu olmayıp kız torunu bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.</source>
        <translation>يأخذ ١/٦ لوجود بنت الابن وعدم ابن الابن؛ ويأخذ الباقي أيضًا تعصيبًا.</translation>
    </message>
    <message>
        <source>%1 durumu vardır.</source>
        <translation>عدد الحالات: %1.</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>رد</translation>
    </message>
    <message>
        <source>Pay toplamı %1 Aviye yapılır.</source>
        <translation>مجموع السهام %1: تعول المسألة.</translation>
    </message>
    <message>
        <source>%1-%2=%3 Reddiye Kalan</source>
        <translation>%1-%2=%3 الباقي للرد</translation>
    </message>
    <message>
        <source>%1-%2=%3 Asabeye Kalan</source>
        <translation>%1-%2=%3 الباقي للعصبة</translation>
    </message>
    <message>
        <source>İlk önce hisseler dağıtılır.</source>
        <translation>تُعطى الفروض أولًا.</translation>
    </message>
    <message>
        <source>Paydaların en küçük ortak katı (OKEK) = %1</source>
        <translation>المضاعف المشترك الأصغر للمقامات (أصل المسألة) = %1</translation>
    </message>
    <message>
        <source>Eshabül Varzun toplamı: %1 = %2</source>
        <translation>مجموع أصحاب الفروض: %1 = %2</translation>
    </message>
    <message>
        <source>%1 %2 pay</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hisselerin toplamı (%1), paydayı (%2) aştığı için payda %1 olarak alınır (Avliye). Böylece her mirasçının hissesi, payı oranında azalır.</source>
        <translation>مجموع السهام (%1) يزيد على المقام (%2)، فيُجعل المقام %1 (العول). وبذلك ينقص نصيب كل وارث بنسبة سهمه.</translation>
    </message>
    <message>
        <source>Hisseler paydayı tam doldurur; kalan yoktur.</source>
        <translation>السهام تستغرق المقام تمامًا؛ لا باقي.</translation>
    </message>
    <message>
        <source>Asabeye kalan: %1 - %2 = %3</source>
        <translation>الباقي للعصبة: %1 - %2 = %3</translation>
    </message>
    <message>
        <source>Reddiye kalan: %1 - %2 = %3</source>
        <translation>الباقي للرد: %1 - %2 = %3</translation>
    </message>
    <message>
        <source>Asabe olmadığı için kalan, eşler dışındaki hisse sahiplerine hisseleri oranında geri verilir (Reddiye).</source>
        <translation>لعدم وجود العصبة يُرد الباقي على أصحاب الفروض غير الزوجين بنسبة سهامهم (الرد).</translation>
    </message>
    <message>
        <source> Eşlere reddiye yapılmaz.</source>
        <translation> ولا رد على الزوجين.</translation>
    </message>
    <message>
        <source>Kalan %1 hisse; %2 olmak üzere toplam %3 paya tam bölünemez. Bu yüzden payda ve bütün hisseler %4 ile çarpılır: %5 x %4 = %6</source>
        <translation>الباقي %1 لا ينقسم قسمة صحيحة على مجموع السهام %3: %2. لذلك يُضرب المقام وجميع السهام في %4: %5 x %4 = %6</translation>
    </message>
    <message>
        <source>Kalan: %1 x %2 = %3, bir pay: %3 / %4 = %5</source>
        <translation>الباقي: %1 x %2 = %3، السهم الواحد: %3 / %4 = %5</translation>
    </message>
    <message>
        <source>Kalan %1 hisse; %2 olmak üzere toplam %3 paya bölünür. Bir pay: %1 / %3 = %4</source>
        <translation>يُقسم الباقي %1 على مجموع السهام %3: %2. السهم الواحد: %1 / %3 = %4</translation>
    </message>
    <message>
        <source>Kalan %1 hisseyi ASABE olarak %2 alır.</source>
        <translation>يأخذ %2 الباقي تعصيبًا، وهو %1.</translation>
    </message>
    <message>
        <source>Kalan %1 hisseyi Reddiye olarak %2 alır.</source>
        <translation>يأخذ %2 الباقي ردًّا، وهو %1.</translation>
    </message>
    <message>
        <source>Sonuç (payda %1):</source>
        <translation>النتيجة (المقام %1):</translation>
    </message>
    <message>
        <source>%1: hisse alamaz (Mahçup)</source>
        <translation>%1: لا يرث (محجوب)</translation>
    </message>
    <message>
        <source> (her biri %1)</source>
        <translation> (لكلٍّ %1)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>TeachingPages</name>
    <message>
        <source>Git</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>İletişim: %1   Tel: %2   E-posta: %3</source>
        <translation>التواصل: %1   الهاتف: %2   البريد الإلكتروني: %3</translation>
    </message>
    <message>
        <source>İndirme adresi: %1</source>
        <translation>عنوان التنزيل: %1</translation>
    </message>
</context>
<context>
    <name>TeachingWindow</name>
    <message>
        <source>ESHABÜL VARZUN</source>
        <translation>أصحاب الفروض</translation>
    </message>
    <message>
        <source>Örnek %1 :</source>
        <translation>المثال %1:</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>السهام</translation>
    </message>
    <message>
        <source>EF</source>
        <translation>فرض</translation>
    </message>
    <message>
        <source>Çözüm</source>
        <translation>الحل</translation>
    </message>
    <message>
        <source>Örnek %1 Çözüm</source>
        <translation>حل المثال %1</translation>
    </message>
    <message>
        <source>Video İzle</source>
        <translation>مشاهدة الفيديو</translation>
    </message>
</context>
<context>
    <name>TextBlock</name>
    <message>
        <source>&amp;Kopyala</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
</context>
<context>
    <name>TurkishNumber</name>
    <message>
        <source>Pay oranı hesaplanamadı.</source>
        <translation>تعذّر حساب النسبة.</translation>
    </message>
    <message>
        <source>Payda: %1</source>
        <translation>المقام: %1</translation>
    </message>
    <message>
        <source>Paylaşılacak terekenin değeri bir sayı değil: &quot;%1&quot;</source>
        <translation>قيمة التركة المراد قسمتها ليست عددًا: &quot;%1&quot;</translation>
    </message>
</context>
</TS>
