#pragma once

#include <QDialog>

// The about window.
class THakkindaF : public QDialog
{
    Q_OBJECT
public:
    explicit THakkindaF(QWidget *parent = nullptr);
};
