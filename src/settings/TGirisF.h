#pragma once

#include <QDialog>

// The language chooser.
class TGirisF : public QDialog
{
    Q_OBJECT
public:
    explicit TGirisF(QWidget *parent = nullptr);
};
