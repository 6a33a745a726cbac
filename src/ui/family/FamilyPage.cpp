/*
 * Shows the case's family tree as a QGraphicsView over a FamilyScene and turns keys, menus and
 * double clicks into edits of the session's family. Each family edit runs through change, which
 * applies a Family transform to the current family and hands any differing result to
 * CaseSession::changeFamily. The session's changed signal then calls redraw, which rebuilds the
 * chart and the scene and selects again the person still drawn. m_selected holds the selected
 * person id, 0 for none. It follows the scene's selection except while redraw runs. The commands
 * are actions whose order, fixed in the constructor, is used by index in the constructor,
 * retranslate and the context menu.
 */
#include "FamilyPage.h"

#include "FamilyAccessibility.h"
#include "FamilyBoxItem.h"
#include "FamilyScene.h"
#include "PersonEditDialog.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "family/HeirDerivation.h"
#include "storage/VarzunError.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDate>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>

using namespace Qt::StringLiterals;

FamilyPage::FamilyPage(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QGraphicsView(parent), m_session(session), m_prompt(prompt), m_scene(new FamilyScene(this))
{
    // The accessible interfaces are registered before the page can be queried; repeated pages
    // register nothing more.
    FamilyAccessibility::install();
    setObjectName(u"FamilyPage"_s);
    setScene(m_scene);
    // StrongFocus lets both Tab and a click give the page the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
    // Dragging the background scrolls the tree.
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAlignment(Qt::AlignCenter);

    struct Command
    {
        const char *objectName;
        QKeySequence shortcut;
        std::function<void()> run;
    };
    // The order matters: indices 7, 8 and 9 are taken below as edit, remove and merge, the context
    // menu splits at 7, and retranslate's texts follow the same order. Merge has no shortcut.
    const QList<Command> commands{
        {"familyAddFather", QKeySequence(Qt::ALT | Qt::Key_B), [this] { addRelative(Relative::Father); }},
        {"familyAddMother", QKeySequence(Qt::ALT | Qt::Key_A), [this] { addRelative(Relative::Mother); }},
        {"familyAddSpouse", QKeySequence(Qt::ALT | Qt::Key_E), [this] { addRelative(Relative::Spouse); }},
        {"familyAddSon", QKeySequence(Qt::ALT | Qt::Key_O), [this] { addRelative(Relative::Son); }},
        {"familyAddDaughter", QKeySequence(Qt::ALT | Qt::Key_K), [this] { addRelative(Relative::Daughter); }},
        {"familyAddBrother", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_E), [this] { addRelative(Relative::Brother); }},
        {"familyAddSister", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_K), [this] { addRelative(Relative::Sister); }},
        {"familyEdit", QKeySequence(Qt::Key_F2), [this] { editSelected(); }},
        {"familyRemove", QKeySequence(QKeySequence::Delete), [this] { removeSelected(); }},
        {"familyMerge", QKeySequence(), [this] { mergeSelected(); }},
    };
    for (const Command &c : commands) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(c.objectName));
        action->setShortcut(c.shortcut);
        // The page's keys act on the page: the lists keep their own Delete.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, c.run);
        addAction(action);
        m_actions << action;
    }
    m_civilCode = new QAction(this);
    m_civilCode->setObjectName(u"familyShowCivilCode"_s);
    m_civilCode->setCheckable(true);
    // Showing or hiding the Civil Code shares redraws the chart.
    connect(m_civilCode, &QAction::toggled, this, &FamilyPage::redraw);
    m_edit = m_actions[7];
    m_remove = m_actions[8];
    m_merge = m_actions[9];
    // retranslate runs once every action exists, because it sets texts by index.
    retranslate();

    connect(m_scene, &QGraphicsScene::selectionChanged, this, [this] {
        // Rebuilding the scene fires selectionChanged. Ignoring it during redraw keeps m_selected,
        // so redraw can restore it.
        if (m_redrawing)
            return;
        const QList<QGraphicsItem *> items = m_scene->selectedItems();
        // The id of the first selected item, or 0 when nothing is selected.
        const int person = items.isEmpty() ? 0 : items.first()->data(0).toInt();
        // Listeners hear only real changes of person.
        if (person != m_selected) {
            m_selected = person;
            updateActions();
            emit selectionChanged(person);
        }
    });
    connect(&m_session, &CaseSession::changed, this, &FamilyPage::redraw);
    redraw();
}

FamilyPage::~FamilyPage()
{
    // The scene goes after the actions: its boxes leaving the selection must not reach them.
    disconnect(m_scene, nullptr, this, nullptr);
}

void FamilyPage::redraw()
{
    m_redrawing = true;
    // Focus is noted before the rebuild, which removes the focused box: either the view has it, or
    // a box does while the window is active.
    const bool hadFocus = hasFocus() || (m_scene->focusItem() != nullptr && isActiveWindow());
    // With no deceased, the chart is empty.
    m_chart = m_session.state().deceased ? FamilyChart::of(m_session.state(), m_session.outcome()) : FamilyChart();
    // m_civilCode is tested because a look change can call redraw before the constructor creates
    // it.
    if (m_civilCode && m_civilCode->isChecked() && m_session.state().deceased) {
        // The Code comparison is computed for today's date.
        const QDate day = QDate::currentDate();
        m_chart.showCivilCode(CivilCodeComparison::compare(m_session.state(), m_session.outcome(),
                                                           GenealogyDate::fromDay(day.year(), day.month(), day.day())));
    }
    m_scene->draw(m_chart, palette());
    // The boxes are new on each draw, so each one's focused signal is connected again. A box
    // already holding the selected person does not select again.
    for (FamilyBoxItem *box : m_scene->boxes())
        connect(box, &FamilyBoxItem::focused, this, [this](int person) {
            if (person != m_selected)
                selectPerson(person);
        });
    m_redrawing = false;
    // The selection stays with its person while he is drawn.
    const int keep = m_selected;
    // m_selected is set back only when the person has a box. Otherwise it becomes 0, and
    // selectionChanged(0) is emitted below.
    m_selected = 0;
    if (keep && m_scene->boxOf(keep)) {
        FamilyBoxItem *box = m_scene->boxOf(keep);
        m_selected = keep;
        box->setSelected(true);
        // The focus comes back only if the page had it, so a redraw does not take the keyboard
        // from another widget.
        if (hadFocus)
            box->setFocus();
    }
    if (m_selected != keep)
        emit selectionChanged(m_selected);
    updateActions();
}

void FamilyPage::updateActions()
{
    if (!m_remove)
        return; // a look changed while the page is still being built
    // A deceased of 0 means no case is open, and every command is disabled then.
    const bool open = m_session.state().deceased != 0;
    for (QAction *a : std::as_const(m_actions))
        a->setEnabled(open);
    const Person *p = m_session.state().family.person(m_selected);
    // The edit and add commands stay enabled with nothing selected, since target() falls back to
    // the deceased. Remove needs a selected person other than the deceased, and merge needs a
    // selected placeholder.
    m_remove->setEnabled(open && p && p->id != m_session.state().deceased);
    m_merge->setEnabled(open && p && p->placeholder);
}

// Selects and focuses the person's box and scrolls it into view with a 40-pixel margin; it returns
// false when the person has no box. clearSelection first keeps the selection to one box.
bool FamilyPage::selectPerson(int person)
{
    FamilyBoxItem *box = m_scene->boxOf(person);
    if (!box)
        return false;
    m_scene->clearSelection();
    box->setSelected(true);
    box->setFocus();
    // The view takes the focus too, so the keys reach keyPressEvent.
    setFocus();
    ensureVisible(box, 40, 40);
    return true;
}

int FamilyPage::target() const
{
    // The selected person, or the deceased when nothing is selected.
    return m_selected ? m_selected : m_session.state().deceased;
}

PersonEditDialog &FamilyPage::editor()
{
    // Made on first use as the page's child; changeEvent throws it away after a language change.
    if (!m_editor)
        m_editor = new PersonEditDialog(this);
    return *m_editor;
}

// Returns false only when the edit throws VarzunError, after the message and its detail are shown.
// An edit that returns the same family counts as success and records nothing. name is passed on as
// a function for the session to call.
bool FamilyPage::change(const std::function<QString()> &name, const std::function<Family(const Family &)> &edit)
{
    try {
        const Family next = edit(m_session.state().family);
        if (next == m_session.state().family)
            return true;
        m_session.changeFamily(name, next);
        return true;
    } catch (const VarzunError &e) {
        m_prompt.showDetailedMessage(e.message(), e.detail());
        return false;
    }
}

void FamilyPage::addRelative(Relative relative)
{
    const int person = target();
    const Person *base = m_session.state().family.person(person);
    if (!base)
        return;
    const bool sibling = relative == Relative::Brother || relative == Relative::Sister;
    const bool parent = relative == Relative::Father || relative == Relative::Mother;
    PersonEditDialog::Answer start;
    // The sex is preset by relation: father, son and brother are male; mother, daughter and sister
    // female. A spouse gets the sex opposite to a male base, and male otherwise, an unknown base
    // included.
    start.fields.sex = relative == Relative::Father || relative == Relative::Son || relative == Relative::Brother
                           ? Sex::Male
                       : relative == Relative::Spouse ? (base->sex == Sex::Male ? Sex::Female : Sex::Male)
                                                      : Sex::Female;
    const QString caption = u"%1: %2"_s.arg(FamilyEdits::commandName(relative), HeirDerivation::label(*base));
    const auto answer = editor().ask(caption,
                                     sibling  ? PersonEditDialog::Purpose::NewSibling
                                     : parent ? PersonEditDialog::Purpose::NewParent
                                              : PersonEditDialog::Purpose::NewRelative,
                                     start, true, relative != Relative::Spouse);
    if (!answer)
        return;
    // added is set inside the edit and stays 0 if the edit throws.
    int added = 0;
    const int deceased = m_session.state().deceased;
    const bool done = change([relative] { return FamilyEdits::commandName(relative); }, [&](const Family &f) {
        const FamilyEdits::Added a = FamilyEdits::addRelative(f, person, relative, answer->fields, answer->shared);
        added = a.person;
        Family next = a.family;
        // Adoption is not applied to a new parent, and caused death is recorded against the
        // deceased.
        if (answer->adopted && !parent)
            next = FamilyEdits::setAdopted(next, added, true);
        if (answer->causedDeath)
            next = FamilyEdits::setCausedDeath(next, added, deceased, true);
        return next;
    });
    // The new person is selected only when the change went through and produced an id.
    if (done && added)
        selectPerson(added);
}

void FamilyPage::editSelected()
{
    const int person = target();
    const Family &family = m_session.state().family;
    const Person *p = family.person(person);
    if (!p)
        return;
    const int deceased = m_session.state().deceased;
    // The index answers whether the person caused the deceased's death and who the person's
    // parents are.
    const FamilyIndex index(family);
    PersonEditDialog::Answer start;
    start.fields = FamilyEdits::fieldsOf(*p);
    start.causedDeath = index.killed(person, deceased);
    start.adopted = FamilyEdits::isAdopted(family, person);
    const auto answer =
        editor().ask(u"%1: %2"_s.arg(FamilyEdits::editName(), HeirDerivation::label(*p)),
                     PersonEditDialog::Purpose::Edit, start, person != deceased, !index.parentsOf(person).isEmpty());
    if (!answer)
        return;
    PersonFields fields = answer->fields;
    if (person == deceased) {
        // The deceased stays dead; his name and dates are the case's particulars too, so that the
        // report's head says what the tree says.
        fields.dead = true;
        // The whole CaseState is replaced here, not only the family, because the particulars
        // change with it. Adoption is kept in step, while caused death is not applied to the
        // deceased.
        try {
            CaseState next = m_session.state();
            next.family = FamilyEdits::editPerson(next.family, person, fields);
            if (answer->adopted != start.adopted)
                next.family = FamilyEdits::setAdopted(next.family, person, answer->adopted);
            next.particulars.AdiSoyadi = fields.name;
            next.particulars.DogumTarihi = fields.birth.turkishText();
            next.particulars.OlumTarihi = fields.death.turkishText();
            // Nothing is recorded when the state is unchanged, as in change.
            if (!(next == m_session.state()))
                m_session.replaceState(&FamilyEdits::editName, next);
        } catch (const VarzunError &e) {
            m_prompt.showDetailedMessage(e.message(), e.detail());
        }
        return;
    }
    // Only the flags the user changed are written, so untouched links stay as they are.
    change(&FamilyEdits::editName, [&](const Family &f) {
        Family next = FamilyEdits::editPerson(f, person, fields);
        if (answer->causedDeath != start.causedDeath)
            next = FamilyEdits::setCausedDeath(next, person, deceased, answer->causedDeath);
        if (answer->adopted != start.adopted)
            next = FamilyEdits::setAdopted(next, person, answer->adopted);
        return next;
    });
}

void FamilyPage::removeSelected()
{
    // Only a real selection is removed, never the target() fallback.
    const int person = m_selected;
    if (!person)
        return;
    // After a removal the deceased is selected, since the removed box is gone.
    if (change(&FamilyEdits::removeName,
               [&](const Family &f) { return FamilyEdits::remove(f, person, m_session.state().deceased); }))
        selectPerson(m_session.state().deceased);
}

void FamilyPage::mergeSelected()
{
    const Family &family = m_session.state().family;
    const Person *p = family.person(m_selected);
    if (!p || !p->placeholder)
        return;
    const int placeholder = p->id;
    QStringList names;
    QList<int> ids;
    for (const Person &other : family.persons) {
        // The candidates are every other person whose sex matches, or where either sex is unknown.
        if (other.id == placeholder || (other.sex != Sex::Unknown && p->sex != Sex::Unknown && other.sex != p->sex))
            continue;
        names << HeirDerivation::label(other);
        ids << other.id;
    }
    QInputDialog dialog(this);
    dialog.setObjectName(u"MergeDialog"_s);
    dialog.setWindowTitle(tr("Birleştir"));
    dialog.setLabelText(tr("%1 hangi kişidir?").arg(HeirDerivation::label(*p)));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(tr("Birleştir"));
    dialog.setCancelButtonText(tr("Vazgeç"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The chosen text is mapped back to its id through the two parallel lists. With no candidates
    // the text is empty and the merge stops.
    const qsizetype chosen = names.indexOf(dialog.textValue());
    if (chosen < 0)
        return;
    const int person = ids[chosen];
    // After the merge the person kept is selected, as the placeholder's box is gone.
    if (change(&FamilyEdits::mergeName, [&](const Family &f) { return FamilyEdits::merge(f, placeholder, person); }))
        selectPerson(person);
}

// A person with a division opens it. Any other opens the editor, which acts on the current
// selection, so callers select the person first.
void FamilyPage::activate(int person)
{
    const auto it = m_chart.persons.constFind(person);
    if (it == m_chart.persons.cend())
        return;
    if (it->division > 0)
        emit divisionRequested(it->division);
    else
        editSelected();
}

void FamilyPage::keyPressEvent(QKeyEvent *event)
{
    const FamilyLayout &layout = m_chart.layout;
    // With nothing selected, an arrow key only jumps to the deceased.
    if (!m_selected && !layout.boxes.isEmpty() &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
         event->key() == Qt::Key_Right)) {
        selectPerson(m_session.state().deceased);
        return;
    }
    // The layout's neighbour of the selected box, or 0 at the edge of the tree.
    int next = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        next = layout.parentOf(m_selected);
        break;
    case Qt::Key_Down:
        next = layout.childOf(m_selected);
        break;
    case Qt::Key_Left:
        next = layout.besideOf(m_selected, -1);
        break;
    case Qt::Key_Right:
        next = layout.besideOf(m_selected, 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return or Enter with nothing selected does nothing, but is still accepted.
        if (m_selected) {
            activate(m_selected);
            return;
        }
        break;
    default:
        // Other keys keep the view's own handling; the arrows never reach it, so they do not
        // scroll.
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // At the edge of the tree the key does nothing (the view does not scroll away either).
    if (next)
        selectPerson(next);
    // Accepted, so the key does not pass on to the parent widgets.
    event->accept();
}

void FamilyPage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Climbs from the item under the cursor to the first ancestor carrying a person id in data(0).
    QGraphicsItem *item = itemAt(event->position().toPoint());
    while (item && !item->data(0).isValid())
        item = item->parentItem();
    if (item) {
        selectPerson(item->data(0).toInt());
        activate(item->data(0).toInt());
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void FamilyPage::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click on a box selects it first, so the commands act on that person.
    if (QGraphicsItem *item = itemAt(event->pos()); item && item->data(0).isValid())
        selectPerson(item->data(0).toInt());
    QMenu menu(this);
    menu.setObjectName(u"familyContextMenu"_s);
    // The seven add commands come first, then edit, remove and merge, then the Civil Code toggle.
    menu.addActions(m_actions.mid(0, 7));
    menu.addSeparator();
    menu.addActions(m_actions.mid(7));
    menu.addSeparator();
    menu.addAction(m_civilCode);
    menu.exec(event->globalPos());
}

void FamilyPage::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    // The keyboard starts at the deceased.
    if (!m_selected && m_session.state().deceased)
        selectPerson(m_session.state().deceased);
}

void FamilyPage::retranslate()
{
    setAccessibleName(tr("Aile ağacı"));
    setAccessibleDescription(tr("Ok tuşları: yukarı anne babaya, aşağı çocuğa, sağa sola aynı kuşaktaki kişiye."));
    // The commands' texts, in the order of the actions.
    const QStringList texts{FamilyEdits::commandName(Relative::Father),
                            FamilyEdits::commandName(Relative::Mother),
                            FamilyEdits::commandName(Relative::Spouse),
                            FamilyEdits::commandName(Relative::Son),
                            FamilyEdits::commandName(Relative::Daughter),
                            FamilyEdits::commandName(Relative::Brother),
                            FamilyEdits::commandName(Relative::Sister),
                            FamilyEdits::editName(),
                            FamilyEdits::removeName(),
                            tr("Birleştir...")};
    // In a menu each entry opens with its own letter: the first letter of its text that no entry
    // before it took (the step names in the history stay without the mark).
    QSet<QString> taken;
    // Marks the first letter of a text not taken by an earlier entry, compared in lower case. For
    // example, "Alpha" then "Also" give "&Alpha" and "A&lso". A text with no free letter stays
    // unmarked. taken starts empty on each call.
    const auto withMnemonic = [&taken](const QString &text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString key = text.at(i).toLower();
            if (text.at(i).isLetter() && !taken.contains(key)) {
                taken.insert(key);
                return QString(text).insert(i, u'&');
            }
        }
        return text;
    };
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_actions[i]->setText(withMnemonic(texts[i]));
    // This text carries its own fixed mnemonic, outside the taken set.
    m_civilCode->setText(tr("Kanuna (&TMK) göre payları göster"));
}

void FamilyPage::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    // The boxes are drawn anew when the session tells of the language; the commands here. The person
    // form is made again, in the new language, when it is next needed.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A visible editor is in use and is kept.
        if (m_editor && !m_editor->isVisible()) {
            m_editor->deleteLater();
            m_editor = nullptr;
        }
    }
    // A new look repaints the boxes in its colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        redraw();
}
