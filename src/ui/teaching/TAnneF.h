#pragma once

#include "TeachingWindow.h"

// The teaching window of the mother.
class TAnneF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TAnneF(QWidget *parent = nullptr);
};
