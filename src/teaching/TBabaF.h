#pragma once

#include <QDialog>

// The teaching window of the father.
class TBabaF : public QDialog
{
    Q_OBJECT
public:
    explicit TBabaF(QWidget *parent = nullptr);
};
