#pragma once

#include <QDialog>

// The teaching window of the daughter.
class TKizF : public QDialog
{
    Q_OBJECT
public:
    explicit TKizF(QWidget *parent = nullptr);
};
