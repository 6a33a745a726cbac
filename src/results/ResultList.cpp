#include "ResultList.h"

#include "TurkishNumber.h"
#include "calc/Calculation.h"
#include "case/HeirCatalogue.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"

using namespace Qt::StringLiterals;

namespace {

QString numberOrDash(qint64 v)
{
    return v < 1 ? u"-"_s : QString::number(v);
}

QString mark(qint64 v)
{
    return v != 0 ? u"√"_s : u"×"_s;
}

} // namespace

ResultTable ListeAl_Turkce(Calculation &calc, const QString &estateDigits, bool withAnswerColumns)
{
    calc.ef = calc.asa = calc.red = calc.ze = 0;

    ResultTable table;
    table.headers = {QString(), QString(), u"NO"_s, u"VARİS TİPİ"_s, u"EF"_s, u"AS"_s, u"RD"_s, u"ZE"_s,
                     u"TH"_s, u"PAYDA"_s, u"YÜZDE %"_s, u"HİSSE"_s};
    table.widths = {1, 1, 30, 160, 30, 30, 30, 30, 30, 46, 55, 80};
    if (withAnswerColumns) {
        table.headers << u"MÜS"_s << u"ÖS"_s << u"EA"_s << u"EV"_s;
        table.widths << 30 << 30 << 30 << 30;
    }
    const qsizetype columns = table.headers.size();

    DbQuery &t = calc.db().HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse ORDER BY Tipi, MurisID, ID"_s);
    t.open();
    int k = 0;
    for (t.first(); !t.eof(); t.next()) {
        const HisseRow r = HisseRow::read(t);
        const HeirKind *kind = HeirCatalogue::find(r.MurisID);
        QStringList line;
        line << QString::number(r.ID) << QString::number(r.MurisID) << QString::number(++k)
             << (kind ? kind->resultName : QString());
        for (qint64 v : {r.Hisse_EF, r.Hisse_AS, r.Hisse_Red, r.Hisse_ZE, r.Hisse_TP, r.Payda})
            line << numberOrDash(v);
        if (r.Payda < 1) {
            line << u"-"_s << u"-"_s;
        } else {
            line << TurkishNumber::percent(r.Hisse_TP, r.Payda)
                 << TurkishNumber::money(r.Hisse_TP, r.Payda, estateDigits);
        }
        if (withAnswerColumns)
            line << mark(r.Musluman) << mark(r.OlumSebep) << mark(r.EvAl) << mark(r.EvVer);
        table.lines << line;
        calc.ef += r.Hisse_EF;
        calc.asa += r.Hisse_AS;
        calc.red += r.Hisse_Red;
        calc.ze += r.Hisse_ZE;
    }
    t.close();

    QStringList total(columns);
    total[3] = u"TOPLAM"_s;
    total[4] = calc.ef == 0 ? u"-"_s : QString::number(calc.ef);
    total[5] = calc.asa == 0 ? u"-"_s : QString::number(calc.asa);
    total[6] = calc.red == 0 ? u"-"_s : QString::number(calc.red);
    total[7] = calc.ze == 0 ? u"-"_s : QString::number(calc.ze);
    const qint64 sum = calc.ef + calc.asa + calc.red + calc.ze;
    total[8] = sum == 0 ? u"-"_s : QString::number(sum);
    table.lines << total;
    return table;
}
