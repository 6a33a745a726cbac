#include "AwlAndRadd.h"

#include "Calculation.h"
#include "CalculationTexts.h"
#include "case/IUserPrompt.h"
#include "storage/Td.h"

using namespace Qt::StringLiterals;

void AwlAndRadd::REDDIYE()
{
    c.Obeb = 0;
    qint64 pay = 0;
    qint64 birim = 0;
    // The unit of the return: the greatest common divisor of the non-spouse fixed shares.
    c.OBEB_Reddiye();
    DbQuery &t = c.db().islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Tipi<>4 and Turu=1 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    if (c.Obeb == 0)
        c.Obeb = 1;
    for (t.first(); !t.eof(); t.next())
        pay += t.asInt(u"Hisse_EF"_s) / c.Obeb;
    t.close();
    c.red = Calculation::product(c.red, pay);
    if (pay <= 0) {
        // Only spouses hold fixed shares: the remainder goes to the distant kindred.
        c.ze = c.asa;
        return;
    }
    birim = c.red / pay; // the remainder as it stood before the multiplication
    const qint64 raised = Calculation::product(c.Okek, pay);
    // Hisse_Red is written from Hisse_EF before the next statement multiplies it.
    c.exec(u"UPDATE Hisse SET Hisse_Red=(Hisse_EF/"_s + QString::number(c.Obeb) + u")*"_s + QString::number(birim) +
           u" WHERE Tipi<>4 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    c.exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + QString::number(pay) + u", Payda=Payda*"_s +
           QString::number(pay));
    c.Okek = raised;
}

void AwlAndRadd::Hicariye()
{
    if (!c.prompt().askYesNo(CalculationTexts::hicariyeCaption(), CalculationTexts::hicariyeQuestion()))
        return;
    const qint64 AK = c.countTipi(8);
    const qint64 EKAB = c.countMuris(10);
    const qint64 KKAB = c.countMuris(11);

    DbQuery &t = c.db().islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE MurisID=10 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    qint64 sum = 0;
    for (t.first(); !t.eof(); t.next())
        sum += t.asInt(u"Hisse_AS"_s);
    t.close();
    if (sum != 0)
        return; // the full brothers already hold a residuary share

    t.setSql(u"SELECT * FROM Hisse WHERE Tipi=8 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    qint64 third = 0;
    for (t.first(); !t.eof(); t.next())
        third += t.asInt(u"Hisse_EF"_s);
    t.close();
    if (third <= 0)
        return;

    // Every uterine and full sibling, male or female, is one head.
    const qint64 h = AK + EKAB + KKAB;
    c.Sayi = h;
    qint64 u = 0;
    if (third % h == 0) {
        u = third / h;
    } else {
        const qint64 raised = Calculation::product(c.Okek, h);
        c.exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + QString::number(h) + u", Payda=Payda*"_s +
               QString::number(h));
        c.Okek = raised;
        u = third; // the third is now worth third*h units: third for each head
    }
    c.exec(u"UPDATE Hisse SET Hisse_EF=0, Hisse_AS="_s + QString::number(u) + u", PAYDA="_s + QString::number(c.Okek) +
           u" WHERE Tipi=8 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    c.exec(u"UPDATE Hisse SET Hisse_EF=0, Hisse_AS="_s + QString::number(u) + u", PAYDA="_s + QString::number(c.Okek) +
           u" WHERE Tipi=10 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    c.Edit2 = u"2"_s;
}

void AwlAndRadd::Avliye()
{
    DbQuery &t = c.db().islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.open();
    qint64 toplam = 0;
    qint64 paydam = 0;
    for (t.first(); !t.eof(); t.next()) {
        toplam += t.asInt(u"Hisse_TP"_s);
        if (t.asInt(u"Payda"_s) > 0)
            paydam = t.asInt(u"Payda"_s); // every share row carries the same denominator
    }
    t.close();
    if (toplam > paydam) {
        // Every row, also those without a share; the driver clears those again.
        c.exec(u"UPDATE Hisse SET Payda="_s + QString::number(Calculation::fitting(toplam)));
        c.Edit2 = u"1"_s;
        c.Edit3 = QString::number(paydam);
        c.Edit4 = QString::number(toplam);
    }
}
