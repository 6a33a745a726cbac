#pragma once

#include <QList>
#include <QString>

#include <functional>

class ClickableLabel;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Fills the reference pages of the main window's tab control. The main window keeps the pages
// and connects the returned controls to its handlers.
namespace TeachingPages {

// A read-only text page: "İslam Miras Hukuku" (Memo1), "Asabe" (Memo3), "Zevi'l Erham" (Memo4).
// The memo is announced under the page's caption. Given as functions, the caption and the text are
// asked again when the language changes; given as texts, they stay.
QPlainTextEdit *buildTextPage(QWidget *page, const QString &memoName, const std::function<QString()> &caption,
                              const std::function<QString()> &text);
QPlainTextEdit *buildTextPage(QWidget *page, const QString &memoName, const QString &caption, const QString &text);

// "Eshabül Varzun": heading, introduction and the eleven heir names (Label10 ... Label32) in page order.
// The pages built here write their texts again when the language changes.
QList<ClickableLabel *> buildHeirsPage(QWidget *page);

struct SourcesPage
{
    QComboBox *ComboBox1;
    QPushButton *Button1;
};
// "Kaynak": the teachers, the lessons list with "Git", and the contact lines. The list starts with
// the window's built-in items, the first selected.
SourcesPage buildSourcesPage(QWidget *page);

} // namespace TeachingPages
