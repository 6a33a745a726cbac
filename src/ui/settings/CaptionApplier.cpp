/*
 * Applies a list of captions to the main window and its direct child dialogs, each found by object
 * name. A caption either sets a window's title, or finds a control inside that window by name and
 * sets its text or its tab's text. Where it can, the new text keeps the old text's mnemonic
 * letter. Captions whose window or control cannot be found are skipped. A non-empty onlyWindow
 * restricts the run to one window's captions.
 */
#include "CaptionApplier.h"

#include "settings/SettingsTexts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QQueue>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

namespace CaptionApplier {

namespace {

// The object of this name inside one window, without looking into the window's own dialogs
// (several windows use the same control names).
QObject *findInWindow(QObject *window, const QString &name)
{
    // The search is breadth-first, so when two controls share a name, the one nearer the window is
    // returned.
    QQueue<QObject *> queue;
    queue.enqueue(window);
    while (!queue.isEmpty()) {
        const QObject *parent = queue.dequeue();
        for (QObject *child : parent->children()) {
            // A QDialog child is neither matched nor searched into, so its controls stay with its
            // own window.
            if (qobject_cast<QDialog *>(child))
                continue;
            if (child->objectName() == name)
                return child;
            queue.enqueue(child);
        }
    }
    return nullptr;
}

QWidget *findWindow(QWidget *mainWindow, const QString &name)
{
    // The main window matches its own name. Otherwise only its direct QDialog children are
    // candidates, so a dialog owned by another widget is not found.
    if (mainWindow->objectName() == name)
        return mainWindow;
    for (QObject *child : mainWindow->children()) {
        auto *dialog = qobject_cast<QDialog *>(child);
        if (dialog && dialog->objectName() == name)
            return dialog;
    }
    return nullptr;
}

// Keeps the keyboard mnemonic of the old text on the same letter of the new one, where it has it.
QString withMnemonic(const QString &oldText, const QString &newText)
{
    const qsizetype amp = oldText.indexOf(u'&');
    // An old text without "&", or whose "&" is its last character, has no letter to carry. A new
    // text with its own "&" is kept exactly as given.
    if (amp < 0 || amp + 1 >= oldText.size() || newText.contains(u'&'))
        return newText;
    // Example: "&File" with new text "Fichier" finds 'F' at 0 and gives "&Fichier". "E&xit" with
    // "Quit" finds no 'x', so the result is "Quit" with no mnemonic.
    const qsizetype at = newText.indexOf(oldText.at(amp + 1), 0, Qt::CaseInsensitive);
    if (at < 0)
        return newText;
    QString text = newText;
    text.insert(at, u'&');
    return text;
}

void setText(QObject *control, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(control)) {
        menu->setTitle(withMnemonic(menu->title(), text));
        return;
    }
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->setText(withMnemonic(action->text(), text));
        // An action that receives a caption is also made visible.
        action->setVisible(true);
        return;
    }
    // Every other control goes through its "text" property. When the control has no such property,
    // old is empty and no mnemonic is carried.
    const QString old = control->property("text").toString();
    control->setProperty("text", withMnemonic(old, text));
}

void setTabText(QObject *page, const QString &text)
{
    auto *widget = qobject_cast<QWidget *>(page);
    if (!widget)
        return;
    // A tab page sits in the tab widget's stack.
    QWidget *stack = widget->parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return;
    const int index = tabs->indexOf(widget);
    if (index >= 0)
        tabs->setTabText(index, withMnemonic(tabs->tabText(index), text));
}

} // namespace

void apply(QWidget *mainWindow, const QList<Caption> &captions, const QString &onlyWindow)
{
    for (const Caption &caption : captions) {
        // An empty onlyWindow applies captions for every window.
        if (!onlyWindow.isEmpty() && caption.window != onlyWindow)
            continue;
        QWidget *window = findWindow(mainWindow, caption.window);
        if (!window)
            continue;
        // A window-title caption does not use its control name.
        if (caption.target == CaptionTarget::WindowTitle) {
            window->setWindowTitle(caption.text);
            continue;
        }
        QObject *control = findInWindow(window, caption.control);
        if (!control)
            continue;
        if (caption.target == CaptionTarget::TabText)
            setTabText(control, caption.text);
        else
            setText(control, caption.text);
    }
}

} // namespace CaptionApplier
