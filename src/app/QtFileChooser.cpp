/*
 * Wraps Qt's static file dialogs in one shared chooser. Opening and saving a case use the same
 * case-file filter, and PDF export uses its own.
 */
#include "QtFileChooser.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

const QString caseFilter = u"Varzun miras dosyaları (*.varzun);;Tüm dosyalar (*)"_s;

} // namespace

QtFileChooser &QtFileChooser::instance()
{
    // A function-local static, built on the first call and kept until the program exits.
    static QtFileChooser chooser;
    return chooser;
}

QString QtFileChooser::openCasePath(QWidget *parent, const QString &folder)
{
    // Comes back as an empty string when the user cancels the dialog.
    return QFileDialog::getOpenFileName(parent, u"Dosya Aç"_s, folder, caseFilter);
}

QString QtFileChooser::saveCasePath(QWidget *parent, const QString &proposal)
{
    return QFileDialog::getSaveFileName(parent, u"Farklı Kaydet"_s, proposal, caseFilter);
}

QString QtFileChooser::pdfPath(QWidget *parent, const QString &proposal)
{
    return QFileDialog::getSaveFileName(parent, u"PDF Olarak Kaydet"_s, proposal, u"PDF dosyaları (*.pdf)"_s);
}
