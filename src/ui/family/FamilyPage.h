#pragma once

#include "family/FamilyEdits.h"
#include "results/FamilyChart.h"

#include <QGraphicsView>
#include <QList>

class CaseSession;
class FamilyBoxItem;
class FamilyScene;
class IUserPrompt;
class PersonEditDialog;
class QAction;

// The "Aile" page: the case's family drawn around the first deceased, with each relative's share of
// the first division on his box. It draws itself from the session whenever the case changes, so the
// tree, the lists and the report always show one division. The person commands (add a relative, edit,
// remove, merge a placeholder) act on the selected person, each as one named step of the case's history;
// the same actions serve the main menu's "Kişi" menu and the page's context menu. The arrow keys move
// the selection: Up to a parent, Down to a child, Left and Right along the generation.
class FamilyPage : public QGraphicsView
{
    Q_OBJECT
public:
    FamilyPage(CaseSession &session, IUserPrompt &prompt, QWidget *parent = nullptr);
    ~FamilyPage() override;

    // "Baba Ekle", "Anne Ekle", "Eş Ekle", "Oğul Ekle", "Kız Ekle", "Erkek Kardeş Ekle", "Kız Kardeş
    // Ekle", "Düzenle", "Sil", then "Birleştir...": for the main menu's "Kişi" menu. Their shortcuts
    // work while the page has the focus.
    QList<QAction *> personActions() const { return m_actions; }
    // Checked: the boxes show each person's share under the Turkish Civil Code instead of the Hanafi one.
    QAction *civilCodeAction() const { return m_civilCode; }

    // The selected person, 0 for none.
    int selectedPerson() const { return m_selected; }
    // Selects the person's box and gives it the keyboard focus; false when he is not drawn.
    bool selectPerson(int person);
    const FamilyChart &chart() const { return m_chart; }
    FamilyScene &scene() const { return *m_scene; }

signals:
    // A later deceased's box was activated (double click, Enter): show his own division.
    void divisionRequested(int division);
    void selectionChanged(int person);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The page's own texts and its commands' in the current language.
    void retranslate();
    void redraw();
    void updateActions();
    void addRelative(Relative relative);
    void editSelected();
    void removeSelected();
    void mergeSelected();
    void activate(int person);
    // The person the commands act on: the selected one, else the first deceased.
    int target() const;
    // Runs a change of the family as one named step; a refusal is told to the user.
    bool change(const std::function<QString()> &name, const std::function<Family(const Family &)> &edit);
    PersonEditDialog &editor();

    CaseSession &m_session;
    IUserPrompt &m_prompt;
    FamilyScene *m_scene;
    FamilyChart m_chart;
    int m_selected = 0;
    bool m_redrawing = false;
    QList<QAction *> m_actions;
    QAction *m_edit = nullptr;
    QAction *m_remove = nullptr;
    QAction *m_merge = nullptr;
    QAction *m_civilCode = nullptr;
    PersonEditDialog *m_editor = nullptr;
};
