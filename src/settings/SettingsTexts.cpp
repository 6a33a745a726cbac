/*
 * Supplies the fixed texts of the settings menu and the window captions. The caption table holds
 * Turkish source texts marked for extraction. captions copies that table and swaps each text for
 * its translation in the current language; it composes the version lines and the institution's
 * name afresh instead of looking them up. The chooser texts and title lines are written out in
 * each language and never pass through translation.
 */
#include "SettingsTexts.h"

#include "ProgramVersion.h"
#include "teaching/ReferenceTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace SettingsTexts {

namespace {

// The composed captions, translated whole with the version as %1.
const char *const mainCaption = QT_TRANSLATE_NOOP("SettingsTexts", "İSLAM MİRAS HUKUKU - VARZUN  Programı ver %1");
// Both version templates keep %1 in their source text, so the translation catalogue holds them
// with the placeholder and the version is filled in only after translating.
const char *const aboutLine = QT_TRANSLATE_NOOP("SettingsTexts", "VARZUN PROGRAMI Ver %1");
// Registered for translation under the ReferenceTexts context, so captions does not look it up as
// a SettingsTexts text but asks ReferenceTexts::institution.
const char *const institutionName = QT_TRANSLATE_NOOP("ReferenceTexts", "Varzun Miras Hukuku Eğitim Çalışması");

// Decodes the build's version text as Latin-1; the same text feeds both version lines.
QString programVersion()
{
    return QString::fromLatin1(ProgramVersion::text);
}

} // namespace

// Not translated: each title is already in its own language, so the list is the same whatever
// language is current.
QStringList chooserTitles()
{
    return {u"İSLAM MİRAS HUKUKU"_s, u"Islamic inheritance law"_s, u"قانون الميراث الإسلامي"_s};
}

std::optional<ChooserTexts> chooser(const QString &code)
{
    // An empty code counts as English, the same as "0". Codes are compared as exact texts, so " 1"
    // or "01" fall through to no value.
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
    // Built once, on the first call. Each text is the Turkish source itself, because
    // QT_TRANSLATE_NOOP only marks a string for extraction and leaves it unchanged; the two
    // version lines are stored with the version already filled in. Control names such as Label1
    // recur in several windows, so a caption is found by window and control together, and window
    // titles leave the control empty.
    static const QList<Caption> table = {
        // Main window and its three menus.
        {u"AnaF"_s, {}, T::WindowTitle, QString::fromUtf8(mainCaption).arg(programVersion())},
        {u"AnaF"_s, u"AnaSayfa1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ana Sayfa")},
        {u"AnaF"_s, u"MirasHukuku1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Miras Hukuku")},
        {u"AnaF"_s, u"EshablVarzun1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Eshab-ı Varzun")},
        {u"AnaF"_s, u"ASABE1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Asabe")},
        {u"AnaF"_s, u"ZevilErham1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Zevi'l Erham")},
        {u"AnaF"_s, u"Kaynak1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Kaynak")},
        {u"AnaF"_s, u"Lgate1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Lügatçe")},
        {u"AnaF"_s, u"Hakknda1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Hakkında")},
        {u"AnaF"_s, u"Ayarlar1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ayarlar")},
        {u"AnaF"_s, u"DilDeitir1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Dil")},
        {u"AnaF"_s, u"Grnm1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Görünüm")},
        {u"AnaF"_s, u"ProgramSfrla1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Programı Sıfırla")},
        {u"AnaF"_s, u"SonGncellemeTarihi1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Son Güncelleme Tarihi")},
        {u"AnaF"_s, u"HisseHesapla1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Hisse Hesaplama")},
        {u"AnaF"_s, u"DirektHesaplama1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Direkt Hesaplama")},
        {u"AnaF"_s, u"AdmAdm1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Adım Adım Hesaplama")},
        // About window.
        {u"HakkindaF"_s, {}, T::WindowTitle, QT_TRANSLATE_NOOP("SettingsTexts", "Hakkımızda")},
        {u"HakkindaF"_s, u"Label1"_s, T::Text, QString::fromUtf8(aboutLine).arg(programVersion())},
        {u"HakkindaF"_s, u"Label2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "")},
        {u"HakkindaF"_s, u"Label3"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "")},
        {u"HakkindaF"_s, u"Label4"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Programımızı internet sitemizden indirebilirsiniz.")},
        {u"HakkindaF"_s, u"Label5"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Miras bölüşümü dahil programla alakalı görüş")},
        {u"HakkindaF"_s, u"Label6"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "ve önerileriniz için bize ulaşabilirsiniz.")},
        // Sources page.
        {u"AnaF"_s, u"sourcesIntro"_s, T::Text,
         QT_TRANSLATE_NOOP("SettingsTexts",
                           "- Programımız değerli hocamalarımızın bilgilerinden faydalanılarak hazırlanmıştır.")},
        {u"AnaF"_s, u"teacherTitle2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Müdür Vekili")},
        {u"AnaF"_s, u"lessonPrompt"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "İzlemek istediğiniz ders için aşağıdan seçim yapınız.")},
        {u"AnaF"_s, u"Label5"_s, T::Text, QString::fromUtf8(institutionName)},
        // Calculation tab.
        {u"AnaF"_s, u"Label1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Terekenin tamamı :")},
        {u"AnaF"_s, u"Button3"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Adım Adım Seç")},
        {u"AnaF"_s, u"Label2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ölenin, hayatta olan yakınlarını çift tıklayınız.")},
        {u"AnaF"_s, u"Label3"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ölenin, hayatta olan yakınlarını çift tıklayınız.")},
        {u"AnaF"_s, u"TabSheet7"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Eshabül Varzun - Asabe")},
        {u"AnaF"_s, u"TabSheet8"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Zevi'l Erham")},
        {u"AnaF"_s, u"RadioButton1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "İmam Muhammed")},
        {u"AnaF"_s, u"RadioButton2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "İmam Ebu Yusuf")},
        // Tabs of the main tab control.
        {u"AnaF"_s, u"TabSheet4"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Asabe")},
        {u"AnaF"_s, u"TabSheet3"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Eshabül Varzun")},
        {u"AnaF"_s, u"TabSheet6"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Hisse Hesapla")},
        {u"AnaF"_s, u"TabSheet2"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "İslam Miras Hukuku")},
        {u"AnaF"_s, u"TabSheet9"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Kaynak")},
        {u"AnaF"_s, u"TabSheet5"_s, T::TabText, QT_TRANSLATE_NOOP("SettingsTexts", "Zevi'l Erham")},
        // Step window.
        {u"AdimAdimF"_s, {}, T::WindowTitle, QT_TRANSLATE_NOOP("SettingsTexts", "Adım Adım")},
        {u"AdimAdimF"_s, u"Label6"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın.")},
        {u"AdimAdimF"_s, u"Button1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Devam >")},
        // Selection window.
        {u"SecimF"_s, {}, T::WindowTitle, QT_TRANSLATE_NOOP("SettingsTexts", "Seçim")},
        {u"SecimF"_s, u"Label2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Müslüman mı?")},
        {u"SecimF"_s, u"Label5"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ölüme Sebep mi?")},
        {u"SecimF"_s, u"Label3"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Evlatlık Alındı mı?")},
        {u"SecimF"_s, u"Label4"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Evlatlık Verildi mı?")},
        {u"SecimF"_s, u"Button1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Devam")},
        // Sex-of-the-deceased window.
        {u"OlenF"_s, {}, T::WindowTitle, QT_TRANSLATE_NOOP("SettingsTexts", "Adım Adım Seçim")},
        {u"OlenF"_s, u"Label1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Lütfen Seçim Yapınız.")},
        {u"OlenF"_s, u"RadioButton1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ölen Kişi Erkek")},
        {u"OlenF"_s, u"RadioButton2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Ölen Kişi Kadın")},
        {u"OlenF"_s, u"Button1"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Devam >")},
        {u"OlenF"_s, u"Button2"_s, T::Text, QT_TRANSLATE_NOOP("SettingsTexts", "Vazgeç")},
    };
    // Returned by reference to the static table, so a caller that changes texts must copy it
    // first, as captions does.
    return table;
}

QList<Caption> captions()
{
    // A copy, so translating never alters the Turkish table that turkishCaptions keeps handing
    // out.
    QList<Caption> out = turkishCaptions();
    // The version lines must be rebuilt because the table holds them with the version already
    // substituted, and such a text is no source text the catalogue knows. The main title is
    // matched by window and target, and the about line by window and control, so AnaF's own Label1
    // and HakkindaF's Label5 still go through translate. The text is turned back into UTF-8
    // because translate takes its source as a C string.
    for (Caption &c : out) {
        // The version lines and the institution's name are composed; every other text is a source text.
        if (c.window == u"AnaF"_s && c.target == CaptionTarget::WindowTitle)
            c.text = mainWindowCaption();
        else if (c.window == u"HakkindaF"_s && c.control == u"Label1"_s)
            c.text = aboutVersionLine();
        else if (c.window == u"AnaF"_s && c.control == u"Label5"_s)
            c.text = ReferenceTexts::institution();
        else
            c.text = QCoreApplication::translate("SettingsTexts", c.text.toUtf8().constData());
    }
    return out;
}

// The whole two-line text, carriage return included, is a single source text, so a translation
// must supply both lines at once.
QString updateNote()
{
    return QCoreApplication::translate("SettingsTexts",
                                       "09.08.2016 - Salı\r- Adım Adım kısmına Erkek Kardeş Oğulları hatası giderildi.");
}

// The template is translated first and the version filled in after, so with version "2.0" the
// Turkish result ends in "Programı ver 2.0".
QString mainWindowCaption(const QString &version)
{
    // Two blanks before "Programı", as the caption has always read.
    return QCoreApplication::translate("SettingsTexts", mainCaption).arg(version);
}

// Same order as the main caption: the template is translated, then the version replaces %1, so
// "2.0" gives "VARZUN PROGRAMI Ver 2.0" in Turkish.
QString aboutVersionLine(const QString &version)
{
    return QCoreApplication::translate("SettingsTexts", aboutLine).arg(version);
}

// Fills in the build's own version text; captions uses this for the main window's title.
QString mainWindowCaption()
{
    return mainWindowCaption(programVersion());
}

// Fills in the build's own version text; captions uses this for the about window's Label1.
QString aboutVersionLine()
{
    return aboutVersionLine(programVersion());
}

} // namespace SettingsTexts
