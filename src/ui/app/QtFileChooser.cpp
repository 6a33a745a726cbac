/*
 * Opens or saves case files and saves PDFs through one modal QFileDialog per request, using the
 * program's column proxy model. Each public method passes its caption, starting path and filter to
 * one shared helper, which returns the first chosen path or an empty string on cancel.
 */
#include "QtFileChooser.h"

#include "FileDialogColumns.h"

#include <QCoreApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

QString caseFilter()
{
    // The first filter entry names the case type; the second lets any file through.
    return QCoreApplication::translate("QtFileChooser", "%1 (*.varzun);;Tüm dosyalar (*)")
        .arg(FileDialogColumns::caseFileType());
}

// One file dialog: the platform's where it has one, else Qt's own with the program's columns.
QString choose(QWidget *parent, QFileDialog::AcceptMode mode, const QString &caption, const QString &path,
               const QString &filter)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setObjectName(u"fileDialog"_s);
    dialog.setAcceptMode(mode);
    // Opening accepts only an existing file; saving also accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog owns the proxy, so it is deleted with the dialog when this call returns.
    dialog.setProxyModel(new FileDialogColumns(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) yields an empty string if nothing was selected.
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
    return choose(parent, QFileDialog::AcceptOpen, QCoreApplication::translate("QtFileChooser", "Dosya Aç"), folder,
                  caseFilter());
}

QString QtFileChooser::saveCasePath(QWidget *parent, const QString &proposal)
{
    return choose(parent, QFileDialog::AcceptSave, QCoreApplication::translate("QtFileChooser", "Farklı Kaydet"),
                  proposal, caseFilter());
}

QString QtFileChooser::pdfPath(QWidget *parent, const QString &proposal)
{
    return choose(parent, QFileDialog::AcceptSave, QCoreApplication::translate("QtFileChooser", "PDF Olarak Kaydet"),
                  proposal, QCoreApplication::translate("QtFileChooser", "PDF dosyaları (*.pdf)"));
}
