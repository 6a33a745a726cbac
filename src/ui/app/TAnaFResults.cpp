// The main window's result commands: the explanation of the selected line, the result window
// and the Rapor copy. The texts come from the core; the window only passes them on.

#include "TAnaF.h"

#include "case/CaseSession.h"
#include "ui/results/TSonucF.h"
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
        updateDeathCommands();
    });
    setAfterListRebuilt([this] { StringGrid1Click(); });
    connect(SonuGster1, &QAction::triggered, this, &TAnaF::SonuGster1Click);
    connect(SonuGsterAklamal1, &QAction::triggered, this, &TAnaF::SonuGsterAklamal1Click);
    connect(Yazdr1, &QAction::triggered, this, &TAnaF::Yazdr1Click);
}

void TAnaF::StringGrid1Click()
{
    // The combined table's memo holds its stages instead.
    if (shownDivision() < 0)
        return;
    const qint64 id = selectedHeirId();
    runAction([&] {
        if (const auto lines = m_session.explain(workingDivision(), id))
            Memo5->setPlainText(lines->join(u'\n'));
    });
}

void TAnaF::showReport(ResultReport::Kind kind)
{
    if (!runAction([&] { dialog(SonucF)->setReport(kind, m_session.report(kind)); }))
        return;
    // The explained report leaves the list on its last heir line, with that heir's explanation.
    if (kind == ResultReport::Kind::WithExplanations && StringGrid1->rowCount() > 1) {
        StringGrid1->setCurrentCell(StringGrid1->rowCount() - 2, 2);
        StringGrid1Click();
    }
    SonucF->exec();
}

void TAnaF::SonuGster1Click()
{
    showReport(ResultReport::Kind::Summary);
}

void TAnaF::SonuGsterAklamal1Click()
{
    showReport(ResultReport::Kind::WithExplanations);
}

void TAnaF::Yazdr1Click()
{
    runAction([&] { m_session.fillRapor(); });
}
