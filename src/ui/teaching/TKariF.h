#pragma once

#include "TeachingWindow.h"

// The teaching window of the wife.
class TKariF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TKariF(QWidget *parent = nullptr);
};
