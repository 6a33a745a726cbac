#pragma once

#include <QDialog>

// The teaching window of the mother.
class TAnneF : public QDialog
{
    Q_OBJECT
public:
    explicit TAnneF(QWidget *parent = nullptr);
};
