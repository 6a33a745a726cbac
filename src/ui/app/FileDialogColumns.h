#pragma once

#include <QIdentityProxyModel>

// The columns of Qt's own file dialog as the program's users read them: sizes and dates in the
// program's locale (Qt's file list writes them in the system's, "36.00 KiB" under an English one),
// "Klasör" for a folder, and the case files named "Varzun miras dosyası" rather than by the
// database format they are stored in. The platform's native dialogs keep their own texts.
class FileDialogColumns : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;

    // How the file dialogs and the file list name a case file.
    static QString caseFileType();
};
