#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Settlement.h"
#include "results/DigitsValidator.h"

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

// The "Tamam" and "Vazgeç" buttons of the small entry dialogs (the settlement's, a dead heir's):
// "Tamam" runs the dialog's own accept() (virtual), which checks what was entered before it closes.
inline void addEntryButtons(QDialog *dialog, QLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog] { dialog->accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// A field for an amount in lira: right-aligned, digits only, at most twelve; what it refuses (a
// pasted text that is no amount, a thirteenth digit) is reported through `refused`.
inline QLineEdit *moneyField(const QString &objectName, const QString &accessibleName, QObject *context,
                             const std::function<void(const QString &)> &refused)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setAlignment(Qt::AlignRight);
    auto *validator = new DigitsValidator(Settlement::maxDigits, edit);
    edit->setValidator(validator);
    QObject::connect(validator, &DigitsValidator::refused, context, refused, Qt::QueuedConnection);
    return edit;
}
