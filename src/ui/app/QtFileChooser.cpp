#include "QtFileChooser.h"

#include "FileDialogColumns.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

QString caseFilter()
{
    return FileDialogColumns::caseFileType() + u" (*.varzun);;Tüm dosyalar (*)"_s;
}

// One file dialog: the platform's where it has one, else Qt's own with the program's columns.
QString choose(QWidget *parent, QFileDialog::AcceptMode mode, const QString &caption, const QString &path,
               const QString &filter)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setObjectName(u"fileDialog"_s);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setProxyModel(new FileDialogColumns(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QtFileChooser &QtFileChooser::instance()
{
    static QtFileChooser chooser;
    return chooser;
}

QString QtFileChooser::openCasePath(QWidget *parent, const QString &folder)
{
    return choose(parent, QFileDialog::AcceptOpen, u"Dosya Aç"_s, folder, caseFilter());
}

QString QtFileChooser::saveCasePath(QWidget *parent, const QString &proposal)
{
    return choose(parent, QFileDialog::AcceptSave, u"Farklı Kaydet"_s, proposal, caseFilter());
}

QString QtFileChooser::pdfPath(QWidget *parent, const QString &proposal)
{
    return choose(parent, QFileDialog::AcceptSave, u"PDF Olarak Kaydet"_s, proposal, u"PDF dosyaları (*.pdf)"_s);
}
