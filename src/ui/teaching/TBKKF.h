#pragma once

#include "TeachingWindow.h"

// The teaching window of the consanguine sister.
class TBKKF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TBKKF(QWidget *parent = nullptr);
};
