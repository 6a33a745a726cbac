/*
 * Sizes a table's columns to their contents and gives the name column the width left over in the
 * viewport. When that leftover is narrower than the names, word wrap is turned on, but the column
 * never goes below its longest word. fit installs one Refit event filter on the grid's viewport
 * and finds it again by object name, so each later viewport resize reruns fitNow with the column
 * and mode most recently passed to fit. In KeepWhole mode the grid also raises its minimum width
 * so that every column fits at its natural width.
 */
#include "GridColumns.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace GridColumns {

namespace {

void fitNow(QTableWidget *grid, int nameColumn, Names names)
{
    // Every column first takes the width of its texts and header. The name column's natural width
    // is read back from this below, and the other visible columns' sum is the room the name column
    // has to leave.
    grid->resizeColumnsToContents();
    int others = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (c != nameColumn && !grid->isColumnHidden(c))
            others += grid->columnWidth(c);
    }
    // A name cell keeps a margin either side of its text and gives one pixel to the grid line.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    const QFontMetrics metrics(grid->font());
    int longestWord = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (const QTableWidgetItem *item = grid->item(r, nameColumn)) {
            // Words are split at spaces, and the widest word plus its margin becomes the lowest
            // width the name column takes, so wrapping never breaks inside a word.
            for (const QString &word : item->text().split(u' ', Qt::SkipEmptyParts))
                longestWord = qMax(longestWord, metrics.horizontalAdvance(word) + margin);
        }
    }
    const int natural = grid->columnWidth(nameColumn);
    if (names == Names::KeepWhole) {
        const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
        // The frame counts on both sides, and the scroll bar's extent is reserved even when the
        // bar is not shown.
        grid->setMinimumWidth(others + natural + 2 * grid->frameWidth() + scrollBar);
    }
    const int room = grid->viewport()->width() - others;
    grid->setWordWrap(room < natural);
    // Example: viewport 500, others 300, natural 260, longest word 90 gives room 200, so wrap is
    // on and the width is max(200, min(260, 90)) = 200. With room 50 the width is 90 and the row
    // runs past the view. With room 400, wrap is off and the column stretches to 400.
    grid->setColumnWidth(nameColumn, qMax(room, qMin(natural, longestWord)));
    // Row heights are recomputed after the name width is final, so wrapped names get their extra
    // lines.
    grid->resizeRowsToContents();
}

// Fits the list again when its view is resized (the window, or a scroll bar coming or going).
class Refit : public QObject
{
public:
    explicit Refit(QTableWidget *grid) : QObject(grid), m_grid(grid) {}
    void set(int nameColumn, Names names)
    {
        m_nameColumn = nameColumn;
        m_names = names;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // fitNow changes widths and the minimum width, which can resize the viewport again (a
        // scroll bar coming or going). m_busy drops that nested Resize instead of recursing.
        if (event->type() == QEvent::Resize && !m_busy) {
            m_busy = true;
            fitNow(m_grid, m_nameColumn, m_names);
            m_busy = false;
        }
        // The event still reaches the viewport, which handles its own resize as usual.
        return false;
    }

private:
    QTableWidget *m_grid;
    int m_nameColumn = 0;
    Names m_names = Names::Wrap;
    bool m_busy = false;
};

} // namespace

void fit(QTableWidget *grid, int nameColumn, Names names)
{
    // A repeat call for the same grid reuses its filter rather than installing another one.
    auto *refit = grid->findChild<Refit *>(u"columnRefit"_s, Qt::FindDirectChildrenOnly);
    if (!refit) {
        refit = new Refit(grid);
        refit->setObjectName(u"columnRefit"_s);
        grid->viewport()->installEventFilter(refit);
    }
    // The new column and mode are stored before fitting, so later resizes follow this call.
    refit->set(nameColumn, names);
    fitNow(grid, nameColumn, names);
}

} // namespace GridColumns
