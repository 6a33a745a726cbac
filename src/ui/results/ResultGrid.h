#pragma once

#include <QPointer>
#include <QTableWidget>

class ResultTableModel;

// A result list on screen: a grid that shows one of the session's result models and fills itself
// again whenever that model resets. Each line keeps the heir row and the person it stands for, so
// a command on the selected line never reads an identifier back from a cell's text.
class ResultGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit ResultGrid(const QString &objectName, const QString &accessibleName, QWidget *parent = nullptr);

    // Shows this model from now on (nullptr: an empty grid); the selected line is kept by its place.
    // Following the model it already shows changes nothing.
    void follow(ResultTableModel *model);
    // The heir row and the person of a line; 0 for none, the total line or a line out of range.
    qint64 rowIdAt(int line) const;
    int personAt(int line) const;
    qint64 currentRowId() const { return rowIdAt(currentRow()); }
    int currentPerson() const { return personAt(currentRow()); }

signals:
    // The grid holds the model's table anew.
    void refilled();

private:
    void refill();

    QPointer<ResultTableModel> m_model;
    QMetaObject::Connection m_reset;
    bool m_following = false;
};
