#pragma once

#include <QDialog>

// The teaching window of the uterine siblings.
class TAKardesF : public QDialog
{
    Q_OBJECT
public:
    explicit TAKardesF(QWidget *parent = nullptr);
};
