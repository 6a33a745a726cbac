#pragma once

#include <QStringList>
#include <QWidget>

class CaseSession;
class IUserPrompt;
class QComboBox;
class QLabel;
class ResultGrid;

// The divisions of the case above the result list: which one is shown (the first deceased's, each
// heir's who died before the division, or the combined table, câmia) and, for the combined table,
// its grid in place of the list. The list of divisions follows the session's changes; the page
// that holds this pane shows the chosen division's list.
class DivisionsPane : public QWidget
{
    Q_OBJECT
public:
    // The entry of the combined table; the divisions carry their index.
    static constexpr int camiaEntry = -1;

    DivisionsPane(CaseSession &session, IUserPrompt &prompt, ResultGrid &list, QWidget *parent = nullptr);

    // The division shown, camiaEntry for the combined table.
    int shownDivision() const;
    // The division every calculator action works on: the one shown, the first deceased's while the
    // combined table is shown.
    int workingDivision() const;
    // Shows a division chosen by the program (after a death is added or taken back, a case opened).
    void select(int division);
    // The lines under a dead heir's list: whose money it shows, which heirs are persons of other divisions.
    QStringList notes(int division) const;
    // The combined table's denominator, stages and notes, or why it could not be made.
    QString camiaText() const;

signals:
    // Another division is shown.
    void shownChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // The title of an entry of the division choice; the entries' titles again.
    QString entryTitle(int entry) const;
    void retitle();
    // Lists the divisions anew, showing `select` when it is still there (else the first).
    void rebuild(int select);
    // Shows the list or the combined table for the entry chosen.
    void showChosen();

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    ResultGrid &m_list;
    QLabel *m_divisionLabel = nullptr;
    QComboBox *m_divisionChoice = nullptr;
    ResultGrid *m_camiaGrid = nullptr;
};
