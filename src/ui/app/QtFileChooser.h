#pragma once

#include "IFileChooser.h"

// The platform's file dialogs, with the program's Turkish captions and filters.
class QtFileChooser : public IFileChooser
{
public:
    static QtFileChooser &instance();

    QString openCasePath(QWidget *parent, const QString &folder) override;
    QString saveCasePath(QWidget *parent, const QString &proposal) override;
    QString pdfPath(QWidget *parent, const QString &proposal) override;
};
