#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxPrompt::showMessage(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), text);
}

bool MessageBoxPrompt::askYesNo(const QString &caption, const QString &text)
{
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
