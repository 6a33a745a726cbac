#pragma once

#include <QDialog>

// The teaching window of the wife.
class TKariF : public QDialog
{
    Q_OBJECT
public:
    explicit TKariF(QWidget *parent = nullptr);
};
