#pragma once

#include <QDialog>

// The teaching window of the son's daughter.
class TOglunKiziF : public QDialog
{
    Q_OBJECT
public:
    explicit TOglunKiziF(QWidget *parent = nullptr);
};
