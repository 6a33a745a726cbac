#pragma once

#include <QDialog>

// The asks the count of one heir kind and the answers of each heir.
class TAdimAdimF : public QDialog
{
    Q_OBJECT
public:
    explicit TAdimAdimF(QWidget *parent = nullptr);
};
