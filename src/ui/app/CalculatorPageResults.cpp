// The calculator page's result commands: the explanation of the selected line, the result window
// and the Rapor copy. The texts come from the core; the page only passes them on.

#include "CalculatorPage.h"
#include "results/FamilyChart.h"

#include "MainDialogs.h"
#include "case/CaseSession.h"
#include "storage/VarzunError.h"
#include "ui/results/ResultGrid.h"
#include "ui/results/TSonucF.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

void CalculatorPage::StringGrid1Click()
{
    // The combined table's memo holds its stages instead.
    if (shownDivision() < 0)
        return;
    const qint64 id = StringGrid1->currentRowId();
    runAction([&] {
        if (const auto lines = m_session.explain(workingDivision(), id))
            Memo5->setPlainText(lines->join(u'\n'));
    });
}

void CalculatorPage::showReport(ResultReport::Kind kind)
{
    TSonucF *window = m_dialogs.sonuc();
    if (!runAction([&] {
            window->setReport(kind, m_session.report(kind, m_reportComparison));
            window->setFamilyChart(FamilyChart::of(m_session.state(), m_session.outcome()));
        }))
        return;
    // The explained report leaves the list on its last heir line, with that heir's explanation.
    if (kind == ResultReport::Kind::WithExplanations && StringGrid1->rowCount() > 1) {
        StringGrid1->setCurrentCell(StringGrid1->rowCount() - 2, 2);
        StringGrid1Click();
    }
    window->exec();
}

void CalculatorPage::SonuGster1Click()
{
    showReport(ResultReport::Kind::Summary);
}

void CalculatorPage::SonuGsterAklamal1Click()
{
    showReport(ResultReport::Kind::WithExplanations);
}

void CalculatorPage::Yazdr1Click()
{
    runAction([&] { m_session.fillRapor(); });
}
