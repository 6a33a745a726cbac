#pragma once

#include <QDialog>

// The teaching window of the full sister.
class TABKKF : public QDialog
{
    Q_OBJECT
public:
    explicit TABKKF(QWidget *parent = nullptr);
};
