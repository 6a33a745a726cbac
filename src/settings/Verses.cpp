#include "Verses.h"

using namespace Qt::StringLiterals;

namespace Verses {

QString forLanguage(int code)
{
    switch (code) {
    case 0:
        return u"Those are limits set by Allah. Whoever obeys Allah and His Messenger, He will admit him to gardens "
               u"beneath which rivers flow, abiding eternally therein; and that is the great attainment.\r"
               u"And whoever disobeys Allah and His Messenger and transgresses His limits, He will put him into the Fire "
               u"to abide eternally therein, and he will have a humiliating punishment."_s;
    case 2:
        // An-Nisa 13 and 14 letter for letter in the Uthmani script of the Noble Qur'an Encyclopedia
        // (quranenc.com), as the npm package quran-json 3.1.2 carries it in dist/quran.json (chapter 4,
        // verses 13-14; licence CC BY-SA 4.0). Copied from that file, never typed: keep it so.
        return u"تِلۡكَ حُدُودُ ٱللَّهِۚ وَمَن يُطِعِ ٱللَّهَ وَرَسُولَهُۥ يُدۡخِلۡهُ جَنَّـٰتٖ "
               u"تَجۡرِي مِن تَحۡتِهَا ٱلۡأَنۡهَٰرُ خَٰلِدِينَ فِيهَاۚ وَذَٰلِكَ ٱلۡفَوۡزُ ٱلۡعَظِيمُ\r"
               u"وَمَن يَعۡصِ ٱللَّهَ وَرَسُولَهُۥ وَيَتَعَدَّ حُدُودَهُۥ يُدۡخِلۡهُ نَارًا خَٰلِدٗا فِيهَا وَلَهُۥ عَذَابٞ مُّهِينٞ"_s;
    default:
        return u"İşte bu (hükümler) Allah'ın koyduğu sınırlarıdır. Kim Allah'a ve Resûlüne itaat ederse,\r"
               u"Allah onu, içinden ırmaklar akan, içinde ebedî kalacakları cennetlere koyar. İşte bu büyük başarıdır.\r"
               u"Kim de Allah'a ve Resûlüne karşı gelir ve O'nun sınırlarını aşarsa,\r"
               u"Allah onu, içinde ebedî kalacağı ateşe koyar.\r"
               u"Onun için alçaltıcı bir azap vardır.\r"
               u"(Nisa 13-14)"_s;
    }
}

} // namespace Verses
