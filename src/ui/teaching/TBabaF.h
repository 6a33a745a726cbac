#pragma once

#include "TeachingWindow.h"

// The teaching window of the father.
class TBabaF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TBabaF(QWidget *parent = nullptr);
};
