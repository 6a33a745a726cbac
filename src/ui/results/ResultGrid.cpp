/*
 * Copies a ResultTableModel into a QTableWidget cell by cell, with each cell's text, alignment,
 * row-id role and person role. The copy is redone on every modelReset of the followed model.
 * follow swaps the single reset connection and refills at once. refill rebuilds the whole grid and
 * puts the current line back by position. rowIdAt and personAt read the two roles back from column
 * 0.
 */
#include "ResultGrid.h"

#include "results/ResultTableModel.h"

#include <QHeaderView>

ResultGrid::ResultGrid(const QString &objectName, const QString &accessibleName, QWidget *parent) : QTableWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    // The grid is read-only with one whole line selected at a time, and Tab leaves the grid rather
    // than moving between cells.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    setTabKeyNavigation(false);
}

void ResultGrid::follow(ResultTableModel *model)
{
    // The same model: every change of its table reaches the grid through its reset.
    if (model == m_model && m_following)
        return;
    m_following = true;
    // The old connection is dropped first, so only the newly followed model's resets reach refill.
    disconnect(m_reset);
    m_model = model;
    if (model)
        m_reset = connect(model, &QAbstractItemModel::modelReset, this, &ResultGrid::refill);
    refill();
}

void ResultGrid::refill()
{
    // The position is taken before clear() empties the grid. A missing current column (-1) becomes
    // column 0.
    const int keepRow = currentRow();
    const int keepColumn = qMax(0, currentColumn());
    clear();
    setRowCount(0);
    setColumnCount(0);
    if (m_model) {
        const ResultTableModel &model = *m_model;
        setColumnCount(model.columnCount());
        setHorizontalHeaderLabels(model.headers());
        setRowCount(model.rowCount());
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex at = model.index(r, c);
                auto *item = new QTableWidgetItem(model.data(at).toString());
                item->setTextAlignment(model.data(at, Qt::TextAlignmentRole).value<Qt::Alignment>());
                item->setData(ResultTableModel::RowIdRole, model.data(at, ResultTableModel::RowIdRole));
                item->setData(ResultTableModel::PersonRole, model.data(at, ResultTableModel::PersonRole));
                setItem(r, c, item);
            }
        }
    }
    if (rowCount() > 0 && keepRow >= 0)
        setCurrentCell(qBound(0, keepRow, rowCount() - 1), keepColumn);
    emit refilled();
}

qint64 ResultGrid::rowIdAt(int line) const
{
    // Both lookups read column 0, where the roles are stored. A line past the last row gets no
    // item from QTableWidget::item, so the result is 0.
    const QTableWidgetItem *cell = line >= 0 && columnCount() > 0 ? item(line, 0) : nullptr;
    return cell ? cell->data(ResultTableModel::RowIdRole).toLongLong() : 0;
}

int ResultGrid::personAt(int line) const
{
    const QTableWidgetItem *cell = line >= 0 && columnCount() > 0 ? item(line, 0) : nullptr;
    return cell ? cell->data(ResultTableModel::PersonRole).toInt() : 0;
}
