/*
 * Shows the comparison of each heir's shares from CivilCodeComparison as a flat, read-only Qt
 * table for the open case. Each change of the session rebuilds the whole comparison against
 * today's date, turns every row into display texts and appends one total line when there is any
 * row. Display text comes from those cached cells, while the custom roles read the comparison
 * rows, so the total line answers 0, an empty text or false.
 */
#include "CivilCodeTableModel.h"

#include "case/CaseSession.h"

#include <QDate>

CivilCodeTableModel::CivilCodeTableModel(CaseSession &session, QObject *parent)
    : QAbstractTableModel(parent), m_session(session)
{
    // Connecting before the first refresh keeps the table in step with every later change of the
    // session.
    connect(&m_session, &CaseSession::changed, this, &CivilCodeTableModel::refresh);
    refresh();
}

void CivilCodeTableModel::refresh()
{
    // The date is read at each refresh, so the comparison is made as of the day of the last
    // change, not of construction.
    const QDate day = QDate::currentDate();
    // A full reset is used because the number of rows can change arbitrarily between two
    // comparisons.
    beginResetModel();
    m_comparison = CivilCodeComparison::compare(m_session.state(), m_session.outcome(),
                                                GenealogyDate::fromDay(day.year(), day.month(), day.day()));
    m_cells.clear();
    for (const CivilCodeComparison::Row &r : std::as_const(m_comparison.rows))
        m_cells << CivilCodeComparison::cells(r);
    // An empty comparison gives an empty table, with no total line.
    if (!m_comparison.rows.isEmpty())
        m_cells << CivilCodeComparison::totalCells(m_comparison);
    endResetModel();
}

int CivilCodeTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: no valid index has children.
    return parent.isValid() ? 0 : int(m_cells.size());
}

int CivilCodeTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(CivilCodeComparison::ColumnCount);
}

QVariant CivilCodeTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cells.size() || index.column() >= CivilCodeComparison::ColumnCount)
        return {};
    // m_cells holds one entry per row plus at most the total line, so any index past the rows is
    // that line.
    const bool total = index.row() >= m_comparison.rows.size();
    const CivilCodeComparison::Row *row = total ? nullptr : &m_comparison.rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_cells[index.row()].value(index.column());
    case Qt::TextAlignmentRole:
        if (index.column() >= CivilCodeComparison::HanafiColumn || index.column() == CivilCodeComparison::PersonColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case PersonRole:
        return row ? row->person : 0;
    case ExplanationRole:
        return row ? row->explanation : QString();
    case TotalLineRole:
        return total;
    case StateRole:
        return row && row->isState();
    default:
        return {};
    }
}

QVariant CivilCodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= CivilCodeComparison::ColumnCount)
        return {};
    return CivilCodeComparison::headers().value(section);
}
