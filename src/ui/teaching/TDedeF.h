#pragma once

#include "TeachingWindow.h"

// The teaching window of the grandfather.
class TDedeF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TDedeF(QWidget *parent = nullptr);
};
