// The main window's result commands: the explanation of the selected line, the result window
// and the Rapor copy. The texts come from the core; the window only passes them on.

#include "TAnaF.h"

#include "calc/Calculation.h"
#include "results/ExplanationGenerator.h"
#include "results/ResultList.h"
#include "results/ResultReport.h"
#include "results/TBilgiF.h"
#include "results/TSonucF.h"
#include "storage/VarzunError.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

void TAnaF::connectResults()
{
    // A click, or the keyboard moving to another line, explains the line; every rebuild of the
    // list explains the line it keeps selected.
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TAnaF::StringGrid1Click);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow)
            StringGrid1Click();
    });
    setAfterListRebuilt([this] { StringGrid1Click(); });
    connect(SonuGster1, &QAction::triggered, this, &TAnaF::SonuGster1Click);
    connect(SonuGsterAklamal1, &QAction::triggered, this, &TAnaF::SonuGsterAklamal1Click);
    connect(Yazdr1, &QAction::triggered, this, &TAnaF::Yazdr1Click);
}

void TAnaF::StringGrid1Click()
{
    const int row = StringGrid1->currentRow();
    const QTableWidgetItem *key = row >= 0 ? StringGrid1->item(row, 0) : nullptr;
    const qint64 id = key ? key->text().toLongLong() : 0;
    runAction([&] {
        // Only Turkish explains; another language leaves the memo as it was.
        if (const auto lines = AciklamaTurkce(*m_calc, id, Edit6->text()))
            Memo5->setPlainText(lines->join(u'\n'));
    });
}

ResultTable TAnaF::gridTable() const
{
    ResultTable table;
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
        const QTableWidgetItem *h = StringGrid1->horizontalHeaderItem(c);
        table.headers << (h ? h->text() : QString());
        table.widths << StringGrid1->columnWidth(c);
    }
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            const QTableWidgetItem *item = StringGrid1->item(r, c);
            cells << (item ? item->text() : QString());
        }
        table.lines << cells;
    }
    return table;
}

void TAnaF::showReport(int tag)
{
    dialog(SonucF)->Tag = tag;
    const TBilgiF *form = dialog(BilgiF);
    const Particulars particulars{form->AdiSoyadi->text(),   form->TCno->text(),       form->AnneBabaAdi->text(),
                                  form->DogumTarihi->text(), form->OlumTarihi->text(), form->OlumSaati->text()};
    bool built = false;
    runAction([&] {
        SonucF->setReport(
            ResultReport::lines(*m_calc, gridTable(), particulars, ResultReport::Kind(tag), Edit6->text()));
        built = true;
    });
    if (!built)
        return;
    // The explained report leaves the list on its last heir line, with that heir's explanation.
    if (tag == int(ResultReport::Kind::WithExplanations) && StringGrid1->rowCount() > 1) {
        StringGrid1->setCurrentCell(StringGrid1->rowCount() - 2, 2);
        StringGrid1Click();
    }
    SonucF->exec();
}

void TAnaF::SonuGster1Click()
{
    showReport(int(ResultReport::Kind::Summary));
}

void TAnaF::SonuGsterAklamal1Click()
{
    showReport(int(ResultReport::Kind::WithExplanations));
}

void TAnaF::Yazdr1Click()
{
    runAction([&] { ResultReport::fillRapor(m_db, gridTable()); });
}
