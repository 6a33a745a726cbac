/*
 * Exposes the family page and its graphics-item boxes to assistive technology through a
 * QAccessible factory. PageInterface presents the page as a list whose children are the scene's
 * boxes in the order boxes() returns them, and it reports the selected person's box as the focus
 * child. BoxInterface describes one box and gives the view that shows its scene as its parent.
 * factory builds these by class name, and install registers it once.
 */
#include "FamilyAccessibility.h"

#include "FamilyBoxItem.h"
#include "FamilyPage.h"
#include "FamilyScene.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGraphicsView>

using namespace Qt::StringLiterals;

namespace {

// The page: a list of the boxes from the top generation down.
class PageInterface : public QAccessibleWidget
{
public:
    explicit PageInterface(FamilyPage *page) : QAccessibleWidget(page, QAccessible::List) {}

    FamilyPage *page() const { return static_cast<FamilyPage *>(widget()); }

    // The count and the indices follow scene().boxes(), so child and indexOfChild stay in step
    // with each other.
    int childCount() const override { return int(page()->scene().boxes().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<FamilyBoxItem *> &boxes = page()->scene().boxes();
        // An index out of range gives nullptr.
        return index >= 0 && index < boxes.size() ? QAccessible::queryAccessibleInterface(boxes[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A child that is not a box casts to null, and indexOf then gives -1.
        return child ? int(page()->scene().boxes().indexOf(qobject_cast<FamilyBoxItem *>(child->object()))) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The selected person's box while it is drawn; otherwise the widget's own answer.
        if (FamilyBoxItem *box = page()->scene().boxOf(page()->selectedPerson()))
            return QAccessible::queryAccessibleInterface(box);
        return QAccessibleWidget::focusChild();
    }
};

// One person's box.
class BoxInterface : public QAccessibleObject
{
public:
    explicit BoxInterface(FamilyBoxItem *box) : QAccessibleObject(box) {}

    FamilyBoxItem *box() const { return static_cast<FamilyBoxItem *>(object()); }
    // The first view showing the box's scene, or null when the box is in no scene or its scene has
    // no view.
    QGraphicsView *view() const
    {
        const QGraphicsScene *scene = box()->scene();
        return scene && !scene->views().isEmpty() ? scene->views().first() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        // When that view is a FamilyPage, the factory answers with a PageInterface, so parent and
        // child lead to each other.
        return view() ? QAccessible::queryAccessibleInterface(view()) : nullptr;
    }
    // A box is a leaf with no children.
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName();
        case QAccessible::Description:
            return box()->accessibleDescription();
        case QAccessible::Help:
            // The tooltip, which the box sets from the person's reason, is read as help.
            return box()->toolTip();
        default:
            return {};
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        // Focus and selection are read from the graphics item, so they follow the scene's own
        // state.
        s.focused = box()->hasFocus();
        s.selected = box()->isSelected();
        return s;
    }
    QRect rect() const override
    {
        QGraphicsView *v = view();
        if (!v)
            return {};
        // The scene rectangle maps to a polygon in view coordinates; its bounding rectangle is
        // then moved from viewport coordinates to global ones. With no view, the rectangle is
        // empty.
        const QRect local = v->mapFromScene(box()->sceneBoundingRect()).boundingRect();
        return QRect(v->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
};

// Qt passes each object's class name. qobject_cast guards against another type with the same name,
// and nullptr lets Qt use its own interfaces.
QAccessibleInterface *factory(const QString &key, QObject *object)
{
    if (key == u"FamilyPage"_s) {
        if (auto *page = qobject_cast<FamilyPage *>(object))
            return new PageInterface(page);
    }
    if (key == u"FamilyBoxItem"_s) {
        if (auto *box = qobject_cast<FamilyBoxItem *>(object))
            return new BoxInterface(box);
    }
    return nullptr;
}

} // namespace

namespace FamilyAccessibility {

void install()
{
    // A function-local static runs its initialiser once, so every later page construction skips
    // the registration.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace FamilyAccessibility
