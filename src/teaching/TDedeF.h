#pragma once

#include <QDialog>

// The teaching window of the grandfather.
class TDedeF : public QDialog
{
    Q_OBJECT
public:
    explicit TDedeF(QWidget *parent = nullptr);
};
