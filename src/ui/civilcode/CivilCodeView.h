#pragma once

#include "results/ResultReport.h"

#include <QWidget>

class CaseSession;
class CivilCodeTableModel;
class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTableView;

// "Hanefi / Kanun (TMK)": the open case's Hanafi shares beside the Civil Code's, person by person, with
// the reserved portions, the differences and the amounts; below the table the explanation of the
// selected person's Code share and the notes. It renders the core's comparison model, which follows
// the session. It also carries the choice whether the report includes the comparison.
class CivilCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit CivilCodeView(CaseSession &session, QWidget *parent = nullptr);

    CivilCodeTableModel &model() { return *m_model; }
    // Checkable: the report and the PDF carry the comparison while it is checked. The view's own check
    // box follows it, so a menu may show the same action.
    QAction *includeInReportAction() const { return m_includeAction; }
    ResultReport::Comparison reportComparison() const;

signals:
    void reportComparisonChanged(ResultReport::Comparison comparison);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The view's own texts in the current language.
    void retranslate();
    void showComparison();
    void showExplanation();

    CivilCodeTableModel *m_model;
    QLabel *m_title;
    QLabel *m_summary;
    QLabel *m_tableLabel;
    QLabel *m_explanationLabel;
    QLabel *m_notesLabel;
    QTableView *m_table;
    QPlainTextEdit *m_explanation;
    QPlainTextEdit *m_notes;
    QCheckBox *m_include;
    QAction *m_includeAction;
    int m_selectedPerson = -1;
};
