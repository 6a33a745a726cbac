#pragma once

#include <QDialog>

// The asks whether the deceased was a man or a woman.
class TOlenF : public QDialog
{
    Q_OBJECT
public:
    explicit TOlenF(QWidget *parent = nullptr);
};
