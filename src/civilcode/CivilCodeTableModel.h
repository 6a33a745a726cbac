#pragma once

#include "CivilCodeComparison.h"

#include <QAbstractTableModel>

class CaseSession;

// The Hanafi / Civil Code comparison of the open case as a table: the comparison's columns, one line
// per person (and the state), then the total line; each line with its person and the Code's
// explanation. It follows the session: every change of the case computes the comparison again and
// resets the model.
class CivilCodeTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role
    {
        PersonRole = Qt::UserRole + 1, // int: the person's number, 0 for the state and the total line
        ExplanationRole,               // QString: how the Code gives his share
        TotalLineRole,                 // bool
        StateRole                      // bool: the state's line
    };

    explicit CivilCodeTableModel(CaseSession &session, QObject *parent = nullptr);

    const CivilCodeComparison::Comparison &comparison() const { return m_comparison; }
    // Computes the comparison from the session as it stands.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CaseSession &m_session;
    CivilCodeComparison::Comparison m_comparison;
    QList<QStringList> m_cells; // the rows', then the total line's when there are rows
};
