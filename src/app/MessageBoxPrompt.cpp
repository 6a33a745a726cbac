/*
 * Answers the core's user prompts with modal Qt message boxes parented to m_parent. Each method
 * blocks until its box closes, then turns the button that was clicked into the interface's answer.
 */
#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxPrompt::showMessage(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), text);
}

bool MessageBoxPrompt::askYesNo(const QString &caption, const QString &text)
{
    // Any result other than Yes gives false, including closing the box.
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

IUserPrompt::SaveChoice MessageBoxPrompt::askSaveChanges(const QString &text)
{
    // NoButton starts the box empty, so only the three named buttons appear. Their roles decide
    // where the platform places them.
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton, m_parent);
    QPushButton *save = box.addButton(QStringLiteral("Kaydet"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Kaydetme"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("saveButton"));
    discard->setObjectName(QStringLiteral("discardButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // Escape presses the cancel button. Any other ending that is neither save nor discard also
    // falls through to Cancel.
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}
