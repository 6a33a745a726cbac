#pragma once

#include <QDialog>

// The teaching window of the grandmothers.
class TNineF : public QDialog
{
    Q_OBJECT
public:
    explicit TNineF(QWidget *parent = nullptr);
};
