#pragma once

#include "TeachingWindow.h"

// The teaching window of the full sister.
class TABKKF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TABKKF(QWidget *parent = nullptr);
};
