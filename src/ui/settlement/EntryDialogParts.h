#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "MoneyEdit.h"

#include <functional>

// The parts the small entry dialogs share (the settlement's debt and bequest forms, the dead heir's
// forms): a modal window with its name and caption laid out top to bottom, and its two buttons.
inline QVBoxLayout *beginEntryDialog(QDialog *dialog, const QString &objectName, const QString &caption,
                                     int minimumWidth = 0)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    if (minimumWidth > 0)
        dialog->setMinimumWidth(minimumWidth);
    return new QVBoxLayout(dialog);
}

// Sets the "Tamam" and "Vazgeç" buttons' texts in the current language (again after a change of it).
inline void retranslateEntryButtons(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("entryButtons"));
    if (!buttons)
        return;
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("EntryDialog", "Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("EntryDialog", "Vazgeç"));
}

// The "Tamam" and "Vazgeç" buttons of the small entry dialogs (the settlement's, a dead heir's):
// "Tamam" runs the dialog's own accept() (virtual), which checks what was entered before it closes.
inline void addEntryButtons(QDialog *dialog, QLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("entryButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    layout->addWidget(buttons);
    retranslateEntryButtons(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog] { dialog->accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// A field for an amount in whole lira; what it refuses (kuruş, a text that is no amount, a
// thirteenth digit) is reported through `refused`.
inline MoneyEdit *moneyField(const QString &objectName, const QString &accessibleName, QObject *context,
                             const std::function<void(const QString &)> &refused)
{
    auto *edit = new MoneyEdit;
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    QObject::connect(edit, &MoneyEdit::refused, context, refused);
    return edit;
}
