#pragma once

#include <QDialog>

// The data form for the deceased and the estate value.
class TBilgiF : public QDialog
{
    Q_OBJECT
public:
    explicit TBilgiF(QWidget *parent = nullptr);
};
