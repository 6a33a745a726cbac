#pragma once

class QDialog;
class QDialogButtonBox;

// The "Tamam / Vazgeç" row of the program's small dialogs, wired to the dialog's accept and reject.
namespace DialogButtons {

// The OK button is named "okButton" for the tests.
QDialogButtonBox *okCancel(QDialog *dialog);

} // namespace DialogButtons
