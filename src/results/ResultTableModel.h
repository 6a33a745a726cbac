#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// One line of a result table: its cells, and what it stands for (the heir row and the person; 0 for
// the total line and lines that stand for nobody).
struct ResultTableLine
{
    QStringList cells;
    qint64 rowId = 0;
    int person = 0;
    bool total = false;
    friend bool operator==(const ResultTableLine &, const ResultTableLine &) = default;
};

// A result table as the views, the report and the command line read it: named columns, one line per
// heir or person and the total line, each with the heir row and the person behind it. Every change
// of the table resets the model, which is the one signal its readers follow.
class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role
    {
        RowIdRole = Qt::UserRole + 1, // qint64: the heir row's identifier, 0 for none
        PersonRole,                   // int: the person's number in the case, 0 for none
        TotalLineRole                 // bool: the total line
    };

    explicit ResultTableModel(QObject *parent = nullptr);

    // A new table; the model resets only when it differs from the one it holds.
    void setTable(const QStringList &headers, const QList<ResultTableLine> &lines,
                  const QList<bool> &numericColumns = {});
    void clear() { setTable({}, {}); }

    const QStringList &headers() const { return m_headers; }
    const QList<ResultTableLine> &lines() const { return m_lines; }
    // The line standing for this heir row, or -1.
    int lineOfRow(qint64 rowId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QList<ResultTableLine> m_lines;
    QList<bool> m_numeric;
};
