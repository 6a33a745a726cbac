#pragma once

#include <QDialog>

// The edits the four eligibility answers of one heir.
class TSecimF : public QDialog
{
    Q_OBJECT
public:
    explicit TSecimF(QWidget *parent = nullptr);
};
