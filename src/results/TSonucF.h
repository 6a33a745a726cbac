#pragma once

#include <QDialog>

// The result window with the text report.
class TSonucF : public QDialog
{
    Q_OBJECT
public:
    explicit TSonucF(QWidget *parent = nullptr);
};
