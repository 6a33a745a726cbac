#pragma once

#include <QDialog>

// The teaching window of the consanguine sister.
class TBKKF : public QDialog
{
    Q_OBJECT
public:
    explicit TBKKF(QWidget *parent = nullptr);
};
