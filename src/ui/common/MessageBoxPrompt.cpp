/*
 * Answers IUserPrompt with modal QMessageBox dialogs parented to m_parent, which may be null and
 * can be changed through setParent. Each call blocks until its box closes. Plain and detailed
 * messages and the save question use the application's display name as the caption.
 */
#include "MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

void MessageBoxPrompt::showMessage(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), text);
}

bool MessageBoxPrompt::askYesNo(const QString &caption, const QString &text)
{
    // Only the Yes button gives true; any other way of closing counts as No.
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

IUserPrompt::SaveChoice MessageBoxPrompt::askSaveChanges(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    m_parent);
    // Own buttons with roles let the platform order them, and the object names set below make them
    // findable by name.
    QPushButton *save =
        box.addButton(QCoreApplication::translate("MessageBoxPrompt", "Kaydet"), QMessageBox::AcceptRole);
    QPushButton *discard =
        box.addButton(QCoreApplication::translate("MessageBoxPrompt", "Kaydetme"), QMessageBox::DestructiveRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("MessageBoxPrompt", "Vazgeç"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("saveButton"));
    discard->setObjectName(QStringLiteral("discardButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(save);
    // Escape and closing the window count as the cancel button. Any answer that is neither save
    // nor discard ends as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

void MessageBoxPrompt::showDetailedMessage(const QString &text, const QString &details)
{
    // Without details, this is the plain information box.
    if (details.isEmpty()) {
        showMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, m_parent);
    box.setObjectName(u"DetailedMessage"_s);
    box.setDetailedText(details);
    // The button that opens the details carries the program's captions; Qt relabels it on every
    // click, so the caption follows once that is done.
    QAbstractButton *more = nullptr;
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            more = button;
    }
    const QTextEdit *detailsView = box.findChild<QTextEdit *>();
    if (more && detailsView) {
        const auto caption = [&box, more, detailsView] {
            // The caption is chosen by whether the details pane is visible within the box.
            more->setText(detailsView->isVisibleTo(&box)
                              ? QCoreApplication::translate("MessageBoxPrompt", "Ayrıntıları Gizle")
                              : QCoreApplication::translate("MessageBoxPrompt", "Ayrıntılar..."));
        };
        caption();
        // Queued, so it runs after the click has been handled in full, including Qt's own
        // relabelling.
        QObject::connect(more, &QAbstractButton::clicked, &box, caption, Qt::QueuedConnection);
    }
    box.exec();
}
