/*
 * Turns a computed case result into text and into the Rapor table. lines() puts the deceased's
 * particulars between rules of stars and adds the settlement summary when deductions were made. It
 * then appends heirBlocks(), which gives each heir a name line, a ratio, percent and money line,
 * an optional explanation and a dashed rule, and ends with the list notes. Explanations come only
 * through the Explain callback, so these functions choose no language themselves. fillRapor()
 * copies the table form of the same result, taken from ResultList::table, into Rapor record by
 * record inside one transaction.
 */
#include "ResultReport.h"

#include "ResultList.h"
#include "settlement/SettlementTexts.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ResultReport {

QStringList lines(const Explain &explain, const CaseResult &result, const Particulars &particulars, Kind kind)
{
    const QString stars(44, u'*');
    QStringList out;
    out << stars;
    // A tab after each label: the window and the printout line the colons up in one column.
    const auto particular = [](const QString &label, const QString &value) -> QString {
        return label + u"\t: "_s + value;
    };
    out << particular(QCoreApplication::translate("ResultReport", "Adı Soyadı"), particulars.AdiSoyadi);
    out << particular(QCoreApplication::translate("ResultReport", "TC Kimlik No"), particulars.TCno);
    out << particular(QCoreApplication::translate("ResultReport", "Anne-Baba Adı"), particulars.AnneBabaAdi);
    out << particular(QCoreApplication::translate("ResultReport", "Doğum Tarihi"), particulars.DogumTarihi);
    out << particular(QCoreApplication::translate("ResultReport", "Ölüm Tarihi"), particulars.OlumTarihi);
    out << particular(QCoreApplication::translate("ResultReport", "Ölüm Saati"), particulars.OlumSaati);
    out << QString() << stars << QString();
    // What came out of the estate before the division.
    if (result.settlementInput.hasDeductions())
        out << SettlementTexts::summary(result.settlementInput, result.settlement) << QString();
    out << heirBlocks(explain, result, kind);
    return out;
}

QStringList heirBlocks(const Explain &explain, const CaseResult &result, Kind kind)
{
    QStringList out;
    for (const ResultRow &row : result.rows) {
        out << u"* "_s + row.name;
        // %1/%2 are the heir's total share over the common denominator, formatted by
        // ResultList::numberCell; the percent and the money already arrive as text in the row.
        out << QCoreApplication::translate("ResultReport", "    (Oran :%1/%2)  (Yüzde :%3)   (Hisse :%4)")
                   .arg(ResultList::numberCell(row.total()), ResultList::numberCell(row.denominator), row.percent,
                        row.money);
        if (kind == Kind::WithExplanations) {
            // When the callback returns nothing, the block goes straight from the share line to
            // its dashed rule.
            if (const auto explanation = explain(row.id))
                out << *explanation;
        }
        out << QString(124, u'-');
    }
    out << result.listNotes;
    return out;
}

void fillRapor(Td &db, const CaseResult &result)
{
    const ResultTable table = ResultList::table(result);
    // One copy at a time: a failure half-way keeps the previous copy.
    TransactionGuard guard(db);
    db.Q.setSql(u"DELETE FROM Rapor"_s);
    db.Q.execSql();
    DbQuery &r = db.RaporT;
    r.close();
    r.setSql(u"SELECT * FROM Rapor"_s);
    r.open();
    static const QStringList shareColumns{u"EF"_s, u"AS"_s,    u"RED"_s,   u"ZE"_s,
                                          u"TH"_s, u"PAYDA"_s, u"YUZDE"_s, u"HISSE"_s};
    // The table's last line is the total line, so the separator follows the line before it. With
    // three heirs and a total (four lines), lastHeir is 2 and Rapor gets heir, heir, heir,
    // separator, total. A table of one line or none gives -1 and no separator.
    const qsizetype lastHeir = table.lines.size() - 2;
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        const QStringList &cells = table.lines[i];
        r.append();
        // Cells 2 and 3 hold the heir's ID and name, and cells 4 to 11 fill the eight share
        // columns in shareColumns' order; QStringList::value gives an empty string for any cell a
        // short line lacks.
        r.setValue(u"ID"_s, cells.value(2));
        r.setValue(u"Adi"_s, cells.value(3));
        for (int c = 0; c < shareColumns.size(); ++c)
            r.setValue(shareColumns[c], cells.value(4 + c));
        r.post();
        if (i == lastHeir) {
            const QStringList separator{u"=="_s, u"=="_s,   u"=="_s,       u"=="_s,
                                        u"=="_s, u"===="_s, u"========"_s, u"========="_s};
            r.append();
            r.setValue(u"ID"_s, u"=="_s);
            r.setValue(u"Adi"_s, u"========="_s);
            for (int c = 0; c < shareColumns.size(); ++c)
                r.setValue(shareColumns[c], separator[c]);
            r.post();
        }
    }
    r.close();
    // This is reached only after every record, separator included, has been posted.
    guard.commit();
}

} // namespace ResultReport
