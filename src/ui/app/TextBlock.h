#pragma once

#include <QLabel>

// A block of text under the result list (the deduction block, the notes): a screen reader reads
// its whole text as the block's description beside its name, and a user copies it with "Kopyala"
// in its context menu or Ctrl+C, the whole block when nothing in it is selected.
class TextBlock : public QLabel
{
    Q_OBJECT
public:
    explicit TextBlock(QWidget *parent = nullptr);

    // Shows the text and hands it to assistive technology.
    void setBlockText(const QString &text);
    // What "Kopyala" copies: the selection, else the whole block.
    QString copiedText() const;
    void copy();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
