#pragma once

#include <QString>

class QWidget;

// Where the main window gets file names from: the platform's file dialogs in the program, a
// script in the tests. An empty text means the user cancelled.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    // A case file to open.
    virtual QString openCasePath(QWidget *parent, const QString &folder) = 0;
    // A name to save the case under, proposed as `proposal`.
    virtual QString saveCasePath(QWidget *parent, const QString &proposal) = 0;
    // A PDF file for the report, proposed as `proposal`.
    virtual QString pdfPath(QWidget *parent, const QString &proposal) = 0;
};
