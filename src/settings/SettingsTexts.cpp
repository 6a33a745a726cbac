#include "SettingsTexts.h"

#include "ProgramVersion.h"
#include "teaching/ReferenceTexts.h"

using namespace Qt::StringLiterals;

namespace SettingsTexts {

QStringList chooserTitles()
{
    return {u"İSLAM MİRAS HUKUKU"_s, u"Islamic inheritance law"_s, u"قانون الميراث الإسلامي"_s};
}

std::optional<ChooserTexts> chooser(const QString &code)
{
    if (code.isEmpty() || code == u"0"_s)
        return ChooserTexts{u"Please, Select your language:"_s, u"English"_s, u"Turkish"_s, u"Arabic"_s, u"Next"_s,
                            u"Cancel"_s, 0};
    if (code == u"1"_s)
        return ChooserTexts{u"Lütfen, Dilinizi seçiniz:"_s, u"İngilizce"_s, u"Türkçe"_s, u"Arapça"_s, u"İleri"_s,
                            u"İptal"_s, 1};
    if (code == u"2"_s)
        return ChooserTexts{u"من فضلك، اختيار لغتك."_s, u"الإنجليزية"_s, u"التركية"_s, u"العربية"_s, u"التالي"_s,
                            u"إلغاء"_s, 2};
    return std::nullopt;
}

const QList<Caption> &turkishCaptions()
{
    using T = CaptionTarget;
    static const QList<Caption> table = {
        // Main window and its three menus.
        {u"AnaF"_s, {}, T::WindowTitle, mainWindowCaption()},
        {u"AnaF"_s, u"AnaSayfa1"_s, T::Text, u"Ana Sayfa"_s},
        {u"AnaF"_s, u"MirasHukuku1"_s, T::Text, u"Miras Hukuku"_s},
        {u"AnaF"_s, u"EshablVarzun1"_s, T::Text, u"Eshab-ı Varzun"_s},
        {u"AnaF"_s, u"ASABE1"_s, T::Text, u"Asabe"_s},
        {u"AnaF"_s, u"ZevilErham1"_s, T::Text, u"Zevi'l Erham"_s},
        {u"AnaF"_s, u"Kaynak1"_s, T::Text, u"Kaynak"_s},
        {u"AnaF"_s, u"Lgate1"_s, T::Text, u"Lügatçe"_s},
        {u"AnaF"_s, u"Hakknda1"_s, T::Text, u"Hakkında"_s},
        {u"AnaF"_s, u"Ayarlar1"_s, T::Text, u"Ayarlar"_s},
        {u"AnaF"_s, u"DilDeitir1"_s, T::Text, u"Dil"_s},
        {u"AnaF"_s, u"Grnm1"_s, T::Text, u"Görünüm"_s},
        {u"AnaF"_s, u"ProgramSfrla1"_s, T::Text, u"Programı Sıfırla"_s},
        {u"AnaF"_s, u"SonGncellemeTarihi1"_s, T::Text, u"Son Güncelleme Tarihi"_s},
        {u"AnaF"_s, u"HisseHesapla1"_s, T::Text, u"Hisse Hesaplama"_s},
        {u"AnaF"_s, u"DirektHesaplama1"_s, T::Text, u"Direkt Hesaplama"_s},
        {u"AnaF"_s, u"AdmAdm1"_s, T::Text, u"Adım Adım Hesaplama"_s},
        // About window.
        {u"HakkindaF"_s, {}, T::WindowTitle, u"Hakkımızda"_s},
        {u"HakkindaF"_s, u"Label1"_s, T::Text, aboutVersionLine()},
        {u"HakkindaF"_s, u"Label2"_s, T::Text, u""_s},
        {u"HakkindaF"_s, u"Label3"_s, T::Text, u""_s},
        {u"HakkindaF"_s, u"Label4"_s, T::Text, u"Programımızı internet sitemizden indirebilirsiniz."_s},
        {u"HakkindaF"_s, u"Label5"_s, T::Text, u"Miras bölüşümü dahil programla alakalı görüş"_s},
        {u"HakkindaF"_s, u"Label6"_s, T::Text, u"ve önerileriniz için bize ulaşabilirsiniz."_s},
        // Sources page.
        {u"AnaF"_s, u"sourcesIntro"_s, T::Text,
         u"- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır."_s},
        {u"AnaF"_s, u"teacherTitle2"_s, T::Text, u"Müdür Vekili"_s},
        {u"AnaF"_s, u"lessonPrompt"_s, T::Text, u"İzlemek istediğiniz ders için aşağıdan seçim yapınız."_s},
        {u"AnaF"_s, u"Label5"_s, T::Text, ReferenceTexts::institution()},
        // Calculation tab.
        {u"AnaF"_s, u"Label1"_s, T::Text, u"Terekenin tamamı :"_s},
        {u"AnaF"_s, u"Button3"_s, T::Text, u"Adım Adım Seç"_s},
        {u"AnaF"_s, u"Label2"_s, T::Text, u"Ölenin, hayatta olan yakınlarını çift tıklayınız."_s},
        {u"AnaF"_s, u"Label3"_s, T::Text, u"Ölenin, hayatta olan yakınlarını çift tıklayınız."_s},
        {u"AnaF"_s, u"TabSheet7"_s, T::TabText, u"Eshabül Varzun - Asabe"_s},
        {u"AnaF"_s, u"TabSheet8"_s, T::TabText, u"Zevi'l Erham"_s},
        {u"AnaF"_s, u"RadioButton1"_s, T::Text, u"İmam Muhammed"_s},
        {u"AnaF"_s, u"RadioButton2"_s, T::Text, u"İmam Ebu Yusuf"_s},
        // Tabs of the main tab control.
        {u"AnaF"_s, u"TabSheet4"_s, T::TabText, u"Asabe"_s},
        {u"AnaF"_s, u"TabSheet3"_s, T::TabText, u"Eshabül Varzun"_s},
        {u"AnaF"_s, u"TabSheet6"_s, T::TabText, u"Hisse Hesapla"_s},
        {u"AnaF"_s, u"TabSheet2"_s, T::TabText, u"İslam Miras Hukuku"_s},
        {u"AnaF"_s, u"TabSheet9"_s, T::TabText, u"Kaynak"_s},
        {u"AnaF"_s, u"TabSheet5"_s, T::TabText, u"Zevi'l Erham"_s},
        // Step window.
        {u"AdimAdimF"_s, {}, T::WindowTitle, u"Adım Adım"_s},
        {u"AdimAdimF"_s, u"Label6"_s, T::Text, u"Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın."_s},
        {u"AdimAdimF"_s, u"Button1"_s, T::Text, u"Devam >"_s},
        // Selection window.
        {u"SecimF"_s, {}, T::WindowTitle, u"Seçim"_s},
        {u"SecimF"_s, u"Label2"_s, T::Text, u"Müslüman mı?"_s},
        {u"SecimF"_s, u"Label5"_s, T::Text, u"Ölüme Sebep mi?"_s},
        {u"SecimF"_s, u"Label3"_s, T::Text, u"Evlatlık Alındı mı?"_s},
        {u"SecimF"_s, u"Label4"_s, T::Text, u"Evlatlık Verildi mı?"_s},
        {u"SecimF"_s, u"Button1"_s, T::Text, u"Devam"_s},
        // Sex-of-the-deceased window.
        {u"OlenF"_s, {}, T::WindowTitle, u"Adım Adım Seçim"_s},
        {u"OlenF"_s, u"Label1"_s, T::Text, u"Lütfen Seçim Yapınız."_s},
        {u"OlenF"_s, u"RadioButton1"_s, T::Text, u"Ölen Kişi Erkek"_s},
        {u"OlenF"_s, u"RadioButton2"_s, T::Text, u"Ölen Kişi Kadın"_s},
        {u"OlenF"_s, u"Button1"_s, T::Text, u"Devam >"_s},
        {u"OlenF"_s, u"Button2"_s, T::Text, u"Vazgeç"_s},
    };
    return table;
}

QString updateNote()
{
    return u"09.08.2016 - Salı\r- Adım Adım kısmına Erkek Kardeş Oğulları hatası giderildi."_s;
}

QString mainWindowCaption(const QString &version)
{
    // Two blanks before "Programı", as the caption has always read.
    return u"İSLAM MİRAS HUKUKU - VARZUN  Programı ver "_s + version;
}

QString aboutVersionLine(const QString &version)
{
    return u"VARZUN PROGRAMI Ver "_s + version;
}

QString mainWindowCaption()
{
    return mainWindowCaption(QString::fromLatin1(ProgramVersion::text));
}

QString aboutVersionLine()
{
    return aboutVersionLine(QString::fromLatin1(ProgramVersion::text));
}

} // namespace SettingsTexts
