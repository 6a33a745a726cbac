#pragma once

#include "TeachingWindow.h"

// The teaching window of the grandmothers.
class TNineF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TNineF(QWidget *parent = nullptr);
};
