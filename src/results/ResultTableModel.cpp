/*
 * Holds a result table as copies of its headers, its lines and per-column numeric flags, and
 * serves them to views. setTable() replaces all three at once with one model reset. data() gives
 * each cell's text and alignment and, through the custom roles, the line's heir row, person and
 * total mark. lineOfRow() maps an heir row back to its line.
 */
#include "ResultTableModel.h"

ResultTableModel::ResultTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void ResultTableModel::setTable(const QStringList &headers, const QList<ResultTableLine> &lines,
                                const QList<bool> &numericColumns)
{
    // Equal content sends no reset, so views showing an unchanged table are left untouched.
    if (headers == m_headers && lines == m_lines && numericColumns == m_numeric)
        return;
    beginResetModel();
    m_headers = headers;
    m_lines = lines;
    m_numeric = numericColumns;
    endResetModel();
}

int ResultTableModel::lineOfRow(qint64 rowId) const
{
    // Row id 0 marks the total line and lines standing for nobody, so it never identifies a line;
    // without this check the first such line would be returned.
    if (rowId == 0)
        return -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].rowId == rowId)
            return int(i);
    }
    return -1;
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size() || index.column() >= m_headers.size())
        return {};
    const ResultTableLine &line = m_lines[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // A line with fewer cells than there are headers shows its missing cells as empty.
        return index.column() < line.cells.size() ? line.cells[index.column()] : QString();
    case Qt::TextAlignmentRole:
        // m_numeric defaults to empty and may be shorter than the headers; any column past its end
        // aligns left.
        if (index.column() < m_numeric.size() && m_numeric[index.column()])
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case RowIdRole:
        return line.rowId;
    case PersonRole:
        return line.person;
    case TotalLineRole:
        return line.total;
    default:
        return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return {};
    return m_headers[section];
}
