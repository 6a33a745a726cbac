<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>Addresses</name>
    <message>
        <source>1.Ders - İslam Miras Hukuku - I</source>
        <translation>Lesson 1 - Islamic Inheritance Law - I</translation>
    </message>
    <message>
        <source>2.Ders - İslam Miras Hukuku - II</source>
        <translation>Lesson 2 - Islamic Inheritance Law - II</translation>
    </message>
    <message>
        <source>3.Ders - İslam Miras Hukuku - III</source>
        <translation>Lesson 3 - Islamic Inheritance Law - III</translation>
    </message>
    <message>
        <source>4.Ders - İslam Miras Hukuku - IV</source>
        <translation>Lesson 4 - Islamic Inheritance Law - IV</translation>
    </message>
    <message>
        <source>5.Ders - Baba</source>
        <translation>Lesson 5 - The Father</translation>
    </message>
    <message>
        <source>6.Ders - Dede</source>
        <translation>Lesson 6 - The Grandfather</translation>
    </message>
    <message>
        <source>7.Ders - Ana Bir Kardeşler, Hanım, Koca</source>
        <translation>Lesson 7 - Uterine Siblings, Wife, Husband</translation>
    </message>
    <message>
        <source>8.Ders - Kız</source>
        <translation>Lesson 8 - The Daughter</translation>
    </message>
    <message>
        <source>9.Ders - Oğlun Kızı</source>
        <translation>Lesson 9 - The Son&apos;s Daughter</translation>
    </message>
    <message>
        <source>10.Ders - Ana Baba Bir Kız Kardeşler</source>
        <translation>Lesson 10 - Full Sisters</translation>
    </message>
    <message>
        <source>11.Ders - Baba Bir Kız Kardeşler</source>
        <translation>Lesson 11 - Consanguine Sisters</translation>
    </message>
    <message>
        <source>12.Ders - Anne, Babanne, Ananne</source>
        <translation>Lesson 12 - Mother, Father&apos;s Mother, Mother&apos;s Mother</translation>
    </message>
    <message>
        <source>13.Ders - Tashihu&apos;l Mesail Nedir?</source>
        <translation>Lesson 13 - What Is Correcting the Case (Taṣḥīḥ al-Masāʾil)?</translation>
    </message>
    <message>
        <source>14.Ders - Tashihu&apos;l Mesail Nedir?</source>
        <translation>Lesson 14 - What Is Correcting the Case (Taṣḥīḥ al-Masāʾil)?</translation>
    </message>
    <message>
        <source>15.Ders - Adile, Avdliye Nedir?</source>
        <translation>Lesson 15 - What Are the Just Case and Increase (ʿAwl)?</translation>
    </message>
    <message>
        <source>16.Ders - Reddiye Nedir?</source>
        <translation>Lesson 16 - What Is Return (Radd)?</translation>
    </message>
    <message>
        <source>17.Ders - Asabe Kimdir?</source>
        <translation>Lesson 17 - Who Are the Residuaries (ʿAṣaba)?</translation>
    </message>
    <message>
        <source>Varzun Program Ekibi</source>
        <translation>Varzun Program Team</translation>
    </message>
    <message>
        <source>Varzun Teknik Destek</source>
        <translation>Varzun Technical Support</translation>
    </message>
</context>
<context>
    <name>BequestDialog</name>
    <message>
        <source>Hayır, başka biri</source>
        <translation>No, someone else</translation>
    </message>
    <message>
        <source>Vasiyet</source>
        <translation>Bequest</translation>
    </message>
    <message>
        <source>Vasiyet edilen</source>
        <translation>Beneficiary</translation>
    </message>
    <message>
        <source>Mirasçılardan biri mi</source>
        <translation>Is it one of the heirs</translation>
    </message>
    <message>
        <source>Tutar veya oran</source>
        <translation>Amount or fraction</translation>
    </message>
    <message>
        <source>100000 ya da 1/3</source>
        <translation>100000 or 1/3</translation>
    </message>
    <message>
        <source>&amp;Kime :</source>
        <translation>&amp;To whom:</translation>
    </message>
    <message>
        <source>&amp;Mirasçılardan biri mi :</source>
        <translation>Is it one of the &amp;heirs:</translation>
    </message>
    <message>
        <source>&amp;Tutar veya oran :</source>
        <translation>&amp;Amount or fraction:</translation>
    </message>
    <message>
        <source>Oran, teçhiz ve tekfin giderleri ile borçlar düşüldükten sonra kalanın kesridir.</source>
        <translation>A fraction is a part of what remains after the funeral costs and the debts are taken out.</translation>
    </message>
    <message>
        <source> Bir oran &quot;1/3&quot; gibi yazılır.</source>
        <translation> A fraction is written like &quot;1/3&quot;.</translation>
    </message>
    <message>
        <source>Vasiyet, lira olarak bir tutar (250.000 gibi) ya da 0 ile 1 arasında bir kesir (&quot;1/3&quot; gibi) olmalı.</source>
        <translation>A bequest must be an amount in lira (such as 250000) or a fraction between 0 and 1 (such as &quot;1/3&quot;).</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Bu mirasta paylar veya paydalar çok büyüyor (2.147.483.647 sınırı aşılıyor); hesaplama yapılamadı.</source>
        <translation>The shares or denominators of this estate grow too large (beyond the limit of 2,147,483,647); the calculation could not be made.</translation>
    </message>
    <message>
        <source>Değer: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Hesaplama yapılamadı.</source>
        <translation>The calculation could not be made.</translation>
    </message>
    <message>
        <source>Satır ID=%1</source>
        <translation>Row ID=%1</translation>
    </message>
</context>
<context>
    <name>CalculationTexts</name>
    <message>
        <source>UYARI</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Ana bir Kardeşlerin Hisseleri, Ana Baba bir Erkek Kardeşlere paylaştırılsın mı?
(HACERİYE/HİMARİYE Yapılsın mı?)</source>
        <translation>Shall the uterine siblings&apos; shares be shared with the full brothers?
(Apply the Ḥimāriyya (Ḥajariyya) case?)</translation>
    </message>
</context>
<context>
    <name>CalculatorPage</name>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>VARİS LİSTESİ</source>
        <translation>LIST OF HEIRS</translation>
    </message>
    <message>
        <source>Hisse listesi</source>
        <translation>List of shares</translation>
    </message>
    <message>
        <source>Liste notları</source>
        <translation>Notes of the list</translation>
    </message>
    <message>
        <source>Terekenin tamamı :</source>
        <translation>Whole estate :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Adım Adım Seç</source>
        <translation>Choose Step by Step</translation>
    </message>
    <message>
        <source>Tereke hesabı</source>
        <translation>Account of the estate</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Eshab-ı Varzun - Asabe</source>
        <translation>Sharers - Residuaries</translation>
    </message>
    <message>
        <source>Zevi&apos;l Erham</source>
        <translation>Distant Kindred (Dhawū al-arḥām)</translation>
    </message>
    <message>
        <source>Tereke ve Vasiyet</source>
        <translation>Estate and Bequest</translation>
    </message>
    <message>
        <source>Ölenin, hayatta olan yakınlarını çift tıklayınız.</source>
        <translation>Double-click the living relatives of the deceased.</translation>
    </message>
    <message>
        <source>İmam Muhammed</source>
        <translation>Imam Muḥammad</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf</source>
        <translation>Imam Abū Yūsuf</translation>
    </message>
    <message>
        <source>Yenile</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tümünü Sil</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Sonuç Göster</source>
        <translation>Show Result</translation>
    </message>
    <message>
        <source>Sonuç Göster (Açıklamalı)</source>
        <translation>Show Result (Explained)</translation>
    </message>
    <message>
        <source>Bu mirasçı taksimden önce &amp;vefat etti</source>
        <translation>This heir died before the di&amp;vision</translation>
    </message>
    <message>
        <source>Vefat &amp;kaydını kaldır</source>
        <translation>&amp;Remove the record of death</translation>
    </message>
    <message>
        <source>Câmia tablosuna mirasçı eklenmez; önce listeden bir bölüm seçiniz.</source>
        <translation>No heir is added to the combined table (al-jāmiʿa); first choose a division from the list.</translation>
    </message>
    <message>
        <source>%1 (%2. kişi)</source>
        <translation>%1 (person %2)</translation>
    </message>
    <message>
        <source>%1 vefat etmiş olarak işaretlendi; ancak hiçbir bölümde mirasçı olmadığından ve kendi malı olmadığından kendi bölümü yok.</source>
        <translation>%1 is marked as having died; but as he is an heir in no division and has no property of his own, he has no division of his own.</translation>
    </message>
    <message>
        <source>%1 için girilen vefat kaydı kaldırılsın mı?
%2 bölümü ve orada girilen mirasçılar silinir.</source>
        <translation>Remove the record of death entered for %1?
The division %2 and the heirs entered there are deleted.</translation>
    </message>
    <message>
        <source>Vefat Kaydı</source>
        <translation>Record of Death</translation>
    </message>
    <message>
        <source>Silinecek mirasçılardan taksimden önce vefat etmiş olarak işaretlenen var; onun bölümü de silinir: %1.
Silinsin mi?</source>
        <translation>Among the heirs to be deleted is one marked as having died before the division; his division is deleted too: %1.
Delete?</translation>
    </message>
</context>
<context>
    <name>CaseDivisions</name>
    <message>
        <source>Beytülmal (Hazine)</source>
        <translation>Public treasury (bayt al-māl)</translation>
    </message>
    <message>
        <source>%1. Muris: %2 (%3. kişi)</source>
        <translation>Deceased %1: %2 (person %3)</translation>
    </message>
    <message>
        <source>%1: ilk terekeden payı yok; meselesi tabloya bir şey katmaz.</source>
        <translation>%1: holds nothing of the first estate; his case adds nothing to the table.</translation>
    </message>
    <message>
        <source>%1: payı %2; ona mirasçı olan yok, payı Beytülmal&apos;e (Hazine&apos;ye) kalır.</source>
        <translation>%1: share %2; nobody inherits from him, his share goes to the public treasury (bayt al-māl).</translation>
    </message>
    <message>
        <source>%1: payı %2, meselesi %3: temâsül (payı meselesine bölünür); tablo olduğu gibi kalır, mirasçılarının payları %4 ile çarpıldı.</source>
        <translation>%1: share %2, his case %3: equal (tamāthul: the share divides by his case); the table stays as it is, his heirs&apos; shares were multiplied by %4.</translation>
    </message>
    <message>
        <source>%1: payı %2, meselesi %3: %4 ile tevâfuk; ilk mesele %5 ile, mirasçılarının payları %6 ile çarpıldı.</source>
        <translation>%1: share %2, his case %3: agreement (tawāfuq) by %4; the first case was multiplied by %5, his heirs&apos; shares by %6.</translation>
    </message>
    <message>
        <source>%1: payı %2, meselesi %3: tebâyün; ilk mesele %4 ile, mirasçılarının payları %5 ile çarpıldı.</source>
        <translation>%1: share %2, his case %3: no common factor (tabāyun); the first case was multiplied by %4, his heirs&apos; shares by %5.</translation>
    </message>
    <message>
        <source>Vefat eden mirasçılardan kendi malını bırakan var: bu mal yalnız onun mirasçılarına geçer. Kişilerin alacağı, ilk terekenin kesirleriyle gösterilemez; tutarlar sütununa bakınız.</source>
        <translation>A deceased heir left property of his own: it passes to his heirs only. What each person receives cannot be shown as fractions of the first estate; see the amounts column.</translation>
    </message>
    <message>
        <source>Vefat eden mirasçılardan terekesinden teçhiz gideri, borç ya da vasiyet çıkan var: tutarlar sütunu bunlar çıktıktan sonra kalanı gösterir, kesirler yalnız miras paylarını.</source>
        <translation>Funeral costs, debts or bequests came out of a deceased heir&apos;s estate: the amounts column shows what is left after them, the fractions only the shares of inheritance.</translation>
    </message>
</context>
<context>
    <name>CaseDocumentTree</name>
    <message>
        <source>Eski dosyadaki aile bir ağaç olarak kurulamadı: %1</source>
        <translation>The family in the old file could not be built as a tree: %1</translation>
    </message>
    <message>
        <source>Bilinmeyen varis kodu: %1.</source>
        <translation>Unknown heir code: %1.</translation>
    </message>
    <message>
        <source>%1. vefat: %2. kişi hesapta yok.</source>
        <translation>Death %1: person %2 is not in the calculation.</translation>
    </message>
    <message>
        <source>%1. vefat: %2 zaten vefat etmiş olarak işaretli.</source>
        <translation>Death %1: %2 is already marked as deceased.</translation>
    </message>
    <message>
        <source>%1. vefat: mirasçıların kişi bağları eksik.</source>
        <translation>Death %1: the heirs&apos; ties to persons are missing.</translation>
    </message>
    <message>
        <source>%1. vefat: bağlanan %2. kişi bu vefattan önce hesapta değil.</source>
        <translation>Death %1: the linked person %2 is not in the calculation before this death.</translation>
    </message>
    <message>
        <source>%1 → Evlat Edineni (vefat etmiş)</source>
        <translation>%1 → Adopter (deceased)</translation>
    </message>
    <message>
        <source>Eski dosyadaki aile bir ağaç olarak kurulamadı.</source>
        <translation>The family in the old file could not be built as a tree.</translation>
    </message>
</context>
<context>
    <name>CaseFile</name>
    <message>
        <source>Bu dosya bir Varzun miras dosyası değil.</source>
        <translation>This file is not a Varzun inheritance file.</translation>
    </message>
    <message>
        <source>Dosya bozuk; içindeki bilgiler okunamıyor.</source>
        <translation>The file is damaged; what it holds cannot be read.</translation>
    </message>
    <message>
        <source>Dosyanın içi programın yazdığı gibi değil: programın yazmadığı görünümler, tetikleyiciler, dizinler, tablolar ya da sütunlar var. Dosya başka bir programla hazırlanmış ya da değiştirilmiş olabilir; güvenli olmadığı için açılmadı.</source>
        <translation>The file is not as the program wrote it: it holds views, triggers, indexes, tables or columns the program did not write. It may have been made or changed by another program; it was not opened because it is not safe.</translation>
    </message>
    <message>
        <source>varis</source>
        <translation>heirs</translation>
    </message>
    <message>
        <source>alacaklı</source>
        <translation>creditors</translation>
    </message>
    <message>
        <source>vasiyet</source>
        <translation>bequests</translation>
    </message>
    <message>
        <source>vefat kaydı</source>
        <translation>death records</translation>
    </message>
    <message>
        <source>vefat edenlerin mirasçısı</source>
        <translation>heirs of the deceased heirs</translation>
    </message>
    <message>
        <source>vefat edenlerin alacaklısı</source>
        <translation>creditors of the deceased heirs</translation>
    </message>
    <message>
        <source>vefat edenlerin izin kaydı</source>
        <translation>consents of the deceased heirs&apos; heirs</translation>
    </message>
    <message>
        <source>kişi</source>
        <translation>persons</translation>
    </message>
    <message>
        <source>anne-baba bağı</source>
        <translation>parent ties</translation>
    </message>
    <message>
        <source>evlilik</source>
        <translation>marriages</translation>
    </message>
    <message>
        <source>ölüme sebep olma kaydı</source>
        <translation>records of causing a death</translation>
    </message>
    <message>
        <source>liste kaydı</source>
        <translation>list records</translation>
    </message>
    <message>
        <source>liste satırı</source>
        <translation>list rows</translation>
    </message>
    <message>
        <source>muris</source>
        <translation>deceased</translation>
    </message>
    <message>
        <source>izin kaydı</source>
        <translation>consents</translation>
    </message>
    <message>
        <source>kayıt</source>
        <translation>records</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1
%2</source>
        <translation>The file could not be opened: %1
%2</translation>
    </message>
    <message>
        <source>Veritabanı işlemi yapılamadı.</source>
        <translation>The database operation could not be done.</translation>
    </message>
    <message>
        <source>Dosyadaki tutarlardan biri geçersiz.</source>
        <translation>One of the amounts in the file is not valid.</translation>
    </message>
    <message>
        <source>Dosyadaki bir vasiyet, listede olmayan bir mirasçıya yapılmış.</source>
        <translation>A bequest in the file is made to an heir who is not in the list.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefatın tereke bilgileri geçersiz.</source>
        <translation>The estate of death %1 in the file is not valid.</translation>
    </message>
    <message>
        <source>Bir miras dosyasında en çok %1 %2 olabilir.</source>
        <translation>An inheritance file may hold at most %1 %2.</translation>
    </message>
    <message>
        <source>Bir miras dosyasındaki her yazı en çok %1 karakter olabilir.</source>
        <translation>Each text in an inheritance file may be at most %1 characters long.</translation>
    </message>
    <message>
        <source>Dosya, programın daha yeni bir sürümüyle kaydedilmiş (dosya biçimi %1; bu sürüm en çok %2 biçimini açabilir). Açmak için programın yeni sürümünü kurun.</source>
        <translation>The file was saved by a newer version of the program (file format %1; this version opens formats up to %2). Install the new version of the program to open it.</translation>
    </message>
    <message>
        <source> Bu dosyada daha fazlası var.</source>
        <translation> This file holds more.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefat kaydı geçersiz.</source>
        <translation>Death record %1 in the file is not valid.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefatın mirasçılarından biri geçersiz.</source>
        <translation>One of the heirs of death %1 in the file is not valid.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. vefatın mirasçı listesi kabul edilemez: %2</source>
        <translation>The heir list of death %1 in the file cannot be accepted: %2</translation>
    </message>
    <message>
        <source>Dosyadaki hesap ayarları geçersiz.</source>
        <translation>The calculation settings in the file are not valid.</translation>
    </message>
    <message>
        <source>Dosyadaki %1. varisin türü bilinmiyor (kod %2).</source>
        <translation>The kind of heir %1 in the file is unknown (code %2).</translation>
    </message>
    <message>
        <source>Dosyadaki %1. varisin cevapları geçersiz (her cevap 0 veya 1 olmalı).</source>
        <translation>The answers of heir %1 in the file are not valid (each answer must be 0 or 1).</translation>
    </message>
    <message>
        <source>Dosyada bir türden %1 varisten fazlası var.</source>
        <translation>The file holds more than %1 heirs of one kind.</translation>
    </message>
    <message>
        <source>Dosyadaki bir vasiyet geçersiz.</source>
        <translation>A bequest in the file is not valid.</translation>
    </message>
    <message>
        <source>Dosyadaki aile bilgileri geçersiz.</source>
        <translation>The family in the file is not valid.</translation>
    </message>
    <message>
        <source>Dosya bulunamadı.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Bu ad bir klasörün adı.</source>
        <translation>This name is the name of a folder.</translation>
    </message>
    <message>
        <source>Dosyayı okuma izniniz yok.</source>
        <translation>You have no permission to read the file.</translation>
    </message>
    <message>
        <source>Dosya bir miras dosyası olamayacak kadar büyük (en çok %1 MB olabilir).</source>
        <translation>The file is too large to be an inheritance file (at most %1 MB).</translation>
    </message>
    <message>
        <source>Bu dosya bir aile ağacı tutuyor; miras listeleri olarak okunamaz.</source>
        <translation>This file holds a family tree; it cannot be read as heir lists.</translation>
    </message>
    <message>
        <source>Klasör bulunamadı.</source>
        <translation>The folder was not found.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Bir miras dosyası en çok %1 MB olabilir.</source>
        <translation>An inheritance file may be at most %1 MB.</translation>
    </message>
    <message>
        <source>doğum, dönüş ya da ölüm kararı kaydı</source>
        <translation>records of a birth, a return or a judgment of death</translation>
    </message>
    <message>
        <source>doğan çocuk</source>
        <translation>children born</translation>
    </message>
</context>
<context>
    <name>CaseSession</name>
    <message>
        <source>Bu bölüm hesapta yok.</source>
        <translation>This division is not in the case.</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>KİŞİ</source>
        <translation>PERSON</translation>
    </message>
    <message>
        <source>PAY</source>
        <translation>SHARE</translation>
    </message>
    <message>
        <source>PAYDA</source>
        <translation>DENOM.</translation>
    </message>
    <message>
        <source>YÜZDE %</source>
        <translation>PERCENT %</translation>
    </message>
    <message>
        <source>HİSSE</source>
        <translation>AMOUNT</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir erkek; kocası olamaz.</source>
        <translation>The deceased %1 is a man; he cannot have a husband.</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir kadın; hanımı olamaz.</source>
        <translation>The deceased %1 is a woman; she cannot have a wife.</translation>
    </message>
    <message>
        <source>%1 → Evlat Edineni (vefat etmiş)</source>
        <translation>%1 → his adopter (deceased)</translation>
    </message>
    <message>
        <source>Mirasçı ekle: %1</source>
        <translation>Add heir: %1</translation>
    </message>
    <message>
        <source>Bu kişi bu bölümde yok.</source>
        <translation>This person is not in this division.</translation>
    </message>
    <message>
        <source>Kişiyi eşleştir: %1</source>
        <translation>Link person: %1</translation>
    </message>
    <message>
        <source>Adım adım giriş</source>
        <translation>Step-by-step entry</translation>
    </message>
    <message>
        <source>Mirasçıyı sil: %1</source>
        <translation>Remove heir: %1</translation>
    </message>
    <message>
        <source>Bütün mirasçıları sil</source>
        <translation>Remove all heirs</translation>
    </message>
    <message>
        <source>Bu mirasçı hesapta yok.</source>
        <translation>This heir is not in the case.</translation>
    </message>
    <message>
        <source>Murisin kendisi sonradan vefat eden olarak işaretlenemez.</source>
        <translation>The deceased himself cannot be marked as a later death.</translation>
    </message>
    <message>
        <source>%1 zaten vefat etmiş olarak işaretli (%2).</source>
        <translation>%1 is already marked as deceased (%2).</translation>
    </message>
    <message>
        <source>%1 zaten vefat etmiş olarak işaretli.</source>
        <translation>%1 is already marked as deceased.</translation>
    </message>
    <message>
        <source>Vefat edenin kendi malı</source>
        <translation>The deceased heir&apos;s own property</translation>
    </message>
    <message>
        <source>%1 için &quot;aynı anda&quot; seçilemez: ondan önce vefat eden bir mirasçı yok.</source>
        <translation>&quot;At the same time&quot; cannot be chosen for %1: no heir died before him.</translation>
    </message>
    <message>
        <source>Vefat kaydı: %1</source>
        <translation>Record death: %1</translation>
    </message>
    <message>
        <source>Vefat kaydını kaldır: %1</source>
        <translation>Remove death record: %1</translation>
    </message>
    <message>
        <source>Terekenin tamamı</source>
        <translation>The whole estate</translation>
    </message>
    <message>
        <source>Zevi&apos;l-erham yöntemi</source>
        <translation>Method for the distant kindred</translation>
    </message>
    <message>
        <source>Vasiyet edilen mirasçı listede yok: %1</source>
        <translation>The heir named in the bequest is not in the list: %1</translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri</source>
        <translation>Funeral and shroud costs</translation>
    </message>
    <message>
        <source>%1 (kendi malı: %2)</source>
        <translation>%1 (own property: %2)</translation>
    </message>
    <message>
        <source>CÂMİA: her kişinin ilk terekeden toplam payı</source>
        <translation>COMBINED TABLE (al-jāmiʿa): each person&apos;s total share of the first estate</translation>
    </message>
    <message>
        <source>    (Pay :%1/%2)  (Yüzde :%3 %)   (Hisse :%4)</source>
        <translation>    (Share :%1/%2)  (Percent :%3 %)   (Amount :%4)</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1
%2</source>
        <translation>The file could not be opened: %1
%2</translation>
    </message>
    <message>
        <source>Bu kişi hesapta yok.</source>
        <translation>This person is not in the case.</translation>
    </message>
    <message>
        <source>Murisin kendisi cenin olarak işaretlenemez.</source>
        <translation>The deceased himself cannot be marked as unborn.</translation>
    </message>
    <message>
        <source>Cenin olarak işaretle</source>
        <translation>Mark as unborn</translation>
    </message>
    <message>
        <source>Cenin işaretini kaldır</source>
        <translation>Remove the unborn mark</translation>
    </message>
    <message>
        <source>Kayıp olarak işaretle</source>
        <translation>Mark as missing</translation>
    </message>
    <message>
        <source>Kayıp işaretini kaldır</source>
        <translation>Remove the missing mark</translation>
    </message>
    <message>
        <source>Hünsa olarak işaretle</source>
        <translation>Mark as hermaphrodite (khunthā)</translation>
    </message>
    <message>
        <source>Hünsa işaretini kaldır</source>
        <translation>Remove the hermaphrodite mark</translation>
    </message>
    <message>
        <source>Bu murisin mirasçıları arasında zaten bir cenin var; ikizler için ayrılacak çocuk sayısını seçiniz.</source>
        <translation>This deceased&apos;s heirs already include an unborn child (ḥaml); for twins choose how many children are reserved for.</translation>
    </message>
    <message>
        <source>Cenin ekle</source>
        <translation>Add an unborn child</translation>
    </message>
    <message>
        <source>Cenin için ayrılacak çocuk sayısı</source>
        <translation>Children reserved for the unborn child</translation>
    </message>
    <message>
        <source>Hünsa için görüş</source>
        <translation>View on the hermaphrodite</translation>
    </message>
    <message>
        <source>Bu murisin mirasçıları arasında doğumu beklenen bir cenin yok.</source>
        <translation>No unborn child is awaited among this deceased&apos;s heirs.</translation>
    </message>
    <message>
        <source>Doğum kaydı: ölü doğdu</source>
        <translation>Birth recorded: stillborn</translation>
    </message>
    <message>
        <source>Doğum kaydı</source>
        <translation>Birth recorded</translation>
    </message>
    <message>
        <source>Bu kişi kayıp olarak işaretli değil.</source>
        <translation>This person is not marked as missing.</translation>
    </message>
    <message>
        <source>Kayıp döndü: %1</source>
        <translation>The missing person returned: %1</translation>
    </message>
    <message>
        <source>Ölümüne hükmedildi: %1</source>
        <translation>Judged dead: %1</translation>
    </message>
    <message>
        <source>Sonuç kaydını kaldır</source>
        <translation>Remove the recorded outcome</translation>
    </message>
    <message>
        <source>Murisin bilgileri</source>
        <translation>Particulars of the deceased</translation>
    </message>
    <message>
        <source>Taksim tarihi</source>
        <translation>Date of division</translation>
    </message>
    <message>
        <source>Tereke ve vasiyet</source>
        <translation>Estate and bequest</translation>
    </message>
</context>
<context>
    <name>CaseSuppositions</name>
    <message>
        <source>Bir murisin mirasçıları arasında ana rahminde yalnız bir cenin işaretlenebilir; ikizler için ayrılacak çocuk sayısını seçiniz.</source>
        <translation>Only one unborn child (ḥaml) may be marked among a deceased&apos;s heirs; for twins choose how many children are reserved for.</translation>
    </message>
    <message>
        <source>%1, cinsiyeti belirsiz %2 erkek sayılarak mirasçı bulundu.</source>
        <translation>%1 was found an heir with %2, whose sex is not settled, counted as a man.</translation>
    </message>
    <message>
        <source>cenin erkek</source>
        <translation>the unborn child a son</translation>
    </message>
    <message>
        <source>kayıp hayatta</source>
        <translation>the missing heir alive</translation>
    </message>
    <message>
        <source>hünsa erkek</source>
        <translation>the hermaphrodite a man</translation>
    </message>
    <message>
        <source>Bu liste yalnız bir ihtimali gösterir (%1 sayılarak). Mirasçılara şimdi verilecek paylar, ayrılan kısım ve her ihtimalin tablosu varsayımlar bölümündedir.</source>
        <translation>This list shows one possibility only (with %1). What the heirs receive now, the reserve and the table of each supposition are in the suppositions section.</translation>
    </message>
</context>
<context>
    <name>CivilCodeComparison</name>
    <message>
        <source>Hazine</source>
        <translation>Treasury</translation>
    </message>
    <message>
        <source>Hanefi / Kanun (TMK)</source>
        <translation>Hanafi / Civil Code (TMK)</translation>
    </message>
    <message>
        <source>&amp;Paylar:</source>
        <translation>&amp;Shares:</translation>
    </message>
    <message>
        <source>Hanefi ve Kanun&apos;a göre paylar</source>
        <translation>Shares by the Hanafi rules and by the Code</translation>
    </message>
    <message>
        <source>&amp;Açıklama:</source>
        <translation>&amp;Explanation:</translation>
    </message>
    <message>
        <source>Seçili kişinin Kanun&apos;a göre payının açıklaması</source>
        <translation>Explanation of the selected person&apos;s share by the Code</translation>
    </message>
    <message>
        <source>&amp;Notlar:</source>
        <translation>&amp;Notes:</translation>
    </message>
    <message>
        <source>Karşılaştırmanın notları</source>
        <translation>Notes of the comparison</translation>
    </message>
    <message>
        <source>Karşılaştırmayı &amp;rapora ekle</source>
        <translation>Include the comparison in the &amp;report</translation>
    </message>
    <message>
        <source>Karşılaştırmayı rapora ekle</source>
        <translation>Include the comparison in the report</translation>
    </message>
    <message>
        <source>Karşılaştırılacak bir hesap yok.</source>
        <translation>There is no case to compare.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre mirasçı değil.</source>
        <translation>Not an heir by the Code.</translation>
    </message>
    <message>
        <source>Paylar terekenin tamamının kesri; tutarlar teçhiz giderleri ve borçlar çıktıktan sonra kalan %1 üzerinden. Vasiyetle tasarruf edilebilecek kısım: %2.</source>
        <translation>Shares are fractions of the whole estate; amounts are of the %1 left after the funeral costs and the debts. The part that may be disposed of by will: %2.</translation>
    </message>
    <message>
        <source>Hanefi paylar toplamı mirasın tamamını aşıyor.</source>
        <translation>The Hanafi shares add up to more than the whole estate.</translation>
    </message>
    <message>
        <source>KİŞİ</source>
        <translation>PERSON</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>YAKINLIK</source>
        <translation>RELATION</translation>
    </message>
    <message>
        <source>HANEFİ</source>
        <translation>HANAFI</translation>
    </message>
    <message>
        <source>HANEFİ %</source>
        <translation>HANAFI %</translation>
    </message>
    <message>
        <source>HANEFİ HİSSE</source>
        <translation>HANAFI AMOUNT</translation>
    </message>
    <message>
        <source>KANUN (TMK)</source>
        <translation>CODE (TMK)</translation>
    </message>
    <message>
        <source>KANUN %</source>
        <translation>CODE %</translation>
    </message>
    <message>
        <source>KANUN HİSSE</source>
        <translation>CODE AMOUNT</translation>
    </message>
    <message>
        <source>SAKLI PAY</source>
        <translation>RESERVED</translation>
    </message>
    <message>
        <source>SAKLI %</source>
        <translation>RESERVED %</translation>
    </message>
    <message>
        <source>SAKLI HİSSE</source>
        <translation>RESERVED AMOUNT</translation>
    </message>
    <message>
        <source>FARK</source>
        <translation>DIFFERENCE</translation>
    </message>
    <message>
        <source>FARK HİSSE</source>
        <translation>DIFFERENCE AMOUNT</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>HANEFİ / KANUN (TMK): her kişinin payı</source>
        <translation>HANAFI / CIVIL CODE (TMK): each person&apos;s share</translation>
    </message>
    <message>
        <source>    (Hanefi :%1  %2  %3)  (Kanun :%4  %5  %6)  (Saklı pay :%7  %8)  (Fark :%9  %10)</source>
        <translation>    (Hanafi :%1  %2  %3)  (Code :%4  %5  %6)  (Reserved :%7  %8)  (Difference :%9  %10)</translation>
    </message>
</context>
<context>
    <name>CivilCodeTexts</name>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: %1 numaralı kişi ailede yok.</source>
        <translation>Cannot divide by the Code: person number %1 is not in the family.</translation>
    </message>
    <message>
        <source>Net tereke eksi olamaz.</source>
        <translation>The net estate cannot be negative.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: ölüm sırası çelişkili (%1).</source>
        <translation>Cannot divide by the Code: the order of deaths contradicts itself (%1).</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylar toplamı mirasın tamamını tutmuyor.</source>
        <translation>By the Code the shares do not add up to the whole estate.</translation>
    </message>
    <message>
        <source>murisin</source>
        <translation>the deceased&apos;s</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: aile ağacında %1 kendi atası olarak görünüyor.</source>
        <translation>Cannot divide by the Code: in the family tree %1 appears as their own ancestor.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: %1 için ikiden çok öz ana baba kayıtlı (%2).</source>
        <translation>Cannot divide by the Code: more than two birth parents are recorded for %1 (%2).</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre paylaştırılamıyor: %1 için aynı cinsten iki öz ebeveyn kayıtlı (%2).</source>
        <translation>Cannot divide by the Code: two birth parents of the same sex are recorded for %1 (%2).</translation>
    </message>
    <message>
        <source>%1 numaralı kişi</source>
        <translation>person number %1</translation>
    </message>
    <message>
        <source>birinci</source>
        <translation>first</translation>
    </message>
    <message>
        <source>ikinci</source>
        <translation>second</translation>
    </message>
    <message>
        <source>üçüncü</source>
        <translation>third</translation>
    </message>
    <message>
        <source>dördüncü</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>beşinci</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>altıncı</source>
        <translation>sixth</translation>
    </message>
    <message>
        <source>yedinci</source>
        <translation>seventh</translation>
    </message>
    <message>
        <source>sekizinci</source>
        <translation>eighth</translation>
    </message>
    <message>
        <source>dokuzuncu</source>
        <translation>ninth</translation>
    </message>
    <message>
        <source>onuncu</source>
        <translation>tenth</translation>
    </message>
    <message>
        <source>evlatlığı</source>
        <translation>adopted child</translation>
    </message>
    <message>
        <source>oğlu</source>
        <translation>son</translation>
    </message>
    <message>
        <source>kızı</source>
        <translation>daughter</translation>
    </message>
    <message>
        <source>çocuğu</source>
        <translation>child</translation>
    </message>
    <message>
        <source>babası</source>
        <translation>father</translation>
    </message>
    <message>
        <source>annesi</source>
        <translation>mother</translation>
    </message>
    <message>
        <source>ebeveyni</source>
        <translation>parent</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a grandparent: the parent (possessor), then the grandparent</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>baba</source>
        <translation>father</translation>
    </message>
    <message>
        <source>ana</source>
        <translation>mother</translation>
    </message>
    <message>
        <source>bir ebeveyn</source>
        <translation>a parent</translation>
    </message>
    <message>
        <source>vefat eden</source>
        <translation>predeceased</translation>
    </message>
    <message>
        <source>ölmüş sayılan</source>
        <translation>presumed dead</translation>
    </message>
    <message>
        <source>ölüm sırası bilinmeyen</source>
        <translation>of unknown order of death</translation>
    </message>
    <message>
        <source>mirastan yoksun</source>
        <translation>unworthy to inherit</translation>
    </message>
    <message>
        <source>birinci zümre</source>
        <translation>first order</translation>
    </message>
    <message>
        <source>ikinci zümre</source>
        <translation>second order</translation>
    </message>
    <message>
        <source>üçüncü zümre</source>
        <translation>third order</translation>
    </message>
    <message>
        <source>%1: %2, %3 derece mirasçı; </source>
        <translation>%1: %2, heir of the %3 degree; </translation>
    </message>
    <message>
        <source>%1%2 %3 %4</source>
        <comment>a step of representation: whose, gone how, relation, name (possessor)</comment>
        <translation>%1%2 %3 %4</translation>
    </message>
    <message>
        <source>onun </source>
        <translation>their </translation>
    </message>
    <message>
        <source> yerine (halefiyet; sağ kalan eş bulunduğundan yalnız sağ çocukları)</source>
        <translation> place (representation; a surviving spouse being present, only the living children)</translation>
    </message>
    <message>
        <source> yerine (halefiyet)</source>
        <translation> place (representation)</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri</source>
        <translation>TMK 499: surviving spouse; one quarter of the estate beside the descendants</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; ana baba zümresiyle birlikte mirasın yarısı</source>
        <translation>TMK 499: surviving spouse; one half of the estate beside the parents&apos; order</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; büyük ana ve büyük babalar ve onların çocuklarıyla birlikte mirasın dörtte üçü</source>
        <translation>TMK 499: surviving spouse; three quarters of the estate beside the grandparents and their children</translation>
    </message>
    <message>
        <source>TMK 499: sağ kalan eş; başka yasal mirasçı bulunmadığından mirasın tamamı</source>
        <translation>TMK 499: surviving spouse; the whole estate, there being no other legal heir</translation>
    </message>
    <message>
        <source> (eşler arasında eşit bölündü)</source>
        <translation> (divided equally among the spouses)</translation>
    </message>
    <message>
        <source>TMK 501: yasal mirasçı bulunmadığından miras Devlete (Hazine) kalır</source>
        <translation>TMK 501: there being no legal heir, the estate goes to the State (the Treasury)</translation>
    </message>
    <message>
        <source>muristen sonra vefat eden %1 mirasından: </source>
        <translation>From %1 estate, who died after the deceased: </translation>
    </message>
    <message>
        <source>%1 mirasında: </source>
        <translation>In %1 estate: </translation>
    </message>
    <message>
        <source>Paylar yer tutucu kişiler üzerinden kollara bölündü (%1). Kanun&apos;a göre paylar kollara göre bölündüğünden gerçek soy ağacı girilmeli: kimin kimin çocuğu olduğu payları değiştirir.</source>
        <translation>The shares were divided into branches over placeholder persons (%1). By the Code shares are divided by branches, so the real family tree should be entered: who is whose child changes the shares.</translation>
    </message>
    <message>
        <source>%1, %2 ölümüne sebep olduğu için mirastan yoksun sayıldı (TMK 578); altsoyu, ondan önce ölmüş gibi mirasçı olur (TMK 579). Kanun&apos;a göre yalnız kasten ve hukuka aykırı olarak öldürmek mirastan yoksun bırakır; ölüme taksirle veya hukuka uygun olarak sebep olan mirasçıdır. Mirasbırakan onu affetmişse yoksunluk kalkar.</source>
        <translation>%1 was held unworthy to inherit because they caused %2 death (TMK 578); their descendants inherit as if they had died before (TMK 579). By the Code only intentional and unlawful killing makes one unworthy; whoever caused the death by negligence or lawfully remains an heir. If the deceased forgave them, the unworthiness ends.</translation>
    </message>
    <message>
        <source>%1 ile %2 ölüm sırası bilinmiyor: birlikte ölmüş sayılırlar ve birbirlerine mirasçı olmazlar (TMK 31); %1 yerine varsa altsoyu mirasçı olur.</source>
        <translation>The order of %1&apos;s death and %2 death is not known: they are taken to have died together and do not inherit from each other (TMK 31); in %1&apos;s place their descendants inherit, if any.</translation>
    </message>
    <message>
        <source>TMK 498: evlilik dışı doğan %1 ile babası %2 arasındaki soybağı tanıma veya hâkim hükmüyle kurulmuş sayıldı; baba tarafından mirasçılık buna bağlıdır.</source>
        <translation>TMK 498: the lineage between %1, born outside marriage, and the father %2 was taken as established by acknowledgement or by a judgement; inheriting on the father&apos;s side depends on it.</translation>
    </message>
    <message>
        <source>Din farkı Kanun&apos;a göre mirasçılığa engel değildir (%1).</source>
        <translation>By the Code a difference of religion is no bar to inheriting (%1).</translation>
    </message>
    <message>
        <source>%1 ana rahminde: sağ doğmak koşuluyla mirasçıdır (TMK 28, 582); paylar tek ve sağ doğacağı varsayılarak hesaplandı, paylaşma doğuma kadar ertelenir.</source>
        <translation>%1 is in the womb: an heir provided they are born alive (TMK 28, 582); the shares were calculated assuming a single live birth, and the division is postponed until the birth.</translation>
    </message>
    <message>
        <source>%1, %2 ölümünden sonra 300 gün içinde doğmuş: ölüm anında ana rahminde sayılır ve sağ doğduğu için mirasçıdır (TMK 28, 285, 582).</source>
        <translation>%1 was born within 300 days after %2 death: taken to have been in the womb at the death, and an heir since born alive (TMK 28, 285, 582).</translation>
    </message>
    <message>
        <source>%1 kayıp: sağ olduğu varsayılarak mirasçı sayıldı; gaipliğine karar verilirse payı öteki mirasçılara kalır.</source>
        <translation>%1 is missing: counted as an heir on the assumption of being alive; if a declaration of absence is made, the share goes to the other heirs.</translation>
    </message>
    <message>
        <source>Aile ağacında %1 %2 yok; Kanun&apos;a göre o kolda mirasçı bulunmadığı kabul edildi.</source>
        <translation>The family tree has no %1 %2; by the Code it was taken that there is no heir on that branch.</translation>
    </message>
    <message>
        <source>%1: %2 tarafında mirasçı bulunmadığından miras tamamen %3 tarafına kaldı.</source>
        <translation>%1: there being no heir on the %2&apos;s side, the estate passed wholly to the %3&apos;s side.</translation>
    </message>
    <message>
        <source>TMK 497: %1 %2 yerinde sağ çocuğu bulunmadığından payı aynı taraftaki mirasçılara kaldı (sağ kalan eş bulunduğundan torunları halef olmaz).</source>
        <translation>TMK 497: %1 %2 place has no living child, so the share stayed with the heirs of the same side (a surviving spouse being present, the grandchildren do not represent).</translation>
    </message>
    <message>
        <source>TMK 497: %1 %2 yerinde altsoyu bulunmadığından payı aynı taraftaki mirasçılara kaldı.</source>
        <translation>TMK 497: %1 %2 place has no descendant, so the share stayed with the heirs of the same side.</translation>
    </message>
    <message>
        <source>Birden çok sağ eş var (%1). Kanun tek evlilik tanır; sonraki evlilik mutlak butlanla sakattır (TMK 145), ancak hâkim kararıyla iptal edilinceye kadar eşin payı aralarında eşit bölündü.</source>
        <translation>There are several surviving spouses (%1). The Code knows only monogamy; a later marriage is void with absolute nullity (TMK 145), but until a judge annuls it the spouse&apos;s share was divided equally among them.</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre yasal mirasçı yok: miras Devlete (Hazine) kalır (TMK 501).</source>
        <translation>By the Code there is no legal heir: the estate goes to the State (the Treasury) (TMK 501).</translation>
    </message>
    <message>
        <source>Kanun&apos;a göre vasiyetler üçte birle değil saklı paylarla sınırlıdır: saklı paylar toplamı %1, vasiyetle tasarruf edilebilecek kısım %2 (TMK 505, 506). Saklı payı zedeleyen vasiyet tenkis davasıyla indirilir.</source>
        <translation>By the Code bequests are limited not by one third but by the reserved portions: the reserved portions total %1, the part that may be disposed of by will %2 (TMK 505, 506). A bequest that impairs a reserved portion is reduced by an action for reduction.</translation>
    </message>
    <message>
        <source>%1 muristen sonra vefat etmiş; payı kendi mirasçılarına geçer, burada ayrıca paylaştırılmadı.</source>
        <translation>%1 died after the deceased; their share passes to their own heirs and was not divided further here.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a relation: the possessor, then the relation</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 mirasçı listesinden geldi; aile ağacında kimin çocuğu olduğu belli olmadığından Kanun&apos;a göre payı hesaplanamadı. Kanun&apos;a göre paylar için gerçek soy ağacı girilmeli.</source>
        <translation>%1 came from a list of heirs; the family tree does not say whose child he is, so his share by the Code could not be worked out. The real family tree must be entered for the Code&apos;s shares.</translation>
    </message>
    <message>
        <source>Karşılaştırmanın tutarları teçhiz giderleri ve borçlar çıktıktan sonra kalan %1 üzerindendir; vasiyetler düşülmedi.</source>
        <translation>The comparison&apos;s amounts are of the %1 left after the funeral costs and the debts; the bequests are not deducted.</translation>
    </message>
</context>
<context>
    <name>CreditorDialog</name>
    <message>
        <source>Borç</source>
        <translation>Debt</translation>
    </message>
    <message>
        <source>Alacaklı</source>
        <translation>Creditor</translation>
    </message>
    <message>
        <source>Borç tutarı</source>
        <translation>Amount of the debt</translation>
    </message>
    <message>
        <source>&amp;Alacaklı :</source>
        <translation>&amp;Creditor:</translation>
    </message>
    <message>
        <source>&amp;Tutar :</source>
        <translation>&amp;Amount:</translation>
    </message>
    <message>
        <source>Ödenmemiş mehir de murisin borcudur.</source>
        <translation>An unpaid dower (mahr) is also a debt of the deceased.</translation>
    </message>
    <message>
        <source>Borcun tutarını lira olarak yazınız.</source>
        <translation>Write the amount of the debt in lira.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Bu adda bir klasör var.</source>
        <translation>There is a folder of this name.</translation>
    </message>
    <message>
        <source>Şu dosyalar silinemedi:
%1</source>
        <translation>These files could not be deleted:
%1</translation>
    </message>
</context>
<context>
    <name>DeathDialog</name>
    <message>
        <source>Taksimden Önce Vefat</source>
        <translation>Death Before the Division</translation>
    </message>
    <message>
        <source>Kendi malı</source>
        <translation>Own property</translation>
    </message>
    <message>
        <source>yoksa boş bırakınız</source>
        <translation>leave empty if there is none</translation>
    </message>
    <message>
        <source>&amp;Kendi malı (TL) :</source>
        <translation>&amp;Own property (TL) :</translation>
    </message>
    <message>
        <source>Kendi malı yalnız onun mirasçılarına geçer; ilk terekeye katılmaz.</source>
        <translation>His own property passes only to his heirs; it is not added to the first estate.</translation>
    </message>
    <message>
        <source>Önceki vefat edenle aynı anda vefat etti</source>
        <translation>Died at the same time as the previous deceased</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 taksimden önce vefat etti. Onun mirasçıları ayrı bir bölümde girilir.</source>
        <translation>%1 died before the division. His heirs are entered in a division of their own.</translation>
    </message>
    <message>
        <source>%1 ile &amp;aynı anda ya da hangisinin önce öldüğü bilinmeden vefat etti</source>
        <translation>Died at the &amp;same time as %1, or without knowing who died first</translation>
    </message>
</context>
<context>
    <name>DivisionsPane</name>
    <message>
        <source>&amp;Bölüm :</source>
        <translation>&amp;Division :</translation>
    </message>
    <message>
        <source>Bölüm</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Câmia tablosu</source>
        <translation>Combined table (al-jāmiʿa)</translation>
    </message>
    <message>
        <source>Câmia</source>
        <translation>Combined table</translation>
    </message>
    <message>
        <source>1. Muris</source>
        <translation>1st deceased</translation>
    </message>
    <message>
        <source>Câmia paydası: %1</source>
        <translation>Denominator of the combined table: %1</translation>
    </message>
    <message>
        <source>Bu bölümün HİSSE sütunu vefat edenin bütün terekesinin paylaşımıdır: kendi malı (%1) ve önceki terekelerden aldığı (%2); her kişinin toplamı Câmia tablosundadır.</source>
        <translation>The AMOUNT column of this division shares out the whole estate of the one who died: his own property (%1) and what he received from the earlier estates (%2); each person&apos;s total is in the combined table.</translation>
    </message>
    <message>
        <source>%1 hesapta zaten olan %2. kişidir (%3).</source>
        <translation>%1 is person %2, already in the case (%3).</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EstateFlow</name>
    <message>
        <source>Aynı kişi iki kez vefat etmiş görünüyor.</source>
        <translation>The same person appears to have died twice.</translation>
    </message>
    <message>
        <source>Vefat etmiş bir kişiye, ölümünden sonraki bir terekeden pay düşüyor.</source>
        <translation>A deceased person receives a share of an estate left after his own death.</translation>
    </message>
</context>
<context>
    <name>ExplanationGenerator</name>
    <message>
        <source>- Müslüman oldmadığı için hisse alamaz.</source>
        <translation>- Cannot inherit because not a Muslim.</translation>
    </message>
    <message>
        <source>- Murisin ölümüne sebep olduğu için hisse alamaz.</source>
        <translation>- Cannot inherit because they caused the death of the deceased.</translation>
    </message>
    <message>
        <source>- Evlatlık alındığı için hisse alamaz.</source>
        <translation>- Cannot inherit because adopted into the family.</translation>
    </message>
    <message>
        <source>Eshab-ı Varzunden :%1</source>
        <translation>Fixed share (farḍ): %1</translation>
    </message>
    <message>
        <source>Asabeden :%1</source>
        <translation>Residue (ʿaṣaba): %1</translation>
    </message>
    <message>
        <source>Reddiyeden :%1</source>
        <translation>Return (radd): %1</translation>
    </message>
    <message>
        <source>Zevil Erhamdan :%1</source>
        <translation>Distant kindred (dhawū al-arḥām): %1</translation>
    </message>
    <message>
        <source>- Toplam Hissesi %1 = %2</source>
        <translation>- Total share: %1 = %2</translation>
    </message>
    <message>
        <source>- &quot;Bir kimsenin evlatlık verilmesi, varis olmasına engel değildir.&quot;</source>
        <translation>- &quot;Being given away in adoption does not keep anyone from inheriting.&quot;</translation>
    </message>
    <message>
        <source>- Bu işlemde AVLİYE uygulanmıştır. PAYDA %1 --&gt; %2 yükseltilmiştir.</source>
        <translation>- Increase (ʿawl) was applied here. The DENOMINATOR was raised from %1 --&gt; %2.</translation>
    </message>
    <message>
        <source>- Bu işlemde HACERİYE/HİMARİYE uygulanmıştır.</source>
        <translation>- The Ḥimāriyya (Ḥajariyya) case was applied here.</translation>
    </message>
    <message>
        <source>-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller.</source>
        <translation>- A sharer (aṣḥāb al-furūḍ) or a residuary (ʿaṣaba) keeps the distant kindred (dhawū al-arḥām) from any share.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad, what is left over the distant kindred (dhawū al-arḥām) is divided again among them in proportion to their shares. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf, what is left over the distant kindred (dhawū al-arḥām) is divided again among them in proportion to their shares. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf, what is left over the distant kindred (dhawū al-arḥām) is divided again among them in proportion to their shares. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Yusuf göre, Zevil erhamdan kalan hisse zevil erhama hisseleri oranında tekrar dağıtılır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf, what is left over the distant kindred (dhawū al-arḥām) is divided again among them in proportion to their shares. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede İhtilafın çıktığı ilk yere göre bakar, buna göre, Kızın Oğlunun Çocukları 2,  Kızın Kızının Çocukları 1 hisse alır. Buradaki Hissesi : %1</source>
        <translation>- Imam Muḥammad looks at the first generation where the lines differ: accordingly the daughter&apos;s son&apos;s children take 2 parts and the daughter&apos;s daughter&apos;s children 1 part. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf yaşayanlara bakar, buna göre, Oğlanlara 2,  Kızlara 1 hisse verir. Buradaki Hissesi : %1</source>
        <translation>- Imam Abū Yūsuf looks at the living heirs: accordingly he gives the males 2 parts and the females 1 part. Share here: %1</translation>
    </message>
    <message>
        <source>- 1.Grup varken 2.grupa hisse düşmez.</source>
        <translation>- While class 1 is present, class 2 takes nothing.</translation>
    </message>
    <message>
        <source>- 1.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- While class 1 is present, class 3 takes nothing.</translation>
    </message>
    <message>
        <source>- 2.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- While class 2 is present, class 3 takes nothing.</translation>
    </message>
    <message>
        <source>- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile hisseleri oranında paylaşırlar.  Burada %1 hisse alır.</source>
        <translation>- The uterine siblings share what is left over the distant kindred by return (radd), in proportion to their shares. Here takes %1.</translation>
    </message>
    <message>
        <source>- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because the father is present, the grandfather is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Babası veya Annesi olursa Mahcub olur ve hisse alamaz.</source>
        <translation>- If the father or the mother is present, she is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Annesi olursa Mahcub olur ve hisse alamaz.</source>
        <translation>- If the mother is present, she is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz.</source>
        <translation>- Excluded (maḥjūb) by the father, the grandfather, a son, a son&apos;s son, a daughter or a son&apos;s daughter, and takes nothing.</translation>
    </message>
    <message>
        <source>- Babası, Dedesi, Oğulu, Oğlunun Oğlu ile Mahcub olur ve hisse alamaz.</source>
        <translation>- Excluded (maḥjūb) by the father, the grandfather, a son or a son&apos;s son, and takes nothing.</translation>
    </message>
    <message>
        <source>- Oğul olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a son.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a son&apos;s son.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a son&apos;s son&apos;s son.</translation>
    </message>
    <message>
        <source>- Babası olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is the father.</translation>
    </message>
    <message>
        <source>- Dedesi (Babanın babası) olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is the grandfather (father&apos;s father).</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşi olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a full brother.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşi olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a consanguine brother.</translation>
    </message>
    <message>
        <source>- (AB) Amcası olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a full paternal uncle.</translation>
    </message>
    <message>
        <source>- (B) Amcası olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a consanguine paternal uncle.</translation>
    </message>
    <message>
        <source>- Dedesi (Babasının babası) olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is the grandfather (father&apos;s father).</translation>
    </message>
    <message>
        <source>- Oğul, Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because the son is stronger than the son&apos;s son.</translation>
    </message>
    <message>
        <source>- Oğul, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because the son is stronger than the son&apos;s son&apos;s son.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz.</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because the son&apos;s son is stronger than the son&apos;s son&apos;s son.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a full brother&apos;s son.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a consanguine brother&apos;s son.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a full brother&apos;s son.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a consanguine brother&apos;s son.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a full brother&apos;s son.</translation>
    </message>
    <message>
        <source>- (B) Erkek Kardeşinin Oğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a consanguine brother&apos;s son.</translation>
    </message>
    <message>
        <source>- (AB) Amcaoğlu olduğu için ASABE den hisse alamaz..</source>
        <translation>- Takes nothing as a residuary (ʿaṣaba) because there is a son of the full paternal uncle.</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Ana bir kardeşin hissesi %1</source>
        <translation>- The uterine siblings take by return (radd) because there is no residuary (ʿaṣaba). Share of one uterine sibling here: %1</translation>
    </message>
    <message>
        <source>- Ninesi (Babasının Annesi), ASABEden kimse olmadığı için Reddiyeden %1 hisse alır.</source>
        <translation>- The grandmother (father&apos;s mother) takes %1 by return (radd) because there is no residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>- Ninesi (Annesinin Annesi), ASABEden kimse olmadığı için Reddiyeden %1 hisse alır.</source>
        <translation>- The grandmother (mother&apos;s mother) takes %1 by return (radd) because there is no residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>- Annesi, ASABEden kimse olmadığı için Reddiyeden hisse alır. Buradaki hissesi %1</source>
        <translation>- The mother takes by return (radd) because there is no residuary (ʿaṣaba). Share here: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (AB) Kız Kardeşin hissesi %1</source>
        <translation>- The full sisters take by return (radd) because there is no residuary (ʿaṣaba). Share of one full sister here: %1</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (B) Kız Kardeşin hissesi %1</source>
        <translation>- The consanguine sisters take by return (radd) because there is no residuary (ʿaṣaba). Share of one consanguine sister here: %1</translation>
    </message>
    <message>
        <source>- Kızlar, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 kızın hissesi %1</source>
        <translation>- The daughters take by return (radd) because there is no residuary (ʿaṣaba). Share of one daughter here: %1</translation>
    </message>
    <message>
        <source>- Oğlun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Oğlun kızın hissesi %1</source>
        <translation>- The son&apos;s daughters take by return (radd) because there is no residuary (ʿaṣaba). Share of one son&apos;s daughter here: %1</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- The grandfather (mother&apos;s father) takes %1 as distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- Dede (Babasının Anasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- The great-grandfather (father&apos;s mother&apos;s father) takes %1 as distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- The great-grandfather (mother&apos;s father&apos;s father) takes %1 as distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- Nine (Anasının Babasının Anası) zevil erhamdan %1 hisse alır.</source>
        <translation>- The great-grandmother (mother&apos;s father&apos;s mother) takes %1 as distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- Dede (Anasının Anasının Babası) zevil erhamdan %1 hisse alır.</source>
        <translation>- The great-grandfather (mother&apos;s mother&apos;s father) takes %1 as distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- Oğlun Kızına, Eshab-ı Varzunden hisse kalmamıştır.</source>
        <translation>- Nothing of the fixed shares (furūḍ) is left for the son&apos;s daughter.</translation>
    </message>
    <message>
        <source>- Kızlar birden fazla ise Oğlun Kızına pay verilmez.</source>
        <translation>- If there are several daughters, the son&apos;s daughter is given no share.</translation>
    </message>
    <message>
        <source>  Ancak Kendi erkek Kardeşi var ise ASABE den hisse alır ve 2li 1li paylaşırlar.</source>
        <translation>  But if she has a brother of her own, she takes as a residuary (ʿaṣaba) with him, the male taking twice the female.</translation>
    </message>
    <message>
        <source>- Oğlun Kızı, Oğul varsa Mahcub olur ve hisse alamaz.</source>
        <translation>- The son&apos;s daughter is excluded (maḥjūb) by a son and takes nothing.</translation>
    </message>
    <message>
        <source>- Babası olmadığı için Dedesi, baba gibi olur ve her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- Because there is no father, the grandfather stands in the father&apos;s place and always takes 1/6 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Annesi ve Babası olmadığı için, Eshab-ı Varzunden %1 hisse alır.</source>
        <translation>- Because there is neither mother nor father, she takes %1 as a fixed share (farḍ).</translation>
    </message>
    <message>
        <source>- Annesi olmadığı için, Eshab-ı Varzunden %1 hisse alır.</source>
        <translation>- Because there is no mother, she takes %1 as a fixed share (farḍ).</translation>
    </message>
    <message>
        <source>- Kocası, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alır. Buradaki hissesi %1</source>
        <translation>- The husband takes the whole because there is no residuary (ʿaṣaba) and no distant kindred (dhawū al-arḥām). Share here: %1</translation>
    </message>
    <message>
        <source>- Kocası, çocuklar yoksa Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- The husband takes 1/2 as a fixed share (farḍ) when there are no children. Share here: %1</translation>
    </message>
    <message>
        <source>- Kocası, çocuklar varsa Eshab-ı Varzunden 1/4 hisse alır. Buradaki hissesi %1</source>
        <translation>- The husband takes 1/4 as a fixed share (farḍ) when there are children. Share here: %1</translation>
    </message>
    <message>
        <source>- Hanımlar, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alırlar. Buradaki bir hanımın hissesi %1</source>
        <translation>- The wives take the whole because there is no residuary (ʿaṣaba) and no distant kindred (dhawū al-arḥām). Share of one wife here: %1</translation>
    </message>
    <message>
        <source>- Hanımlar, çocuklar yoksa Eshab-ı Varzunden toplam 1/4 hisse alır. Buradaki bir hanımın hissesi %1</source>
        <translation>- The wives together take 1/4 as a fixed share (farḍ) when there are no children. Share of one wife here: %1</translation>
    </message>
    <message>
        <source>- Hanımlar, çocuklar varsa Eshab-ı Varzunden toplam 1/8 hisse alır. Buradaki bir hanımın hissesi %1</source>
        <translation>- The wives together take 1/8 as a fixed share (farḍ) when there are children. Share of one wife here: %1</translation>
    </message>
    <message>
        <source>- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- The father always takes 1/6 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Annesi, çoçuk ve 1 den fazla kardeş olmadığında, Baba ve Eş varsa, Eşin hissesinden kalanın 1/3 ünü alır.</source>
        <translation>- When there is no child and not more than one sibling, and the father and a spouse are present, the mother takes 1/3 of what is left after the spouse&apos;s share.</translation>
    </message>
    <message>
        <source>  Bu işleme SULUSUL BAKİY denir. Buradaki hissesi %1</source>
        <translation>  This is called one third of the remainder (thulth al-bāqī). Share here: %1</translation>
    </message>
    <message>
        <source>- Annesi, çoçuk ve 1 den fazla kardeş olmadığında Eshab-ı Varzunden 1/3 hisse alır. Buradaki hissesi %1</source>
        <translation>- When there is no child and not more than one sibling, the mother takes 1/3 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Annesi, çoçuk veya 1 den fazla kardeş olduğunda Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- When there is a child or more than one sibling, the mother takes 1/6 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler 1 kişi ise Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi %1</source>
        <translation>- A single uterine sibling takes 1/6 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler 1 kişiden fazla ise Eshab-ı Varzunden toplam 1/3 hisse alırlar. Buradaki hissesi %1</source>
        <translation>- More than one uterine sibling together take 1/3 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşi, 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- A single full sister takes 1/2 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşleri, 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar. Buradaki 1 ABKK hissesi %1</source>
        <translation>- More than one full sister together take 2/3 as a fixed share (farḍ). Share of one full sister here: %1</translation>
    </message>
    <message>
        <source>- Eğer 1 tane (AB) Kız kardeşi varsa, (B) Kız kardeşler Eshab-ı Varzunden 1/6 hisse alır.</source>
        <translation>- If there is one full sister, the consanguine sisters take 1/6 as a fixed share (farḍ).</translation>
    </message>
    <message>
        <source>  Buradaki bir (B) Kız Kardeşin hissesi %1</source>
        <translation>  Share of one consanguine sister here: %1</translation>
    </message>
    <message>
        <source>- Eğer (AB) Kız Kardeşi 2 den fazla ise, (B) Kız kardeşler Eshab-ı Varzunden hisse alamazlar.</source>
        <translation>- If there are more than one full sisters, the consanguine sisters take no fixed share (farḍ).</translation>
    </message>
    <message>
        <source>  Ancak kendi oğlan kardeşi ile ASABE olur ve 2 li 1 li payşaşırlar</source>
        <translation>  But with their own brother they become residuaries (ʿaṣaba), the male taking twice the female</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşi 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- A single consanguine sister takes 1/2 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşleri 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar.</source>
        <translation>- More than one consanguine sister together take 2/3 as a fixed share (farḍ).</translation>
    </message>
    <message>
        <source>  Buradaki 1 (B) KızKardeşin hissesi %1</source>
        <translation>  Share of one consanguine sister here: %1</translation>
    </message>
    <message>
        <source>- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- A single daughter takes 1/2 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Kızlar 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır. Buradaki 1 kızın hissesi %1</source>
        <translation>- More than one daughter together take 2/3 as a fixed share (farḍ). Share of one daughter here: %1</translation>
    </message>
    <message>
        <source>- Kızı yoksa ve Oğlun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Burada hissesi %1</source>
        <translation>- When there is no daughter and a single son&apos;s daughter, she takes 1/2 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Kızı yoksa ve Oğlun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır.</source>
        <translation>- When there is no daughter and more than one son&apos;s daughter, they together take 2/3 as a fixed share (farḍ).</translation>
    </message>
    <message>
        <source>  Burada 1 oğlun kızının hissesi %1</source>
        <translation>  Share of one son&apos;s daughter here: %1</translation>
    </message>
    <message>
        <source>- Kızı 1 tane ise ve Oğlun Kızlarının Eshab-ı Varzunden toplam  1/6 hisse alır. Burada 1 oğlun kızının hissesi %1</source>
        <translation>- When there is one daughter, the son&apos;s daughters together take 1/6 as a fixed share (farḍ). Share of one son&apos;s daughter here: %1</translation>
    </message>
    <message>
        <source>- Babası olmadığı için Dedesi, ASABE olarak kalan %1 hissenin tümünü alır.</source>
        <translation>- Because there is no father, the grandfather takes the whole remaining %1 as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>- Babası ASABE olarak kalan %1 hissenin tümünü alır.</source>
        <translation>- The father takes the whole remaining %1 as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>- Çocuk olmadığından dolayı, Babası ASABE olarak %1 alır.</source>
        <translation>- Because there is no child, the father takes %1 as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>- Ana bir kardeşler, HACERİYE/HİMARİYE e işleminde Kardeşlerle eşit hisse alır.%1</source>
        <translation>- In the Ḥimāriyya (Ḥajariyya) case the uterine siblings take equal shares with the full brothers: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşler, Haceriye/Himariye işleminde diğer kardeşlerle eşit hisse alır.%1</source>
        <translation>- In the Ḥimāriyya (Ḥajariyya) case the full sisters take equal shares with the other siblings: %1</translation>
    </message>
    <message>
        <source>- (AB) Kız kardeşler, kendi oğlan kardeşleri veya Kız veya Oğlun Kızı ile ASABE olurlar ve 2li 1li paylaşırlar.</source>
        <translation>- The full sisters become residuaries (ʿaṣaba) with their own brothers, or with a daughter or a son&apos;s daughter, the male taking twice the female.</translation>
    </message>
    <message>
        <source>   Buradaki 1 ABKK hissesi %1</source>
        <translation>   Share of one full sister here: %1</translation>
    </message>
    <message>
        <source>- (B) Kız kardeşler, Kızı veya Oğlun Kızı veya Kendi Erkek Kardeşi ile ASABE olurlar.</source>
        <translation>- The consanguine sisters become residuaries (ʿaṣaba) with a daughter, a son&apos;s daughter or their own brother.</translation>
    </message>
    <message>
        <source>   Birde (AB) Kız Kardeş 2 den fazla olmak şartıyla , Kendi Oğlan Kardeşleri ile  ASABE olabilirler.</source>
        <translation>   When there are more than one full sisters, they can still become residuaries (ʿaṣaba) with their own brothers.</translation>
    </message>
    <message>
        <source>   Buradaki 1 (B) Kız Kardeşin hissesi %1</source>
        <translation>   Share of one consanguine sister here: %1</translation>
    </message>
    <message>
        <source>- Kızlar, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 kızın hissesi %1</source>
        <translation>- The daughters become residuaries (ʿaṣaba) with their brother, the male taking twice the female. Share of one daughter here: %1</translation>
    </message>
    <message>
        <source>-Alt nesilden bir erkek kendi kız kardeşini ASABE yaptığı gibi kendinden daha yukarıda olan</source>
        <translation>-A male of a lower generation makes residuaries (ʿaṣaba) not only of his own sister but also of the females above him</translation>
    </message>
    <message>
        <source> (yani ölüye daha yakın olan) ve hisse almayan kızları da ASABE yapar.</source>
        <translation> (that is, nearer to the deceased) who take no fixed share.</translation>
    </message>
    <message>
        <source> Bu işleme TEŞBİB-İ BENÂT denir. Buradaki 1 Oğlunun kızının hissesi %1</source>
        <translation> This is called making the daughters residuaries (taʿṣīb al-banāt). Share of one son&apos;s daughter here: %1</translation>
    </message>
    <message>
        <source>- Oğlun Kızları, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 Oğlun kızın hissesi %1</source>
        <translation>- The son&apos;s daughters become residuaries (ʿaṣaba) with their brother, the male taking twice the female. Share of one son&apos;s daughter here: %1</translation>
    </message>
    <message>
        <source>- Oğul, En kuvvetli ASABE dir. Buradaki 1 Oğlun hissesi %1</source>
        <translation>- The son is the strongest residuary (ʿaṣaba). Share of one son here: %1</translation>
    </message>
    <message>
        <source>- Oğul, Kız kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlun hissesi %1</source>
        <translation>- The son is a residuary (ʿaṣaba) together with his sister, the male taking twice the female. Share of one son here: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu, Oğul olmadığı için ASABE olur. Buradaki 1 Oğlunun Oğul hissesi %1</source>
        <translation>- The son&apos;s son is a residuary (ʿaṣaba) because there is no son. Share of one son&apos;s son here: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlu, Oğulnun kızı ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlunun Oğul hissesi %1</source>
        <translation>- The son&apos;s son is a residuary (ʿaṣaba) together with the son&apos;s daughter, the male taking twice the female. Share of one son&apos;s son here: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu, Oğlunun Oğlunun Kızı ile ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>- The son&apos;s son&apos;s son is a residuary (ʿaṣaba) together with the son&apos;s son&apos;s daughter, the male taking twice the female.</translation>
    </message>
    <message>
        <source>  Buradaki 1 Oğlun Oğlunun Oğlunun hissesi %1</source>
        <translation>  Share of one son&apos;s son&apos;s son here: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu, Oğlunun Kızı ile TEŞBİB-İ BENÂT kaidesine göre ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>- The son&apos;s son&apos;s son makes the son&apos;s daughter a residuary (taʿṣīb al-banāt) and shares with her, the male taking twice the female.</translation>
    </message>
    <message>
        <source>  Buradaki 1 Oğlun Oğlunun hissesi %1</source>
        <translation>  Share of one son&apos;s son&apos;s son here: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Oğlu, Oğul veya Oğlunun Oğlu olmadığı için ASABE olur. Buradaki 1 Oğlunun Oğlunun Oğlunun hissesi %1</source>
        <translation>- The son&apos;s son&apos;s son is a residuary (ʿaṣaba) because there is neither son nor son&apos;s son. Share of one son&apos;s son&apos;s son here: %1</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Kızı, Oğlunun Oğlunun Oğlu  ile ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>- The son&apos;s son&apos;s daughter is a residuary (ʿaṣaba) together with the son&apos;s son&apos;s son, the male taking twice the female.</translation>
    </message>
    <message>
        <source>  Buradaki 1 Oğlun Oğlunun Kızının hissesi %1</source>
        <translation>  Share of one son&apos;s son&apos;s daughter here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Erkek Kardeşin Kızı ASABEden %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the full brother&apos;s daughter takes %1 as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Kardeslerin çocukları 1 den fazla ise Baba bir Erkek Kardeşlerin çocukları ile</source>
        <translation>- According to Imam Muḥammad, when the full siblings&apos; children are more than one, the consanguine brothers&apos; children</translation>
    </message>
    <message>
        <source> Kız Kardeşlerin çocukları ASABE olurlar. Burada %1 hisse alır.</source>
        <translation> and the sisters&apos; children become residuaries (ʿaṣaba). Takes %1 here.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Baba bir Kardeşlerin çocukları ASABE olurlar. Burada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the consanguine siblings&apos; children become residuaries (ʿaṣaba). Takes %1 here.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Zevil erhamdan kalan kısım hisseleri oranında reddiye yapılır. Buarada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad what is left over the distant kindred is returned (radd) in proportion to their shares. Takes %1 here.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Oğluna hisse düşmez.</source>
        <translation>- If there is a sharer (aṣḥāb al-furūḍ) or a residuary (ʿaṣaba), the son&apos;s daughter&apos;s son takes nothing.</translation>
    </message>
    <message>
        <source>- Kızın çocukları, Oğlun Kızının Oğlundan daha yakın akraba olduğu için hisse düşmez.</source>
        <translation>- The daughter&apos;s children are nearer kin than the son&apos;s daughter&apos;s son, so he takes nothing.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Kızına hisse düşmez.</source>
        <translation>- If there is a sharer (aṣḥāb al-furūḍ) or a residuary (ʿaṣaba), the son&apos;s daughter&apos;s daughter takes nothing.</translation>
    </message>
    <message>
        <source>- Kızın çocukları, Oğlun Kızının Kızından daha yakın akraba olduğu için hisse düşmez.</source>
        <translation>- The daughter&apos;s children are nearer kin than the son&apos;s daughter&apos;s daughter, so she takes nothing.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Oğluna hisse düşmez.</source>
        <translation>- If there is a sharer (aṣḥāb al-furūḍ) or a residuary (ʿaṣaba), the daughter&apos;s son&apos;s son takes nothing.</translation>
    </message>
    <message>
        <source>- Kızın Çocukları olduğu için Kızın Oğlunun Oğluna hisse düşmez.</source>
        <translation>- Because there are daughter&apos;s children, the daughter&apos;s son&apos;s son takes nothing.</translation>
    </message>
    <message>
        <source>- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun oğluna hisse düşmez.</source>
        <translation>- Because the son&apos;s daughter&apos;s children are children of a residuary, the daughter&apos;s son&apos;s son takes nothing.</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Kızına hisse düşmez.</source>
        <translation>- If there is a sharer (aṣḥāb al-furūḍ) or a residuary (ʿaṣaba), the daughter&apos;s son&apos;s daughter takes nothing.</translation>
    </message>
    <message>
        <source>- Kızın Çocukları olduğu için Kızın Oğlunun Kızına hisse düşmez.</source>
        <translation>- Because there are daughter&apos;s children, the daughter&apos;s son&apos;s daughter takes nothing.</translation>
    </message>
    <message>
        <source>- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun kızına hisse düşmez.</source>
        <translation>- Because the son&apos;s daughter&apos;s children are children of a residuary, the daughter&apos;s son&apos;s daughter takes nothing.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1.Grup varken 2.grupa hisse düşmez.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām), class 2 takes nothing while class 1 is present.</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) varken, Dede(Babasının Anasının Babası) na hisse düşmez.</source>
        <translation>- While the grandfather (mother&apos;s father) is present, the great-grandfather (father&apos;s mother&apos;s father) takes nothing.</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) varken, Dede(Anasının Babasının Babası) na hisse düşmez.</source>
        <translation>- While the grandfather (mother&apos;s father) is present, the great-grandfather (mother&apos;s father&apos;s father) takes nothing.</translation>
    </message>
    <message>
        <source>- Nine (Anasının Babası) varken, Dede(Anasının Babasının Anası) na hisse düşmez.</source>
        <translation>- While the grandfather (mother&apos;s father) is present, the great-grandmother (mother&apos;s father&apos;s mother) takes nothing.</translation>
    </message>
    <message>
        <source>- Dede (Anasının Babası) varken, Dede(Anasının Anasının Babası) na hisse düşmez.</source>
        <translation>- While the grandfather (mother&apos;s father) is present, the great-grandfather (mother&apos;s mother&apos;s father) takes nothing.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām), class 3 takes nothing while class 1 is present.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 2.Grup varken 3.grupa hisse düşmez.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām), class 3 takes nothing while class 2 is present.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre AB kardeşlerin çocukları Ana bir kardeşlerden daha yakın olduğu için hisse düşmez.</source>
        <translation>- According to Imam Abū Yūsuf the full siblings&apos; children are nearer than the uterine siblings&apos; children, so nothing falls to them.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre Baba bir kardeşlerin çocukları Ana bir kardeşlerin çocuklarından daha yakın olduğu için hisse düşmez.</source>
        <translation>- According to Imam Abū Yūsuf the consanguine siblings&apos; children are nearer than the uterine siblings&apos; children, so nothing falls to them.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşin çocukları ile Mahcub olur ve hisse alamaz.</source>
        <translation>- Excluded (maḥjūb) by the full brother&apos;s children, and takes nothing.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s son and the daughter&apos;s daughter are the strongest distant kindred (dhawū al-arḥām). They share, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s son is the strongest of the distant kindred (dhawū al-arḥām). Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad, after the daughter&apos;s son she is the strongest of the distant kindred (dhawū al-arḥām). Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s son and the daughter&apos;s daughter are the strongest distant kindred (dhawū al-arḥām). They share, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Kızın Oğlu, en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s son is the strongest of the distant kindred (dhawū al-arḥām). Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf, after the daughter&apos;s son she is the strongest of the distant kindred (dhawū al-arḥām). Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad the son&apos;s daughter&apos;s son and daughter share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad the son&apos;s daughter&apos;s daughter and son share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf the son&apos;s daughter&apos;s son and daughter share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Kızı ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf the son&apos;s daughter&apos;s daughter and son share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Oğlu %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the son&apos;s daughter&apos;s son takes %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Oğlun Kızının Kızı %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the son&apos;s daughter&apos;s daughter takes %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Oğlu %1 hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf the son&apos;s daughter&apos;s son takes %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufe göre, Oğlun Kızının Kızı %1 hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf the son&apos;s daughter&apos;s daughter takes %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s son&apos;s son and daughter share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s daughter&apos;s son and daughter share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlunun Oğlu %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s son&apos;s son takes %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Oğlunun Kızı %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s son&apos;s daughter takes %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Kızının Oğlu %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s daughter&apos;s son takes %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre, Kızın Kızının Kızı %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad the daughter&apos;s daughter&apos;s daughter takes %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu %1 hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s son&apos;s son takes %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı %1 hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s son&apos;s daughter takes %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Kızının Kızı %1 hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s daughter&apos;s daughter takes %1.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Oğlunun Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s son&apos;s son and daughter share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusuf göre, Kızın Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki Hissesi : %1</source>
        <translation>- According to Imam Abū Yūsuf the daughter&apos;s daughter&apos;s son and daughter share between them, the male taking twice the female. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Ana bir Kardeşler 1 tane ise zevil erhamdan 1/6 alır. Burada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad a single uterine sibling takes 1/6 among the distant kindred (dhawū al-arḥām). Takes %1 here.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Ana bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 1/3 hisse alırlar. Burada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad more than one uterine sibling together take 1/3 among the distant kindred (dhawū al-arḥām). Takes %1 here.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 Kızlara 1 vererek paylaştırır. Buradaki hissesi %1</source>
        <translation>- Imam Abū Yūsuf looks at the living: among the uterine siblings&apos; children he gives the males 2 parts and the females 1. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Kız Kardeşin çocuğu 1 tane ise Zevil erhamdan 1/2 alır. Buradaki hissesi %1</source>
        <translation>- According to Imam Muḥammad a single child of a full sister takes 1/2 among the distant kindred (dhawū al-arḥām). Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre AB Kız Kardeşin çocukları 1 den fazla ise Zevil erhamdan toplam 2/3 alırlar ve Erkeklere 2 Kızlara 1 verilerek pay edilir. Buradaki hissesi %1</source>
        <translation>- According to Imam Muḥammad more than one child of full sisters together take 2/3 among the distant kindred (dhawū al-arḥām), the males getting 2 parts and the females 1. Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre AB Kardeşler Zevil erhamdan aralarında kızlı erkekli 2li 1li paylaşırlar. %1 hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf the full siblings&apos; children share among the distant kindred (dhawū al-arḥām), the male taking twice the female. Takes %1.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Baba bir Kardeşler 1 tane ise zevil erhamdan 1/2 alır. Burada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad a single consanguine sibling&apos;s line takes 1/2 among the distant kindred (dhawū al-arḥām). Takes %1 here.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre Baba bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 2/3 hisse alırlar. Burada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad more than one consanguine sibling&apos;s lines together take 2/3 among the distant kindred (dhawū al-arḥām). Takes %1 here.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre 1 tane AB KızKardeşin çocuğu varsa Baba bir Kardeşler zevil erhamdan 1/6 alırlar. Burada %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad, when there is one full sister&apos;s child, the consanguine siblings&apos; lines take 1/6 among the distant kindred (dhawū al-arḥām). Takes %1 here.</translation>
    </message>
</context>
<context>
    <name>FamilyChart</name>
    <message>
        <source>Muris</source>
        <translation>The deceased</translation>
    </message>
    <message>
        <source>%1. kişi</source>
        <translation>person %1</translation>
    </message>
    <message>
        <source>ana rahminde (cenin)</source>
        <translation>unborn (ḥaml)</translation>
    </message>
    <message>
        <source>kayıp</source>
        <translation>missing (mafqūd)</translation>
    </message>
    <message>
        <source>cinsiyeti belirsiz (hünsa)</source>
        <translation>sex not settled (khunthā)</translation>
    </message>
    <message>
        <source>TMK %1 · %2 % · %3</source>
        <translation>Civil Code %1 · %2 % · %3</translation>
    </message>
    <message>
        <source>Kanuna göre pay almaz.</source>
        <translation>Receives nothing under the Civil Code.</translation>
    </message>
</context>
<context>
    <name>FamilyEdits</name>
    <message>
        <source>%1. kişi ailede yok.</source>
        <translation>Person %1 is not in the family.</translation>
    </message>
    <message>
        <source>%1 için ikinci bir baba girilemez.</source>
        <translation>%1 cannot be given a second father.</translation>
    </message>
    <message>
        <source>%1 için ikinci bir anne girilemez.</source>
        <translation>%1 cannot be given a second mother.</translation>
    </message>
    <message>
        <source>%1 evli olduğu için bu cinsiyette olamaz.</source>
        <translation>%1 is married and cannot be of this sex.</translation>
    </message>
    <message>
        <source>%1 için beşinci bir hanım girilemez: bir erkeğin aynı anda en çok dört hanımı olur.</source>
        <translation>%1 cannot be given a fifth wife: a man has at most four wives at a time.</translation>
    </message>
    <message>
        <source>%1 için ikinci bir koca girilemez: evliliği sürerken ikinci bir kocası olamaz.</source>
        <translation>%1 cannot be given a second husband: she cannot have another husband while her marriage stands.</translation>
    </message>
    <message>
        <source>Bu bağla bir kişi kendi atası olur.</source>
        <translation>With this tie a person would be his own ancestor.</translation>
    </message>
    <message>
        <source>%1 → Babası (vefat etmiş)</source>
        <translation>%1 → his father (deceased)</translation>
    </message>
    <message>
        <source>%1 → Annesi (vefat etmiş)</source>
        <translation>%1 → his mother (deceased)</translation>
    </message>
    <message>
        <source>%1 için eş girmeden önce cinsiyeti belirtilmeli.</source>
        <translation>State the sex of %1 before entering a spouse.</translation>
    </message>
    <message>
        <source>Bir kişi kendi ölümüne sebep olan olarak girilemez.</source>
        <translation>A person cannot be entered as having caused his own death.</translation>
    </message>
    <message>
        <source>Muris silinemez.</source>
        <translation>The deceased cannot be removed.</translation>
    </message>
    <message>
        <source>Baba Ekle</source>
        <translation>Add Father</translation>
    </message>
    <message>
        <source>Anne Ekle</source>
        <translation>Add Mother</translation>
    </message>
    <message>
        <source>Eş Ekle</source>
        <translation>Add Spouse</translation>
    </message>
    <message>
        <source>Oğul Ekle</source>
        <translation>Add Son</translation>
    </message>
    <message>
        <source>Kız Ekle</source>
        <translation>Add Daughter</translation>
    </message>
    <message>
        <source>Erkek Kardeş Ekle</source>
        <translation>Add Brother</translation>
    </message>
    <message>
        <source>Kız Kardeş Ekle</source>
        <translation>Add Sister</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Birleştir</source>
        <translation>Merge</translation>
    </message>
</context>
<context>
    <name>FamilyPage</name>
    <message>
        <source>Pay almaz</source>
        <translation>Takes no share</translation>
    </message>
    <message>
        <source>Mirasçı değil</source>
        <translation>Not an heir</translation>
    </message>
    <message>
        <source>(yer tutucu: adlandırın ya da birleştirin)</source>
        <translation>(placeholder: name or merge it)</translation>
    </message>
    <message>
        <source> →</source>
        <translation> →</translation>
    </message>
    <message>
        <source>Aile ağacı</source>
        <translation>Family tree</translation>
    </message>
    <message>
        <source>Ok tuşları: yukarı anne babaya, aşağı çocuğa, sağa sola aynı kuşaktaki kişiye.</source>
        <translation>Arrow keys: up to the parents, down to a child, left and right to a person of the same generation.</translation>
    </message>
    <message>
        <source>Birleştir...</source>
        <translation>Merge...</translation>
    </message>
    <message>
        <source>Birleştir</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>%1 hangi kişidir?</source>
        <translation>Which person is %1?</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kanuna (&amp;TMK) göre payları göster</source>
        <translation>Show the shares under the Civil &amp;Code</translation>
    </message>
</context>
<context>
    <name>FamilyTreePrint</name>
    <message>
        <source>AİLE AĞACI VE HİSSELER</source>
        <translation>FAMILY TREE AND SHARES</translation>
    </message>
    <message>
        <source> — ağaç %1 sayfaya bölündü; bu, %2. sayfa (soldan sağa, yukarıdan aşağıya)</source>
        <translation> — the tree was split over %1 pages; this is page %2 (left to right, top to bottom)</translation>
    </message>
    <message>
        <source>Yazdırılamadı.</source>
        <translation>Could not print.</translation>
    </message>
</context>
<context>
    <name>FileDialogColumns</name>
    <message>
        <source>Varzun miras dosyası</source>
        <translation>Varzun inheritance file</translation>
    </message>
    <message>
        <source>Klasör</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>FlatCaseState</name>
    <message>
        <source>%1. Muris: %2 (%3. kişi)</source>
        <translation>Deceased %1: %2 (person %3)</translation>
    </message>
    <message>
        <source>Vefat eden ya da mirasçı olarak bağlanan %1. kişi hesapta yok.</source>
        <translation>Person %1, given as deceased or linked as an heir, is not in the case.</translation>
    </message>
    <message>
        <source>%1 zaten vefat etmiş olarak işaretli (%2).</source>
        <translation>%1 is already marked as deceased (%2).</translation>
    </message>
    <message>
        <source>%1 için &quot;aynı anda&quot; seçilemez: ondan önce vefat eden bir mirasçı yok.</source>
        <translation>&quot;At the same time&quot; cannot be chosen for %1: no heir died before him.</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir erkek; kocası olamaz.</source>
        <translation>The deceased %1 is a man; he cannot have a husband.</translation>
    </message>
    <message>
        <source>Vefat eden %1 bir kadın; hanımı olamaz.</source>
        <translation>The deceased %1 is a woman; she cannot have a wife.</translation>
    </message>
    <message>
        <source>Vefat eden kişi kendisine mirasçı olamaz.</source>
        <translation>A deceased person cannot be his own heir.</translation>
    </message>
    <message>
        <source>%1, %2 sırasında hayatta değildi; mirasçı olamaz.</source>
        <translation>%1 was not alive at %2; he cannot be an heir.</translation>
    </message>
    <message>
        <source>Bu kişi bu bölümde zaten bir mirasçı olarak var.</source>
        <translation>This person is already an heir in this division.</translation>
    </message>
    <message>
        <source>%1, %2 ile aynı anda (ya da hangisinin önce öldüğü bilinmeden) vefat ettiğinden ona mirasçı olamaz; önce onu %3 mirasçıları arasından çıkarınız.</source>
        <translation>%1 died at the same time as %2 (or without knowing who died first), so he cannot inherit from him; first remove him from the heirs of %3.</translation>
    </message>
</context>
<context>
    <name>GedcomActions</name>
    <message>
        <source>GEDCOM dosyaları (*.ged *.GED)</source>
        <translation>GEDCOM files (*.ged *.GED)</translation>
    </message>
    <message>
        <source>GEDCOM Dışa Aktar</source>
        <translation>Export GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM İçe Aktar</source>
        <translation>Import GEDCOM</translation>
    </message>
    <message>
        <source>GEDCOM...</source>
        <translation>GEDCOM...</translation>
    </message>
    <message>
        <source>Bir soy ağacı dosyasından aileyi okur ve murisi seçtirir.</source>
        <translation>Reads the family from a genealogy file and lets you choose the deceased.</translation>
    </message>
    <message>
        <source>Hesabın ailesini bir soy ağacı dosyasına yazar.</source>
        <translation>Writes the case&apos;s family to a genealogy file.</translation>
    </message>
</context>
<context>
    <name>GedcomImportDialog</name>
    <message>
        <source>GEDCOM İçe Aktar</source>
        <translation>Import GEDCOM</translation>
    </message>
    <message>
        <source>&amp;Ara:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Kişi ara</source>
        <translation>Search for a person</translation>
    </message>
    <message>
        <source>Adın bir parçası</source>
        <translation>Part of the name</translation>
    </message>
    <message>
        <source>Murisi seçin</source>
        <translation>Choose the deceased</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Doğum</source>
        <translation>Birth</translation>
    </message>
    <message>
        <source>Ölüm</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Kimlik</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Murisi Seç</source>
        <translation>Choose the Deceased</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 dosyasında %2 kişi var. Mirası taksim edilecek kişiyi seçin.</source>
        <translation>The file %1 has %2 persons. Choose the person whose estate is to be divided.</translation>
    </message>
</context>
<context>
    <name>GedcomTexts</name>
    <message>
        <source>GEDCOM dosyası açılamadı.</source>
        <translation>The GEDCOM file could not be opened.</translation>
    </message>
    <message>
        <source>GEDCOM dosyası açılamadı: %1</source>
        <translation>The GEDCOM file could not be opened: %1</translation>
    </message>
    <message>
        <source>%1. satır: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>GEDCOM dosyası kaydedilemedi.</source>
        <translation>The GEDCOM file could not be saved.</translation>
    </message>
    <message>
        <source>GEDCOM dosyası kaydedilemedi: %1</source>
        <translation>The GEDCOM file could not be saved: %1</translation>
    </message>
    <message>
        <source>%1 numaralı kişi</source>
        <translation>person number %1</translation>
    </message>
    <message>
        <source>Dosya okunamadı.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Dosya çok büyük; en çok %1 MB okunur.</source>
        <translation>The file is too large; at most %1 MB is read.</translation>
    </message>
    <message>
        <source>Bu dosya bir GEDCOM dosyası değil: ilk satırı &quot;0 HEAD&quot; olmalı.</source>
        <translation>This file is not a GEDCOM file: its first line must be &quot;0 HEAD&quot;.</translation>
    </message>
    <message>
        <source>Dosyanın karakter kümesi (%1) okunamıyor. Soy ağacı programınızda dosyayı UTF-8 (Unicode) olarak yeniden dışa aktarın.</source>
        <translation>The file&apos;s character set (%1) cannot be read. Export the file again from your genealogy program as UTF-8 (Unicode).</translation>
    </message>
    <message>
        <source>Satırın başında seviye numarası yok ya da geçersiz.</source>
        <translation>The line has no level number at its start, or an invalid one.</translation>
    </message>
    <message>
        <source>Seviye %1, bir önceki satırın seviyesinden (%2) birden çok büyük.</source>
        <translation>Level %1 is more than one above the previous line&apos;s level (%2).</translation>
    </message>
    <message>
        <source>Satırda etiket yok.</source>
        <translation>The line has no tag.</translation>
    </message>
    <message>
        <source>Etiket geçersiz: &quot;%1&quot;.</source>
        <translation>Invalid tag: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Kayıt numarası geçersiz: &quot;%1&quot;.</source>
        <translation>Invalid record number: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Satır çok uzun (en çok %1 bayt).</source>
        <translation>The line is too long (at most %1 bytes).</translation>
    </message>
    <message>
        <source>Bilgi çok uzun (en çok %1 bayt).</source>
        <translation>The value is too long (at most %1 bytes).</translation>
    </message>
    <message>
        <source>Dosyada çok fazla kayıt var (en çok %1).</source>
        <translation>The file has too many records (at most %1).</translation>
    </message>
    <message>
        <source>Kayıt çok büyük (en çok %1 satır).</source>
        <translation>The record is too large (at most %1 lines).</translation>
    </message>
    <message>
        <source>%1 kaydı ikinci kez tanımlanmış (ilki %2. satırda).</source>
        <translation>Record %1 is defined a second time (first on line %2).</translation>
    </message>
    <message>
        <source>%1 kaydı dosyada yok.</source>
        <translation>Record %1 is not in the file.</translation>
    </message>
    <message>
        <source>%1 bir %2 kaydı değil.</source>
        <translation>%1 is not a %2 record.</translation>
    </message>
    <message>
        <source>kişi</source>
        <translation>person</translation>
    </message>
    <message>
        <source>aile</source>
        <translation>family</translation>
    </message>
    <message>
        <source>not</source>
        <translation>note</translation>
    </message>
    <message>
        <source>%1 kendisiyle evli gösterilmiş.</source>
        <translation>%1 is shown married to themselves.</translation>
    </message>
    <message>
        <source>Soy döngüsü: bir kişi kendi atası görünüyor: %1 (her biri bir sonrakinin çocuğu).</source>
        <translation>Lineage loop: a person appears as their own ancestor: %1 (each the child of the next).</translation>
    </message>
    <message>
        <source>Dosya yarım kalmış görünüyor: sonundaki &quot;0 TRLR&quot; satırı yok.</source>
        <translation>The file looks cut short: its closing line &quot;0 TRLR&quot; is missing.</translation>
    </message>
    <message>
        <source>Aile GEDCOM olarak yazılamadı: %1</source>
        <translation>The family could not be written as GEDCOM: %1</translation>
    </message>
    <message>
        <source>%1 numaralı kişi ailede yok, ama bir bağda geçiyor.</source>
        <translation>Person number %1 is not in the family but appears in a tie.</translation>
    </message>
    <message>
        <source>%1 numarası iki kişiye verilmiş.</source>
        <translation>Number %1 was given to two persons.</translation>
    </message>
    <message>
        <source>Varzun&apos;un kullanmadığı %1 bilgi atlandı (%2).</source>
        <translation>%1 pieces of information Varzun does not use were skipped (%2).</translation>
    </message>
    <message>
        <source>%1 bilgide %2 karakter kümesine uymayan baytlar vardı; yerlerine &quot;�&quot; kondu.</source>
        <translation>%1 values had bytes that do not fit the %2 character set; &quot;�&quot; was put in their place.</translation>
    </message>
    <message>
        <source>Dosya karakter kümesini belirtmiyor; %1 olarak okundu.</source>
        <translation>The file does not state its character set; it was read as %1.</translation>
    </message>
    <message>
        <source>%1 tarih okunamadı ya da yalnız yazıyla verilmiş; bu tarihler bilinmiyor sayıldı.</source>
        <translation>%1 dates could not be read or were given only in words; these dates were taken as unknown.</translation>
    </message>
    <message>
        <source>%1 çocuk bağı (koruyucu aile, üvey ebeveyn, vasi gibi) ana-baba bağı sayılmadı.</source>
        <translation>%1 child ties (foster family, step-parent, guardian and the like) were not counted as parent ties.</translation>
    </message>
    <message>
        <source>%1 çocuk bağının türü tanınmadı; kan bağı sayıldı.</source>
        <translation>The type of %1 child ties was not recognised; they were counted as blood ties.</translation>
    </message>
    <message>
        <source>%1 aile kaydında birden çok koca ya da karı vardı; yalnız ilki alındı.</source>
        <translation>%1 family records had more than one husband or wife; only the first was taken.</translation>
    </message>
    <message>
        <source>Ölüm kaydı olmayan ama defin kaydı olan %1 kişi, ölüm tarihi bilinmeden vefat etmiş sayıldı.</source>
        <translation>%1 persons with a burial record but no death record were taken as dead, the date of death unknown.</translation>
    </message>
    <message>
        <source>Varzun&apos;a özgü %1 bilgi okunamadı ve atlandı.</source>
        <translation>%1 pieces of Varzun&apos;s own information could not be read and were skipped.</translation>
    </message>
    <message>
        <source>Kişi numaraları (_KISINO) eksik ya da çakışıyordu; kişiler dosyadaki sıraya göre yeniden numaralandı.</source>
        <translation>Person numbers (_KISINO) were missing or clashed; the persons were numbered again in the file&apos;s order.</translation>
    </message>
    <message>
        <source>Bu ad bir klasörün adı.</source>
        <translation>This name is a folder&apos;s name.</translation>
    </message>
    <message>
        <source>Klasör bulunamadı.</source>
        <translation>The folder was not found.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı.</source>
        <translation>The file could not be written.</translation>
    </message>
</context>
<context>
    <name>GedcomTransfer</name>
    <message>
        <source>%1 dosyasında hiç kişi yok.</source>
        <translation>The file %1 has no persons.</translation>
    </message>
    <message>
        <source>GEDCOM İçe Aktar</source>
        <translation>Import GEDCOM</translation>
    </message>
    <message>
        <source>Dışa aktarılacak bir aile yok.</source>
        <translation>There is no family to export.</translation>
    </message>
</context>
<context>
    <name>GuidedSteps</name>
    <message>
        <source>Hanımlarının Sayısını Giriniz.</source>
        <translation>Enter the number of wifes.</translation>
    </message>
    <message>
        <source>Kocası, Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>Husband: choose 1 if alive, 0 if dead.</translation>
    </message>
    <message>
        <source>Babası, Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>Father: choose 1 if alive, 0 if dead.</translation>
    </message>
    <message>
        <source>Annesi, Sağ ise 1, Ölü ise 0 ı seçiniz..</source>
        <translation>Mother: choose 1 if alive, 0 if dead.</translation>
    </message>
    <message>
        <source>Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of sons.</translation>
    </message>
    <message>
        <source>Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughters.</translation>
    </message>
    <message>
        <source>Oğlun Kızlarıının Sayısını Giriniz.</source>
        <translation>Enter the number of son&apos;s daughters.</translation>
    </message>
    <message>
        <source>Oğlun Oğularının Sayısını Giriniz.</source>
        <translation>Enter the number of son&apos;s sons.</translation>
    </message>
    <message>
        <source>Oğlun Oğlunun Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of son&apos;s son&apos;s sons.</translation>
    </message>
    <message>
        <source>Oğlun Oğlunun Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of son&apos;s son&apos;s daughters.</translation>
    </message>
    <message>
        <source>Dedesi (Babasının Babası), Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>Grandfather (father&apos;s father): choose 1 if alive, 0 if dead.</translation>
    </message>
    <message>
        <source>Ninesi, (Babasının Annesi) Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>Grandmother (father&apos;s mother): choose 1 if alive, 0 if dead.</translation>
    </message>
    <message>
        <source>Ninesi (Annesinin Annesi), Sağ ise 1, Ölü ise 0 ı seçiniz.</source>
        <translation>Grandmother (mother&apos;s mother): choose 1 if alive, 0 if dead.</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşlerinin Sayısını Giriniz.</source>
        <translation>Enter the number of uterine brothers.</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşlerinin Sayısını Giriniz.</source>
        <translation>Enter the number of uterine sisters.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşlerinin Sayısını Giriniz.</source>
        <translation>Enter the number of full brothers.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşlerinin Sayısını Giriniz.</source>
        <translation>Enter the number of full sisters.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşlerinin Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine brothers.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşlerinin Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine sisters.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of full brother&apos;s sons.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine brother&apos;s sons.</translation>
    </message>
    <message>
        <source>(AB) Amcalarının Sayısını Giriniz.</source>
        <translation>Enter the number of full paternal uncles.</translation>
    </message>
    <message>
        <source>(B) Amcalarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine paternal uncles.</translation>
    </message>
    <message>
        <source>(AB) Amca Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of sons of the full paternal uncle.</translation>
    </message>
    <message>
        <source>(B) Amca Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of sons of the consanguine paternal uncle.</translation>
    </message>
    <message>
        <source>Kızın Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughter&apos;s sons.</translation>
    </message>
    <message>
        <source>Kızın Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughter&apos;s daughters.</translation>
    </message>
    <message>
        <source>Oğlun Kızının Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of son&apos;s daughter&apos;s sons.</translation>
    </message>
    <message>
        <source>Oğlun Kızının Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of son&apos;s daughter&apos;s daughters.</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughter&apos;s son&apos;s sons.</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughter&apos;s son&apos;s daughters.</translation>
    </message>
    <message>
        <source>Kızın Kızının Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughter&apos;s daughter&apos;s sons.</translation>
    </message>
    <message>
        <source>Kızın Kızının Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of daughter&apos;s daughter&apos;s daughters.</translation>
    </message>
    <message>
        <source>Dedesinin (Anasının Babası) Sayısını Giriniz.</source>
        <translation>Enter the number: Grandfather (mother&apos;s father).</translation>
    </message>
    <message>
        <source>Dedesinin (Babasının Anasının Babası) Sayısını Giriniz.</source>
        <translation>Enter the number: Great-grandfather (father&apos;s mother&apos;s father).</translation>
    </message>
    <message>
        <source>Dedesinin (Anasının Babasının Babası) Sayısını Giriniz.</source>
        <translation>Enter the number: Great-grandfather (mother&apos;s father&apos;s father).</translation>
    </message>
    <message>
        <source>Ninesinin (Anasının Babasının Anası) Sayısını Giriniz.</source>
        <translation>Enter the number: Great-grandmother (mother&apos;s father&apos;s mother).</translation>
    </message>
    <message>
        <source>Dedesinin (Anasının Anasının Babası) Sayısını Giriniz.</source>
        <translation>Enter the number: Great-grandfather (mother&apos;s mother&apos;s father).</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine brother&apos;s sons.</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine brother&apos;s daughters.</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş Oğulllarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine sister&apos;s sons.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of full brother&apos;s daughters.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of full sister&apos;s sons.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of full sister&apos;s daughters.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine brother&apos;s daughters.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine sister&apos;s sons.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine sister&apos;s daughters.</translation>
    </message>
    <message>
        <source>(A) Amcalarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine paternal uncles.</translation>
    </message>
    <message>
        <source>(AB) Halalarının Sayısını Giriniz.</source>
        <translation>Enter the number of full paternal aunts.</translation>
    </message>
    <message>
        <source>(B) Halalarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine paternal aunts.</translation>
    </message>
    <message>
        <source>(A) Halalarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine paternal aunts.</translation>
    </message>
    <message>
        <source>(AB) Dayılarının Sayısını Giriniz.</source>
        <translation>Enter the number of full maternal uncles.</translation>
    </message>
    <message>
        <source>(B) Dayılarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine maternal uncles.</translation>
    </message>
    <message>
        <source>(A) Dayılarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine maternal uncles.</translation>
    </message>
    <message>
        <source>(AB) Teyzelerinin Sayısını Giriniz.</source>
        <translation>Enter the number of full maternal aunts.</translation>
    </message>
    <message>
        <source>(B) Teyzelerinin Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine maternal aunts.</translation>
    </message>
    <message>
        <source>(A) Teyzelerinin Sayısını Giriniz.</source>
        <translation>Enter the number of uterine maternal aunts.</translation>
    </message>
    <message>
        <source>(A) Amca Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine paternal uncle&apos;s sons.</translation>
    </message>
    <message>
        <source>(A) Amca Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine paternal uncle&apos;s daughters.</translation>
    </message>
    <message>
        <source>(AB) Hala Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of full paternal aunt&apos;s sons.</translation>
    </message>
    <message>
        <source>(AB) Hala Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of full paternal aunt&apos;s daughters.</translation>
    </message>
    <message>
        <source>(B) Hala Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine paternal aunt&apos;s sons.</translation>
    </message>
    <message>
        <source>(B) Hala Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine paternal aunt&apos;s daughters.</translation>
    </message>
    <message>
        <source>(A) Hala Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine paternal aunt&apos;s sons.</translation>
    </message>
    <message>
        <source>(A) Hala Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine paternal aunt&apos;s daughters.</translation>
    </message>
    <message>
        <source>(AB) Dayı Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of full maternal uncle&apos;s sons.</translation>
    </message>
    <message>
        <source>(AB) Dayı Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of full maternal uncle&apos;s daughters.</translation>
    </message>
    <message>
        <source>(B) Dayı Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine maternal uncle&apos;s sons.</translation>
    </message>
    <message>
        <source>(B) Dayı Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine maternal uncle&apos;s daughters.</translation>
    </message>
    <message>
        <source>(A) Dayı Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine maternal uncle&apos;s sons.</translation>
    </message>
    <message>
        <source>(A) Dayı Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine maternal uncle&apos;s daughters.</translation>
    </message>
    <message>
        <source>(AB) Teyze Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of full maternal aunt&apos;s sons.</translation>
    </message>
    <message>
        <source>(AB) Teyze Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of full maternal aunt&apos;s daughters.</translation>
    </message>
    <message>
        <source>(B) Teyze Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine maternal aunt&apos;s sons.</translation>
    </message>
    <message>
        <source>(B) Teyze Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine maternal aunt&apos;s daughters.</translation>
    </message>
    <message>
        <source>(A) Teyze Oğullarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine maternal aunt&apos;s sons.</translation>
    </message>
    <message>
        <source>(A) Teyze Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of uterine maternal aunt&apos;s daughters.</translation>
    </message>
    <message>
        <source>(AB) Amca Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of full paternal uncle&apos;s daughters.</translation>
    </message>
    <message>
        <source>(B) Amca Kızlarının Sayısını Giriniz.</source>
        <translation>Enter the number of consanguine paternal uncle&apos;s daughters.</translation>
    </message>
</context>
<context>
    <name>HeirAdmission</name>
    <message>
        <source>Kocası zaten listede!</source>
        <translation>The husband is already in the list!</translation>
    </message>
    <message>
        <source>Hanımı varken Kocasını Ekleyemezsiniz.</source>
        <translation>A husband cannot be added while there is a wife.</translation>
    </message>
    <message>
        <source>4 ten fazla Hanımı olamaz.</source>
        <translation>There cannot be more than 4 wives.</translation>
    </message>
    <message>
        <source>Kocası varken Hanımını Ekleyemezsiniz.</source>
        <translation>A wife cannot be added while there is a husband.</translation>
    </message>
    <message>
        <source>Bir türden en çok %1 mirasçı girilebilir.</source>
        <translation>At most %1 heirs of one kind can be entered.</translation>
    </message>
</context>
<context>
    <name>HeirCatalogue</name>
    <message>
        <source>Dedesi (Babasının Babası)</source>
        <translation>Grandfather (father&apos;s father)</translation>
    </message>
    <message>
        <source>Dede (Babasının Babası)</source>
        <translation>Grandfather (father&apos;s father)</translation>
    </message>
    <message>
        <source>Ninesi (Babasının Annesi)</source>
        <translation>Grandmother (father&apos;s mother)</translation>
    </message>
    <message>
        <source>Nine (Babasının Annesi)</source>
        <translation>Grandmother (father&apos;s mother)</translation>
    </message>
    <message>
        <source>Ninesi (Annesinin Annesi) </source>
        <translation>Grandmother (mother&apos;s mother)</translation>
    </message>
    <message>
        <source>Nine (Annesinin Annesi)</source>
        <translation>Grandmother (mother&apos;s mother)</translation>
    </message>
    <message>
        <source>Ninesi (Annesinin Annesi)</source>
        <translation>Grandmother (mother&apos;s mother)</translation>
    </message>
    <message>
        <source>Kocası</source>
        <translation>Husband</translation>
    </message>
    <message>
        <source>Hanımı</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>Babası</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Annesi</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>(A)  Erkek Kardeşi</source>
        <translation>Uterine brother</translation>
    </message>
    <message>
        <source>(A)  Kız Kardeşi</source>
        <translation>Uterine sister</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşi</source>
        <translation>Full brother</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşi</source>
        <translation>Full sister</translation>
    </message>
    <message>
        <source>(B)   Erkek Kardeşi</source>
        <translation>Consanguine brother</translation>
    </message>
    <message>
        <source>(B)  Erkek Kardeşi</source>
        <translation>Consanguine brother</translation>
    </message>
    <message>
        <source>(B)   Kız Kardeşi</source>
        <translation>Consanguine sister</translation>
    </message>
    <message>
        <source>(B)  Kız Kardeşi</source>
        <translation>Consanguine sister</translation>
    </message>
    <message>
        <source>Kızı</source>
        <translation>Daughter</translation>
    </message>
    <message>
        <source>Oğlunun Kızı</source>
        <translation>Son&apos;s daughter</translation>
    </message>
    <message>
        <source>Oğlu</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Oğlunun Oğlu</source>
        <translation>Son&apos;s son</translation>
    </message>
    <message>
        <source>Oğlunun Oğlunun Oğlu</source>
        <translation>Son&apos;s son&apos;s son</translation>
    </message>
    <message>
        <source>Oğlunun Oğlunun Kızı</source>
        <translation>Son&apos;s son&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Amcası</source>
        <translation>Full paternal uncle</translation>
    </message>
    <message>
        <source>(B)   Amcası</source>
        <translation>Consanguine paternal uncle</translation>
    </message>
    <message>
        <source>(B)  Amcası</source>
        <translation>Consanguine paternal uncle</translation>
    </message>
    <message>
        <source>(AB) Amcaoğlu</source>
        <translation>Son of the full paternal uncle</translation>
    </message>
    <message>
        <source>(B)   Amcaoğlu</source>
        <translation>Son of the consanguine paternal uncle</translation>
    </message>
    <message>
        <source>(B)  Amcaoğlu</source>
        <translation>Son of the consanguine paternal uncle</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşinin Oğlu</source>
        <translation>Full brother&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Oğlu</source>
        <translation>Full brother&apos;s son</translation>
    </message>
    <message>
        <source>(B)   Erkek Kardeşinin Oğlu</source>
        <translation>Consanguine brother&apos;s son</translation>
    </message>
    <message>
        <source>(B)  Erkek Kardeşinin Oğlu</source>
        <translation>Consanguine brother&apos;s son</translation>
    </message>
    <message>
        <source>(B)  Erkek Kardeş Oğlu</source>
        <translation>Consanguine brother&apos;s son</translation>
    </message>
    <message>
        <source>Kızın Oğlu</source>
        <translation>Daughter&apos;s son</translation>
    </message>
    <message>
        <source>Kızın Kızı</source>
        <translation>Daughter&apos;s daughter</translation>
    </message>
    <message>
        <source>Oğlun Kızının Oğlu</source>
        <translation>Son&apos;s daughter&apos;s son</translation>
    </message>
    <message>
        <source>Oğlun Kızının Kızı</source>
        <translation>Son&apos;s daughter&apos;s daughter</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Oğlu</source>
        <translation>Daughter&apos;s son&apos;s son</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Kızı</source>
        <translation>Daughter&apos;s son&apos;s daughter</translation>
    </message>
    <message>
        <source>Kızın Kızının Oğlu</source>
        <translation>Daughter&apos;s daughter&apos;s son</translation>
    </message>
    <message>
        <source>Kızın Kızının Kızı</source>
        <translation>Daughter&apos;s daughter&apos;s daughter</translation>
    </message>
    <message>
        <source>Dedesi (Anasının Babası)</source>
        <translation>Grandfather (mother&apos;s father)</translation>
    </message>
    <message>
        <source>Dede (Anasının Babası)</source>
        <translation>Grandfather (mother&apos;s father)</translation>
    </message>
    <message>
        <source>Dedesi (Babanın Anasının Babası)</source>
        <translation>Great-grandfather (father&apos;s mother&apos;s father)</translation>
    </message>
    <message>
        <source>Dede (Babanın Anasının Babası)</source>
        <translation>Great-grandfather (father&apos;s mother&apos;s father)</translation>
    </message>
    <message>
        <source>Dedesi (Ananın Babasının Babası)</source>
        <translation>Great-grandfather (mother&apos;s father&apos;s father)</translation>
    </message>
    <message>
        <source>Dede (Ananın Babasının Babası)</source>
        <translation>Great-grandfather (mother&apos;s father&apos;s father)</translation>
    </message>
    <message>
        <source>Ninesi (Ananın Babasının Anası)</source>
        <translation>Great-grandmother (mother&apos;s father&apos;s mother)</translation>
    </message>
    <message>
        <source>Nine (Ananın Babasının Anası)</source>
        <translation>Great-grandmother (mother&apos;s father&apos;s mother)</translation>
    </message>
    <message>
        <source>Dedesi (Ananın Anasının Babası)</source>
        <translation>Great-grandfather (mother&apos;s mother&apos;s father)</translation>
    </message>
    <message>
        <source>Dede (Ananın Anasının Babası)</source>
        <translation>Great-grandfather (mother&apos;s mother&apos;s father)</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşinin Oğlu</source>
        <translation>Uterine brother&apos;s son</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Oğlu</source>
        <translation>Uterine brother&apos;s son</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşinin Kızı</source>
        <translation>Uterine brother&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş Kızı</source>
        <translation>Uterine brother&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşinin Oğlu</source>
        <translation>Uterine sister&apos;s son</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş Oğlu</source>
        <translation>Uterine sister&apos;s son</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşinin Kızı</source>
        <translation>Uterine sister&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş Kızı</source>
        <translation>Uterine sister&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşinin Kızı</source>
        <translation>Full brother&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş Kızı</source>
        <translation>Full brother&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşinin Oğlu</source>
        <translation>Full sister&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Oğlu</source>
        <translation>Full sister&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşinin Kızı</source>
        <translation>Full sister&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş Kızı</source>
        <translation>Full sister&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşinin Kızı</source>
        <translation>Consanguine brother&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş Kızı</source>
        <translation>Consanguine brother&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşinin Oğlu</source>
        <translation>Consanguine sister&apos;s son</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Oğlu</source>
        <translation>Consanguine sister&apos;s son</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşinin Kızı</source>
        <translation>Consanguine sister&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş Kızı</source>
        <translation>Consanguine sister&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Amcası</source>
        <translation>Uterine paternal uncle</translation>
    </message>
    <message>
        <source>(A)  Amcası </source>
        <translation>Uterine paternal uncle</translation>
    </message>
    <message>
        <source>(AB) Halası</source>
        <translation>Full paternal aunt</translation>
    </message>
    <message>
        <source>(AB) Halası </source>
        <translation>Full paternal aunt</translation>
    </message>
    <message>
        <source>(B) Halası</source>
        <translation>Consanguine paternal aunt</translation>
    </message>
    <message>
        <source>(B)  Halası</source>
        <translation>Consanguine paternal aunt</translation>
    </message>
    <message>
        <source>(A) Halası</source>
        <translation>Uterine paternal aunt</translation>
    </message>
    <message>
        <source>(A)  Halası</source>
        <translation>Uterine paternal aunt</translation>
    </message>
    <message>
        <source>(AB) Dayısı</source>
        <translation>Full maternal uncle</translation>
    </message>
    <message>
        <source>(AB) Dayısı </source>
        <translation>Full maternal uncle</translation>
    </message>
    <message>
        <source>(B) Dayısı</source>
        <translation>Consanguine maternal uncle</translation>
    </message>
    <message>
        <source>(B)  Dayısı</source>
        <translation>Consanguine maternal uncle</translation>
    </message>
    <message>
        <source>(A) Dayısı</source>
        <translation>Uterine maternal uncle</translation>
    </message>
    <message>
        <source>(A)  Dayısı</source>
        <translation>Uterine maternal uncle</translation>
    </message>
    <message>
        <source>(AB) Teyzesi</source>
        <translation>Full maternal aunt</translation>
    </message>
    <message>
        <source>(AB) Teyzesi </source>
        <translation>Full maternal aunt</translation>
    </message>
    <message>
        <source>(B) Teyzesi</source>
        <translation>Consanguine maternal aunt</translation>
    </message>
    <message>
        <source>(B)  Teyzesi</source>
        <translation>Consanguine maternal aunt</translation>
    </message>
    <message>
        <source>(B)  Teyzesi </source>
        <translation>Consanguine maternal aunt</translation>
    </message>
    <message>
        <source>(A) Teyzesi</source>
        <translation>Uterine maternal aunt</translation>
    </message>
    <message>
        <source>(A)  Teyzesi</source>
        <translation>Uterine maternal aunt</translation>
    </message>
    <message>
        <source>(A)  Teyzesi </source>
        <translation>Uterine maternal aunt</translation>
    </message>
    <message>
        <source>(AB) Amcasının Kızı</source>
        <translation>Full paternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Amca Kızı</source>
        <translation>Full paternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Amcasının Kızı</source>
        <translation>Consanguine paternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Amca Kızı</source>
        <translation>Consanguine paternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Amcasının Oğlu</source>
        <translation>Uterine paternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(A) Amca Oğlu</source>
        <translation>Uterine paternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(A) Amcasının Kızı</source>
        <translation>Uterine paternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Amca Kızı</source>
        <translation>Uterine paternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Halasının Oğlu</source>
        <translation>Full paternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Hala Oğlu</source>
        <translation>Full paternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Halasının Kızı</source>
        <translation>Full paternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Hala Kızı</source>
        <translation>Full paternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Halasının Oğlu</source>
        <translation>Consanguine paternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(B) Hala Oğlu</source>
        <translation>Consanguine paternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(B) Halasının Kızı</source>
        <translation>Consanguine paternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Hala Kızı</source>
        <translation>Consanguine paternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Halasının Oğlu</source>
        <translation>Uterine paternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(A) Hala Oğlu</source>
        <translation>Uterine paternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(A) Halasının Kızı</source>
        <translation>Uterine paternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Hala Kızı</source>
        <translation>Uterine paternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Dayısının Oğlu</source>
        <translation>Full maternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Dayı Oğlu</source>
        <translation>Full maternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Dayısının Kızı</source>
        <translation>Full maternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Dayı Kızı</source>
        <translation>Full maternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Dayısının Oğlu</source>
        <translation>Consanguine maternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(B) Dayı Oğlu</source>
        <translation>Consanguine maternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(B) Dayısının Kızı</source>
        <translation>Consanguine maternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Dayı Kızı</source>
        <translation>Consanguine maternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Dayısının Oğlu</source>
        <translation>Uterine maternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(A) Dayı Oğlu</source>
        <translation>Uterine maternal uncle&apos;s son</translation>
    </message>
    <message>
        <source>(A) Dayısının Kızı</source>
        <translation>Uterine maternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Dayı Kızı</source>
        <translation>Uterine maternal uncle&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Teyzesinin Oğlu</source>
        <translation>Full maternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Teyze Oğlu</source>
        <translation>Full maternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(AB) Teyzesinin Kızı</source>
        <translation>Full maternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(AB) Teyze Kızı</source>
        <translation>Full maternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Teyzesinin Oğlu</source>
        <translation>Consanguine maternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(B) Teyze Oğlu</source>
        <translation>Consanguine maternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(B) Teyzesinin Kızı</source>
        <translation>Consanguine maternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(B) Teyze Kızı</source>
        <translation>Consanguine maternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) Teyzesinin Oğlu</source>
        <translation>Uterine maternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(A) Teyze Oğlu</source>
        <translation>Uterine maternal aunt&apos;s son</translation>
    </message>
    <message>
        <source>(A) Teyzesinin Kızı</source>
        <translation>Uterine maternal aunt&apos;s daughter</translation>
    </message>
    <message>
        <source>(A) teyze Kızı</source>
        <translation>Uterine maternal aunt&apos;s daughter</translation>
    </message>
</context>
<context>
    <name>HeirDerivation</name>
    <message>
        <source>%1. kişi</source>
        <translation>person %1</translation>
    </message>
    <message>
        <source>%1 için cinsiyet girilmemiş; %2 ile yakınlığın türü buna bağlı.</source>
        <translation>No sex is entered for %1; the kind of kinship with %2 depends on it.</translation>
    </message>
    <message>
        <source>%1 için birden çok kan bağı babası girilmiş: %2.</source>
        <translation>Several blood fathers are entered for %1: %2.</translation>
    </message>
    <message>
        <source>%1 için birden çok kan bağı annesi girilmiş: %2.</source>
        <translation>Several blood mothers are entered for %1: %2.</translation>
    </message>
    <message>
        <source>%1 kendi atası olarak girilmiş (%2); aile ağacını düzeltiniz.</source>
        <translation>%1 is entered as their own ancestor (%2); correct the family tree.</translation>
    </message>
    <message>
        <source>%1 ile %2 arasındaki evlilik kaydı cinsiyetleriyle çelişiyor.</source>
        <translation>The marriage record between %1 and %2 contradicts their sexes.</translation>
    </message>
    <message>
        <source>%1 öldüğünde birden çok kocası hayatta görünüyor: %2.</source>
        <translation>At the death of %1 several husbands appear alive: %2.</translation>
    </message>
    <message>
        <source>%1 öldüğünde dörtten çok hanımı hayatta görünüyor: %2.</source>
        <translation>At the death of %1 more than four wives appear alive: %2.</translation>
    </message>
    <message>
        <source>Evlatlığı</source>
        <translation>Adopted child</translation>
    </message>
    <message>
        <source>Muris (%1. kişi) ailede yok.</source>
        <translation>The deceased (person %1) is not in the family.</translation>
    </message>
    <message>
        <source>evlilik yoluyla hısım; sıhrî hısımlık mirasçı yapmaz</source>
        <translation>related by marriage; in-laws do not inherit</translation>
    </message>
    <message>
        <source>evlatlık; evlat edinme mirasçı yapmaz</source>
        <translation>adopted; adoption makes no heir</translation>
    </message>
    <message>
        <source>evlilik dışında doğmuş; babasına değil yalnız annesine mirasçı olur</source>
        <translation>born outside marriage; inherits only from the mother, not from the father</translation>
    </message>
    <message>
        <source>murisin ölümünden önce boşanmışlar</source>
        <translation>divorced before the death of the deceased</translation>
    </message>
    <message>
        <source>evlilikleri murisin ölümünden önce feshedilmiş</source>
        <translation>their marriage was annulled before the death of the deceased</translation>
    </message>
    <message>
        <source>programın mirasçı listesi bu yakınlığa ulaşmıyor; Hanefî hükümlerine göre mirasçı olabilir, ayrıca inceleyiniz</source>
        <translation>the program&apos;s list of heirs does not reach this kinship; by the Hanafi rules they may be an heir, examine it separately</translation>
    </message>
    <message>
        <source>eski dosyadaki listede bu murisin mirasçısı olarak girilmemiş</source>
        <translation>not entered as an heir of this deceased in the old file&apos;s list</translation>
    </message>
    <message>
        <source>%1 (%2. kişi)</source>
        <translation>%1 (person %2)</translation>
    </message>
    <message>
        <source>Boşandığı %1</source>
        <translation>Divorced %1</translation>
    </message>
    <message>
        <source>Evliliği Feshedilen %1</source>
        <translation>%1 of the Annulled Marriage</translation>
    </message>
    <message>
        <source>%1 (evlilik dışı)</source>
        <translation>%1 (outside marriage)</translation>
    </message>
</context>
<context>
    <name>HeirPairs</name>
    <message>
        <source>Çocuğu</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Oğlunun Çocuğu</source>
        <translation>Son&apos;s child</translation>
    </message>
    <message>
        <source>Oğlunun Oğlunun Çocuğu</source>
        <translation>Son&apos;s son&apos;s child</translation>
    </message>
    <message>
        <source>(AB) Kardeşi</source>
        <translation>Full sibling</translation>
    </message>
    <message>
        <source>(B) Kardeşi</source>
        <translation>Consanguine sibling</translation>
    </message>
    <message>
        <source>(A) Kardeşi</source>
        <translation>Uterine sibling</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşinin Çocuğu</source>
        <translation>Full brother&apos;s child</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşinin Çocuğu</source>
        <translation>Consanguine brother&apos;s child</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeşinin Çocuğu</source>
        <translation>Uterine brother&apos;s child</translation>
    </message>
    <message>
        <source>(A) Kız Kardeşinin Çocuğu</source>
        <translation>Uterine sister&apos;s child</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeşinin Çocuğu</source>
        <translation>Full sister&apos;s child</translation>
    </message>
    <message>
        <source>(B) Kız Kardeşinin Çocuğu</source>
        <translation>Consanguine sister&apos;s child</translation>
    </message>
    <message>
        <source>Kızın Çocuğu</source>
        <translation>Daughter&apos;s child</translation>
    </message>
    <message>
        <source>Oğlun Kızının Çocuğu</source>
        <translation>Son&apos;s daughter&apos;s child</translation>
    </message>
    <message>
        <source>Kızın Oğlunun Çocuğu</source>
        <translation>Daughter&apos;s son&apos;s child</translation>
    </message>
    <message>
        <source>Kızın Kızının Çocuğu</source>
        <translation>Daughter&apos;s daughter&apos;s child</translation>
    </message>
    <message>
        <source>(AB) Amcası ya da Halası</source>
        <translation>Full paternal uncle or aunt</translation>
    </message>
    <message>
        <source>(B) Amcası ya da Halası</source>
        <translation>Consanguine paternal uncle or aunt</translation>
    </message>
    <message>
        <source>(A) Amcası ya da Halası</source>
        <translation>Uterine paternal uncle or aunt</translation>
    </message>
    <message>
        <source>(AB) Dayısı ya da Teyzesi</source>
        <translation>Full maternal uncle or aunt</translation>
    </message>
    <message>
        <source>(B) Dayısı ya da Teyzesi</source>
        <translation>Consanguine maternal uncle or aunt</translation>
    </message>
    <message>
        <source>(A) Dayısı ya da Teyzesi</source>
        <translation>Uterine maternal uncle or aunt</translation>
    </message>
    <message>
        <source>(AB) Amcasının Çocuğu</source>
        <translation>Full paternal uncle&apos;s child</translation>
    </message>
    <message>
        <source>(B) Amcasının Çocuğu</source>
        <translation>Consanguine paternal uncle&apos;s child</translation>
    </message>
    <message>
        <source>(A) Amcasının Çocuğu</source>
        <translation>Uterine paternal uncle&apos;s child</translation>
    </message>
    <message>
        <source>(AB) Halasının Çocuğu</source>
        <translation>Full paternal aunt&apos;s child</translation>
    </message>
    <message>
        <source>(B) Halasının Çocuğu</source>
        <translation>Consanguine paternal aunt&apos;s child</translation>
    </message>
    <message>
        <source>(A) Halasının Çocuğu</source>
        <translation>Uterine paternal aunt&apos;s child</translation>
    </message>
    <message>
        <source>(AB) Dayısının Çocuğu</source>
        <translation>Full maternal uncle&apos;s child</translation>
    </message>
    <message>
        <source>(B) Dayısının Çocuğu</source>
        <translation>Consanguine maternal uncle&apos;s child</translation>
    </message>
    <message>
        <source>(A) Dayısının Çocuğu</source>
        <translation>Uterine maternal uncle&apos;s child</translation>
    </message>
    <message>
        <source>(AB) Teyzesinin Çocuğu</source>
        <translation>Full maternal aunt&apos;s child</translation>
    </message>
    <message>
        <source>(B) Teyzesinin Çocuğu</source>
        <translation>Consanguine maternal aunt&apos;s child</translation>
    </message>
    <message>
        <source>(A) Teyzesinin Çocuğu</source>
        <translation>Uterine maternal aunt&apos;s child</translation>
    </message>
</context>
<context>
    <name>HeirPlacement</name>
    <message>
        <source>%1. kişi ailede yok.</source>
        <translation>Person %1 is not in the family.</translation>
    </message>
    <message>
        <source> (vefat etmiş)</source>
        <translation> (deceased)</translation>
    </message>
    <message>
        <source>Kocası yalnız kadın bir murise eklenebilir.</source>
        <translation>A husband can be added only to a woman who died.</translation>
    </message>
    <message>
        <source>Hanımı yalnız erkek bir murise eklenebilir.</source>
        <translation>A wife can be added only to a man who died.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot; olamaz.</source>
        <translation>%1 cannot be &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Bilinmeyen varis kodu: %1.</source>
        <translation>Unknown heir code: %1.</translation>
    </message>
    <message>
        <source>%1 ile %2 ağaçta aynı yere düşüyor; ikisi ayrı kişi olarak girilmiş.</source>
        <translation>%1 and %2 fall on the same place in the tree; they were entered as two separate persons.</translation>
    </message>
    <message>
        <source>%1 ile %2 aynı kişi olamaz: cinsiyetleri farklı.</source>
        <translation>%1 and %2 cannot be the same person: their sexes differ.</translation>
    </message>
    <message>
        <source>%1 yerinde ağaçta zaten %2 var.</source>
        <translation>There is already %2 in the tree in the place of %1.</translation>
    </message>
    <message>
        <source>Vefat eden kişi kendisine mirasçı olamaz.</source>
        <translation>The deceased cannot be their own heir.</translation>
    </message>
    <message>
        <source>%1, %2 için &quot;%3&quot; olursa kendi atası olur.</source>
        <translation>If %1 were &quot;%3&quot; of %2, they would be their own ancestor.</translation>
    </message>
    <message>
        <source>Muris ağaçtan çıkarılamaz.</source>
        <translation>The deceased cannot be removed from the tree.</translation>
    </message>
    <message>
        <source>Kişi</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>%1 yer tutucu bir kişi değil.</source>
        <translation>%1 is not a placeholder.</translation>
    </message>
</context>
<context>
    <name>HesapCommandLine</name>
    <message>
        <source>
Ayrıntılar:
</source>
        <translation>
Details:
</translation>
    </message>
    <message>
        <source>%1 değeri lira olarak yalnız rakamlarla yazılır: %2</source>
        <translation>The value of %1 is written in lira, with digits only: %2</translation>
    </message>
    <message>
        <source>Haceriye yapıldı</source>
        <translation>The Ḥimāriyya (Ḥajariyya) case was applied</translation>
    </message>
    <message>
        <source>Avliye yapıldı</source>
        <translation>Increase (ʿawl) was applied</translation>
    </message>
    <message>
        <source>Avliyeden önceki payda</source>
        <translation>Denominator before the increase (ʿawl)</translation>
    </message>
    <message>
        <source>Avliyeden sonraki payda</source>
        <translation>Denominator after the increase (ʿawl)</translation>
    </message>
    <message>
        <source>Oğlunun kızları, oğlunun oğlunun oğlu ile asabe oldu</source>
        <translation>The son&apos;s daughters became residuaries (ʿaṣaba) with the son&apos;s son&apos;s son</translation>
    </message>
    <message>
        <source>Asabeye kalan pay</source>
        <translation>Share left to the residuaries (ʿaṣaba)</translation>
    </message>
    <message>
        <source>Anne, eşten kalanın 1/3&apos;ünü aldı</source>
        <translation>The mother took one third of what the spouse left</translation>
    </message>
    <message>
        <source>Muris: %1</source>
        <translation>Deceased: %1</translation>
    </message>
    <message>
        <source>, ölüm %1</source>
        <translation>, died %1</translation>
    </message>
    <message>
        <source>, taksim %1</source>
        <translation>, division %1</translation>
    </message>
    <message>
        <source>  %1. satır: %2%3 — %4
</source>
        <translation>  line %1: %2%3 — %4
</translation>
    </message>
    <message>
        <source>Mirasçı olmayan yakınlar:
</source>
        <translation>Relatives who are not heirs:
</translation>
    </message>
    <message>
        <source>, kendi malı %1</source>
        <translation>, own property %1</translation>
    </message>
    <message>
        <source>, önceki terekelerden aldığı %1</source>
        <translation>, received from earlier estates %1</translation>
    </message>
    <message>
        <source>
CÂMİA (payda %1)
</source>
        <translation>
COMBINED TABLE (al-jāmiʿa) (denominator %1)
</translation>
    </message>
    <message>
        <source>KİŞİ</source>
        <translation>PERSON</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>PAY</source>
        <translation>SHARE</translation>
    </message>
    <message>
        <source>YÜZDE %</source>
        <translation>PERCENT %</translation>
    </message>
    <message>
        <source>HİSSE</source>
        <translation>AMOUNT</translation>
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
        <translation type="vanished">Usage: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] HEIR...
       varzun-hesap --dosya FILE [OPTION...] [HEIR...]
       varzun-hesap --gedcom FILE --muris XREF [--olum YYYY-MM-DD] [--taksim YYYY-MM-DD] [OPTION...]

Divides the estate among the given heirs by the Hanafi school and writes the result list.

HEIR: CODE[xCOUNT][:FLAG...]
  CODE    the code of the kind of heir (1-25, 30-37, 50-54, 60-87, 90-103; list with --help)
  COUNT   how many heirs of this kind, 1 to 1000 (default 1)
  FLAG    g: not Muslim, s: caused the death, a: adopted in, v: given away for adoption

Options:
  --yusuf      Imam Abu Yusuf&apos;s method for the distant kindred (default: Imam Muhammad)
  --haceriye   answers the Ḥimāriyya question with &quot;Yes&quot; (default: No)
  --tereke N   the whole estate (gross), digits only, at most 12 digits (default 0)
  --techiz N   funeral and shroud costs
  --borc N     one creditor&apos;s claim (once for each creditor); the dower (mahr) is a debt too
  --vasiyet VALUE[@TO]
               a bequest: VALUE an amount or a fraction of what is left after the debts (such as 1/3);
               TO a name or #K (the K-th heir, counts expanded)
  --izin hepsi|yok|K,K...
               the heirs who consent to bequests beyond one third and to bequests to heirs
               (hepsi: all, yok: none; default none)
  --imameyn    the view of the two companions (Imāmayn) when bequests share the third (default Abu Hanifa)
  --vefat P [--mal N] [--ayni-anda] HEIR...
               person P died before the division (own property N); the heirs that follow are his
               heirs. Persons: first the first deceased&apos;s heirs in order (counts expanded), then each
               death&apos;s new heirs. CODE=Q is the Q-th person already in the case (11=3:g).
               --ayni-anda: died at the same time as the previous death, or in unknown order.
               --techiz, --borc, --vasiyet, --izin and --imameyn after a --vefat apply to his
               estate (his own property and what he received from earlier estates);
               #K and K there are his K-th heir.
  --aciklama   writes every heir&apos;s explanation too
  --dosya F    opens the case saved in file F; the given heirs are added to it,
               --tereke and --yusuf replace the file&apos;s values
  --kaydet F   also saves the case to file F (.varzun)
  --gedcom F   finds the heirs from the family in the genealogy file F (GEDCOM 5.5/5.5.1)
  --muris XREF the deceased&apos;s identifier in the family tree (such as @I12@)
  --olum D     the deceased&apos;s date of death (YYYY-MM-DD), where the file has none or instead of it
  --taksim D   the date the estate is divided (YYYY-MM-DD): the shares of heirs who died after the
               deceased and before this date pass to their own heirs
               With a family tree, #K and --izin K are the K-th line of the result list.
  --json       writes the result as one JSON object
  --dil L      the language of messages and explanations: tr (default), en or ar; the JSON keys
               do not change
  --ayrinti    also writes the database&apos;s own details under an error message
  --help       shows this help

Example: varzun-hesap 4 11x2 7   (husband, two full sisters, mother)
Exit code: 0 success, 1 the calculation could not be done, 2 wrong input or an heir refused,
3 the file could not be saved.
</translation>
    </message>
    <message>
        <source>Kişi numarası geçersiz &quot;%1&quot;: %2</source>
        <translation>Invalid person number &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Hesapta olan bir kişi tek bir mirasçıdır; adet verilemez: %1</source>
        <translation>A person already in the case is a single heir; no count may be given: %1</translation>
    </message>
    <message>
        <source>Geçersiz adet &quot;%1&quot; (1 ile %2 arasında bir sayı olmalı): %3</source>
        <translation>Invalid count &quot;%1&quot; (must be a number from 1 to %2): %3</translation>
    </message>
    <message>
        <source>Bilinmeyen bayrak &quot;%1&quot; (g, s, a veya v olmalı): %2</source>
        <translation type="vanished">Unknown flag &quot;%1&quot; (must be g, s, a or v): %2</translation>
    </message>
    <message>
        <source>Vasiyet bir tutar (yalnız rakam) ya da bir kesir olmalı: %1</source>
        <translation>A bequest must be an amount (digits only) or a fraction: %1</translation>
    </message>
    <message>
        <source>Vasiyet edilen mirasçı yok: %1 (%2 kişi var)</source>
        <translation>No such heir for the bequest: %1 (there are %2 persons)</translation>
    </message>
    <message>
        <source>--izin: &quot;hepsi&quot;, &quot;yok&quot; ya da kişi numaraları (1 ile %1 arası) olmalı: %2</source>
        <translation>--izin: must be &quot;hepsi&quot; (all), &quot;yok&quot; (none) or person numbers (1 to %1): %2</translation>
    </message>
    <message>
        <source>--tereke seçeneğinin değeri eksik.</source>
        <translation>The option --tereke has no value.</translation>
    </message>
    <message>
        <source>%1 seçeneğinin değeri eksik.</source>
        <translation>The option %1 has no value.</translation>
    </message>
    <message>
        <source>--vefat seçeneğinin değeri eksik.</source>
        <translation>The option --vefat has no value.</translation>
    </message>
    <message>
        <source>--vefat bir kişi numarası ister (1, 2, ...): %1</source>
        <translation>--vefat needs a person number (1, 2, ...): %1</translation>
    </message>
    <message>
        <source>%1 yalnız bir --vefat seçeneğinden sonra gelir.</source>
        <translation>%1 may only follow a --vefat option.</translation>
    </message>
    <message>
        <source>--mal seçeneğinin değeri eksik.</source>
        <translation>The option --mal has no value.</translation>
    </message>
    <message>
        <source>Bilinmeyen seçenek: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Hesapta olan bir kişi (&quot;=Q&quot;) yalnız bir --vefat seçeneğinden sonra mirasçı olabilir: %1</source>
        <translation>A person already in the case (&quot;=Q&quot;) may be an heir only after a --vefat option: %1</translation>
    </message>
    <message>
        <source>--gedcom ile murisin kimliği --muris ile verilmeli (@I12@ gibi).</source>
        <translation>With --gedcom the deceased&apos;s identifier must be given with --muris (such as @I12@).</translation>
    </message>
    <message>
        <source>--gedcom ile --dosya birlikte verilemez.</source>
        <translation>--gedcom and --dosya cannot be given together.</translation>
    </message>
    <message>
        <source>--gedcom ile mirasçılar soy ağacından bulunur; varis ya da --vefat verilmez.</source>
        <translation>With --gedcom the heirs are found from the family tree; no heirs or --vefat may be given.</translation>
    </message>
    <message>
        <source>--muris yalnız --gedcom ile verilir.</source>
        <translation>--muris is given only with --gedcom.</translation>
    </message>
    <message>
        <source>Hiç varis verilmedi.</source>
        <translation>No heirs were given.</translation>
    </message>
    <message>
        <source>--ayni-anda ilk --vefat için verilemez: ondan önce vefat eden bir mirasçı yok.</source>
        <translation>--ayni-anda cannot be given for the first --vefat: no heir died before him.</translation>
    </message>
    <message>
        <source>Muris soy ağacında yok: %1</source>
        <translation>The deceased is not in the family tree: %1</translation>
    </message>
    <message>
        <source>Aile ağacı tutan bir dosyada sonraki vefatlar ağaçtan bulunur; --vefat verilmez.</source>
        <translation>In a file that holds a family tree the later deaths are found from the tree; --vefat may not be given.</translation>
    </message>
    <message>
        <source>Taksim tarihi (%1) murisin ölümünden (%2) önce olamaz.</source>
        <translation>The division date (%1) cannot be before the death of the deceased (%2).</translation>
    </message>
    <message>
        <source>Bir türden en çok %1 varis olabilir.</source>
        <translation>There may be at most %1 heirs of one kind.</translation>
    </message>
    <message>
        <source>varzun-hesap: %1. kişinin mirasçıları: </source>
        <translation>varzun-hesap: the heirs of person %1: </translation>
    </message>
    <message>
        <source>varzun-hesap: %1. kişinin terekesi: </source>
        <translation>varzun-hesap: the estate of person %1: </translation>
    </message>
    <message>
        <source>--dil seçeneğinin değeri eksik.</source>
        <translation>The option --dil has no value.</translation>
    </message>
    <message>
        <source>--dil tr, en ya da ar olmalı: %1</source>
        <translation>--dil must be tr, en or ar: %1</translation>
    </message>
    <message>
        <source>
Kodlar:
</source>
        <translation>
Codes:
</translation>
    </message>
    <message>
        <source>Terekenin tamamı : </source>
        <translation>The whole estate : </translation>
    </message>
    <message>
        <source>
HANEFİ / KANUN (TMK) — tutarlar teçhiz ve borçlardan sonra kalan %1 üzerinden
</source>
        <translation>
HANAFI / LAW (Turkish Civil Code) — amounts of the %1 left after the funeral costs and debts
</translation>
    </message>
    <message>
        <source>Vasiyetle tasarruf edilebilecek kısım: %1</source>
        <translation>Part that may be disposed of by will: %1</translation>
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
        <translation>Usage: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] HEIR...
       varzun-hesap --dosya FILE [OPTION...] [HEIR...]
       varzun-hesap --gedcom FILE --muris XREF [--olum YYYY-MM-DD] [--taksim YYYY-MM-DD] [OPTION...]

Divides the estate among the given heirs by the Hanafi school and writes the result list.

HEIR: CODE[xCOUNT][:FLAG...]
  CODE    the code of the kind of heir (1-25, 30-37, 50-54, 60-87, 90-103; list with --help)
  COUNT   how many heirs of this kind, 1 to 1000 (default 1)
  FLAG    g: not Muslim, s: caused the death, a: adopted in, v: given away for adoption
          k: missing (mafqūd), h: sex not settled (khunthā; on the male code of the pair, such as 16:h)

Options:
  --yusuf      Imam Abu Yusuf&apos;s method for the distant kindred (default: Imam Muhammad)
  --haceriye   answers the Ḥimāriyya question with &quot;Yes&quot; (default: No)
  --tereke N   the whole estate (gross), digits only, at most 12 digits (default 0)
  --techiz N   funeral and shroud costs
  --borc N     one creditor&apos;s claim (once for each creditor); the dower (mahr) is a debt too
  --vasiyet VALUE[@TO]
               a bequest: VALUE an amount or a fraction of what is left after the debts (such as 1/3);
               TO a name or #K (the K-th heir, counts expanded)
  --izin hepsi|yok|K,K...
               the heirs who consent to bequests beyond one third and to bequests to heirs
               (hepsi: all, yok: none; default none)
  --imameyn    the view of the two companions (Imāmayn) when bequests share the third (default Abu Hanifa)
  --vefat P [--mal N] [--ayni-anda] HEIR...
               person P died before the division (own property N); the heirs that follow are his
               heirs. Persons: first the first deceased&apos;s heirs in order (counts expanded), then each
               death&apos;s new heirs. CODE=Q is the Q-th person already in the case (11=3:g).
               --ayni-anda: died at the same time as the previous death, or in unknown order.
               --techiz, --borc, --vasiyet, --izin and --imameyn after a --vefat apply to his
               estate (his own property and what he received from earlier estates);
               #K and K there are his K-th heir.
  --cenin CODE a child in the womb (ḥaml): CODE the male code of its pair (16 a child, 17 a son&apos;s child,
               10 a full, 12 a consanguine, 8 a uterine sibling)
  --cenin-sayisi 1|2|3|4
               how many children are reserved for (default 1, the fatwa)
  --hunsa-gorusu hanife|yusuf|muhammed
               the view on the khunthā&apos;s share (default hanife, the fatwa)
  --aciklama   writes every heir&apos;s explanation too
  --tmk        writes each person&apos;s share and reserved portion under the Turkish Civil Code beside
               the Hanafi share (&quot;tmk&quot; in JSON)
  --dosya F    opens the case saved in file F; the given heirs are added to it,
               --tereke and --yusuf replace the file&apos;s values
  --kaydet F   also saves the case to file F (.varzun)
  --gedcom F   finds the heirs from the family in the genealogy file F (GEDCOM 5.5/5.5.1)
  --muris XREF the deceased&apos;s identifier in the family tree (such as @I12@)
  --olum D     the deceased&apos;s date of death (YYYY-MM-DD), where the file has none or instead of it
  --taksim D   the date the estate is divided (YYYY-MM-DD): the shares of heirs who died after the
               deceased and before this date pass to their own heirs
               With a family tree, #K and --izin K are the K-th line of the result list.
  --json       writes the result as one JSON object
  --dil L      the language of messages and explanations: tr (default), en or ar; the JSON keys
               do not change
  --ayrinti    also writes the database&apos;s own details under an error message
  --help       shows this help

Example: varzun-hesap 4 11x2 7   (husband, two full sisters, mother)
Exit code: 0 success, 1 the calculation could not be done, 2 wrong input or an heir refused,
3 the file could not be saved.
</translation>
    </message>
    <message>
        <source>Bilinmeyen bayrak &quot;%1&quot; (g, s, a, v, k veya h olmalı): %2</source>
        <translation>Unknown flag &quot;%1&quot; (must be g, s, a, v, k or h): %2</translation>
    </message>
    <message>
        <source>h bayrağı yalnız erkek ve kadın biçimi olan bir türün erkek koduna verilir (16:h gibi): %1</source>
        <translation>The flag h is given only on the male code of a kind that has a female form (such as 16:h): %1</translation>
    </message>
    <message>
        <source>Bir varis hem kayıp hem hünsa olarak verilemez: %1</source>
        <translation>An heir cannot be given as both missing and khunthā: %1</translation>
    </message>
    <message>
        <source>--cenin: cenin 16 (çocuğu), 17 (oğlunun çocuğu), 10 (ana baba bir kardeşi), 12 (baba bir kardeşi) ya da 8 (ana bir kardeşi) olarak verilir: %1</source>
        <translation>--cenin: the unborn child is given as 16 (a child), 17 (a son&apos;s child), 10 (a full sibling), 12 (a consanguine sibling) or 8 (a uterine sibling): %1</translation>
    </message>
    <message>
        <source>--cenin bir kez verilir; ikizler için --cenin-sayisi ile ayrılacak çocuk sayısını seçiniz.</source>
        <translation>--cenin is given once; for twins choose how many children are reserved for with --cenin-sayisi.</translation>
    </message>
    <message>
        <source>--cenin-sayisi 1, 2, 3 ya da 4 olmalı: %1</source>
        <translation>--cenin-sayisi must be 1, 2, 3 or 4: %1</translation>
    </message>
    <message>
        <source>--hunsa-gorusu hanife, yusuf ya da muhammed olmalı: %1</source>
        <translation>--hunsa-gorusu must be hanife, yusuf or muhammed: %1</translation>
    </message>
    <message>
        <source>k ve h bayrakları yalnız ilk murisin varislerine verilir: %1</source>
        <translation>The flags k and h are given only to the first deceased&apos;s heirs: %1</translation>
    </message>
    <message>
        <source>%1 bir tarih ister (YYYY-AA-GG): %2</source>
        <translation>%1 needs a date (YYYY-MM-DD): %2</translation>
    </message>
    <message>
        <source>--cenin-sayisi yalnız --cenin ile verilir.</source>
        <translation>--cenin-sayisi is given only with --cenin.</translation>
    </message>
</context>
<context>
    <name>HomePicture</name>
    <message>
        <source>VARZUN</source>
        <translation>VARZUN</translation>
    </message>
    <message>
        <source>İSLAM MİRAS HUKUKU</source>
        <translation>ISLAMIC INHERITANCE LAW</translation>
    </message>
</context>
<context>
    <name>KinshipShapes</name>
    <message>
        <source>Babası</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Annesi</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Ebeveyni</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>Oğlu</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Kızı</source>
        <translation>Daughter</translation>
    </message>
    <message>
        <source>Çocuğu</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Kocası</source>
        <translation>Husband</translation>
    </message>
    <message>
        <source>Hanımı</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>Erkek Kardeşi</source>
        <translation>Brother</translation>
    </message>
    <message>
        <source>Kız Kardeşi</source>
        <translation>Sister</translation>
    </message>
    <message>
        <source>Kardeşi</source>
        <translation>Sibling</translation>
    </message>
    <message>
        <source>Amcası</source>
        <translation>Paternal Uncle</translation>
    </message>
    <message>
        <source>Halası</source>
        <translation>Paternal Aunt</translation>
    </message>
    <message>
        <source>Dayısı</source>
        <translation>Maternal Uncle</translation>
    </message>
    <message>
        <source>Teyzesi</source>
        <translation>Maternal Aunt</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a sibling line&apos;s mark, then the relation</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>(AB) </source>
        <translation>Full </translation>
    </message>
    <message>
        <source>(B) </source>
        <translation>Consanguine </translation>
    </message>
    <message>
        <source>(A) </source>
        <translation>Uterine </translation>
    </message>
</context>
<context>
    <name>LifeAtDeath</name>
    <message>
        <source>muristen önce vefat etmiş</source>
        <translation>died before the deceased</translation>
    </message>
    <message>
        <source>muristen önce mi sonra mı vefat ettiği bilinmiyor; birbirlerine mirasçı olmazlar</source>
        <translation>not known whether they died before or after the deceased; they do not inherit from each other</translation>
    </message>
    <message>
        <source>murisin ölümünden sonra doğmuş</source>
        <translation>born after the death of the deceased</translation>
    </message>
    <message>
        <source>murisin ölümünden önce doğduğu kesin değil</source>
        <translation>not certain to have been born before the death of the deceased</translation>
    </message>
    <message>
        <source>doğumunun üzerinden %1 yıldan fazla geçtiği için ölmüş sayılır</source>
        <translation>taken as dead because more than %1 years have passed since their birth</translation>
    </message>
    <message>
        <source>ana rahminde (cenin)</source>
        <translation>in the womb (unborn)</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompt</name>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kaydetme</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayrıntıları Gizle</source>
        <translation>Hide Details</translation>
    </message>
    <message>
        <source>Ayrıntılar...</source>
        <translation>Show Details...</translation>
    </message>
</context>
<context>
    <name>MissingPerson</name>
    <message>
        <source>Kayıp kişinin malı, ölümüne hükmedilmeden taksim edilemez: doğum tarihi bilinmediğinden %1 yaşını dolduracağı gün hesaplanamıyor. Hâkimin ölüm kararının tarihini giriniz.</source>
        <translation>The missing person&apos;s property cannot be divided before they are judged dead: with no date of birth, the day they turn %1 cannot be worked out. Enter the date of the judge&apos;s ruling of death.</translation>
    </message>
    <message>
        <source>Kayıp kişi için ölüm kararı %1 tarihlidir; malı bu tarihten önce taksim edilemez.</source>
        <translation>The ruling of death for the missing person is dated %1; their property cannot be divided before that date.</translation>
    </message>
    <message>
        <source>Kayıp kişinin malı, ölümüne hükmedilinceye kadar taksim edilmez: %1 yaşını %2 tarihinde dolduracak. Daha önce taksim için hâkimin ölüm kararının tarihini giriniz.</source>
        <translation>The missing person&apos;s property is not divided until they are judged dead: they turn %1 on %2. To divide earlier, enter the date of the judge&apos;s ruling of death.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>%1 lira olarak yalnız rakamlarla yazılır: &quot;%2&quot;</source>
        <translation>%1 is written in lira, in digits only: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kuruş içeriyor; bu tutar tam lira olarak girilir.</source>
        <translation>&quot;%1&quot; has kuruş; this amount is entered in whole lira.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bir tutar olarak okunamadı; tutarı rakamla yazınız (örneğin 250.000).</source>
        <translation>&quot;%1&quot; could not be read as an amount; write the amount in digits (for example 250.000).</translation>
    </message>
    <message>
        <source>Bir tutar en çok %1 basamaklı olabilir (%2).</source>
        <translation>An amount may have at most %1 digits (%2).</translation>
    </message>
</context>
<context>
    <name>OutcomeDialog</name>
    <message>
        <source>Sonucu kaydet</source>
        <translation>Record the outcome</translation>
    </message>
    <message>
        <source>&amp;Doğum</source>
        <translation>&amp;Birth</translation>
    </message>
    <message>
        <source>Kayıp &amp;döndü</source>
        <translation>The missing person &amp;returned</translation>
    </message>
    <message>
        <source>Kaybın ölümüne &amp;hükmedildi</source>
        <translation>The missing person was &amp;judged dead</translation>
    </message>
    <message>
        <source>Doğan erkek çocuk sayısı</source>
        <translation>Number of boys born</translation>
    </message>
    <message>
        <source>Doğan kız çocuk sayısı</source>
        <translation>Number of girls born</translation>
    </message>
    <message>
        <source>Kayıp kişi</source>
        <translation>Missing person (mafqūd)</translation>
    </message>
    <message>
        <source>YYYY-AA-GG</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Ölüm kararının tarihi</source>
        <translation>Date of the ruling of death</translation>
    </message>
    <message>
        <source>&amp;Erkek:</source>
        <translation>B&amp;oys:</translation>
    </message>
    <message>
        <source>&amp;Kız:</source>
        <translation>&amp;Girls:</translation>
    </message>
    <message>
        <source>&amp;Kişi:</source>
        <translation>&amp;Person:</translation>
    </message>
    <message>
        <source>&amp;Tarih:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>Erkek ve kız sıfır ise çocuk ölü doğmuştur.</source>
        <translation>If both boys and girls are zero, the child was stillborn.</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tarih YYYY-AA-GG biçiminde yazılır.</source>
        <translation>Enter the date as YYYY-MM-DD.</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>PDF dosyası kaydedilemedi: %1
%2</source>
        <translation>The PDF file could not be saved: %1
%2</translation>
    </message>
    <message>
        <source>Klasöre yazılamıyor.</source>
        <translation>The folder cannot be written to.</translation>
    </message>
</context>
<context>
    <name>PersonEditDialog</name>
    <message>
        <source>Adı soyadı</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Cinsiyeti</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Erkek</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Kadın</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Bilinmiyor</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Doğum tarihi</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Ölüm tarihi</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>15.01.2024, 1950 ya da ABT 1950</source>
        <translation>15.01.2024, 1950 or ABT 1950</translation>
    </message>
    <message>
        <source>Vefat etmiş</source>
        <translation>Deceased</translation>
    </message>
    <message>
        <source>Dini</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Belirtilmemiş (murisle aynı)</source>
        <translation>Not stated (same as the deceased)</translation>
    </message>
    <message>
        <source>Müslüman</source>
        <translation>Muslim</translation>
    </message>
    <message>
        <source>Müslüman değil</source>
        <translation>Not Muslim</translation>
    </message>
    <message>
        <source>Murisin ölümüne sebep oldu</source>
        <translation>Caused the death of the deceased</translation>
    </message>
    <message>
        <source>Evlatlık (anne babasına evlatlık bağıyla bağlı)</source>
        <translation>Adopted (tied to the parents by adoption)</translation>
    </message>
    <message>
        <source>Evlatlık</source>
        <translation>Adopted</translation>
    </message>
    <message>
        <source>Ortak anne baba</source>
        <translation>Parents in common</translation>
    </message>
    <message>
        <source>Anne ve baba bir</source>
        <translation>Both parents (full)</translation>
    </message>
    <message>
        <source>Yalnız baba bir</source>
        <translation>Father only (consanguine)</translation>
    </message>
    <message>
        <source>Yalnız anne bir</source>
        <translation>Mother only (uterine)</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Ortak anne baba:</source>
        <translation>&amp;Parents in common:</translation>
    </message>
    <message>
        <source>&amp;Adı soyadı:</source>
        <translation>Full &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Cinsiyeti:</source>
        <translation>&amp;Sex:</translation>
    </message>
    <message>
        <source>&amp;Doğum tarihi:</source>
        <translation>Date of &amp;birth:</translation>
    </message>
    <message>
        <source>Ö&amp;lüm tarihi:</source>
        <translation>Date of &amp;death:</translation>
    </message>
    <message>
        <source>D&amp;ini:</source>
        <translation>&amp;Religion:</translation>
    </message>
    <message>
        <source>&amp;Not:</source>
        <translation>N&amp;ote:</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tarih okunamadı: &quot;%1&quot;. 15.01.2024, 01.2024, 1950 ya da ABT 1950 gibi yazın.</source>
        <translation>The date could not be read: &quot;%1&quot;. Write it like 15.01.2024, 01.2024, 1950 or ABT 1950.</translation>
    </message>
    <message>
        <source>Ana rahminde (cenin)</source>
        <translation>Unborn, in the womb (ḥaml)</translation>
    </message>
    <message>
        <source>Kayıp</source>
        <translation>Missing (mafqūd)</translation>
    </message>
    <message>
        <source>Cinsiyeti belirsiz (hünsa)</source>
        <translation>Sex not settled (khunthā)</translation>
    </message>
</context>
<context>
    <name>PersonLinkDialog</name>
    <message>
        <source>Mirasçı Hesapta Var mı?</source>
        <translation>Is the Heir Already in the Case?</translation>
    </message>
    <message>
        <source>Hesaptaki kişi</source>
        <translation>Person in the case</translation>
    </message>
    <message>
        <source>&amp;Kişi :</source>
        <translation>&amp;Person :</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yeni mirasçı (%1) hesapta zaten bulunan kişilerden biri mi? Öyleyse onu seçiniz; paylarının toplamı bir arada gösterilir.</source>
        <translation>Is the new heir (%1) one of the persons already in the case? If so, choose him; the sum of his shares is shown together.</translation>
    </message>
    <message>
        <source>Hayır, yeni bir kişi</source>
        <translation>No, a new person</translation>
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
        <translation>%1 (*.varzun);;All files (*)</translation>
    </message>
    <message>
        <source>Dosya Aç</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Farklı Kaydet</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDF Olarak Kaydet</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF dosyaları (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtReportPrinter</name>
    <message>
        <source>Yazıcı hazır değil: %1</source>
        <translation>The printer is not ready: %1</translation>
    </message>
    <message>
        <source>Yazıcı yeni sayfaya geçemedi.</source>
        <translation>The printer could not start a new page.</translation>
    </message>
    <message>
        <source>Yazıcı işi tamamlayamadı.</source>
        <translation>The printer could not finish the job.</translation>
    </message>
</context>
<context>
    <name>ReasonSentences</name>
    <message>
        <source>(AB) Erkek Kardeşin</source>
        <translation>full brother</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşin</source>
        <translation>consanguine brother</translation>
    </message>
    <message>
        <source>(AB) Amcanın</source>
        <translation>full paternal uncle</translation>
    </message>
    <message>
        <source>(B) Amcanın</source>
        <translation>consanguine paternal uncle</translation>
    </message>
    <message>
        <source>(AB) Amcaoğlunun</source>
        <translation>son of the full paternal uncle</translation>
    </message>
    <message>
        <source>(B) Amcaoğlunun</source>
        <translation>son of the consanguine paternal uncle</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeşin Oğlunun</source>
        <translation>full brother&apos;s son</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeşin Oğlunun</source>
        <translation>consanguine brother&apos;s son</translation>
    </message>
    <message>
        <source>(AB)</source>
        <translation>full</translation>
    </message>
    <message>
        <source>(B)</source>
        <translation>consanguine</translation>
    </message>
    <message>
        <source>(A)</source>
        <translation>uterine</translation>
    </message>
    <message>
        <source>%1 amcalar</source>
        <translation>the %1 paternal uncles</translation>
    </message>
    <message>
        <source>%1 amcaların</source>
        <translation>the %1 paternal uncles&apos;</translation>
    </message>
    <message>
        <source>%1 halalar</source>
        <translation>the %1 paternal aunts</translation>
    </message>
    <message>
        <source>%1 halaların</source>
        <translation>the %1 paternal aunts&apos;</translation>
    </message>
    <message>
        <source>%1 amca ve halalar</source>
        <translation>the %1 paternal uncles and aunts</translation>
    </message>
    <message>
        <source>%1 amca ve halaların</source>
        <translation>the %1 paternal uncles&apos; and aunts&apos;</translation>
    </message>
    <message>
        <source>%1 dayılar</source>
        <translation>the %1 maternal uncles</translation>
    </message>
    <message>
        <source>%1 dayıların</source>
        <translation>the %1 maternal uncles&apos;</translation>
    </message>
    <message>
        <source>%1 teyzeler</source>
        <translation>the %1 maternal aunts</translation>
    </message>
    <message>
        <source>%1 teyzelerin</source>
        <translation>the %1 maternal aunts&apos;</translation>
    </message>
    <message>
        <source>%1 dayı ve teyzeler</source>
        <translation>the %1 maternal uncles and aunts</translation>
    </message>
    <message>
        <source>%1 dayı ve teyzelerin</source>
        <translation>the %1 maternal uncles&apos; and aunts&apos;</translation>
    </message>
    <message>
        <source>Buradaki 1 %1 hissesi %2</source>
        <translation>Share of one %1 here: %2</translation>
    </message>
    <message>
        <source>Buradaki hissesi %1</source>
        <translation>Share here: %1</translation>
    </message>
    <message>
        <source>- %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because there is %1, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- (AB) Kız Kardeşi, %1 ile ASABE olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because the full sister is a residuary (ʿaṣaba) with %1, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- (B) Kız Kardeşi, %1 ile ASABE olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because the consanguine sister is a residuary (ʿaṣaba) with %1, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- (AB) Kız Kardeşleri 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because there are more than one full sisters, %1 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Kızları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because there are more than one daughters, %1 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Oğlunun Kızları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because there are more than one son&apos;s daughters, %1 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Kızı ile Oğlunun Kızı, kızlara düşen 2/3 hisseyi tamamladığı için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- Because the daughter and the son&apos;s daughter complete the 2/3 of the daughters, %1 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- %1 ASABEdir; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse kalmamıştır.</source>
        <translation>- Residuary (ʿaṣaba): %1; the sharers&apos; (aṣḥāb al-furūḍ) shares exceed the estate (increase, ʿawl), so nothing is left for the residuaries.</translation>
    </message>
    <message>
        <source>- %1 ASABEdir; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse kalmamıştır.</source>
        <translation>- Residuary (ʿaṣaba): %1; the sharers&apos; (aṣḥāb al-furūḍ) shares take the whole estate, so nothing is left for the residuaries.</translation>
    </message>
    <message>
        <source>- %1, %2 ile ASABE olur; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse kalmamıştır.</source>
        <translation>- Residuary (ʿaṣaba) with %2: %1; the sharers&apos; (aṣḥāb al-furūḍ) shares exceed the estate (increase, ʿawl), so nothing is left for the residuaries.</translation>
    </message>
    <message>
        <source>- %1, %2 ile ASABE olur; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse kalmamıştır.</source>
        <translation>- Residuary (ʿaṣaba) with %2: %1; the sharers&apos; (aṣḥāb al-furūḍ) shares take the whole estate, so nothing is left for the residuaries.</translation>
    </message>
    <message>
        <source>- HACERİYE/HİMARİYE yapılmadığı için (AB) Kardeşler, Ana bir kardeşlerin hissesine ortak edilmemiştir.</source>
        <translation>- Because the Ḥimāriyya (Ḥajariyya) sharing was not applied, the full siblings were not joined to the uterine siblings&apos; share.</translation>
    </message>
    <message>
        <source>- (AB) Erkek Kardeşler, HACERİYE/HİMARİYE işleminde Ana bir kardeşlere ortak edilir ve Ana bir kardeşlerin hissesini hepsi eşit paylaşırlar. %1</source>
        <translation>- In the Ḥimāriyya (Ḥajariyya) case the full brothers are joined to the uterine siblings and all share the uterine siblings&apos; portion equally. %1</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi %2 ile 2 li 1 li paylaşırlar.</source>
        <translation>- There being no nearer residuary, %1 is a residuary (ʿaṣaba) and shares what the sharers (aṣḥāb al-furūḍ) leave with %2, the male taking twice the female.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; mirasın tamamını %2 ile 2 li 1 li paylaşırlar.</source>
        <translation>- There being no nearer residuary, %1 is a residuary (ʿaṣaba) and shares the whole estate with %2, the male taking twice the female.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi aralarında eşit paylaşırlar.</source>
        <translation>- There being no nearer residuary, %1 are residuaries (ʿaṣaba) and share what the sharers (aṣḥāb al-furūḍ) leave equally.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur; mirasın tamamını aralarında eşit paylaşırlar.</source>
        <translation>- There being no nearer residuary, %1 are residuaries (ʿaṣaba) and share the whole estate equally.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur ve Eshab-ı Varzunden kalan hisseyi alır.</source>
        <translation>- There being no nearer residuary, %1 is a residuary (ʿaṣaba) and takes what the sharers (aṣḥāb al-furūḍ) leave.</translation>
    </message>
    <message>
        <source>- %1, kendinden daha yakın ASABE olmadığı için ASABE olur ve mirasın tamamını alır.</source>
        <translation>- There being no nearer residuary, %1 is a residuary (ʿaṣaba) and takes the whole estate.</translation>
    </message>
    <message>
        <source>Oğlun Oğlunun Kızının</source>
        <translation>son&apos;s son&apos;s daughter</translation>
    </message>
    <message>
        <source>- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızı 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi %1</source>
        <translation>- When there is neither daughter nor son&apos;s daughter, a single son&apos;s son&apos;s daughter takes 1/2 as a fixed share (farḍ). Share here: %1</translation>
    </message>
    <message>
        <source>- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar.</source>
        <translation>- When there is neither daughter nor son&apos;s daughter, more than one son&apos;s son&apos;s daughters together take 2/3 as a fixed share (farḍ).</translation>
    </message>
    <message>
        <source>- 1 tane %1 olduğu için, Oğlunun Oğlunun Kızları 2/3 ü tamamlamak üzere Eshab-ı Varzunden toplam 1/6 hisse alır.</source>
        <translation>- Because there is one %1, the son&apos;s son&apos;s daughters together take 1/6 as a fixed share (farḍ), completing the 2/3.</translation>
    </message>
    <message>
        <source>- Oğlunun Oğlunun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. %1</source>
        <translation>- The son&apos;s son&apos;s daughters take by return (radd) because there is no residuary (ʿaṣaba). %1</translation>
    </message>
    <message>
        <source>- Zevil Erhamda %1.gruptan %2 varken %3.gruba hisse düşmez.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām), while %2 of class %1 is present, class %3 takes nothing.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda aynı grupta daha yakın olan %1 varken hisse düşmez.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) nothing falls here while %1, nearer in the same class, is present.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda aynı grupta yakınlığı daha kuvvetli olan %1 varken hisse düşmez.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) nothing falls here while %1, of stronger kinship in the same class, is present.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda kendinden daha yakın kimse olmadığı için Zevil erhama düşen hisse %1.gruba kalır. Buradaki Hissesi : %2</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) nobody is nearer, so their share stays with class %1. Share here: %2</translation>
    </message>
    <message>
        <source>- ASABEden %1 olduğu için Zevil erhama hisse düşmez.</source>
        <translation>- Because there is the residuary (ʿaṣaba) %1, nothing falls to the distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- Eshab-ı Varzunden %1 olduğu için Zevil erhama hisse düşmez.</source>
        <translation>- Because there is the sharer (aṣḥāb al-furūḍ) %1, nothing falls to the distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre (AB) Kız Kardeşinin çocukları 1 den fazla olduğu için %1, Mahcub olur ve hisse alamaz.</source>
        <translation>- According to Imam Muḥammad, because the full sisters&apos; children are more than one, %1 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre %1 kalanı ASABE olarak alır; Eşin ve Zevil erhamın hisseleri mirasın tümünü aldığı için hisse kalmamıştır.</source>
        <translation>- According to Imam Muḥammad %1 takes the rest as a residuary (ʿaṣaba); the shares of the spouse and of the distant kindred took the whole estate, so nothing is left.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre %1 kalanı ASABE olarak alır; Zevil erhamın hisseleri mirasın tümünü aldığı için hisse kalmamıştır.</source>
        <translation>- According to Imam Muḥammad %1 takes the rest as a residuary (ʿaṣaba); the shares of the distant kindred took the whole estate, so nothing is left.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama düşen hisse 4.grupta (AB) Amcasının Kızına kalır; aralarında eşit paylaşırlar.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) there is nobody of classes 1, 2 and 3 and no paternal or maternal uncle or aunt, so their share stays in class 4 with the full paternal uncle&apos;s daughter; they share it equally.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama düşen hisse 4.grupta (AB) Amcasının Kızına kalır.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) there is nobody of classes 1, 2 and 3 and no paternal or maternal uncle or aunt, so their share stays in class 4 with the full paternal uncle&apos;s daughter.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı, teyzelerden ve (AB) Amcasının Kızından kimse olmadığı için Zevil erhama düşen hisse 4.grupta (B) Amcasının Kızına kalır; aralarında eşit paylaşırlar.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) there is nobody of classes 1, 2 and 3, no paternal or maternal uncle or aunt and no full paternal uncle&apos;s daughter, so their share stays in class 4 with the consanguine paternal uncle&apos;s daughter; they share it equally.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı, teyzelerden ve (AB) Amcasının Kızından kimse olmadığı için Zevil erhama düşen hisse 4.grupta (B) Amcasının Kızına kalır.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) there is nobody of classes 1, 2 and 3, no paternal or maternal uncle or aunt and no full paternal uncle&apos;s daughter, so their share stays in class 4 with the consanguine paternal uncle&apos;s daughter.</translation>
    </message>
    <message>
        <source>Buradaki Hissesi : %1</source>
        <translation>Share here: %1</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre baba tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- According to Imam Muḥammad, because %1, of stronger kinship on the father&apos;s side, is present, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ana tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- According to Imam Muḥammad, because %1, of stronger kinship on the mother&apos;s side, is present, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre baba tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- According to Imam Abū Yūsuf, because %1, of stronger kinship on the father&apos;s side, is present, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre ana tarafında yakınlığı daha kuvvetli olan %1 olduğu için %2, Mahcub olur ve hisse alamaz.</source>
        <translation>- According to Imam Abū Yūsuf, because %1, of stronger kinship on the mother&apos;s side, is present, %2 is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı ve teyzelerden, Amcasının Kızından kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, dayı ve teyze çocuklarına kalır.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) there is nobody of classes 1, 2 and 3, no paternal or maternal uncle or aunt and no paternal uncle&apos;s daughter, so their share stays in class 4 with the children of the paternal and maternal uncles and aunts.</translation>
    </message>
    <message>
        <source>- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, dayı ve teyzelere kalır.</source>
        <translation>- Among the distant kindred (dhawū al-arḥām) there is nobody of classes 1, 2 and 3, so their share stays in class 4 with the paternal and maternal uncles and aunts.</translation>
    </message>
    <message>
        <source>- Baba tarafı (amca ve hala çocukları) Zevil erhama kalan hissenin 2/3 ünü, ana tarafı (dayı ve teyze çocukları) 1/3 ünü alır.</source>
        <translation>- The father&apos;s side (the paternal uncles&apos; and aunts&apos; children) takes 2/3 of the distant kindred&apos;s share, the mother&apos;s side (the maternal uncles&apos; and aunts&apos; children) 1/3.</translation>
    </message>
    <message>
        <source>- Baba tarafı (amca ve halalar) Zevil erhama kalan hissenin 2/3 ünü, ana tarafı (dayı ve teyzeler) 1/3 ünü alır.</source>
        <translation>- The father&apos;s side (the paternal uncles and aunts) takes 2/3 of the distant kindred&apos;s share, the mother&apos;s side (the maternal uncles and aunts) 1/3.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; baba tarafında yakınlığı en kuvvetli olan %1 çocukları hisse alır.</source>
        <translation>- According to Imam Muḥammad one looks at the uncles and aunts, where the lines first differ; on the father&apos;s side the children of %1, the strongest in kinship, inherit.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; ana tarafında yakınlığı en kuvvetli olan %1 çocukları hisse alır.</source>
        <translation>- According to Imam Muḥammad one looks at the uncles and aunts, where the lines first differ; on the mother&apos;s side the children of %1, the strongest in kinship, inherit.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre baba tarafında yakınlığı en kuvvetli olan %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad, on the father&apos;s side %1, the strongest in kinship, inherit.</translation>
    </message>
    <message>
        <source>- İmam Muhammede göre ana tarafında yakınlığı en kuvvetli olan %1 hisse alır.</source>
        <translation>- According to Imam Muḥammad, on the mother&apos;s side %1, the strongest in kinship, inherit.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre baba tarafında amca çocuklarından ve hala çocuklarından ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf, on the father&apos;s side the strongest in kinship among the paternal uncles&apos; children and, apart, among the paternal aunts&apos; children inherit.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre ana tarafında dayı çocuklarından ve teyze çocuklarından ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf, on the mother&apos;s side the strongest in kinship among the maternal uncles&apos; children and, apart, among the maternal aunts&apos; children inherit.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre baba tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf, on the father&apos;s side the strongest in kinship among the men and, apart, among the women inherit.</translation>
    </message>
    <message>
        <source>- İmam Ebu Yusufa göre ana tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli olanlar hisse alır.</source>
        <translation>- According to Imam Abū Yūsuf, on the mother&apos;s side the strongest in kinship among the men and, apart, among the women inherit.</translation>
    </message>
    <message>
        <source>Amca çocuklarına 2/3, Hala çocuklarına 1/3 verilir. </source>
        <translation>The paternal uncles&apos; children are given 2/3, the paternal aunts&apos; children 1/3. </translation>
    </message>
    <message>
        <source>Dayı çocuklarına 2/3, Teyze çocuklarına 1/3 verilir. </source>
        <translation>The maternal uncles&apos; children are given 2/3, the maternal aunts&apos; children 1/3. </translation>
    </message>
    <message>
        <source>Aynı kolda Erkeklere 2 Kızlara 1 verilir. </source>
        <translation>Within one line the males are given 2 parts, the females 1. </translation>
    </message>
    <message>
        <source>Erkeklere 2 Kızlara 1 verilir. </source>
        <translation>The males are given 2 parts, the females 1. </translation>
    </message>
</context>
<context>
    <name>ReferenceTexts</name>
    <message>
        <source>Varzun Miras Hukuku Eğitim Çalışması</source>
        <translation>Varzun Inheritance Law Study Group</translation>
    </message>
    <message>
        <source>1-İSLAMDA MİRASIN DAYANDIĞI DELİLLER</source>
        <translation>1-THE PROOFS ON WHICH INHERITANCE RESTS IN ISLAM</translation>
    </message>
    <message>
        <source>İslam miras hukukunun (ilm-i ferâiz) hükümleri dört delile dayanır: Kitap, Sünnet, İcmâ ve İçtihat.</source>
        <translation>The rules of Islamic inheritance law (ʿilm al-farāʾiḍ) rest on four proofs: the Book, the Sunna, consensus (ijmāʿ) and independent reasoning (ijtihād).</translation>
    </message>
    <message>
        <source>a) Kur&apos;ân-ı Kerîm: Mirasçıların paylarının büyük bölümü Nisâ sûresinin 11, 12 ve 176. âyetlerinde ayrıntılı olarak bildirilmiştir. Nisâ sûresinin 7. âyeti, erkeklerin de kadınların da anne, baba ve yakınlarının bıraktıklarından pay sahibi olduğunu; Enfâl sûresinin 75. âyeti, akrabaların Allah&apos;ın kitabında birbirlerine daha yakın olduğunu bildirir. Nisâ sûresinin 13 ve 14. âyetleri bu payların Allah&apos;ın koyduğu sınırlar olduğunu hatırlatır.</source>
        <translation>a) The Noble Qur&apos;an: most of the heirs&apos; shares are set out in detail in verses 11, 12 and 176 of Sūrat al-Nisāʾ. Verse 7 of al-Nisāʾ states that men and women alike have a share of what their parents and relatives leave; verse 75 of al-Anfāl states that relatives are nearer to one another in the Book of Allah. Verses 13 and 14 of al-Nisāʾ remind that these shares are limits set by Allah.</translation>
    </message>
    <message>
        <source>b) Sünnet: Peygamberimiz (s.a.v.) &quot;Farz payları sahiplerine verin; geriye kalan, ölüye en yakın erkek akrabanındır.&quot; buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz). Ninenin 1/6 payı ve oğlun kızının, ölenin tek kızı ile birlikte 1/6 alması gibi hükümler sünnetle sabittir.</source>
        <translation>b) The Sunna: the Prophet (peace be upon him) said: &quot;Give the fixed shares to those entitled to them; what remains belongs to the nearest male relative of the deceased.&quot; (meaning) (al-Bukhārī, Farāʾiḍ; Muslim, Farāʾiḍ). Rulings such as the grandmother&apos;s share of 1/6 and the son&apos;s daughter taking 1/6 beside the deceased&apos;s only daughter are established by the Sunna.</translation>
    </message>
    <message>
        <source>c) İcmâ: Sahâbenin ve müçtehitlerin görüş birliği ile sabit olan hükümlerdir. Örneğin birden fazla nine bulunduğunda 1/6&apos;yı aralarında paylaşmaları ve babanın bulunmadığı birçok durumda dedenin onun yerine geçmesi böyledir.</source>
        <translation>c) Consensus (ijmāʿ): rulings established by the agreement of the Companions and the jurists. For example, several grandmothers share the 1/6 among them, and in many cases the grandfather takes the father&apos;s place when there is no father.</translation>
    </message>
    <message>
        <source>d) İçtihat: Kitap, sünnet ve icmâda açıkça bulunmayan meselelerde sahâbenin ve müçtehitlerin kıyas ve re&apos;y ile ulaştıkları hükümlerdir. Payların toplamı terekeyi aştığında uygulanan avl (avliye), Hz. Ömer zamanında sahâbenin istişaresiyle bu yolla belirlenmiştir.</source>
        <translation>d) Independent reasoning (ijtihād): rulings the Companions and the jurists reached by analogy and opinion on questions not plainly settled in the Book, the Sunna or consensus. The increase (ʿawl), applied when the shares exceed the estate, was settled this way by consultation among the Companions in the time of ʿUmar.</translation>
    </message>
    <message>
        <source>2-MİRASIN RUKÜNLERİ</source>
        <translation>2-THE PILLARS OF INHERITANCE</translation>
    </message>
    <message>
        <source>Mirasın üç rüknü vardır; biri eksik olursa miras söz konusu olmaz:</source>
        <translation>Inheritance has three pillars; if one is missing, there is no inheritance:</translation>
    </message>
    <message>
        <source>a) Mûris: Ölen ve malı mirasçılarına geçen kimse.</source>
        <translation>a) The deceased (al-mūrith): the one who dies and whose property passes to the heirs.</translation>
    </message>
    <message>
        <source>b) Vâris: Mirasçılık sebeplerinden biriyle ölenin malında hak sahibi olan kimse.</source>
        <translation>b) The heir (al-wārith): the one entitled to the deceased&apos;s property by one of the causes of inheritance.</translation>
    </message>
    <message>
        <source>c) Mevrûs (tereke): Ölenin geride bıraktığı mallar ve miras yoluyla geçebilen haklar.</source>
        <translation>c) The estate (al-mawrūth, tarika): the property the deceased leaves and the rights that pass by inheritance.</translation>
    </message>
    <message>
        <source>3-MİRASÇI OLMANIN SEBEBLERİ</source>
        <translation>3-THE CAUSES OF INHERITANCE</translation>
    </message>
    <message>
        <source>Bir kimse ancak şu üç sebepten biriyle mirasçı olur:</source>
        <translation>A person inherits only by one of these three causes:</translation>
    </message>
    <message>
        <source>a) Nesep (kan hısımlığı): Doğum yoluyla kurulan akrabalık. Çocuklar, torunlar, anne ve baba, dede ve nineler, kardeşler, amcalar ve bunların çocukları bu yolla mirasçı olur.</source>
        <translation>a) Kinship (nasab): relationship by birth. Children, grandchildren, mother and father, grandfathers and grandmothers, siblings, paternal uncles and their children inherit this way.</translation>
    </message>
    <message>
        <source>b) Nikâh: Sahih bir evlilik akdi. Eşler, aralarında zifaf olmasa bile birbirlerine mirasçı olurlar. Ric&apos;î boşanmada ölüm iddet içinde olursa eşler yine birbirlerine mirasçı olur.</source>
        <translation>b) Marriage (nikāḥ): a valid marriage contract. Spouses inherit from each other even if the marriage was not consummated. If death comes within the waiting period (ʿidda) of a revocable divorce, the spouses still inherit from each other.</translation>
    </message>
    <message>
        <source>c) Velâ: Köle azat etmekten doğan hükmî akrabalık (velâü&apos;l-ıtâka). Hanefîlere göre iki kişi arasında yapılan mirasçılık sözleşmesi (velâü&apos;l-muvâlât) de bir sebeptir.</source>
        <translation>c) Clientage (walāʾ): the legal kinship that arises from freeing a slave (walāʾ al-ʿitāqa). For the Hanafis a contract of mutual inheritance between two persons (walāʾ al-muwālāt) is also a cause.</translation>
    </message>
    <message>
        <source>Evlat edinmek İslam miras hukukunda mirasçılık sebebi değildir (Ahzâb 4-5): evlatlık alınan kimse kendisini büyütene mirasçı olmaz. Evlatlık verilen çocuk ise öz anne ve babasına mirasçı olmaya devam eder.</source>
        <translation>Adoption is no cause of inheritance in Islamic law (al-Aḥzāb 4-5): an adopted person does not inherit from the one who raised them. A child given away in adoption, on the other hand, still inherits from the birth mother and father.</translation>
    </message>
    <message>
        <source>4-MİRASIN ŞARTLARI</source>
        <translation>4-THE CONDITIONS OF INHERITANCE</translation>
    </message>
    <message>
        <source>a) Mûrisin ölmüş olması: Ölüm ya gerçektir ya da kayıp (mefkûd) kimsede olduğu gibi hâkim kararıyla hükmen sabit olur.</source>
        <translation>a) The death of the deceased: death is either real, or established by a judge&apos;s ruling, as with a missing person (mafqūd).</translation>
    </message>
    <message>
        <source>b) Mirasçının, mûrisin öldüğü anda hayatta olması: Ana rahmindeki çocuk da canlı doğmak şartıyla mirasçı olur. Aynı olayda ölen ve hangisinin önce öldüğü bilinmeyen kimseler birbirlerine mirasçı olmazlar.</source>
        <translation>b) The heir being alive at the moment of the death: a child in the womb inherits too, provided it is born alive. People who die in the same event without it being known who died first do not inherit from one another.</translation>
    </message>
    <message>
        <source>c) Mirasçılık sebebinin ve derecesinin bilinmesi: Mirasçının ölene hangi yakınlıkla (nesep, nikâh veya velâ) ve hangi derecede bağlı olduğu belli olmalıdır.</source>
        <translation>c) Knowing the cause and degree of inheritance: it must be clear by which tie (kinship, marriage or clientage) and in which degree the heir is bound to the deceased.</translation>
    </message>
    <message>
        <source>5-MİRASIN MANİLERİ</source>
        <translation>5-THE IMPEDIMENTS TO INHERITANCE</translation>
    </message>
    <message>
        <source>Mirasçılık sebebi bulunduğu hâlde bir kimseyi mirastan yoksun bırakan engeller şunlardır:</source>
        <translation>The impediments that deprive a person of inheritance although a cause exists are these:</translation>
    </message>
    <message>
        <source>a) Öldürme: Mûrisini haksız yere öldüren kimse ona mirasçı olamaz. &quot;Öldüren mirasçı olamaz.&quot; (Tirmizî, Ferâiz; İbn Mâce, Diyât). Hanefîlere göre kasten ya da hata ile doğrudan öldürme mirastan engeller; yalnızca dolaylı olarak ölüme sebebiyet vermek engel değildir. Programdaki &quot;Ölüme Sebep mi?&quot; sorusu bu engeli sorar.</source>
        <translation>a) Killing: whoever unjustly kills the one they would inherit from cannot inherit from him. &quot;The killer does not inherit.&quot; (meaning) (al-Tirmidhī, Farāʾiḍ; Ibn Māja, Diyāt). For the Hanafis direct killing, intentional or by mistake, bars inheritance; merely causing the death indirectly does not. The program&apos;s question &quot;Caused the death?&quot; asks about this impediment.</translation>
    </message>
    <message>
        <source>b) Din farkı: Müslüman gayrimüslime, gayrimüslim de müslümana mirasçı olamaz. &quot;Müslüman kâfire, kâfir de müslümana mirasçı olmaz.&quot; (Buhârî, Ferâiz; Müslim, Ferâiz). Programdaki &quot;Müslüman mı?&quot; sorusu bu engeli sorar.</source>
        <translation>b) Difference of religion: a Muslim does not inherit from a non-Muslim, nor a non-Muslim from a Muslim. &quot;The Muslim does not inherit from the unbeliever, nor the unbeliever from the Muslim.&quot; (meaning) (al-Bukhārī, Farāʾiḍ; Muslim, Farāʾiḍ). The program&apos;s question &quot;Muslim?&quot; asks about this impediment.</translation>
    </message>
    <message>
        <source>c) Kölelik: Köle mülk edinemediği için ne mirasçı olur ne de ona mirasçı olunur. Bugün uygulaması kalmamıştır.</source>
        <translation>c) Slavery: a slave cannot own property, so he neither inherits nor is inherited from. It has no application today.</translation>
    </message>
    <message>
        <source>d) Ülke farkı (ihtilâf-ı dâreyn): Hanefîlere göre gayrimüslimler arasında, ayrı ve birbirine düşman devletlerin uyruğunda bulunmak mirasa engeldir. Müslümanlar arasında böyle bir engel yoktur.</source>
        <translation>d) Difference of country (ikhtilāf al-dārayn): for the Hanafis, among non-Muslims, being subjects of separate and hostile states bars inheritance. Among Muslims there is no such impediment.</translation>
    </message>
    <message>
        <source>6-MİRAS NASIL PAYLAŞILIR</source>
        <translation>6-HOW AN ESTATE IS DIVIDED</translation>
    </message>
    <message>
        <source>Ölenin terekesinden sırasıyla şu haklar karşılanır:</source>
        <translation>These rights are met from the estate in this order:</translation>
    </message>
    <message>
        <source>a) Terekedeki belli bir mala bağlı haklar: Rehin verilmiş bir mal gibi, hakkı terekenin belli bir malına bağlı olan alacaklı önce alır.</source>
        <translation>a) Rights tied to a particular asset of the estate: a creditor whose right is tied to a particular asset, such as a pledged one, is paid first.</translation>
    </message>
    <message>
        <source>b) Techiz ve tekfin: Ölünün yıkanması, kefenlenmesi ve defni için gereken masraflar, israfa kaçmadan ve cimrilik de etmeden karşılanır.</source>
        <translation>b) Funeral costs (tajhīz and takfīn): the costs of washing, shrouding and burying the deceased are met, without waste and without stinginess.</translation>
    </message>
    <message>
        <source>c) Borçlar: Ölenin kul borçları ödenir.</source>
        <translation>c) Debts: the deceased&apos;s debts to people are paid.</translation>
    </message>
    <message>
        <source>d) Vasiyet: Borçlar ödendikten sonra kalan malın üçte birinden, mirasçı olmayanlar lehine yapılan vasiyetler yerine getirilir.</source>
        <translation>d) Bequest: after the debts are paid, bequests in favour of non-heirs are carried out from one third of what remains.</translation>
    </message>
    <message>
        <source>e) Mirasçılara taksim: Geriye kalan mal önce Eshabül Varzuna (eshâbü&apos;l-ferâiz) belirli paylarıyla verilir; artan olursa Asabeye verilir. Asabe yoksa artan, eşler dışındaki pay sahiplerine payları oranında geri verilir (reddiye). Payların toplamı terekeyi aşarsa, paylar oranında küçültülür (avliye). Eshabül Varzun ve Asabe bulunmazsa mal Zevi&apos;l Erhama kalır.</source>
        <translation>e) Division among the heirs: what remains goes first to the sharers (aṣḥāb al-furūḍ) with their set shares; any rest goes to the residuaries (ʿaṣaba). If there is no residuary, the rest goes back to the sharers other than the spouses in proportion to their shares (return, radd). If the shares exceed the estate, they are reduced in proportion (increase, ʿawl). If there is neither sharer nor residuary, the property goes to the distant kindred (dhawū al-arḥām).</translation>
    </message>
    <message>
        <source>Payların bir ortak paydada gösterilmesine asl-ı mesele, sayıların mirasçıların sayısına tam bölünecek biçimde büyütülmesine tashîh-i mesâil denir. Programımız hesabı en küçük ortak kat (OKEK) üzerinden bu yolla yapar.</source>
        <translation>Showing the shares over one common denominator is called the base of the case (aṣl al-masʾala); enlarging the numbers so that they divide evenly by the number of heirs is called correcting the case (taṣḥīḥ al-masāʾil). Our program calculates this way, over the least common multiple.</translation>
    </message>
    <message>
        <source>7-VASİYETİN YERİNE GETİRİLMESİ</source>
        <translation>7-CARRYING OUT THE BEQUEST</translation>
    </message>
    <message>
        <source>Vasiyet, kişinin ölümünden sonra geçerli olmak üzere malının bir kısmını başkasına bağışlamasıdır. Peygamberimiz (s.a.v.), Sa&apos;d b. Ebî Vakkâs&apos;a &quot;Üçte bir; üçte bir de çoktur.&quot; buyurarak vasiyetin sınırını çizmiştir (Buhârî, Vesâyâ; Müslim, Vasiyye).</source>
        <translation>A bequest is the gift of part of one&apos;s property to another, to take effect after one&apos;s death. The Prophet (peace be upon him) set its limit when he told Saʿd ibn Abī Waqqāṣ: &quot;One third, and one third is much.&quot; (meaning) (al-Bukhārī, Waṣāyā; Muslim, Waṣiyya).</translation>
    </message>
    <message>
        <source>- Vasiyet, borçlar ödendikten sonra kalan malın üçte birinden yerine getirilir.</source>
        <translation>- A bequest is carried out from one third of what remains after the debts are paid.</translation>
    </message>
    <message>
        <source>- Üçte birden fazlası için yapılan vasiyetin fazlası, ancak mirasçıların izniyle geçerli olur. Hiç mirasçısı olmayan kimsenin bütün malını vasiyet etmesi Hanefîlere göre geçerlidir.</source>
        <translation>- What a bequest gives beyond one third is valid only with the heirs&apos; consent. For the Hanafis a person with no heir at all may validly bequeath all his property.</translation>
    </message>
    <message>
        <source>- &quot;Mirasçıya vasiyet yoktur.&quot; (Ebû Dâvûd, Vesâyâ; Tirmizî, Vesâyâ) hadisine göre mirasçı lehine yapılan vasiyet, diğer mirasçılar onay vermedikçe geçerli olmaz.</source>
        <translation>- By the hadith &quot;There is no bequest to an heir.&quot; (meaning) (Abū Dāwūd, Waṣāyā; al-Tirmidhī, Waṣāyā), a bequest in favour of an heir is not valid unless the other heirs consent.</translation>
    </message>
    <message>
        <source>- Âyetlerde vasiyetin borçla birlikte anılması (Nisâ 11-12), bu hakların mirasın taksiminden önce yerine getirileceğini gösterir.</source>
        <translation>- The verses name the bequest together with debt (al-Nisāʾ 11-12), which shows that these rights are met before the estate is divided.</translation>
    </message>
    <message>
        <source>8-MİRAS TAKSİMİ</source>
        <translation>8-DIVIDING THE ESTATE</translation>
    </message>
    <message>
        <source>Miras iki yolla taksim edilir:</source>
        <translation>An estate is divided in two ways:</translation>
    </message>
    <message>
        <source>a) Rızaî taksim: Mirasçılar aralarında anlaşarak terekeyi paylaşırlar. Bir mirasçının belli bir mal karşılığında miras hakkından vazgeçmesine tehâruc (muhâreçe) denir.</source>
        <translation>a) Division by consent: the heirs agree among themselves and share the estate. An heir giving up his right to inherit in return for a particular asset is called takhāruj (mukhāraja).</translation>
    </message>
    <message>
        <source>b) Kazâî taksim: Mirasçılar anlaşamazsa taksim mahkeme yoluyla yapılır.</source>
        <translation>b) Division by the court: if the heirs cannot agree, the division is made through the court.</translation>
    </message>
    <message>
        <source>Türkiye&apos;de mirasın yasal paylaşımı Türk Medeni Kanunu&apos;na göre yapılır. Bu programın gösterdiği paylar İslam miras hukukunun Hanefî mezhebine göre hesaplanmıştır; mirasçılar terekeyi bu paylara göre ancak aralarındaki rıza ile paylaşabilirler. Paylaşımdan önce bir din âlimine, gerektiğinde bir hukukçuya danışılması tavsiye olunur.</source>
        <translation>In Turkey the legal division of an estate follows the Turkish Civil Code. The shares this program shows are calculated by Islamic inheritance law in the Hanafi school; the heirs can divide the estate by these shares only by consent among themselves. Before dividing, it is advisable to consult a scholar of religion and, where needed, a lawyer.</translation>
    </message>
    <message>
        <source>Eshabül Varzun (eshâbü&apos;l-ferâiz), Kur&apos;ân-ı Kerîm, sünnet veya icmâ ile belirlenmiş bir payı alan mirasçılardır. Bu paylar altı tanedir: 1/2, 1/4, 1/8, 2/3, 1/3 ve 1/6. Mirasın taksiminde önce bu mirasçılara payları verilir; artan kısım Asabeye kalır.</source>
        <translation>The sharers (aṣḥāb al-furūḍ) are the heirs who take a share set by the Noble Qur&apos;an, the Sunna or consensus. These shares are six: 1/2, 1/4, 1/8, 2/3, 1/3 and 1/6. In dividing the estate these heirs are given their shares first; the rest goes to the residuaries (ʿaṣaba).</translation>
    </message>
    <message>
        <source>Ana bir erkek ve kız kardeşler bir arada sayıldığında Eshabül Varzun on bir mirasçıdır: baba, dede, nine, anne, koca, hanım, ana bir kardeşler, ana baba bir kız kardeş, baba bir kız kardeş, kız ve oğlun kızı. Bu mirasçıların payları yanlarında bulunan diğer mirasçılara göre değişir; böylece kırk kadar ayrı durum ortaya çıkar.</source>
        <translation>Counting the uterine brothers and sisters together, the sharers are eleven heirs: the father, the grandfather, the grandmother, the mother, the husband, the wife, the uterine siblings, the full sister, the consanguine sister, the daughter and the son&apos;s daughter. Their shares change with the other heirs beside them, which gives about forty distinct cases.</translation>
    </message>
    <message>
        <source>Bir mirasçının durumlarını, örneklerini ve çözümlerini görmek için aşağıdaki isimlerden birine tıklayınız.</source>
        <translation>Click one of the names below to see an heir&apos;s cases, examples and solutions.</translation>
    </message>
    <message>
        <source>ASABE</source>
        <translation>RESIDUARIES (ʿAṢABA)</translation>
    </message>
    <message>
        <source>Mirasçılar sırasıyla şunlardır: I. Eshabül Varzun, II. Asabe, ardından aşağıda III&apos;ten VIII&apos;e kadar sayılanlar.</source>
        <translation>The heirs in order are: I. the sharers, II. the residuaries, then those listed below from III to VIII.</translation>
    </message>
    <message>
        <source>II. ASABE</source>
        <translation>II. RESIDUARIES (ʿAṢABA)</translation>
    </message>
    <message>
        <source>Asabe, mirasta belirli bir payı olmayan; Eshabül Varzundan artanı, hiç pay sahibi yoksa malın tamamını alan mirasçılardır. Artan yoksa asabe bir şey alamaz. Peygamberimiz (s.a.v.): &quot;Farz payları sahiplerine verin; geriye kalan, ölüye en yakın erkek akrabanındır.&quot; buyurmuştur (Buhârî, Ferâiz; Müslim, Ferâiz).</source>
        <translation>The residuaries are the heirs with no set share: they take what the sharers leave, or the whole property when there is no sharer at all. If nothing is left, a residuary takes nothing. The Prophet (peace be upon him) said: &quot;Give the fixed shares to those entitled to them; what remains belongs to the nearest male relative of the deceased.&quot; (meaning) (al-Bukhārī, Farāʾiḍ; Muslim, Farāʾiḍ).</translation>
    </message>
    <message>
        <source>Asabe ikiye ayrılır: nesebî asabe ve sebebî asabe.</source>
        <translation>The residuaries are of two kinds: residuaries by kinship (ʿaṣaba nasabiyya) and residuaries by cause (ʿaṣaba sababiyya).</translation>
    </message>
    <message>
        <source>A) NESEBÎ ASABE üç çeşittir:</source>
        <translation>A) RESIDUARIES BY KINSHIP are of three kinds:</translation>
    </message>
    <message>
        <source>1) Asabe bi-nefsihî (kendiliğinden asabe): Ölene, aralarına kadın girmeden bağlanan erkek akrabalardır. Dört sınıftır ve bu sırayla mirasçı olurlar:</source>
        <translation>1) Residuary in his own right (ʿaṣaba bi-nafsihi): the male relatives joined to the deceased with no woman between them. They form four classes and inherit in this order:</translation>
    </message>
    <message>
        <source>   a) Ölenin fürûu: oğul, oğlun oğlu ve aşağıya doğru oğulların oğulları.</source>
        <translation>   a) The deceased&apos;s descendants: the son, the son&apos;s son and the sons&apos; sons further down.</translation>
    </message>
    <message>
        <source>   b) Ölenin aslı: baba, babanın babası (dede) ve yukarıya doğru.</source>
        <translation>   b) The deceased&apos;s ascendants: the father, the father&apos;s father (the grandfather) and further up.</translation>
    </message>
    <message>
        <source>   c) Babasının fürûu: ana baba bir erkek kardeş, baba bir erkek kardeş, ana baba bir erkek kardeşin oğlu, baba bir erkek kardeşin oğlu ve aşağıya doğru oğulları.</source>
        <translation>   c) The father&apos;s descendants: the full brother, the consanguine brother, the full brother&apos;s son, the consanguine brother&apos;s son and their sons further down.</translation>
    </message>
    <message>
        <source>   d) Dedesinin fürûu: ana baba bir amca, baba bir amca, ana baba bir amcanın oğlu, baba bir amcanın oğlu ve aşağıya doğru oğulları.</source>
        <translation>   d) The grandfather&apos;s descendants: the full paternal uncle, the consanguine paternal uncle, the full paternal uncle&apos;s son, the consanguine paternal uncle&apos;s son and their sons further down.</translation>
    </message>
    <message>
        <source>   Öncelik şöyle belirlenir: Önce sınıfa bakılır; önceki sınıftan biri varsa sonrakiler mirasçı olamaz. Aynı sınıfta dereceye bakılır; ölene yakın olan uzak olanı düşürür (oğul, oğlun oğlunu düşürür). Sınıf ve derece aynı ise akrabalığın kuvvetine bakılır; ana baba bir olan, yalnız baba bir olanı düşürür. Ebû Hanîfe&apos;ye göre dede, babanın yerine geçtiği için kardeşleri mirastan düşürür.</source>
        <translation>   Priority is set this way: first the class is looked at; if someone of an earlier class is present, the later ones cannot inherit. Within a class the degree is looked at; the nearer excludes the farther (the son excludes the son&apos;s son). With the same class and degree the strength of kinship decides; the full relative excludes the one related by the father only. For Abū Ḥanīfa the grandfather, standing in the father&apos;s place, excludes the siblings.</translation>
    </message>
    <message>
        <source>   Baba, ölenin oğlu varsa yalnız 1/6 alır; ölenin oğlu olmayıp kızı varsa 1/6 ile birlikte artanı asabe olarak alır; hiç çocuğu yoksa yalnız asabe olur. Dede de baba yokken aynı hükümdedir.</source>
        <translation>   The father takes only 1/6 if the deceased has a son; if the deceased has no son but a daughter, he takes 1/6 and the rest as a residuary; if there is no child at all, he is only a residuary. The grandfather, when there is no father, is under the same rule.</translation>
    </message>
    <message>
        <source>2) Asabe bi-gayrihî (başkasıyla asabe): Kendi erkek kardeşleriyle birlikte asabe olan dört kadın mirasçıdır: kız, oğlun kızı, ana baba bir kız kardeş ve baba bir kız kardeş. Bunlar erkek kardeşleriyle birlikte artanı &quot;erkeğe iki, kadına bir&quot; (2&apos;li 1&apos;li) oranında paylaşırlar (Nisâ 11 ve 176). Oğlun kızı, kendisiyle aynı derecedeki oğlun oğlu ile; kendisi pay alamadığında daha aşağıdaki oğlun oğlunun oğlu ile de asabe olur.</source>
        <translation>2) Residuary through another (ʿaṣaba bi-ghayrihi): the four female heirs who become residuaries together with their own brothers: the daughter, the son&apos;s daughter, the full sister and the consanguine sister. With their brothers they share the rest &quot;two to the male, one to the female&quot; (meaning) (al-Nisāʾ 11 and 176). The son&apos;s daughter becomes a residuary with the son&apos;s son of her own degree and, when she takes no share herself, also with a son&apos;s son&apos;s son further down.</translation>
    </message>
    <message>
        <source>3) Asabe maa&apos;l-gayr (başkasıyla birlikte asabe): Ana baba bir veya baba bir kız kardeşler, ölenin kızı veya oğlunun kızı ile birlikte bulunduklarında asabe olur ve pay sahiplerinden artanı alırlar. Bu durumdaki ana baba bir kız kardeş, ana baba bir erkek kardeş gibi olur ve baba bir kardeşleri düşürür.</source>
        <translation>3) Residuary with another (ʿaṣaba maʿa al-ghayr): full or consanguine sisters become residuaries when they are together with the deceased&apos;s daughter or son&apos;s daughter, and take what the sharers leave. A full sister in this position is like a full brother and excludes the consanguine siblings.</translation>
    </message>
    <message>
        <source>B) SEBEBÎ ASABE: Köleyi azat eden kimse (mevlâ&apos;l-atâka) ve onun erkek asabesidir. Azatlının nesebî asabesi bulunmadığında onun mirasını alır.</source>
        <translation>B) RESIDUARIES BY CAUSE: the one who freed a slave (mawlā al-ʿatāqa) and his male residuaries. When the freed slave has no residuary by kinship, he takes the inheritance.</translation>
    </message>
    <message>
        <source>Ana baba bir kardeşlere artan kalmadığı Hicariye (Himâriye) meselesinde, Hanefîlere göre ana baba bir kardeşler bir şey alamaz; Mâlikî ve Şâfiîlere göre ana bir kardeşlerin 1/3&apos;üne ortak olurlar. Programımız bu durumda kullanıcıya hangisinin uygulanacağını sorar.</source>
        <translation>In the Ḥimāriyya (Ḥajariyya) case, where nothing is left for the full siblings, the Hanafis hold that the full siblings take nothing; the Malikis and Shafiʿis hold that they share in the uterine siblings&apos; 1/3. Our program asks the user which to apply in this case.</translation>
    </message>
    <message>
        <source>III. REDDİYE VE AVLİYE</source>
        <translation>III. RETURN (RADD) AND INCREASE (ʿAWL)</translation>
    </message>
    <message>
        <source>Reddiye: Eshabül Varzunun payları terekeyi doldurmaz ve asabe de bulunmazsa artan mal, eşler dışındaki pay sahiplerine payları oranında geri verilir. Hanefîlere göre eşlere reddiye yapılmaz; eş, payını aldıktan sonra artan diğer pay sahiplerine döner.</source>
        <translation>Return (radd): if the sharers&apos; shares do not fill the estate and there is no residuary, the rest goes back to the sharers other than the spouses in proportion to their shares. For the Hanafis nothing is returned to the spouses; after the spouse takes his share, the rest returns to the other sharers.</translation>
    </message>
    <message>
        <source>Avliye: Payların toplamı terekeyi aşarsa, payda payların toplamına yükseltilir; böylece her mirasçının payı, hissesi oranında azalır. Örneğin koca 1/2 ve iki ana baba bir kız kardeş 2/3 alacağında paylar 3/6 + 4/6 = 7/6 olur; payda 6 yerine 7 alınır: koca 3/7, kız kardeşler 4/7 alır.</source>
        <translation>Increase (ʿawl): if the shares add up to more than the estate, the denominator is raised to their total, so that every heir&apos;s share shrinks in proportion. For example, when the husband is to take 1/2 and two full sisters 2/3, the shares are 3/6 + 4/6 = 7/6; the denominator is taken as 7 instead of 6: the husband takes 3/7, the sisters 4/7.</translation>
    </message>
    <message>
        <source>IV. ZEVİ&apos;L ERHAM</source>
        <translation>IV. DISTANT KINDRED (DHAWŪ AL-ARḤĀM)</translation>
    </message>
    <message>
        <source>Eshabül Varzun ve asabe dışında kalan akrabalardır: kızın çocukları, oğlun kızının çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. Hanefîlere göre, eşler dışında pay sahibi ve asabe bulunmadığında mirasçı olurlar; eşle birlikte bulunurlarsa eşin payından artanı alırlar. Dört sınıftır ve bu sırayla mirasçı olurlar: ölenin fürûu, ölenin usûlü (ananın babası gibi), anne ve babasının fürûu, dede ve ninelerinin fürûu. Ayrıntılar &quot;Zevi&apos;l Erham&quot; sayfasındadır.</source>
        <translation>They are the relatives who are neither sharers nor residuaries: the daughter&apos;s children, the son&apos;s daughter&apos;s children, the sisters&apos; children, the brothers&apos; daughters, the uterine siblings&apos; children, the mother&apos;s father, the paternal aunt, the maternal uncle and aunt, the uterine paternal uncle and their children, and the like. For the Hanafis they inherit when there is no sharer other than the spouses and no residuary; beside a spouse they take what the spouse&apos;s share leaves. They form four classes and inherit in this order: the deceased&apos;s descendants, the deceased&apos;s ascendants (such as the mother&apos;s father), the descendants of the mother and father, the descendants of the grandfathers and grandmothers. The details are on the &quot;Distant Kindred&quot; page.</translation>
    </message>
    <message>
        <source>V. MEVLÂ&apos;L-MUVÂLÂT (SÖZLEŞMEYLE MİRASÇI)</source>
        <translation>V. HEIR BY CONTRACT (MAWLĀ AL-MUWĀLĀT)</translation>
    </message>
    <message>
        <source>Nesebi bilinmeyen bir kimsenin başka biriyle &quot;Ben ölünce bana mirasçı olursun, bir cinayet işlersem diyetimi ödersin&quot; diye yaptığı sözleşmeyle mirasçı olan kimsedir. Hanefîler bunu kabul eder; zevi&apos;l erhamdan sonra gelir.</source>
        <translation>The one who inherits by a contract that a person of unknown lineage made with another: &quot;When I die you inherit from me, and if I commit a crime you pay my blood money&quot;. The Hanafis accept it; he comes after the distant kindred.</translation>
    </message>
    <message>
        <source>VI. NESEBİ BAŞKASINA İKRAR EDİLEN KİMSE</source>
        <translation>VI. THE PERSON WHOSE LINEAGE WAS ACKNOWLEDGED THROUGH ANOTHER</translation>
    </message>
    <message>
        <source>Ölenin, nesebini başkası üzerinden kabul ettiği kimsedir; örneğin &quot;Bu, kardeşimdir&quot; dediği, yani babasının oğlu olduğunu ikrar ettiği hâlde babası doğrulamadan ölen kimse. Nesep sabit olmasa da ölen ikrarından dönmemişse ve önceki sınıflardan mirasçı yoksa mirası alır.</source>
        <translation>The person whose lineage the deceased acknowledged through someone else; for example, one of whom the deceased said &quot;He is my brother&quot;, acknowledging him as his father&apos;s son, and who died before the father confirmed it. Although the lineage is not established, he takes the inheritance if the deceased did not withdraw the acknowledgement and there is no heir of the earlier classes.</translation>
    </message>
    <message>
        <source>VII. ÜÇTE BİRDEN FAZLASI VASİYET EDİLEN KİMSE</source>
        <translation>VII. THE PERSON BEQUEATHED MORE THAN ONE THIRD</translation>
    </message>
    <message>
        <source>Mirasçısı olmayan kimsenin malının üçte birinden fazlasını, hatta tamamını vasiyet ettiği kişi, önceki sınıflardan kimse yoksa vasiyetin tamamını alır.</source>
        <translation>The person to whom someone with no heir bequeathed more than one third of his property, or even all of it, takes the whole bequest if there is nobody of the earlier classes.</translation>
    </message>
    <message>
        <source>VIII. BEYTÜLMÂL (DEVLET HAZİNESİ)</source>
        <translation>VIII. THE PUBLIC TREASURY (BAYT AL-MĀL)</translation>
    </message>
    <message>
        <source>Yukarıdakilerden hiçbiri yoksa mal, müslümanların ortak hazinesi olan beytülmâle kalır. Hanefîlere göre beytülmâl bu malı mirasçı olarak değil, sahipsiz kalan malın koruyucusu olarak alır.</source>
        <translation>If there is none of the above, the property goes to the public treasury of the Muslims (bayt al-māl). For the Hanafis the treasury takes it not as an heir but as the guardian of property left without an owner.</translation>
    </message>
    <message>
        <source>Zevil erhamın Mirastaki Hakkı Nedir?</source>
        <translation>What Is the Right of the Distant Kindred (Dhawū al-Arḥām) in Inheritance?</translation>
    </message>
    <message>
        <source>Zevi&apos;l erham, ölenin Eshabül Varzun ve Asabe dışında kalan akrabalarıdır: kızın çocukları, oğlun kızının çocukları, kız kardeşlerin çocukları, erkek kardeşlerin kızları, ana bir kardeşlerin çocukları, ananın babası, hala, dayı, teyze, ana bir amca ve bunların çocukları gibi. Sünen-i Ebû Dâvûd&apos;un Ferâiz kitabında, zevi&apos;l erhamın mirası babında şu rivayetler yer alır:</source>
        <translation>The distant kindred are the deceased&apos;s relatives who are neither sharers nor residuaries: the daughter&apos;s children, the son&apos;s daughter&apos;s children, the sisters&apos; children, the brothers&apos; daughters, the uterine siblings&apos; children, the mother&apos;s father, the paternal aunt, the maternal uncle and aunt, the uterine paternal uncle and their children, and the like. In the Book of Inheritance of the Sunan of Abū Dāwūd, the chapter on the inheritance of the distant kindred holds these reports:</translation>
    </message>
    <message>
        <source>2899- Mikdâm b. Ma&apos;dîkerib&apos;den (r.a.): Resûlullah (s.a.v.) şöyle buyurdu: &quot;Kim bir yük (ödenecek borç ya da bakıma muhtaç bir aile) bırakırsa o bana aittir (bazen &quot;Allah&apos;a ve Resûlüne aittir&quot; buyurdu); kim de mal bırakırsa o, mirasçılarınındır. Ben mirasçısı olmayanın mirasçısıyım; onun diyetini öder, ona mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; onun diyetini öder, ona mirasçı olur.&quot;</source>
        <translation>2899- From al-Miqdām ibn Maʿdīkarib (may Allah be pleased with him): the Messenger of Allah (peace be upon him) said: &quot;Whoever leaves a burden (a debt to pay or a family in need of care), it is mine (sometimes he said: it is Allah&apos;s and His Messenger&apos;s); and whoever leaves property, it is for his heirs. I am the heir of the one who has no heir; I pay his blood money and inherit from him. The maternal uncle is the heir of the one who has no heir; he pays his blood money and inherits from him.&quot; (meaning)</translation>
    </message>
    <message>
        <source>2900- Mikdâm&apos;dan (r.a.) başka bir yolla: &quot;Ben velîsi olmayanın velîsiyim; onun malına mirasçı olur, esirini kurtarırım. Dayı da velîsi olmayanın velîsidir; onun malına mirasçı olur, esirini kurtarır.&quot;</source>
        <translation>2900- From al-Miqdām (may Allah be pleased with him) by another chain: &quot;I am the guardian of the one who has no guardian; I inherit his property and free his captive. The maternal uncle is the guardian of the one who has no guardian; he inherits his property and frees his captive.&quot; (meaning)</translation>
    </message>
    <message>
        <source>2901- Mikdâm&apos;dan (r.a.) bir başka yolla: &quot;Ben mirasçısı olmayanın mirasçısıyım; esirini kurtarır, malına mirasçı olurum. Dayı da mirasçısı olmayanın mirasçısıdır; esirini kurtarır, malına mirasçı olur.&quot;</source>
        <translation>2901- From al-Miqdām (may Allah be pleased with him) by yet another chain: &quot;I am the heir of the one who has no heir; I free his captive and inherit his property. The maternal uncle is the heir of the one who has no heir; he frees his captive and inherits his property.&quot; (meaning)</translation>
    </message>
    <message>
        <source>2902- Hz. Âişe&apos;den (r.a.): Resûlullah&apos;ın (s.a.v.) azatlı bir kölesi bir hurma ağacından düşüp öldü ve geride bir miktar mal bıraktı; ne çocuğu ne de bir yakını vardı. Resûlullah (s.a.v.): &quot;Mirasını onun köyünden birine verin.&quot; buyurdu.</source>
        <translation>2902- From ʿĀʾisha (may Allah be pleased with her): a freed slave of the Messenger of Allah (peace be upon him) fell from a date palm and died, leaving some property; he had neither child nor relative. The Messenger of Allah (peace be upon him) said: &quot;Give his inheritance to a man of his village.&quot; (meaning)</translation>
    </message>
    <message>
        <source>2903- Büreyde&apos;den (r.a.): Huzâa kabilesinden bir adam öldü, mirası Resûlullah&apos;a (s.a.v.) getirildi. Resûlullah: &quot;Bir mirasçısını ya da bir akrabasını arayın.&quot; buyurdu. Ne mirasçı ne de akraba bulabildiler. Bunun üzerine: &quot;Mirasını Huzâa&apos;nın en büyüğüne verin.&quot; buyurdu.</source>
        <translation>2903- From Burayda (may Allah be pleased with him): a man of the Khuzāʿa tribe died and his inheritance was brought to the Messenger of Allah (peace be upon him). He said: &quot;Look for an heir or a relative of his.&quot; (meaning) They found neither heir nor relative. Then he said: &quot;Give his inheritance to the eldest of Khuzāʿa.&quot; (meaning)</translation>
    </message>
    <message>
        <source>2904- Büreyde&apos;den (r.a.) başka bir yolla aynı olay anlatılır; bu rivayette Resûlullah (s.a.v.) &quot;Huzâa&apos;dan, soyca atalarına en yakın olana bakın ve mirası ona verin.&quot; buyurmuştur.</source>
        <translation>2904- The same event is reported from Burayda (may Allah be pleased with him) by another chain; in this report the Messenger of Allah (peace be upon him) said: &quot;Look among Khuzāʿa for the one nearest in lineage to his forefathers and give the inheritance to him.&quot; (meaning)</translation>
    </message>
    <message>
        <source>2905- İbn Abbâs&apos;tan (r.a.): Bir adam öldü ve azat ettiği bir kölesinden başka kimse bırakmadı. Resûlullah (s.a.v.): &quot;Onun bir kimsesi var mı?&quot; diye sordu. &quot;Hayır, azat ettiği bir kölesinden başka kimsesi yok.&quot; dediler. Resûlullah da mirasını ona verdi.</source>
        <translation>2905- From Ibn ʿAbbās (may Allah be pleased with him): a man died and left nobody but a slave he had freed. The Messenger of Allah (peace be upon him) asked: &quot;Has he anyone?&quot; (meaning) They said: &quot;No, nobody but a slave he freed.&quot; So the Messenger of Allah gave his inheritance to him.</translation>
    </message>
    <message>
        <source>AÇIKLAMA</source>
        <translation>EXPLANATION</translation>
    </message>
    <message>
        <source>Sahâbeden Hz. Ömer, Hz. Ali, İbn Mes&apos;ûd, Muâz b. Cebel ve Ebû Ubeyde b. Cerrâh zevi&apos;l erhamın mirasçı olduğu görüşündedir. Hanefî ve Hanbelî mezhepleri de bu görüşü benimser. Delilleri, &quot;Akrabalar, Allah&apos;ın kitabında birbirlerine daha yakındır.&quot; (Enfâl 75; Ahzâb 6) âyeti ile yukarıdaki &quot;Dayı, mirasçısı olmayanın mirasçısıdır.&quot; hadisidir. Bu görüşe göre eşler dışında pay sahibi ve asabe bulunmadığında mal beytülmâle değil, zevi&apos;l erhama verilir; eş varsa onun payından artanı alırlar.</source>
        <translation>Among the Companions, ʿUmar, ʿAlī, Ibn Masʿūd, Muʿādh ibn Jabal and Abū ʿUbayda ibn al-Jarrāḥ held that the distant kindred inherit. The Hanafi and Hanbali schools take this view too. Their proofs are the verse &quot;Relatives are nearer to one another in the Book of Allah.&quot; (meaning) (al-Anfāl 75; al-Aḥzāb 6) and the hadith above, &quot;The maternal uncle is the heir of the one who has no heir.&quot; (meaning) By this view, when there is no sharer other than the spouses and no residuary, the property goes to the distant kindred, not to the treasury; if there is a spouse, they take what the spouse&apos;s share leaves.</translation>
    </message>
    <message>
        <source>Sahâbeden Zeyd b. Sâbit ise zevi&apos;l erhamın mirasçı olmadığını, malın beytülmâle kalacağını söylemiştir. İmam Mâlik ve İmam Şâfiî bu görüşü almışlardır. Ancak sonraki Mâlikî ve Şâfiî âlimleri, beytülmâlin düzenli işlemediği zamanlarda malın zevi&apos;l erhama verileceğine fetva vermişlerdir.</source>
        <translation>Among the Companions, Zayd ibn Thābit held that the distant kindred do not inherit and the property goes to the treasury. Imam Mālik and Imam al-Shāfiʿī took this view. Later Maliki and Shafiʿi scholars, however, ruled that the property goes to the distant kindred in times when the treasury does not work in order.</translation>
    </message>
    <message>
        <source>Zevi&apos;l erhamın kendi aralarında paylaşımında Hanefîler akrabalık yolunu (ehl-i karâbe) izler: asabede olduğu gibi önce sınıfa, sonra dereceye, sonra akrabalığın kuvvetine bakılır. Hanbelîler ise yerine koyma yolunu (ehl-i tenzîl) izler: her biri, kendisini ölene bağlayan mirasçının yerine konur.</source>
        <translation>In sharing among the distant kindred themselves, the Hanafis follow the way of kinship (ahl al-qarāba): as with the residuaries, first the class is looked at, then the degree, then the strength of kinship. The Hanbalis follow the way of substitution (ahl al-tanzīl): each is put in the place of the heir through whom he is joined to the deceased.</translation>
    </message>
    <message>
        <source>Aynı sınıf ve derecedeki erkek ve kadınlar arasında İmam Ebû Yûsuf mirasçıların kendi cinsiyetlerine bakar ve erkeğe kadının iki katını verir. İmam Muhammed ise aradaki kuşaklarda cinsiyet değişiyorsa o kuşakların cinsiyetine göre paylaştırır. Hanefî mezhebinde fetva çoğunlukla İmam Muhammed&apos;in görüşüne göredir. Programımızda &quot;Zevi&apos;l Erham&quot; listesinin altından bu iki yoldan biri seçilebilir.</source>
        <translation>Between men and women of the same class and degree, Imam Abū Yūsuf looks at the heirs&apos; own sex and gives the male twice the female. Imam Muḥammad, where the sex changes in the generations between, shares by the sex of those generations. In the Hanafi school the fatwa mostly follows Imam Muḥammad. In our program one of the two ways can be chosen under the &quot;Distant Kindred&quot; list.</translation>
    </message>
    <message>
        <source>• ESHAB&apos;I VARZUN</source>
        <translation>• SHARERS (AṢḤĀB AL-FURŪḌ)</translation>
    </message>
    <message>
        <source>• Baba</source>
        <translation>• Father</translation>
    </message>
    <message>
        <source>• Dede</source>
        <translation>• Grandfather</translation>
    </message>
    <message>
        <source>• Nine</source>
        <translation>• Grandmother</translation>
    </message>
    <message>
        <source>• Anne</source>
        <translation>• Mother</translation>
    </message>
    <message>
        <source>• Koca</source>
        <translation>• Husband</translation>
    </message>
    <message>
        <source>• Hanım</source>
        <translation>• Wife</translation>
    </message>
    <message>
        <source>• Ana Bir Kardeşler</source>
        <translation>• Uterine Siblings</translation>
    </message>
    <message>
        <source>,• AnaBaba Bir Kız Kardeşler</source>
        <translation>• Full Sisters</translation>
    </message>
    <message>
        <source>• Baba Bir Kız Kardeşler</source>
        <translation>• Consanguine Sisters</translation>
    </message>
    <message>
        <source>• Kız</source>
        <translation>• Daughter</translation>
    </message>
    <message>
        <source>• Oğlun Kızı</source>
        <translation>• Son&apos;s Daughter</translation>
    </message>
    <message>
        <source>A          --&gt; ANA BİR</source>
        <translation>A          --&gt; UTERINE (same mother)</translation>
    </message>
    <message>
        <source>AB        --&gt; ANA BABA BİR</source>
        <translation>AB        --&gt; FULL (same mother and father)</translation>
    </message>
    <message>
        <source>B           --&gt; BABA BİR</source>
        <translation>B           --&gt; CONSANGUINEOUS (same father)</translation>
    </message>
    <message>
        <source>EF         --&gt; ESHABÜL VARZUN</source>
        <translation>EF         --&gt; SHARERS (AṢḤĀB AL-FURŪḌ)</translation>
    </message>
    <message>
        <source>ASA      --&gt; ASABE</source>
        <translation>ASA      --&gt; RESIDUARIES (ʿAṢABA)</translation>
    </message>
    <message>
        <source>RED      --&gt; REDDİYE</source>
        <translation>RED      --&gt; RETURN (RADD)</translation>
    </message>
    <message>
        <source>ZE         --&gt; ZEVİL ERHAM</source>
        <translation>ZE         --&gt; DISTANT KINDRED (DHAWŪ AL-ARḤĀM)</translation>
    </message>
    <message>
        <source>TH         --&gt; TOPLAM HİSSE</source>
        <translation>TH         --&gt; TOTAL SHARE</translation>
    </message>
    <message>
        <source>PAYDA --&gt; PAYDA</source>
        <translation>DEN --&gt; DENOMINATOR</translation>
    </message>
    <message>
        <source>MÜS      --&gt; MÜSLÜMAN MI?</source>
        <translation>MUS      --&gt; MUSLIM?</translation>
    </message>
    <message>
        <source>ÖS         --&gt; ÖLÜME SEBEP Mİ?</source>
        <translation>CD         --&gt; CAUSED THE DEATH?</translation>
    </message>
    <message>
        <source>EA         --&gt; EVLATLIK ALINDI MI?</source>
        <translation>AI         --&gt; ADOPTED IN?</translation>
    </message>
    <message>
        <source>EV         --&gt; EVLATLIK VERİLDİ Mİ?</source>
        <translation>AO         --&gt; GIVEN AWAY IN ADOPTION?</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>TÜRKİYE</source>
        <translation>TURKEY</translation>
    </message>
    <message>
        <source>Teknik Destek için</source>
        <translation>For technical support</translation>
    </message>
    <message>
        <source>- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır.</source>
        <translation>- Our program was prepared with the knowledge of our esteemed teachers.</translation>
    </message>
    <message>
        <source>Ferâiz Dersleri</source>
        <translation>Lessons on Farāʾiḍ</translation>
    </message>
    <message>
        <source>Fıkıh Öğretmeni</source>
        <translation>Teacher of Fiqh</translation>
    </message>
    <message>
        <source>Kurum Yönetimi</source>
        <translation>Institution Management</translation>
    </message>
    <message>
        <source>Müdür Vekili</source>
        <translation>Acting Director</translation>
    </message>
    <message>
        <source>Video Dersleri</source>
        <translation>Video Lessons</translation>
    </message>
    <message>
        <source>Din Kültürü Öğretmeni</source>
        <translation>Teacher of Religious Culture</translation>
    </message>
    <message>
        <source>İzlemek istediğiniz ders için aşağıdan seçim yapınız.</source>
        <translation>Choose below the lesson you want to watch.</translation>
    </message>
    <message>
        <source>Program ile alakalı her türlü şikayet ve önerilerinizi bize iletebilirsiniz.</source>
        <translation>You can send us any complaint or suggestion about the program.</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>İSLAM HUKUKUNA GÖRE MİRAS TAKSİMİ</source>
        <translation>DIVISION OF THE ESTATE BY ISLAMIC LAW</translation>
    </message>
    <message>
        <source>Yazdırılamadı.</source>
        <translation>Could not print.</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>VARİS TİPİ</source>
        <translation>HEIR</translation>
    </message>
    <message>
        <source>EF</source>
        <translation>SH</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>RE</translation>
    </message>
    <message>
        <source>RD</source>
        <translation>RT</translation>
    </message>
    <message>
        <source>ZE</source>
        <translation>DK</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>PAYDA</source>
        <translation>DENOM.</translation>
    </message>
    <message>
        <source>YÜZDE %</source>
        <translation>PERCENT %</translation>
    </message>
    <message>
        <source>HİSSE</source>
        <translation>AMOUNT</translation>
    </message>
    <message>
        <source>MÜS</source>
        <translation>MUS</translation>
    </message>
    <message>
        <source>ÖS</source>
        <translation>KIL</translation>
    </message>
    <message>
        <source>EA</source>
        <translation>AIN</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>AOUT</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>ResultReport</name>
    <message>
        <source>Adı Soyadı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TC Kimlik No</source>
        <translation>Turkish ID No</translation>
    </message>
    <message>
        <source>Anne-Baba Adı</source>
        <translation>Parents&apos; names</translation>
    </message>
    <message>
        <source>Doğum Tarihi</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Ölüm Tarihi</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Ölüm Saati</source>
        <translation>Time of death</translation>
    </message>
    <message>
        <source>    (Oran :%1/%2)  (Yüzde :%3)   (Hisse :%4)</source>
        <translation>    (Ratio :%1/%2)  (Percent :%3)   (Amount :%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>İSLAM MİRAS HUKUKU - VARZUN  Programı ver %1</source>
        <translation>ISLAMIC INHERITANCE LAW - VARZUN  Program ver %1</translation>
    </message>
    <message>
        <source>VARZUN PROGRAMI Ver %1</source>
        <translation>VARZUN PROGRAM Ver %1</translation>
    </message>
    <message>
        <source>Ana Sayfa</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Miras Hukuku</source>
        <translation>Inheritance Law</translation>
    </message>
    <message>
        <source>Eshab-ı Varzun</source>
        <translation>Sharers (Aṣḥāb al-furūḍ)</translation>
    </message>
    <message>
        <source>Asabe</source>
        <translation>Residuaries (ʿAṣaba)</translation>
    </message>
    <message>
        <source>Zevi&apos;l Erham</source>
        <translation>Distant Kindred (Dhawū al-arḥām)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Lügatçe</source>
        <translation>Glossary</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Görünüm</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Programı Sıfırla</source>
        <translation>Reset the Program</translation>
    </message>
    <message>
        <source>Son Güncelleme Tarihi</source>
        <translation>Last Update</translation>
    </message>
    <message>
        <source>Hisse Hesaplama</source>
        <translation>Share Calculation</translation>
    </message>
    <message>
        <source>Direkt Hesaplama</source>
        <translation>Direct Calculation</translation>
    </message>
    <message>
        <source>Adım Adım Hesaplama</source>
        <translation>Step-by-Step Calculation</translation>
    </message>
    <message>
        <source>Hakkımızda</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>Programımızı internet sitemizden indirebilirsiniz.</source>
        <translation>You can download our program from our web site.</translation>
    </message>
    <message>
        <source>Miras bölüşümü dahil programla alakalı görüş</source>
        <translation>For your opinions and suggestions about the program,</translation>
    </message>
    <message>
        <source>ve önerileriniz için bize ulaşabilirsiniz.</source>
        <translation>including the division of estates, you can reach us.</translation>
    </message>
    <message>
        <source>Müdür Vekili</source>
        <translation>Acting Director</translation>
    </message>
    <message>
        <source>İzlemek istediğiniz ders için aşağıdan seçim yapınız.</source>
        <translation>Choose below the lesson you want to watch.</translation>
    </message>
    <message>
        <source>Terekenin tamamı :</source>
        <translation>Whole estate :</translation>
    </message>
    <message>
        <source>Adım Adım Seç</source>
        <translation>Choose Step by Step</translation>
    </message>
    <message>
        <source>Ölenin, hayatta olan yakınlarını çift tıklayınız.</source>
        <translation>Double-click the living relatives of the deceased.</translation>
    </message>
    <message>
        <source>Eshabül Varzun - Asabe</source>
        <translation>Sharers - Residuaries</translation>
    </message>
    <message>
        <source>İmam Muhammed</source>
        <translation>Imam Muḥammad</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf</source>
        <translation>Imam Abū Yūsuf</translation>
    </message>
    <message>
        <source>Eshabül Varzun</source>
        <translation>Sharers</translation>
    </message>
    <message>
        <source>Hisse Hesapla</source>
        <translation>Calculate Shares</translation>
    </message>
    <message>
        <source>İslam Miras Hukuku</source>
        <translation>Islamic Inheritance Law</translation>
    </message>
    <message>
        <source>Adım Adım</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın.</source>
        <translation>Double-click the record you want to change.</translation>
    </message>
    <message>
        <source>Devam &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Seçim</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Müslüman mı?</source>
        <translation>Muslim?</translation>
    </message>
    <message>
        <source>Ölüme Sebep mi?</source>
        <translation>Caused the death?</translation>
    </message>
    <message>
        <source>Evlatlık Alındı mı?</source>
        <translation>Adopted in?</translation>
    </message>
    <message>
        <source>Evlatlık Verildi mı?</source>
        <translation>Given away in adoption?</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Adım Adım Seçim</source>
        <translation>Step-by-Step Selection</translation>
    </message>
    <message>
        <source>Lütfen Seçim Yapınız.</source>
        <translation>Please make a choice.</translation>
    </message>
    <message>
        <source>Ölen Kişi Erkek</source>
        <translation>The deceased is a man</translation>
    </message>
    <message>
        <source>Ölen Kişi Kadın</source>
        <translation>The deceased is a woman</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>09.08.2016 - Salı<byte value="xd"/>- Adım Adım kısmına Erkek Kardeş Oğulları hatası giderildi.</source>
        <translation>09.08.2016 - Tuesday<byte value="xd"/>- The error with the brothers&apos; sons in the step-by-step part was fixed.</translation>
    </message>
    <message>
        <source>- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır.</source>
        <translation>- Our program was prepared with the knowledge of our esteemed teachers.</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>Sıfıra bölme.</source>
        <translation>Division by zero.</translation>
    </message>
    <message>
        <source>Bu terekenin tutarları hesaplanamayacak kadar büyüyor.</source>
        <translation>The amounts of this estate grow too large to calculate.</translation>
    </message>
    <message>
        <source>64 bitlik tutar sınırı aşıldı: %1</source>
        <translation>The 64-bit amount limit was exceeded: %1</translation>
    </message>
    <message>
        <source>Tutarlar toplamı tutmuyor.</source>
        <translation>The amounts do not add up.</translation>
    </message>
    <message>
        <source>Eksik birim: %1, parça: %2</source>
        <translation>Missing units: %1, parts: %2</translation>
    </message>
    <message>
        <source>Eksik birim: %1</source>
        <translation>Missing units: %1</translation>
    </message>
    <message>
        <source>Vasiyet oranı 0 ile 1 arasında bir kesir olmalı (&quot;1/3&quot; gibi): %1</source>
        <translation>The bequest&apos;s share must be a fraction between 0 and 1 (such as &quot;1/3&quot;): %1</translation>
    </message>
    <message>
        <source>Vasiyet oranının payı ve paydası en çok %1 basamaklı olabilir: %2</source>
        <translation>The numerator and denominator of the bequest&apos;s share can have at most %1 digits: %2</translation>
    </message>
    <message>
        <source>Terekenin tamamı</source>
        <translation>Whole estate</translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri</source>
        <translation>Funeral costs</translation>
    </message>
    <message>
        <source>Borç</source>
        <translation>Debt</translation>
    </message>
    <message>
        <source>Vasiyet</source>
        <translation>Bequest</translation>
    </message>
    <message>
        <source>Önceki terekelerden alınan tutar eksi olamaz.</source>
        <translation>The amount received from earlier estates cannot be negative.</translation>
    </message>
    <message>
        <source>Vasiyet edilen mirasçı listede yok: %1</source>
        <translation>The heir named in the bequest is not in the list: %1</translation>
    </message>
</context>
<context>
    <name>SettlementPanel</name>
    <message>
        <source>1. Muris</source>
        <translation>Deceased 1</translation>
    </message>
    <message>
        <source>Terekesi gösterilen bölüm</source>
        <translation>Division whose estate is shown</translation>
    </message>
    <message>
        <source>&amp;Teçhiz ve tekfin giderleri :</source>
        <translation>&amp;Funeral and shroud costs:</translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri</source>
        <translation>Funeral and shroud costs</translation>
    </message>
    <message>
        <source>&amp;Borçlar (ödenmemiş mehir de murisin borcudur) :</source>
        <translation>&amp;Debts (an unpaid dower is also a debt of the deceased):</translation>
    </message>
    <message>
        <source>Borçlar</source>
        <translation>Debts</translation>
    </message>
    <message>
        <source>Borç &amp;Ekle...</source>
        <translation>&amp;Add Debt...</translation>
    </message>
    <message>
        <source>Borcu &amp;Sil</source>
        <translation>&amp;Remove Debt</translation>
    </message>
    <message>
        <source>&amp;Vasiyetler :</source>
        <translation>&amp;Bequests:</translation>
    </message>
    <message>
        <source>Vasiyetler</source>
        <translation>Bequests</translation>
    </message>
    <message>
        <source>Vasiyet Ek&amp;le...</source>
        <translation>Add Be&amp;quest...</translation>
    </message>
    <message>
        <source>Vasiyeti S&amp;il</source>
        <translation>Remove Beques&amp;t</translation>
    </message>
    <message>
        <source>Üçte biri aşan vasiyetler üçte biri paylaşırken :</source>
        <translation>When bequests beyond one third share the third:</translation>
    </message>
    <message>
        <source>İmam Ebu &amp;Hanife</source>
        <translation>Imam Abū Ḥa&amp;nīfa</translation>
    </message>
    <message>
        <source>İmam Ebu Hanife</source>
        <translation>Imam Abū Ḥanīfa</translation>
    </message>
    <message>
        <source>İma&amp;meyn (Ebu Yusuf ve Muhammed)</source>
        <translation>The t&amp;wo imams (Imāmayn: Abū Yūsuf and Muḥammad)</translation>
    </message>
    <message>
        <source>İmameyn</source>
        <translation>The two imams (Imāmayn)</translation>
    </message>
    <message>
        <source>Üçte biri aşan kısma ve mirasçıya vasiyete i&amp;zin verenler :</source>
        <translation>Heirs who all&amp;ow the part beyond one third and bequests to an heir:</translation>
    </message>
    <message>
        <source>İzin veren mirasçılar</source>
        <translation>Consenting heirs</translation>
    </message>
    <message>
        <source>hiçbiri</source>
        <translation>none</translation>
    </message>
    <message>
        <source>hepsi</source>
        <translation>all</translation>
    </message>
    <message>
        <source>seçilenler</source>
        <translation>the selected</translation>
    </message>
    <message>
        <source>İzin veren mirasçılar listesi</source>
        <translation>List of consenting heirs</translation>
    </message>
</context>
<context>
    <name>SettlementTexts</name>
    <message>
        <source>Alacaklı %1</source>
        <translation>Creditor %1</translation>
    </message>
    <message>
        <source>(adsız)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>Terekenin tamamı</source>
        <translation>Whole estate</translation>
    </message>
    <message>
        <source>  (Kendi malı %1, önceki terekelerden aldığı %2.)</source>
        <translation>  (Own property %1, received from earlier estates %2.)</translation>
    </message>
    <message>
        <source>- Teçhiz ve tekfin giderleri</source>
        <translation>- Funeral costs (tajhīz)</translation>
    </message>
    <message>
        <source>  (Giderlerin %1 tutarındaki kısmını tereke karşılamıyor; murisin nafakası kime düşüyorsa ona aittir.)</source>
        <translation>  (The estate does not cover %1 of the costs; they fall on whoever owed the deceased&apos;s maintenance.)</translation>
    </message>
    <message>
        <source>- Borçlar</source>
        <translation>- Debts</translation>
    </message>
    <message>
        <source>  Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz. Alacaklılar kalanı alacakları oranında paylaşır:</source>
        <translation>  The debts exceed the estate; nothing is left for the heirs. The creditors share the rest in proportion to their claims:</translation>
    </message>
    <message>
        <source>    %1: alacağı %2, ödenen %3</source>
        <translation>    %1: claim %2, paid %3</translation>
    </message>
    <message>
        <source>= Kalan</source>
        <translation>= Remaining</translation>
    </message>
    <message>
        <source>Üçte bir sınırı</source>
        <translation>Limit of one third</translation>
    </message>
    <message>
        <source>    Vasiyet %1 (%2): istenen %3, ödenen %4</source>
        <translation>    Bequest %1 (%2): asked %3, paid %4</translation>
    </message>
    <message>
        <source> (üçte bire indirildi)</source>
        <translation> (reduced to one third)</translation>
    </message>
    <message>
        <source> (mirasçıya vasiyet; mirasçıların izni kadar)</source>
        <translation> (bequest to an heir; as far as the heirs allow)</translation>
    </message>
    <message>
        <source> (vasiyetler kalanı aştığından oranla indirildi)</source>
        <translation> (reduced in proportion, the bequests exceeding the remainder)</translation>
    </message>
    <message>
        <source>- Vasiyetler</source>
        <translation>- Bequests</translation>
    </message>
    <message>
        <source>= Mirasçılara kalan</source>
        <translation>= Left to the heirs</translation>
    </message>
    <message>
        <source>  Mirasçı olmadığından %1 tutarındaki kalan Beytülmal&apos;e (Hazine&apos;ye) kalır.</source>
        <translation>  There being no heir, the remainder of %1 goes to the public treasury (bayt al-māl).</translation>
    </message>
    <message>
        <source>Borçlar terekeyi aşıyor; mirasçılara bir şey kalmaz.</source>
        <translation>The debts exceed the estate; nothing is left for the heirs.</translation>
    </message>
    <message>
        <source>Mirasçı olmadığından %1 tutarındaki kalan Beytülmal&apos;e (Hazine&apos;ye) kalır.</source>
        <translation>There being no heir, the remainder of %1 goes to the public treasury (bayt al-māl).</translation>
    </message>
    <message>
        <source>Üçte biri aşan vasiyet ve mirasçıya vasiyet, yalnız izin veren mirasçıların (%1) paylarından ödendi.</source>
        <translation>The bequest beyond one third and the bequest to an heir were paid only from the shares of the heirs who allowed them (%1).</translation>
    </message>
    <message>
        <source>Üçte biri aşan vasiyet ve mirasçıya vasiyet, bütün mirasçıların izniyle ödendi.</source>
        <translation>The bequest beyond one third and the bequest to an heir were paid with the consent of all heirs.</translation>
    </message>
    <message>
        <source>Yuvarlama: %1. satıra (%2) 1 kuruş eklendi.</source>
        <translation>Rounding: 1 kuruş was added to line %1 (%2).</translation>
    </message>
    <message>
        <source>- İzin verdiği vasiyetin kendi payına düşen kısmı, bu mirasçının tutarından ödendi.</source>
        <translation>- The part of the bequest this heir allowed that falls on their share was paid from this heir&apos;s amount.</translation>
    </message>
    <message>
        <source>- Tutarlar kuruşa yuvarlanırken toplamın tutması için bu mirasçının tutarına 1 kuruş eklendi.</source>
        <translation>- When the amounts were rounded to the kuruş, 1 kuruş was added to this heir&apos;s amount so that the total holds.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Varzun programı bu veri klasörüyle zaten açık, ancak açık olan programa ulaşılamadı.

Açık olan Varzun penceresini kullanın ya da onu kapatıp programı yeniden başlatın. Bu ikinci program verilere dokunmadan kapanıyor.</source>
        <translation>Varzun is already open with this data folder, but the open program could not be reached.

Use the open Varzun window, or close it and start the program again. This second program closes without touching the data.</translation>
    </message>
</context>
<context>
    <name>StepPrompt</name>
    <message>
        <source>Bilinmeyen varis türü: %1</source>
        <translation>Unknown heir kind: %1</translation>
    </message>
    <message>
        <source>%1 sayısını giriniz.</source>
        <translation>Enter the number of: %1.</translation>
    </message>
</context>
<context>
    <name>StepRules</name>
    <message>
        <source>4 ten fazla Hanımı olamaz.</source>
        <translation>There cannot be more than 4 wives.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>VARİS TİPİ</source>
        <translation>HEIR KIND</translation>
    </message>
    <message>
        <source>MÜS</source>
        <translation>MUS</translation>
    </message>
    <message>
        <source>ÖS</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>EA</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>AO</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Dosya bir SQLite veritabanı başlığıyla başlamıyor (ilk baytlar: %1).</source>
        <translation>The file does not begin with an SQLite database header (first bytes: %1).</translation>
    </message>
    <message>
        <source>Dosya boyutu: 0 bayt</source>
        <translation>File size: 0 bytes</translation>
    </message>
    <message>
        <source>application_id: %1 (bu programınki %2)</source>
        <translation>application_id: %1 (this program&apos;s is %2)</translation>
    </message>
    <message>
        <source>Veritabanı dosyası şu anda başka bir program tarafından kullanılıyor:
%1

Dosyayı bir yedekleme ya da eşitleme programı tutuyor olabilir. O program işini bitirdiğinde ya da kapatıldığında işlemi yeniden deneyin; girdiğiniz bilgiler kaybolmadı.</source>
        <translation>The database file is being used by another program just now:
%1

A backup or synchronisation program may be holding it. Try again when that program has finished or been closed; what you entered is not lost.</translation>
    </message>
    <message>
        <source>Boş bir veritabanıyla başlamak için Ayarlar menüsünden &quot;Programı Sıfırla&quot; komutunu seçin: bu dosya silinmez, yanında &quot;Varzun4.mdb.bozuk-TARİH&quot; adıyla saklanır.</source>
        <translation>To start with an empty database choose &quot;Reset the Program&quot; in the Settings menu: this file is not deleted but kept beside it as &quot;Varzun4.mdb.bozuk-&lt;date&gt;&quot;.</translation>
    </message>
    <message>
        <source>Dosyanın ve bulunduğu klasörün izinlerini düzeltip programı yeniden başlatın.</source>
        <translation>Correct the permissions of the file and of its folder and start the program again.</translation>
    </message>
    <message>
        <source>Dosya boş (0 bayt); içinde programın verileri yok.</source>
        <translation>The file is empty (0 bytes); it holds none of the program&apos;s data.</translation>
    </message>
    <message>
        <source>Dosya bozuk ya da bir veritabanı dosyası değil.</source>
        <translation>The file is damaged or not a database file.</translation>
    </message>
    <message>
        <source>Dosya bu programın veritabanı değil; başka bir programa ait olabilir.</source>
        <translation>The file is not this program&apos;s database; it may belong to another program.</translation>
    </message>
    <message>
        <source>Dosya bu programın veritabanı, ancak bozuk: tablolarında eksik ya da okunamayan yerler var.</source>
        <translation>The file is this program&apos;s database, but damaged: parts of its tables are missing or unreadable.</translation>
    </message>
    <message>
        <source>Dosya bu programın veritabanı, ancak başka bir programla değiştirilmiş: içinde programın yazmadığı görünümler, tetikleyiciler, dizinler, tablolar ya da sütunlar var. Güvenli olmadığı için açılmadı.</source>
        <translation>The file is this program&apos;s database, but changed by another program: it holds views, triggers, indexes, tables or columns the program did not write. It was not opened, as that is not safe.</translation>
    </message>
    <message>
        <source>Dosya okunamıyor: okuma izni yok.</source>
        <translation>The file cannot be read: no permission to read.</translation>
    </message>
    <message>
        <source>Dosya salt okunur: program içine yazamıyor.</source>
        <translation>The file is read-only: the program cannot write to it.</translation>
    </message>
    <message>
        <source>Dosya oluşturulamadı: veri klasörüne yazılamıyor ya da diskte yer yok.</source>
        <translation>The file could not be created: the data folder cannot be written to, or the disk is full.</translation>
    </message>
    <message>
        <source>Veri klasörünün izinlerini ve diskteki boş yeri denetleyip programı yeniden başlatın.</source>
        <translation>Check the permissions of the data folder and the free space on the disk, and start the program again.</translation>
    </message>
    <message>
        <source>Dosya şu anda başka bir program tarafından kullanılıyor.</source>
        <translation>The file is being used by another program just now.</translation>
    </message>
    <message>
        <source>Dosyayı kullanan programı kapatıp bu programı yeniden başlatın.</source>
        <translation>Close the program that uses the file and start this program again.</translation>
    </message>
    <message>
        <source>Veritabanı dosyası kullanılamıyor:
%1

%2

%3

Sorun giderilene kadar hesaplama komutları kapalıdır.</source>
        <translation>The database file cannot be used:
%1

%2

%3

The calculation commands are off until the problem is solved.</translation>
    </message>
    <message>
        <source>Veri klasörü oluşturulamadı: %1</source>
        <translation>The data folder could not be created: %1</translation>
    </message>
    <message>
        <source>Bu adda bir dosya var, klasör değil.</source>
        <translation>There is a file of this name, not a folder.</translation>
    </message>
    <message>
        <source>Klasör oluşturma izni yok ya da üst klasöre yazılamıyor.</source>
        <translation>No permission to create the folder, or the folder above cannot be written to.</translation>
    </message>
    <message>
        <source>Veritabanı işlemi yapılamadı.</source>
        <translation>The database operation could not be carried out.</translation>
    </message>
    <message>
        <source>Veritabanı bağlantısı açık değil.</source>
        <translation>The database connection is not open.</translation>
    </message>
    <message>
        <source>Sütun bulunamadı: %1
SQL: %2</source>
        <translation>Column not found: %1
SQL: %2</translation>
    </message>
    <message>
        <source>Veritabanındaki bir değer sayı değil.</source>
        <translation>A value in the database is not a number.</translation>
    </message>
    <message>
        <source>Sütun %1: &quot;%2&quot;
SQL: %3</source>
        <translation>Column %1: &quot;%2&quot;
SQL: %3</translation>
    </message>
    <message>
        <source>Geçerli satır yok: %1
SQL: %2</source>
        <translation>No current row: %1
SQL: %2</translation>
    </message>
    <message>
        <source>Tablo bulunamadı: %1</source>
        <translation>Table not found: %1</translation>
    </message>
    <message>
        <source>Bu klasöre yazma izniniz yok.</source>
        <translation>You have no permission to write to this folder.</translation>
    </message>
    <message>
        <source>Disk salt okunur.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Diskte yer kalmadı.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Bu ad bir klasörün adı.</source>
        <translation>This name is a folder&apos;s name.</translation>
    </message>
    <message>
        <source>Klasör bulunamadı.</source>
        <translation>The folder was not found.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>görünüm</source>
        <translation>view</translation>
    </message>
    <message>
        <source>tetikleyici</source>
        <translation>trigger</translation>
    </message>
    <message>
        <source>dizin</source>
        <translation>index</translation>
    </message>
    <message>
        <source>tablo</source>
        <translation>table</translation>
    </message>
    <message>
        <source>%1.%2: fazladan sütun</source>
        <translation>%1.%2: extra column</translation>
    </message>
    <message>
        <source>%1.%2: sütunun tanımı farklı (%3 %4)</source>
        <translation>%1.%2: the column is defined differently (%3 %4)</translation>
    </message>
    <message>
        <source>hesaplanan</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>%1: sütunların sırası farklı</source>
        <translation>%1: the order of the columns differs</translation>
    </message>
    <message>
        <source>Eksik tablolar: </source>
        <translation>Missing tables: </translation>
    </message>
    <message>
        <source>Eksik sütunlar: </source>
        <translation>Missing columns: </translation>
    </message>
    <message>
        <source>Programın yazmadığı nesneler: </source>
        <translation>Objects the program did not write: </translation>
    </message>
    <message>
        <source>Dosyada programın yazdığından çok daha fazla nesne var.</source>
        <translation>The file holds far more objects than the program writes.</translation>
    </message>
    <message>
        <source>Farklı tablolar: </source>
        <translation>Different tables: </translation>
    </message>
    <message>
        <source>dizin </source>
        <translation>index </translation>
    </message>
    <message>
        <source>Bellekte veritabanı açılamadı.</source>
        <translation>A database in memory could not be opened.</translation>
    </message>
    <message>
        <source>Veritabanı işlemi başlatılamadı.</source>
        <translation>The database operation could not be started.</translation>
    </message>
    <message>
        <source>Veritabanı değişiklikleri kaydedilemedi.</source>
        <translation>The database changes could not be saved.</translation>
    </message>
    <message>
        <source>Yeni varis eklenemiyor: varislere verilen kimlik numaraları en büyük değere (2.147.483.647) ulaştı. &quot;Programı Sıfırla&quot; komutu veritabanını boşaltır ve numaraları yeniden 1&apos;den başlatır.</source>
        <translation>No new heir can be added: the identity numbers given to heirs have reached the largest value (2,147,483,647). The &quot;Reset the Program&quot; command empties the database and starts the numbers again from 1.</translation>
    </message>
</context>
<context>
    <name>StyleFile</name>
    <message>
        <source>Görünüm dosyası okunamadı: %1</source>
        <translation>The appearance file could not be read: %1</translation>
    </message>
    <message>
        <source>Görünüm dosyasına yazılamadı: %1</source>
        <translation>The appearance file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>SuppositionChoicesPanel</name>
    <message>
        <source>Bir çocuk (İmam Ebu Yusuf; fetva)</source>
        <translation>One child (Imam Abū Yūsuf; the fatwa)</translation>
    </message>
    <message>
        <source>İki çocuk</source>
        <translation>Two children</translation>
    </message>
    <message>
        <source>Üç çocuk</source>
        <translation>Three children</translation>
    </message>
    <message>
        <source>Dört çocuk (İmam Ebu Hanife, İbnü&apos;l-Mübarek rivayeti)</source>
        <translation>Four children (Imam Abū Ḥanīfa, as reported by Ibn al-Mubārak)</translation>
    </message>
    <message>
        <source>Cenin için ayrılacak çocuk sayısı</source>
        <translation>Number of children reserved for the unborn child (ḥaml)</translation>
    </message>
    <message>
        <source>İmam Ebu Hanife (fetva)</source>
        <translation>Imam Abū Ḥanīfa (the fatwa)</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf</source>
        <translation>Imam Abū Yūsuf</translation>
    </message>
    <message>
        <source>İmam Muhammed</source>
        <translation>Imam Muḥammad</translation>
    </message>
    <message>
        <source>Hünsanın payında görüş</source>
        <translation>View on the share of the hermaphrodite (khunthā)</translation>
    </message>
    <message>
        <source>&amp;Cenin için ayrılan:</source>
        <translation>Reserved for the &amp;unborn:</translation>
    </message>
    <message>
        <source>&amp;Hünsa için görüş:</source>
        <translation>View on the &amp;hermaphrodite:</translation>
    </message>
</context>
<context>
    <name>SuppositionReport</name>
    <message>
        <source>Şimdi verilecek paylar</source>
        <translation>Shares paid now</translation>
    </message>
    <message>
        <source>Kesin taksim</source>
        <translation>Final division</translation>
    </message>
    <message>
        <source> (doğan)</source>
        <translation> (born)</translation>
    </message>
    <message>
        <source>Ayrılan (sonuç belli olana kadar bekletilir)</source>
        <translation>Reserved (held until the outcome is known)</translation>
    </message>
    <message>
        <source> (cenin)</source>
        <translation> (unborn)</translation>
    </message>
    <message>
        <source>Sonucun getirdiği farklar</source>
        <translation>Differences the outcome brings</translation>
    </message>
    <message>
        <source>HENÜZ BİLİNMEYEN MİRASÇILAR: VARSAYIMLAR</source>
        <translation>HEIRS NOT YET KNOWN: SUPPOSITIONS</translation>
    </message>
</context>
<context>
    <name>SuppositionTexts</name>
    <message>
        <source>cenin erkek ise</source>
        <translation>if the unborn child is a boy</translation>
    </message>
    <message>
        <source>cenin %1 erkek ise</source>
        <translation>if the unborn children are %1 boys</translation>
    </message>
    <message>
        <source>cenin kız ise</source>
        <translation>if the unborn child is a girl</translation>
    </message>
    <message>
        <source>cenin %1 kız ise</source>
        <translation>if the unborn children are %1 girls</translation>
    </message>
    <message>
        <source>cenin bir çocuk ise</source>
        <translation>if the unborn is one child</translation>
    </message>
    <message>
        <source>cenin %1 çocuk ise</source>
        <translation>if the unborn are %1 children</translation>
    </message>
    <message>
        <source>%1 hayatta ise</source>
        <translation>if %1 is alive</translation>
    </message>
    <message>
        <source>%1 ölmüş ise</source>
        <translation>if %1 is dead</translation>
    </message>
    <message>
        <source>%1 erkek sayılırsa</source>
        <translation>if %1 is counted as male</translation>
    </message>
    <message>
        <source>%1 kadın sayılırsa</source>
        <translation>if %1 is counted as female</translation>
    </message>
    <message>
        <source>Taksim</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>%1 her varsayımda %2 alır; bu pay şimdi verilir.</source>
        <translation>%1 takes %2 under every supposition; this share is given now.</translation>
    </message>
    <message>
        <source>%1 hiçbir varsayımda pay almaz.</source>
        <translation>%1 takes no share under any supposition.</translation>
    </message>
    <message>
        <source>%1, %2 mirastan pay almaz; bu yüzden şimdi ona bir şey verilmez, alabileceği pay ayrılır.</source>
        <translation>%1 takes no share %2; so nothing is given now, and the share they may take is held back.</translation>
    </message>
    <message>
        <source>%1: %2 alır; şimdi bunların en azı olan %3 verilir, fazlası ayrılır.</source>
        <translation>%1: takes %2; the least of these, %3, is given now and the rest is held back.</translation>
    </message>
    <message>
        <source>%1 kayıptır: hayatta ise %2 alır, ölmüş ise mirasçı değildir. Payı, dönünceye ya da ölümüne hükmedilinceye kadar ayrılır.</source>
        <translation>%1 is missing (mafqūd): takes %2 if alive, is no heir if dead. The share is held back until they return or are judged dead.</translation>
    </message>
    <message>
        <source>Ayrılan sayıdan çok çocuk doğarsa (ikiz gibi) payı azalabileceğinden %1 kefil göstermelidir.</source>
        <translation>If more children are born than were reserved for (twins, say), the share of %1 may shrink, so they should give a guarantor.</translation>
    </message>
    <message>
        <source>%1 erkek sayılırsa %2, kadın sayılırsa %3 alır; İmam Ebu Hanife&apos;ye göre azı olan %4 verilir ve mesele onun %5 sayılmasıyla taksim edilir.</source>
        <translation>%1 takes %2 if counted as male, %3 if counted as female; by Imam Abū Ḥanīfa the lesser, %4, is given and the case is divided with the hermaphrodite (khunthā) counted as %5.</translation>
    </message>
    <message>
        <source>kadın</source>
        <translation>female</translation>
    </message>
    <message>
        <source>erkek</source>
        <translation>male</translation>
    </message>
    <message>
        <source>Mesele hünsanın %1 sayılmasıyla taksim edildiğinden %2 %3 alır (öteki durumda %4 alırdı).</source>
        <translation>The case being divided with the hermaphrodite (khunthā) counted as %1, %2 takes %3 (in the other case would have taken %4).</translation>
    </message>
    <message>
        <source>İmam Ebu Hanife&apos;ye göre mesele, hünsaların birlikte en az aldığı varsayıma göre taksim edilir: %1.</source>
        <translation>By Imam Abū Ḥanīfa the case is divided by the supposition in which the hermaphrodites (khunthā) together take the least: %1.</translation>
    </message>
    <message>
        <source>%1 göre %2, hünsanın erkek ve kadın sayıldığı taksimlerdeki paylarının ortalamasını alır: (%3) / %4 = %5.</source>
        <translation>According to %1, %2 takes the average of their shares in the divisions with the hermaphrodite counted male and female: (%3) / %4 = %5.</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf&apos;a göre %1 arasında erkek iki, kadın bir, hünsa bir buçuk pay sayılır: onlara düşen %2 bu paylara göre bölünür ve %3 %4 alır.</source>
        <translation>By Imam Abū Yūsuf, among %1 a male counts two parts, a female one and a hermaphrodite one and a half: what falls to them, %2, is divided by these parts and %3 takes %4.</translation>
    </message>
    <message>
        <source>İmam Muhammed&apos;e</source>
        <translation>Imam Muḥammad</translation>
    </message>
    <message>
        <source>İmam Ebu Yusuf&apos;a</source>
        <translation>Imam Abū Yūsuf</translation>
    </message>
    <message>
        <source>Cenin için bir çocuk payı ayrıldı (İmam Ebu Yusuf&apos;un görüşü; fetva bununladır): mesele cenin erkek ve kız sayılarak taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %1, doğumdan sonra cenine ve payı ayrılan mirasçılara verilir.</source>
        <translation>The share of one child was reserved for the unborn (the view of Imam Abū Yūsuf; the fatwa follows it): the case was divided with the unborn as a boy and as a girl, and every heir was given the least they took in these divisions. The reserve, %1, goes after the birth to the child and to the heirs whose share was held back.</translation>
    </message>
    <message>
        <source>Cenin için %1 çocuk payı ayrıldı (eski görüş): mesele cenin bir ve %1 çocuk, erkek ya da kız sayılarak taksim edildi, her mirasçıya bu taksimlerde aldığının azı verildi. Ayrılan %2, doğumdan sonra cenine ve payı ayrılan mirasçılara verilir.</source>
        <translation>The share of %1 children was reserved for the unborn (the earlier view): the case was divided with the unborn as one and as %1 children, boys or girls, and every heir was given the least they took in these divisions. The reserve, %2, goes after the birth to the child and to the heirs whose share was held back.</translation>
    </message>
    <message>
        <source>Kayıp mirasçının payı ve onun yüzünden ötekilerden ayrılan, toplam %1, dönünceye ya da ölümüne hükmedilinceye kadar bekletilir. Dönerse payını alır, kalanı payı ayrılanlara verilir; ölümüne hükmedilirse ayrılan, o bu ölümde hiç yokmuş gibi mirasçılara verilir.</source>
        <translation>The missing heir&apos;s share and what was held back from the others because of them, %1 in all, waits until they return or are judged dead. If they return they take their share and the rest goes to those whose shares were held back; if judged dead, the reserve goes to the heirs as if they had not existed at this death.</translation>
    </message>
    <message>
        <source>Hünsa hakkında İmam Ebu Hanife&apos;nin görüşü uygulandı (fetva bununladır): hünsa, erkek ve kadın sayıldığı iki durumdan azını alır; mesele buna göre şimdi taksim edilir, bir şey ayrılmaz.</source>
        <translation>The view of Imam Abū Ḥanīfa on the hermaphrodite (khunthā) was applied (the fatwa follows it): the hermaphrodite takes the lesser of the two cases, male and female; the case is divided accordingly now and nothing is held back.</translation>
    </message>
    <message>
        <source>Hünsa hakkında İmam Ebu Yusuf&apos;un görüşü uygulandı: asabe olan çocuklar ya da kardeşler arasında erkek iki, kadın bir, hünsa bir buçuk pay sayılır; öteki mirasçılar iki durumdaki paylarının ortalamasını alır.</source>
        <translation>The view of Imam Abū Yūsuf on the hermaphrodite (khunthā) was applied: among children or siblings who are residuaries a male counts two parts, a female one and a hermaphrodite one and a half; the other heirs take the average of their shares in the two cases.</translation>
    </message>
    <message>
        <source>Hünsa hakkında İmam Muhammed&apos;in görüşü uygulandı: her mirasçı, hünsanın erkek ve kadın sayıldığı taksimlerdeki paylarının ortalamasını alır.</source>
        <translation>The view of Imam Muḥammad on the hermaphrodite (khunthā) was applied: every heir takes the average of their shares in the divisions with the hermaphrodite counted male and female.</translation>
    </message>
    <message>
        <source>%1: ana bir kardeşin payı cinsiyetine bağlı olmadığından hünsa olması taksimi değiştirmez.</source>
        <translation>%1: a uterine sibling&apos;s share does not depend on sex, so being a hermaphrodite does not change the division.</translation>
    </message>
    <message>
        <source>Bu durumda mirasçı kalmıyor; tereke beytülmale kalır.</source>
        <translation>In this case no heir remains; the estate goes to the public treasury (bayt al-māl).</translation>
    </message>
    <message>
        <source>Doğum kaydedildi: %1 erkek, %2 kız çocuk. Mesele şimdiki durumuyla taksim edildi.</source>
        <translation>Birth recorded: %1 boys, %2 girls. The case was divided as it now stands.</translation>
    </message>
    <message>
        <source>Çocuk ölü doğdu: mirasçı değildir. Mesele o hiç yokmuş gibi taksim edildi.</source>
        <translation>The child was stillborn: no heir. The case was divided as if it had not existed.</translation>
    </message>
    <message>
        <source>%1 döndü: payını alır.</source>
        <translation>%1 returned: takes their share.</translation>
    </message>
    <message>
        <source>%1 için ölüm kararı verildi: mesele o bu ölümde hiç yokmuş gibi taksim edildi.</source>
        <translation>%1 was judged dead: the case was divided as if they had not existed at this death.</translation>
    </message>
    <message>
        <source>%1 ayrılandan %2 daha alır.</source>
        <translation>%1 takes %2 more from the reserve.</translation>
    </message>
    <message>
        <source>%1 aldığından %2 geri verir.</source>
        <translation>%1 gives back %2 of what they took.</translation>
    </message>
    <message>
        <source>%1 için değişiklik yok.</source>
        <translation>No change for %1.</translation>
    </message>
    <message>
        <source>Doğan çocuk (%1) ayrılandan %2 alır.</source>
        <translation>The child born (%1) takes %2 from the reserve.</translation>
    </message>
    <message>
        <source>Ayrılandan %1 beklemeye devam eder.</source>
        <translation>%1 of the reserve goes on waiting.</translation>
    </message>
    <message>
        <source>Mirasçı kalmadığından ayrılan pay beytülmale kalır.</source>
        <translation>There being no heir left, the reserved share goes to the public treasury (bayt al-māl).</translation>
    </message>
    <message>
        <source>Bilinmeyen mirasçı türü: %1</source>
        <translation>Unknown heir kind: %1</translation>
    </message>
    <message>
        <source>%1 hünsa olarak girilemez: hünsa, bir erkek ve kız türü olan yakınlığın erkek türüyle girilir (örneğin Oğlu, (AB) Erkek Kardeşi).</source>
        <translation>%1 cannot be entered as a hermaphrodite: a hermaphrodite (khunthā) is entered with the male kind of a relation that has a male and a female kind (for example Son, Full brother).</translation>
    </message>
    <message>
        <source>Cenin ancak ölenin çocuğu (16), oğlunun çocuğu (17), ana baba bir kardeşi (10), baba bir kardeşi (12) ya da ana bir kardeşi (8) olarak girilebilir.</source>
        <translation>An unborn child can be entered only as the deceased&apos;s child (16), son&apos;s child (17), full sibling (10), consanguine sibling (12) or uterine sibling (8).</translation>
    </message>
    <message>
        <source>Cenin için ayrılacak çocuk sayısı 1, 2, 3 ya da 4 olabilir.</source>
        <translation>The number of children to reserve for the unborn can be 1, 2, 3 or 4.</translation>
    </message>
    <message>
        <source>Doğum kaydı için önce ceninin girilmesi gerekir.</source>
        <translation>To record a birth, the unborn child must be entered first.</translation>
    </message>
    <message>
        <source>Bir doğumda en çok %1 çocuk kaydedilebilir.</source>
        <translation>At most %1 children can be recorded for one birth.</translation>
    </message>
    <message>
        <source>%1 kayıp değil; dönüşü ya da ölüm kararı kaydedilemez.</source>
        <translation>%1 is not missing; no return or judgement of death can be recorded.</translation>
    </message>
    <message>
        <source>Bir hesapta en çok %1 kayıp mirasçı olabilir.</source>
        <translation>One calculation can have at most %1 missing heirs.</translation>
    </message>
    <message>
        <source>Bir hesapta en çok %1 hünsa mirasçı olabilir.</source>
        <translation>One calculation can have at most %1 hermaphrodite heirs.</translation>
    </message>
    <message>
        <source>Karşılaştırılan iki taksim aynı mirasçılara ait değil.</source>
        <translation>The two divisions compared do not belong to the same heirs.</translation>
    </message>
</context>
<context>
    <name>Suppositions</name>
    <message>
        <source> (hünsa)</source>
        <translation> (hermaphrodite)</translation>
    </message>
    <message>
        <source> (kayıp)</source>
        <translation> (missing)</translation>
    </message>
    <message>
        <source> [%1. sıra]</source>
        <translation> [no. %1]</translation>
    </message>
    <message>
        <source> ya da </source>
        <translation> or </translation>
    </message>
</context>
<context>
    <name>SuppositionsView</name>
    <message>
        <source>Henüz bilinmeyen mirasçılar</source>
        <translation>Heirs not yet known</translation>
    </message>
    <message>
        <source>İşaretlenecek mirasçı</source>
        <translation>Heir to mark</translation>
    </message>
    <message>
        <source>&amp;Mirasçı:</source>
        <translation>&amp;Heir:</translation>
    </message>
    <message>
        <source>&amp;kayıp</source>
        <translation>&amp;missing (mafqūd)</translation>
    </message>
    <message>
        <source>Kayıp</source>
        <translation>Missing (mafqūd)</translation>
    </message>
    <message>
        <source>cinsiyeti &amp;belirsiz (hünsa)</source>
        <translation>of &amp;uncertain sex (hermaphrodite, khunthā)</translation>
    </message>
    <message>
        <source>Cinsiyeti belirsiz (hünsa)</source>
        <translation>Of uncertain sex (hermaphrodite, khunthā)</translation>
    </message>
    <message>
        <source>Ceninin türü</source>
        <translation>Relation of the unborn child (ḥaml)</translation>
    </message>
    <message>
        <source>Çocuğu</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Oğlunun çocuğu</source>
        <translation>Son&apos;s child</translation>
    </message>
    <message>
        <source>Ana baba bir kardeşi</source>
        <translation>Full sibling</translation>
    </message>
    <message>
        <source>Baba bir kardeşi</source>
        <translation>Consanguine sibling</translation>
    </message>
    <message>
        <source>Ana bir kardeşi</source>
        <translation>Uterine sibling</translation>
    </message>
    <message>
        <source>Ana rahminde (&amp;cenin):</source>
        <translation>In the &amp;womb (unborn child, ḥaml):</translation>
    </message>
    <message>
        <source>Cenin &amp;ekle</source>
        <translation>&amp;Add unborn child</translation>
    </message>
    <message>
        <source>Şimdi verilecek paylar ve ayrılan</source>
        <translation>Shares paid now and the reserve</translation>
    </message>
    <message>
        <source>Varis</source>
        <translation>Heir</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Hisse</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Açıklamalar</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>&amp;Varsayımların tabloları</source>
        <translation>&amp;Tables of the suppositions</translation>
    </message>
    <message>
        <source>Varsayımların tablolarını göster</source>
        <translation>Show the tables of the suppositions</translation>
    </message>
    <message>
        <source>So&amp;nucu kaydet...</source>
        <translation>Record the &amp;outcome...</translation>
    </message>
    <message>
        <source>Doğumu, dönüşü ya da ölüm kararını kaydet</source>
        <translation>Record the birth, the return or the ruling of death</translation>
    </message>
    <message>
        <source>Sonucu &amp;kaydet...</source>
        <translation type="vanished">&amp;Record the outcome...</translation>
    </message>
    <message>
        <source>Sonucun getirdiği farklar</source>
        <translation>Differences the outcome brings</translation>
    </message>
    <message>
        <source>Fark (pay)</source>
        <translation>Difference (share)</translation>
    </message>
    <message>
        <source>Fark (hisse)</source>
        <translation>Difference (amount)</translation>
    </message>
    <message>
        <source>Bu taksimde henüz bilinmeyen mirasçı yok.</source>
        <translation>This division has no heirs not yet known.</translation>
    </message>
    <message>
        <source>Geçici taksim: her mirasçıya şimdi en az payı verilir, kalan ayrılır. Sonuç belli olunca kaydediniz.</source>
        <translation>Provisional division: every heir is given their least share now and the rest is held back (mawqūf). Record the outcome once it is known.</translation>
    </message>
    <message>
        <source>Kesin taksim.</source>
        <translation>Final division.</translation>
    </message>
</context>
<context>
    <name>TAdimAdimF</name>
    <message>
        <source>Adım Adım</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>Turu</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tipi</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın.</source>
        <translation>Double-click a line to change it.</translation>
    </message>
    <message>
        <source>Devam &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TAnaF</name>
    <message>
        <source>Aile</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>&amp;Kişi</source>
        <translation>&amp;Person</translation>
    </message>
    <message>
        <source>İçe Ak&amp;tar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Dışa Akta&amp;r</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Varsayımlar</source>
        <translation>Suppositions</translation>
    </message>
    <message>
        <source>Hisse Hesapla - Adım Adım Hesaplama</source>
        <translation>Calculate Shares - Step-by-Step Calculation</translation>
    </message>
    <message>
        <source>Hisse Hesapla - Direkt Hesaplama</source>
        <translation>Calculate Shares - Direct Calculation</translation>
    </message>
    <message>
        <source>Hisse Hesapla</source>
        <translation>Calculate Shares</translation>
    </message>
    <message>
        <source>&amp;Ana Sayfa</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>&amp;Miras Hukuku</source>
        <translation>&amp;Inheritance Law</translation>
    </message>
    <message>
        <source>&amp;Eshab-ı Varzun</source>
        <translation>&amp;Sharers</translation>
    </message>
    <message>
        <source>&amp;Asabe</source>
        <translation>&amp;Residuaries</translation>
    </message>
    <message>
        <source>&amp;Zev&apos;il Erham</source>
        <translation>&amp;Distant Kindred</translation>
    </message>
    <message>
        <source>&amp;Kaynak</source>
        <translation>S&amp;ources</translation>
    </message>
    <message>
        <source>&amp;Lügatçe</source>
        <translation>&amp;Glossary</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Hisse Hesapla</source>
        <translation>Share &amp;Calculation</translation>
    </message>
    <message>
        <source>&amp;Direkt Hesaplama</source>
        <translation>&amp;Direct Calculation</translation>
    </message>
    <message>
        <source>&amp;Adım Adım Hesaplama</source>
        <translation>&amp;Step-by-Step Calculation</translation>
    </message>
    <message>
        <source>A&amp;yarlar</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>&amp;Dil </source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <source>&amp;Programı Sıfırla</source>
        <translation>&amp;Reset the Program</translation>
    </message>
    <message>
        <source>&amp;Son Güncelleme Tarihi</source>
        <translation>Last &amp;Update</translation>
    </message>
    <message>
        <source>Varzun</source>
        <translation>Varzun</translation>
    </message>
    <message>
        <source>İslam Miras Hukuku</source>
        <translation>Islamic Inheritance Law</translation>
    </message>
    <message>
        <source>Eshabül Varzun</source>
        <translation>Sharers</translation>
    </message>
    <message>
        <source>Asabe</source>
        <translation>Residuaries (ʿAṣaba)</translation>
    </message>
    <message>
        <source>Zevi&apos;l Erham</source>
        <translation>Distant Kindred (Dhawū al-arḥām)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Okek</source>
        <translation>LCM</translation>
    </message>
    <message>
        <source>Obeb</source>
        <translation>GCD</translation>
    </message>
    <message>
        <source>Aviye</source>
        <translation>Increase (ʿawl)</translation>
    </message>
    <message>
        <source>Reddiye</source>
        <translation>Return (radd)</translation>
    </message>
    <message>
        <source>Zevil Erham</source>
        <translation>Distant kindred</translation>
    </message>
    <message>
        <source>&amp;Geri Al</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Yinele</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Yeni</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Aç...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Farklı Kaydet...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Son Açılanlar</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>&amp;PDF Olarak Kaydet...</source>
        <translation>Save as &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Çıkış</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Dü&amp;zen</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Adsız dosya</source>
        <translation>Untitled file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; üzerinde kaydedilmemiş değişiklikler var.
Değişiklikler kaydedilsin mi?</source>
        <translation>&quot;%1&quot; has unsaved changes.
Save the changes?</translation>
    </message>
    <message>
        <source>Miras</source>
        <translation>Inheritance</translation>
    </message>
</context>
<context>
    <name>TBilgiF</name>
    <message>
        <source>Bilgiler</source>
        <translation>Particulars</translation>
    </message>
    <message>
        <source>Lütfen, Ölen Kişiye Ait Bilgileri Doldurunuz.</source>
        <translation>Please fill in the particulars of the deceased.</translation>
    </message>
    <message>
        <source>Adı Soyadı :</source>
        <translation>Name and surname:</translation>
    </message>
    <message>
        <source>TC Kimlik No: </source>
        <translation>Turkish identity number: </translation>
    </message>
    <message>
        <source>Anne-Baba Adı :</source>
        <translation>Names of mother and father:</translation>
    </message>
    <message>
        <source>Doğum Tarihi :</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Ölüm Tarihi :</source>
        <translation>Date of death:</translation>
    </message>
    <message>
        <source>Ölüm Saati :</source>
        <translation>Time of death:</translation>
    </message>
    <message>
        <source>Terekenin tamamı : </source>
        <translation>Whole estate: </translation>
    </message>
    <message>
        <source>Teçhiz ve tekfin giderleri : </source>
        <translation>Funeral and shroud costs: </translation>
    </message>
    <message>
        <source>Borçlar : </source>
        <translation>Debts: </translation>
    </message>
    <message>
        <source>Mirasın dağılımında yapmanız gerekenler:</source>
        <translation>What to do in dividing the estate:</translation>
    </message>
    <message>
        <source>1 - Önce murisin (ölen kimsenin) kefenlenme, gömülme masrafları çıkarılır.</source>
        <translation>1 - First the costs of shrouding and burying the deceased are taken out.</translation>
    </message>
    <message>
        <source>Murisin bıraktığı terike bunları karşılamazsa murisin nafakası kimin üzerine vacipse bu masraflar ona ait olur.</source>
        <translation>If the estate the deceased left does not cover them, these costs fall on whoever was bound to maintain the deceased.</translation>
    </message>
    <message>
        <source>2 - BORÇ : Murise ait borç var ise mirastan ödenecek.</source>
        <translation>2 - DEBT: any debt of the deceased is paid from the estate.</translation>
    </message>
    <message>
        <source>3 - VASİYET : Muris bir vasiyette bulunmuşsa, mirastan borçlar düşüldükten sonra kalan</source>
        <translation>3 - BEQUEST: if the deceased made a bequest, it is given to the institution, person or the like it names,</translation>
    </message>
    <message>
        <source>kısmın 3 te 1 ini geçmeyecek şekilde vasiyet ettiği kurum kişi yada vb yerlere verilecek.</source>
        <translation>up to one third of what remains of the estate after the debts.</translation>
    </message>
    <message>
        <source>(Not : Miras dağılımında hazır bulunan yetim, fakir fukarayıda sevindirecek bir pay verilmeli.)</source>
        <translation>(Note: orphans and the poor present at the division should also be gladdened with a portion.)</translation>
    </message>
    <message>
        <source>(Ödenmemiş mehir de murisin borcudur. Vasiyetler, mirasçılar girildikten sonra &quot;Tereke ve Vasiyet&quot; sayfasında yazılır.)</source>
        <translation>(An unpaid dower (mahr) is also a debt of the deceased. Bequests are entered on the &quot;Estate and Bequests&quot; page once the heirs are entered.)</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>TGirisF</name>
    <message>
        <source>Dil Seçimi</source>
        <translation>Choice of Language</translation>
    </message>
</context>
<context>
    <name>THakkindaF</name>
    <message>
        <source>Programımızı internet sitemizden indirebilirsiniz.</source>
        <translation>You can download our program from our website.</translation>
    </message>
    <message>
        <source>Miras bölüşümü dahil programla alakalı görüş</source>
        <translation>For your views and suggestions on the program,</translation>
    </message>
    <message>
        <source>ve önerileriniz için bize ulaşabilirsiniz.</source>
        <translation>the division of estates included, you can reach us.</translation>
    </message>
</context>
<context>
    <name>TOlenF</name>
    <message>
        <source>Adım Adım Seçim</source>
        <translation>Step-by-Step Choice</translation>
    </message>
    <message>
        <source>Lütfen Seçim Yapınız.</source>
        <translation>Please choose.</translation>
    </message>
    <message>
        <source>Ölen Kişi Erkek</source>
        <translation>The deceased is a man</translation>
    </message>
    <message>
        <source>Ölen Kişi Kadın</source>
        <translation>The deceased is a woman</translation>
    </message>
    <message>
        <source>Devam &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSecimF</name>
    <message>
        <source>Seçim</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>Müslüman mı?</source>
        <translation>A Muslim?</translation>
    </message>
    <message>
        <source>Ölüme Sebep mi?</source>
        <translation>Caused the death?</translation>
    </message>
    <message>
        <source>Evlatlık Alındı mı?</source>
        <translation>Adopted in?</translation>
    </message>
    <message>
        <source>Evlatlık Verildi mı?</source>
        <translation>Given away for adoption?</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TSonucF</name>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Sonuç Göster</source>
        <translation>Show Result</translation>
    </message>
    <message>
        <source>Sonuç</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>TeachingExamples</name>
    <message>
        <source>Ölenin çocuğu olmadığı için 1/2 hisse alır.</source>
        <translation>Takes 1/2 because the deceased has no child.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olduğu için 1/4 hisse alır.</source>
        <translation>Takes 1/4 because the deceased has a child.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı için 1/4 hisse alır.</source>
        <translation>Takes 1/4 because the deceased has no child.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olduğu için 1/8 hisse alır.</source>
        <translation>Takes 1/8 because the deceased has a child.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı için ASABE olarak kalanı alır.</source>
        <translation>Takes the rest as a residuary (ʿaṣaba) because the deceased has no child.</translation>
    </message>
    <message>
        <source>Ölenin oğlu olduğu için 1/6 hisse alır.</source>
        <translation>Takes 1/6 because the deceased has a son.</translation>
    </message>
    <message>
        <source>Ölenin oğlu olmayıp kızı olduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.</source>
        <translation>Takes 1/6 because the deceased has a daughter and no son; takes the rest too as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>ASABE olarak kalanı alır.</source>
        <translation>Takes the rest as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>Oğul bulunmadığı ve tek kız olduğu için 1/2 hisse alır.</source>
        <translation>Takes 1/2 because there is no son and she is the only daughter.</translation>
    </message>
    <message>
        <source>Ana bir kardeşler birden fazla olduğu için 1/3&apos;ü eşit paylaşırlar (ana bir kardeşlerde erkek ve kız eşittir); 1/6 hisse alır.</source>
        <translation>The uterine siblings, being more than one, share 1/3 equally (among uterine siblings male and female are equal); takes 1/6.</translation>
    </message>
    <message>
        <source>• Baba</source>
        <translation>• Father</translation>
    </message>
    <message>
        <source>1- Ölenin çocuğu yoksa, ASABE olarak kalanı alır.</source>
        <translation>1- If the deceased has no child, takes the rest as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>2- Ölenin çocuğu varsa, 1/6 hisse alır.</source>
        <translation>2- If the deceased has a child, takes 1/6.</translation>
    </message>
    <message>
        <source>3- Ölenin oğlu yok ve kızı var ise 1/6 + ASABE hisse alır.</source>
        <translation>3- If the deceased has no son but a daughter, takes 1/6 + the residue (ʿaṣaba).</translation>
    </message>
    <message>
        <source>Koca</source>
        <translation>Husband</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Baba</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>Res.</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/6</source>
        <translation>1/6</translation>
    </message>
    <message>
        <source>Oğul</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>1/6 + AS</source>
        <translation>1/6 + Res.</translation>
    </message>
    <message>
        <source>Kız</source>
        <translation>Daughter</translation>
    </message>
    <message>
        <source>• Dede</source>
        <translation>• Grandfather</translation>
    </message>
    <message>
        <source>1- Baba varsa, Dede hisse alamaz.</source>
        <translation>1- If the father is present, the grandfather takes nothing.</translation>
    </message>
    <message>
        <source>2- Baba yoksa ve ölenin hiç çocuğu yoksa ASABE olarak hisse alır.</source>
        <translation>2- If there is no father and the deceased has no child at all, takes as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>3- Baba yoksa ve Oğul  (veya Oğlunun oğlu .....) varsa 1/6 hisse alır.</source>
        <translation>3- If there is no father and there is a son (or a son&apos;s son .....), takes 1/6.</translation>
    </message>
    <message>
        <source>4- Baba yoksa ve Oğlu yok, Kız (veya Oğlun Kızı ...) varsa 1/6 + ASABE hisse alır.</source>
        <translation>4- If there is no father and no son, but a daughter (or a son&apos;s daughter ...), takes 1/6 + the residue (ʿaṣaba).</translation>
    </message>
    <message>
        <source>Dede</source>
        <translation>Grandfather</translation>
    </message>
    <message>
        <source>Mahçup</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Baba bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>Takes nothing because the father is present (excluded, maḥjūb).</translation>
    </message>
    <message>
        <source>Kız kardeşiyle birlikte ASABE olur; erkek olduğu için 2 pay alır.</source>
        <translation>Is a residuary (ʿaṣaba) together with his sister; being male he takes 2 parts.</translation>
    </message>
    <message>
        <source>Erkek kardeşiyle birlikte ASABE olur ve 1 pay alır.</source>
        <translation>Is a residuary (ʿaṣaba) together with her brother and takes 1 part.</translation>
    </message>
    <message>
        <source>Baba olmadığı ve ölenin oğlu bulunduğu için 1/6 hisse alır.</source>
        <translation>Takes 1/6 because there is no father and the deceased has a son.</translation>
    </message>
    <message>
        <source>Baba ve oğul olmayıp ölenin kızı bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.</source>
        <translation>Takes 1/6 because there is neither father nor son and the deceased has a daughter; takes the rest too as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>• Nine (Babanne, Ananne)</source>
        <translation>• Grandmother (father&apos;s mother, mother&apos;s mother)</translation>
    </message>
    <message>
        <source>1- Nine 1 den fazla olursa 1/6 yı aralarında paylaşırlar.</source>
        <translation>1- If there is more than one grandmother, they share the 1/6 among them.</translation>
    </message>
    <message>
        <source>2- Anne varsa, Anane ve Babane hisse alamazlar. Baba varsa Babanne hisse alamaz.</source>
        <translation>2- If the mother is present, neither grandmother inherits. If the father is present, the father&apos;s mother does not inherit.</translation>
    </message>
    <message>
        <source>3- Yakın uzağı düşürür.</source>
        <translation>3- The nearer excludes the farther.</translation>
    </message>
    <message>
        <source>Hanım</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>Ananne</source>
        <translation>Mother&apos;s mother</translation>
    </message>
    <message>
        <source>Anne bulunmadığı için 1/6 hisse alır. Baba, annenin annesini düşürmez.</source>
        <translation>Takes 1/6 because there is no mother. The father does not exclude the mother&apos;s mother.</translation>
    </message>
    <message>
        <source>1/12</source>
        <translation>1/12</translation>
    </message>
    <message>
        <source>Anne bulunmadığı için Babanne ile birlikte 1/6&apos;yı yarı yarıya paylaşır.</source>
        <translation>Shares the 1/6 half and half with the father&apos;s mother because there is no mother.</translation>
    </message>
    <message>
        <source>Babanne</source>
        <translation>Father&apos;s mother</translation>
    </message>
    <message>
        <source>Anne ve baba bulunmadığı için Ananne ile birlikte 1/6&apos;yı yarı yarıya paylaşır.</source>
        <translation>Shares the 1/6 half and half with the mother&apos;s mother because there is neither mother nor father.</translation>
    </message>
    <message>
        <source>(AB) Erkek Kardeş</source>
        <translation>Full brother</translation>
    </message>
    <message>
        <source>Oğul, baba ve dede bulunmadığı için ASABE olarak kalanı alır.</source>
        <translation>Takes the rest as a residuary (ʿaṣaba) because there is no son, father or grandfather.</translation>
    </message>
    <message>
        <source>• Anne</source>
        <translation>• Mother</translation>
    </message>
    <message>
        <source>1- Çocuk ve kardeş yoksa 1/3 hisse alır.</source>
        <translation>1- If there is no child and no siblings, takes 1/3.</translation>
    </message>
    <message>
        <source>2- Çocuklar veya 1 den fazla kardeş varsa 1/6 hisse alır.</source>
        <translation>2- If there are children or more than one sibling, takes 1/6.</translation>
    </message>
    <message>
        <source>3- Eşten Kalanın 1/3 ünü alır.  (Sulusul bakiy: Anne ve Eş varsa,Eşlerin hissesinde sonra kalanın 1/3 ünü alacak)</source>
        <translation>3- Takes 1/3 of what the spouse leaves.  (One third of the remainder, thulth al-bāqī: with the father and a spouse, takes 1/3 of what is left after the spouse&apos;s share)</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>Anne</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Kalanın 1/3&apos;ü</source>
        <translation>1/3 of the rest</translation>
    </message>
    <message>
        <source>• Koca</source>
        <translation>• Husband</translation>
    </message>
    <message>
        <source>1- Ölenin çocuğu yoksa, 1/2 hisse alır.</source>
        <translation>1- If the deceased has no child, takes 1/2.</translation>
    </message>
    <message>
        <source>2- Ölenin çocuğu varsa, 1/4 hisse alır.</source>
        <translation>2- If the deceased has a child, takes 1/4.</translation>
    </message>
    <message>
        <source>(A) Erkek Kardeş</source>
        <translation>Uterine brother</translation>
    </message>
    <message>
        <source>Baba ve kız bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>Takes nothing because the father and a daughter are present (excluded, maḥjūb).</translation>
    </message>
    <message>
        <source>Baba ve oğul bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>Takes nothing because the father and a son are present (excluded, maḥjūb).</translation>
    </message>
    <message>
        <source>• Hanım</source>
        <translation>• Wife</translation>
    </message>
    <message>
        <source>1- Ölenin çocuğu yoksa, 1/4 hisse alır.</source>
        <translation>1- If the deceased has no child, takes 1/4.</translation>
    </message>
    <message>
        <source>2- Ölenin çocuğu varsa, 1/8 hisse alır.</source>
        <translation>2- If the deceased has a child, takes 1/8.</translation>
    </message>
    <message>
        <source>(A) Kız Kardeş</source>
        <translation>Uterine sister</translation>
    </message>
    <message>
        <source>Tek ana bir kardeş olduğu ve onu düşüren (baba, dede, çocuk, torun) bulunmadığı için 1/6 hisse alır.</source>
        <translation>Takes 1/6 because she is the only uterine sibling and nobody who excludes her (father, grandfather, child, grandchild) is present.</translation>
    </message>
    <message>
        <source>1/3</source>
        <translation>1/3</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı ve yalnız bir kardeşi bulunduğu için 1/3 hisse alır.</source>
        <translation>Takes 1/3 because the deceased has no child and only one sibling.</translation>
    </message>
    <message>
        <source>(AB) Amca</source>
        <translation>Full paternal uncle</translation>
    </message>
    <message>
        <source>Ondan daha yakın bir asabe bulunmadığı için ASABE olarak kalanı alır.</source>
        <translation>Takes the rest as a residuary (ʿaṣaba) because there is no nearer residuary.</translation>
    </message>
    <message>
        <source>• Ana bir Kardeşler (Kız ve Erkek)</source>
        <translation>• Uterine siblings (brothers and sisters)</translation>
    </message>
    <message>
        <source>1- Baba, Dede, Oğul, Oğlun Oğlu..., Kız, Oğlun Kızı.. varsa mahçup olur ve hisse alamaz</source>
        <translation>1- If there is a father, a grandfather, a son, a son&apos;s son..., a daughter or a son&apos;s daughter.., they are excluded (maḥjūb) and take nothing</translation>
    </message>
    <message>
        <source>2- Eğer bunlar yoksa ve tek ise 1/6 alır.</source>
        <translation>2- If there are none of these and there is only one, takes 1/6.</translation>
    </message>
    <message>
        <source>3- Eğer birden fazla ise toplam 1/3 hisse alırlar.</source>
        <translation>3- If there are more than one, they together take 1/3.</translation>
    </message>
    <message>
        <source>Ölenin çocuğu olmadığı için 1/4 hisse alır; eşlere reddiye yapılmaz.</source>
        <translation>Takes 1/4 because the deceased has no child; nothing is returned (radd) to the spouses.</translation>
    </message>
    <message>
        <source>1/6 + RED</source>
        <translation>1/6 + Radd</translation>
    </message>
    <message>
        <source>• AnaBaba Bir Kız Kardeş</source>
        <translation>• Full sister</translation>
    </message>
    <message>
        <source>1- 1 tane ise 1/2 hisse alır. (Ancak Mahçup ve ASABE olmayacak.)</source>
        <translation>1- If she is alone, takes 1/2. (Provided she is neither excluded nor a residuary.)</translation>
    </message>
    <message>
        <source>2- 1&apos;den fazla ise toplam 2/3 hisse alırlar. (Ancak Mahçup ve ASABE olmayacak.)</source>
        <translation>2- If they are more than one, they together take 2/3. (Provided they are neither excluded nor residuaries.)</translation>
    </message>
    <message>
        <source>3- Kendi Oğlan kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar.</source>
        <translation>3- With her own brother she is a residuary (ʿaṣaba), the male taking twice the female.</translation>
    </message>
    <message>
        <source>4- Kız veya Oğlun Kızı..... ile ASABE olur.</source>
        <translation>4- With a daughter or a son&apos;s daughter..... she is a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>5- Oğul, Oğlunoğlu...., Baba, Dede varsa mahçup olur ve hisse alamaz.</source>
        <translation>5- If there is a son, a son&apos;s son...., the father or the grandfather, she is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>2 (AB) Kız Kardeş</source>
        <translation>2 full sisters</translation>
    </message>
    <message>
        <source>2/3</source>
        <translation>2/3</translation>
    </message>
    <message>
        <source>Birden fazla oldukları ve onları düşüren ya da asabe yapan bulunmadığı için toplam 2/3 hisse alırlar.</source>
        <translation>Being more than one, with nobody to exclude them or make them residuaries, they together take 2/3.</translation>
    </message>
    <message>
        <source>Oğlun Kızı</source>
        <translation>Son&apos;s daughter</translation>
    </message>
    <message>
        <source>Ölenin tek kızı bulunduğu için, kızların payını 2/3&apos;e tamamlayan 1/6 hisseyi alır.</source>
        <translation>Because the deceased has one daughter, takes the 1/6 that completes the daughters&apos; portion to 2/3.</translation>
    </message>
    <message>
        <source>(AB) Kız Kardeş</source>
        <translation>Full sister</translation>
    </message>
    <message>
        <source>Ölenin kızı ve oğlunun kızı ile birlikte ASABE olur ve kalanı alır.</source>
        <translation>Is a residuary (ʿaṣaba) with the deceased&apos;s daughter and son&apos;s daughter and takes the rest.</translation>
    </message>
    <message>
        <source>(B) Erkek Kardeş</source>
        <translation>Consanguine brother</translation>
    </message>
    <message>
        <source>Kızla birlikte ASABE olan AnaBaba bir kız kardeş, AnaBaba bir erkek kardeş yerine geçtiği için hisse alamaz (mahçup olur).</source>
        <translation>Takes nothing because the full sister, a residuary with the daughter, stands in the full brother&apos;s place (excluded, maḥjūb).</translation>
    </message>
    <message>
        <source>• Baba Bir Kız Kardeş</source>
        <translation>• Consanguine sister</translation>
    </message>
    <message>
        <source>4- Eğer 1 tane AB Kız Kardeş var ise 1/6 hisse alır.</source>
        <translation>4- If there is one full sister, takes 1/6.</translation>
    </message>
    <message>
        <source>5- Eğer 1 den fazla AB kız Kardeş varsa, Eshabül Varzunden hisse alamaz. </source>
        <translation>5- If there is more than one full sister, takes no fixed share (farḍ). </translation>
    </message>
    <message>
        <source>6- Kız veya Oğlun Kızı ile ASABE olur.</source>
        <translation>6- With a daughter or a son&apos;s daughter she is a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>7- Oğul, Oğlun Oğlu...., Baba, Dede ve AB Erkek Kardeş  varsa Mahçup olur ve hisse alamaz.</source>
        <translation>7- If there is a son, a son&apos;s son...., the father, the grandfather or a full brother, she is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>Ölenin kızı ile birlikte ASABE olurlar ve kalanı eşit paylaşırlar.</source>
        <translation>They are residuaries (ʿaṣaba) with the deceased&apos;s daughter and share the rest equally.</translation>
    </message>
    <message>
        <source>(B) Kız Kardeş</source>
        <translation>Consanguine sister</translation>
    </message>
    <message>
        <source>Kızla birlikte ASABE olan AnaBaba bir kız kardeşler bulunduğu için hisse alamaz (mahçup olur).</source>
        <translation>Takes nothing because there are full sisters who are residuaries with the daughter (excluded, maḥjūb).</translation>
    </message>
    <message>
        <source>Birden fazla oldukları için toplam 2/3 hisse alırlar.</source>
        <translation>Being more than one, they together take 2/3.</translation>
    </message>
    <message>
        <source>AnaBaba bir kız kardeşler 2/3&apos;ü aldığı için tek başına hisse alamazdı; erkek kardeşiyle birlikte ASABE olur ve 1 pay alır.</source>
        <translation>The full sisters having taken 2/3, she could take nothing alone; with her brother she is a residuary (ʿaṣaba) and takes 1 part.</translation>
    </message>
    <message>
        <source>• Kız</source>
        <translation>• Daughter</translation>
    </message>
    <message>
        <source>1- Kız, Oğul ile birlikte olursa 2li 1li olarak ASABE den hisse alırlar.</source>
        <translation>1- If the daughter is with a son, they take as residuaries (ʿaṣaba), the male taking twice the female.</translation>
    </message>
    <message>
        <source>2- Oğul yok, Kız 1 tane ise, 1/2 hisse alır.</source>
        <translation>2- If there is no son and only one daughter, she takes 1/2.</translation>
    </message>
    <message>
        <source>3- Oğul yok, Kız 1 den fazla ise, toplam 2/3 hisse alırlar.</source>
        <translation>3- If there is no son and more than one daughter, they together take 2/3.</translation>
    </message>
    <message>
        <source>Kız kardeşleriyle birlikte ASABE olur; erkek olduğu için 2 pay alır.</source>
        <translation>Is a residuary (ʿaṣaba) together with his sisters; being male he takes 2 parts.</translation>
    </message>
    <message>
        <source>3 Kız</source>
        <translation>3 daughters</translation>
    </message>
    <message>
        <source>Erkek kardeşleriyle birlikte ASABE olurlar; her biri 1 pay alır.</source>
        <translation>They are residuaries (ʿaṣaba) together with their brothers; each takes 1 part.</translation>
    </message>
    <message>
        <source>2 Oğul</source>
        <translation>2 sons</translation>
    </message>
    <message>
        <source>Kız kardeşleriyle birlikte ASABE olurlar; erkek oldukları için her biri 2 pay alır.</source>
        <translation>They are residuaries (ʿaṣaba) together with their sisters; being male each takes 2 parts.</translation>
    </message>
    <message>
        <source>2 Kız</source>
        <translation>2 daughters</translation>
    </message>
    <message>
        <source>• Oğlun Kızı</source>
        <translation>• Son&apos;s daughter</translation>
    </message>
    <message>
        <source>1- 1 tane ise 1/2 hisse alır. (Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)</source>
        <translation>1- If she is alone, takes 1/2. (Provided she is neither excluded nor a residuary, and the deceased has no daughter)</translation>
    </message>
    <message>
        <source>2- 1&apos;den fazla ise toplam 2/3 hisse alırlar. ( Mahçup ve ASABE olmayacak ve Ölenin Kızıda olmayacak)</source>
        <translation>2- If they are more than one, they together take 2/3. ( Provided they are neither excluded nor residuaries, and the deceased has no daughter)</translation>
    </message>
    <message>
        <source>3- Oğlunun Oğlu ile beraber ASABE olurlar.</source>
        <translation>3- With the son&apos;s son they are residuaries (ʿaṣaba).</translation>
    </message>
    <message>
        <source>4- Oğul var ise Mahçup olur ve hisse alamaz.</source>
        <translation>4- If there is a son, she is excluded (maḥjūb) and takes nothing.</translation>
    </message>
    <message>
        <source>5- Ölenin 1 tane kızı varsa kız 1/2 hisse , Oğlun kızıda 1/6 alır. (Tüm Kızların toplam hissesi 2/3 ü geçemez.)</source>
        <translation>5- If the deceased has one daughter, the daughter takes 1/2 and the son&apos;s daughter 1/6. (All daughters together cannot exceed 2/3.)</translation>
    </message>
    <message>
        <source>6- Kızlar 1 den fazlaysa 2/3 ü alır. Oğlun kızına pay verilmez. Ancak Oğlun Oğlu var sa birlikte ASABE olabilirler.</source>
        <translation>6- If the daughters are more than one, they take 2/3 and the son&apos;s daughter gets no share. But if there is a son&apos;s son, they can be residuaries together.</translation>
    </message>
    <message>
        <source>Ölenin torunu (oğlunun çocuğu) olduğu için 1/8 hisse alır.</source>
        <translation>Takes 1/8 because the deceased has a grandchild (a son&apos;s child).</translation>
    </message>
    <message>
        <source>Ölenin oğlu ve kızı bulunmadığı, kendisi de tek olduğu için 1/2 hisse alır.</source>
        <translation>Takes 1/2 because the deceased has neither son nor daughter and she is the only one.</translation>
    </message>
    <message>
        <source>Ölenin erkek torunu olmayıp kız torunu bulunduğu için 1/6 hisse alır; kalanı da ASABE olarak alır.</source>
        <translation>Takes 1/6 because the deceased has a granddaughter and no grandson; takes the rest too as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>%1 durumu vardır.</source>
        <translation>There are %1 cases.</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>Radd</translation>
    </message>
    <message>
        <source>Pay toplamı %1 Aviye yapılır.</source>
        <translation>The shares total %1: increase (ʿawl) is applied.</translation>
    </message>
    <message>
        <source>%1-%2=%3 Reddiye Kalan</source>
        <translation>%1-%2=%3 left for return (radd)</translation>
    </message>
    <message>
        <source>%1-%2=%3 Asabeye Kalan</source>
        <translation>%1-%2=%3 left for the residuaries (ʿaṣaba)</translation>
    </message>
    <message>
        <source>İlk önce hisseler dağıtılır.</source>
        <translation>First the fixed shares are given out.</translation>
    </message>
    <message>
        <source>Paydaların en küçük ortak katı (OKEK) = %1</source>
        <translation>Least common multiple of the denominators = %1</translation>
    </message>
    <message>
        <source>Eshabül Varzun toplamı: %1 = %2</source>
        <translation>Total of the sharers (aṣḥāb al-furūḍ): %1 = %2</translation>
    </message>
    <message>
        <source>%1 %2 pay</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hisselerin toplamı (%1), paydayı (%2) aştığı için payda %1 olarak alınır (Avliye). Böylece her mirasçının hissesi, payı oranında azalır.</source>
        <translation>The shares total (%1) exceeds the denominator (%2), so %1 is taken as the denominator (increase, ʿawl). Each heir&apos;s share thus shrinks in proportion.</translation>
    </message>
    <message>
        <source>Hisseler paydayı tam doldurur; kalan yoktur.</source>
        <translation>The shares fill the denominator exactly; nothing is left.</translation>
    </message>
    <message>
        <source>Asabeye kalan: %1 - %2 = %3</source>
        <translation>Left for the residuaries: %1 - %2 = %3</translation>
    </message>
    <message>
        <source>Reddiye kalan: %1 - %2 = %3</source>
        <translation>Left for return: %1 - %2 = %3</translation>
    </message>
    <message>
        <source>Asabe olmadığı için kalan, eşler dışındaki hisse sahiplerine hisseleri oranında geri verilir (Reddiye).</source>
        <translation>There being no residuary (ʿaṣaba), the rest goes back to the sharers other than the spouses in proportion to their shares (return, radd).</translation>
    </message>
    <message>
        <source> Eşlere reddiye yapılmaz.</source>
        <translation> Nothing is returned to the spouses.</translation>
    </message>
    <message>
        <source>Kalan %1 hisse; %2 olmak üzere toplam %3 paya tam bölünemez. Bu yüzden payda ve bütün hisseler %4 ile çarpılır: %5 x %4 = %6</source>
        <translation>The remaining shares (%1) cannot be divided evenly into %3 parts (%2). So the denominator and all shares are multiplied by %4: %5 x %4 = %6</translation>
    </message>
    <message>
        <source>Kalan: %1 x %2 = %3, bir pay: %3 / %4 = %5</source>
        <translation>Rest: %1 x %2 = %3, one part: %3 / %4 = %5</translation>
    </message>
    <message>
        <source>Kalan %1 hisse; %2 olmak üzere toplam %3 paya bölünür. Bir pay: %1 / %3 = %4</source>
        <translation>The remaining shares (%1) are divided into %3 parts (%2). One part: %1 / %3 = %4</translation>
    </message>
    <message>
        <source>Kalan %1 hisseyi ASABE olarak %2 alır.</source>
        <translation>Remaining shares: %1; %2 takes them as a residuary (ʿaṣaba).</translation>
    </message>
    <message>
        <source>Kalan %1 hisseyi Reddiye olarak %2 alır.</source>
        <translation>Remaining shares: %1; %2 takes them by return (radd).</translation>
    </message>
    <message>
        <source>Sonuç (payda %1):</source>
        <translation>Result (denominator %1):</translation>
    </message>
    <message>
        <source>%1: hisse alamaz (Mahçup)</source>
        <translation>%1: takes nothing (excluded)</translation>
    </message>
    <message>
        <source> (her biri %1)</source>
        <translation> (each %1)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TeachingPages</name>
    <message>
        <source>Git</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>İletişim: %1   Tel: %2   E-posta: %3</source>
        <translation>Contact: %1   Tel: %2   E-mail: %3</translation>
    </message>
    <message>
        <source>İndirme adresi: %1</source>
        <translation>Download address: %1</translation>
    </message>
</context>
<context>
    <name>TeachingWindow</name>
    <message>
        <source>ESHABÜL VARZUN</source>
        <translation>SHARERS (AṢḤĀB AL-FURŪḌ)</translation>
    </message>
    <message>
        <source>Örnek %1 :</source>
        <translation>Example %1:</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>EF</source>
        <translation>SH</translation>
    </message>
    <message>
        <source>Çözüm</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Örnek %1 Çözüm</source>
        <translation>Example %1 Solution</translation>
    </message>
    <message>
        <source>Video İzle</source>
        <translation>Watch Video</translation>
    </message>
</context>
<context>
    <name>TextBlock</name>
    <message>
        <source>&amp;Kopyala</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>TurkishNumber</name>
    <message>
        <source>Pay oranı hesaplanamadı.</source>
        <translation>The share could not be calculated.</translation>
    </message>
    <message>
        <source>Payda: %1</source>
        <translation>Denominator: %1</translation>
    </message>
    <message>
        <source>Paylaşılacak terekenin değeri bir sayı değil: &quot;%1&quot;</source>
        <translation>The value of the estate to divide is not a number: &quot;%1&quot;</translation>
    </message>
</context>
</TS>
