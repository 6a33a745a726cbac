/*
 * A selectable label that shows a block of text, also hands that text to screen readers as the
 * block's description, and copies it on request. Both the context menu's "Kopyala" and the Copy
 * key call copy(), which puts copiedText() on the clipboard.
 */
#include "TextBlock.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

TextBlock::TextBlock(QWidget *parent) : QLabel(parent)
{
    // Selectable by keyboard as well, which also lets Tab reach the block.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBlock::setBlockText(const QString &text)
{
    setText(text);
    // Only this setter keeps the description in step with the shown text; a plain setText leaves
    // the old description.
    setAccessibleDescription(text);
}

QString TextBlock::copiedText() const
{
    if (!hasSelectedText())
        return text();
    // A selection across lines comes with paragraph separators; the clipboard gets line ends.
    QString selected = selectedText();
    // "a", ParagraphSeparator, "b" becomes "a\nb".
    selected.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return selected;
}

void TextBlock::copy()
{
    QGuiApplication::clipboard()->setText(copiedText());
}

void TextBlock::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.setObjectName(u"blockMenu"_s);
    QAction *copyAction = menu.addAction(tr("&Kopyala"));
    copyAction->setObjectName(u"copyBlockAction"_s);
    // This shortcut only labels the entry while the menu is open; keyPressEvent handles the key
    // itself.
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, &TextBlock::copy);
    QAction *selectAll = menu.addAction(tr("&Tümünü Seç"));
    connect(selectAll, &QAction::triggered, this, [this] { setSelection(0, int(text().size())); });
    menu.exec(event->globalPos());
}

void TextBlock::keyPressEvent(QKeyEvent *event)
{
    // Caught before QLabel sees the key, so the whole block is copied when nothing is selected.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}
