#pragma once

#include "TeachingWindow.h"

// The teaching window of the husband.
class TKocaF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TKocaF(QWidget *parent = nullptr);
};
