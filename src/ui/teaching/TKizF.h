#pragma once

#include "TeachingWindow.h"

// The teaching window of the daughter.
class TKizF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TKizF(QWidget *parent = nullptr);

protected:
    // Escape closes this window only while none of its buttons has the focus.
    bool escapeCloses() const override;
};
