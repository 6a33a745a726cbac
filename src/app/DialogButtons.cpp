/*
 * Builds the OK/Cancel row shared by the small dialogs: the box gets its two buttons with Turkish
 * labels, and its signals close the given dialog.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace DialogButtons {

QDialogButtonBox *okCancel(QDialog *dialog)
{
    // The box has no parent; it belongs to whatever layout or widget the caller puts it in.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(u"Tamam"_s);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"okButton"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Vazgeç"_s);
    // Going through QDialog's own accept and reject slots makes the dialog's exec() return
    // Accepted or Rejected.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace DialogButtons
