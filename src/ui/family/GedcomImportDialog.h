#pragma once

#include "family/Family.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Chooses the deceased among the persons of a genealogy file: a list of names with their birth and
// death dates in Turkish form (15.01.2024) and their identifiers in the file, narrowed as the user
// types part of a name.
class GedcomImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GedcomImportDialog(QWidget *parent = nullptr);

    // The chosen person's number, 0 when the user cancelled. `fileName` is shown above the list.
    int choose(const Family &family, const QString &fileName);

    // Keeps only the persons whose names contain the text (Turkish letters compared as Turkish).
    void filter(const QString &text);
    // The persons the list shows now, from the top.
    QList<int> shownPersons() const;

private:
    void updateButton();

    QLabel *m_file;
    QLineEdit *m_search;
    QTableWidget *m_table;
    QPushButton *m_ok;
};
