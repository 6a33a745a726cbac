#pragma once

#include <QDialog>

// The teaching window of the husband.
class TKocaF : public QDialog
{
    Q_OBJECT
public:
    explicit TKocaF(QWidget *parent = nullptr);
};
